/*
 * Nested scopes: each message reaches only the innermost live display, and once both scopes end
 * the default writer takes over.
 */
#include "platform/message/message_display.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(MessageDisplay, ScopedDisplayReceivesTitleAndTextAndIsPutBack) {
    using Shown = std::vector<std::pair<std::string, std::string>>;
    Shown outer, inner;
    {
        ScopedMessageDisplay first(
            [&](const std::string& title, const std::string& text) { outer.emplace_back(title, text); });
        {
            ScopedMessageDisplay second(
                [&](const std::string& title, const std::string& text) { inner.emplace_back(title, text); });
            ShowMessage("Error", "(263): The specified device is not open.");
        }
        // With second gone, first is current again.
        ShowMessage("Vistrel", "back to the first");
    }
    // Goes to standard error, so neither vector changes.
    ShowMessage("Default", "to standard error, seen by neither");
    EXPECT_EQ(inner, (Shown{{"Error", "(263): The specified device is not open."}}));
    EXPECT_EQ(outer, (Shown{{"Vistrel", "back to the first"}}));
}
