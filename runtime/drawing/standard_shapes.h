#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"

// The built-in pictures of buttons declared with SET: square, round and oval faces with seven
// symbols, each in three states, stored as bitmap resources such as "RNN.B4".

// Round and oval pictures leave this colour (yellow) out; square ones are opaque.
inline constexpr gdi::COLORREF kShapeKeyColour = 0x0000FFFF;

// The resource of a shape (a token kind such as ROUNDNEXT) in a button state: the two-letter
// code, "R" when rolled over, "N" when normal, "A" otherwise, and ".B4". A shape outside the table
// gives the square bullet; shape 0 (none) gives the empty text.
std::string StandardShapePicture(int32_t shape, int32_t state);

// True for the round and oval shapes, which are drawn with kShapeKeyColour left out.
bool IsKeyedShape(int32_t shape);
