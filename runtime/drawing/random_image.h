#pragma once

#include <optional>
#include <string>

// The random image of DoRandomImage: from a SOURCE such as "pic1.bmp", one of the numbered files
// pic1.bmp, pic2.bmp, ... of the media folder, with its rolled ("pic2r.bmp") and active
// ("pic2a.bmp") variants where they exist.
struct RandomImageChoice {
    std::string source;
    std::string roll;    // empty when the variant is not there
    std::string active;  // likewise
};

// Splits the source at its first "." into stem and extension, drops the stem's trailing digits
// (never its first character), counts stem1.ext, stem2.ext, ... in mediaFolder up to the first
// missing number, and picks one with RandomBetween. Nothing when there are fewer than two, or the
// source has no "." (the object then keeps its picture). REQUIRES: mediaFolder ends with a
// separator.
std::optional<RandomImageChoice> ChooseRandomImage(const std::string& source, const std::string& mediaFolder);
