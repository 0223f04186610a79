#pragma once

#include <string>

class CVButton;

// DoRandomImage: before the button is drawn, its SOURCE becomes one of the numbered pictures of
// its series in the media folder, with the rolled and active variants of that number (or none);
// see runtime/drawing/random_image.h. With fewer than two pictures the button keeps its own.
// REQUIRES: mediaFolder ends with a separator.
void PickRandomImage(CVButton& button, const std::string& mediaFolder);
