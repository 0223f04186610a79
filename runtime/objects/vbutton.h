#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "runtime/objects/vrect.h"
#include "script/token_kind.h"

// Style values of buttons besides the token kinds a script may write.
inline constexpr int32_t kStyleFrame = 2;
inline constexpr int32_t kStyleButton = 3;

// A button, image or text box (BUTTON, IMAGE, TEXTBOX).
class CVButton : public CVRect {
public:
    // The COLOUR value that stands for "no colour given" (the same number as red 0, green 0, blue 1).
    static constexpr gdi::COLORREF kNoColour = 0x00010000;

    VClass ClassRecord() const override { return VClass::Button; }
    void SetSource(const std::string& source) override { source_ = source; }

    // The coloured box, the picture for the state and the text, in that order; a glide pending from
    // an automatic click moves the pointer to the button first.
    void Draw(gdi::DC& dc) override { DrawWithEffect(dc, false); }
    // The same; with effect set (drawn at once onto the view) an unscaled picture in the normal
    // state is revealed with the button's EFFECT.
    void DrawWithEffect(gdi::DC& dc, bool effect);
    // Loads the picture the button would show now into the image cache.
    void Preload() override;
    // The displayed rectangle, to be repainted.
    std::optional<gdi::RECT> Hide() override;

    std::string source_;
    std::string rollImage_;
    std::string activeImage_;
    int32_t type_ = Kind::Command;
    int32_t action_ = Kind::Ignore;
    std::string actionArgument_;
    int32_t rollAction_ = Kind::Ignore;
    std::string rollActionArgument_;
    bool transparent_ = false;
    gdi::COLORREF transparentColour_ = 0;
    bool glide_ = false;
    int32_t shape_ = Kind::SquareBullet;  // IMAGE and TEXTBOX start with 0 (none)
    std::string clickSound_;              // "!" stands for no sound
    bool on_ = false;
    bool scale_ = true;
    int32_t effect_ = Kind::None;
    bool autoHeight_ = false;
    int16_t group_ = -1;
    gdi::COLORREF colour_ = kNoColour;
    int32_t style_ = kStyleButton;
    std::string text_;
    std::string textStyleName_;

    // --- Added for the presentation window's mouse handling ---
    bool MouseMove(gdi::POINT point) override;
    bool MouseDown(gdi::POINT point) override;

private:
    void Glide();
    // The transparent colour the picture is drawn with: TRANS, or yellow for a round or oval shape.
    std::optional<gdi::COLORREF> PictureKey() const;
    void DrawPicture(gdi::DC& dc, bool effect);
    void DrawButtonText(gdi::DC& dc);
};
