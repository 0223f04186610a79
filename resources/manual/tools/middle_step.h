#pragma once

// The picture a transition shows halfway: the old screen with the new one half revealed in the
// effect's pattern. The manual shows one for every effect keyword.

#include <QImage>
#include <cstdint>

// Runs the effect (a token kind) from oldScreen to newScreen, both of the same size, and stops it
// after half of its steps. A null image when the sizes differ or the kind is not an effect.
QImage MiddleStepPicture(const QImage& oldScreen, const QImage& newScreen, std::int32_t effect);
