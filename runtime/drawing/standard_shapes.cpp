/*
 * Maps a shape token kind to the name of its built-in bitmap resource, and says whether that shape
 * is drawn with a key colour. Both answers come from one linear search of a fixed table, so any
 * unknown kind acts as the square bullet.
 */
#include "runtime/drawing/standard_shapes.h"

#include <array>

#include "runtime/drawing/button_state.h"
#include "script/token_kind.h"

namespace {

struct ShapeCode {
    int32_t shape;
    const char* code;
};

// Each kind appears once, but exit and quit share a code per face: SquareQuit also names the "SX"
// resources.
constexpr std::array<ShapeCode, 24> kShapes{{
    {Kind::SquareExit, "SX"},   {Kind::RoundExit, "RX"},   {Kind::OvalExit, "OX"},
    {Kind::SquareQuit, "SX"},   {Kind::RoundQuit, "RX"},   {Kind::OvalQuit, "OX"},
    {Kind::SquareNext, "SN"},   {Kind::RoundNext, "RN"},   {Kind::OvalNext, "ON"},
    {Kind::SquareBlank, "SP"},  {Kind::RoundBlank, "RP"},  {Kind::OvalBlank, "OP"},
    {Kind::SquareAgain, "SA"},  {Kind::RoundAgain, "RA"},  {Kind::OvalAgain, "OA"},
    {Kind::SquareReturn, "SR"}, {Kind::RoundReturn, "RR"}, {Kind::OvalReturn, "OR"},
    {Kind::SquareBack, "SB"},   {Kind::RoundBack, "RB"},   {Kind::OvalBack, "OB"},
    {Kind::SquareBullet, "ST"}, {Kind::RoundBullet, "RT"}, {Kind::OvalBullet, "OT"},
}};

const char* CodeOf(int32_t shape) {
    for (const ShapeCode& entry : kShapes)
        if (entry.shape == shape) return entry.code;
    // This fallback turns any kind outside the table, ROUND alone included, into the square
    // bullet, which is never keyed.
    return "ST";
}

}  // namespace

std::string StandardShapePicture(int32_t shape, int32_t state) {
    if (shape == 0) return {};
    // Every state other than rolled over and normal, inactive included, takes 'A'; OvalExit
    // inactive gives "OXA.B4".
    const char letter = state == kStateRolledOver ? 'R' : state == kStateNormal ? 'N' : 'A';
    return std::string(CodeOf(shape)) + letter + ".B4";
}

bool IsKeyedShape(int32_t shape) {
    const char* code = CodeOf(shape);
    // Only the first letter of the code is read, so the "ST" fallback is never keyed.
    return code[0] == 'R' || code[0] == 'O';
}
