/*
 * Checks MoveTo and SetSize: an animation without a size gets only its corner, a button keeps its
 * 10×20 size when moved, and SetSize counts from the corner.
 */
#include <gtest/gtest.h>

#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbutton.h"

namespace {

TEST(ObjectModel, MoveToKeepsSizeOrSetsOnlyTheCornerOfANaturalSizeAnimation) {
    CVAnimation animation;
    animation.MoveTo(5, 7);
    EXPECT_EQ(animation.rect_, (gdi::RECT{5, 7, -1, -1}));
    CVButton button;
    button.rect_ = {1, 2, 11, 22};
    button.MoveTo(100, 200);
    EXPECT_EQ(button.rect_, (gdi::RECT{100, 200, 110, 220}));
    button.SetSize(3, 4);
    EXPECT_EQ(button.rect_, (gdi::RECT{100, 200, 103, 204}));
}

}  // namespace
