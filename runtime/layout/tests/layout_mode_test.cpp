/*
 * Tests LayoutMode against a parsed script: selection and focus rules, tracker drawing, palette
 * commands, distribution, dragging and resizing, write-back to the script file, and revert. Each
 * test gets a fixture that writes the script to its own temporary folder, parses it into a
 * document and fills the display list by hand, so positions in the expectations come from the
 * script's POS and SIZE values. Mouse points are chosen inside a given object's rectangle, and
 * expected rectangles follow from them by simple arithmetic.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/tests/scratch_folder.h"
#include "platform/gdi/gdi.h"
#include "platform/message/message_display.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/objects/vbutton.h"
#include "script/token_kind.h"

namespace {

namespace fs = std::filesystem;
using namespace layout;

// Three sized buttons, an image without SIZE, a text box without POSITION and a second frame.
const char kScript[] =
    "<APPLICATION NAME = \"Layout\">\n"
    "<LEARN>\n"
    "<FRAME NAME = \"base\" SIZE = 640, 480>\n"
    "<SCENE NAME = \"Intro\">\n"
    "// the buttons of the first scene\n"
    "<BUTTON NAME = \"A\" POS = 10, 10 SIZE = 100, 40 TEXT = \"One\">\n"
    "<BUTTON NAME = \"B\" POS = 200, 50 SIZE = 60, 30 TEXT = \"Two\">\n"
    "<BUTTON NAME = \"C\" POS = 400, 90 SIZE = 80, 20 TEXT = \"Three\">\n"
    "<IMAGE NAME = \"Pic\" POS = 300, 300 SOURCE = \"BGD.B4\">\n"
    "<TEXTBOX NAME = \"Note\" TEXT = \"Unplaced\">\n"
    "</FRAME>\n"
    "<FRAME NAME = \"side\" POS = 100, 100 SIZE = 200, 100>\n"
    "<SCENE NAME = \"Side\">\n"
    "</FRAME>\n"
    "</LEARN>\n"
    "<DO>\nSCENE(Intro) BUTTON(A) BUTTON(B) BUTTON(C) DOIMAGE(Pic) DOTEXTBOX(Note) END\n</DO>\n";

class Layout : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the current test, and anything left from an earlier run is
        // removed first, so no test sees another's files.
        dir_ = fs::temp_directory_path() /
               ("layout_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "show.tvs").string();
        base_test::WriteText(path_, kScript);
        doc.Reader().SetErrorReport(&report);
        ASSERT_TRUE(doc.Reader().OpenScript(path_, false));
        ASSERT_TRUE(doc.ParseScript()) << (report.HasError() ? report.errors.front().Text() : "");
        // List order is drawing order: Note comes first, so it lies beneath A and a click at A's
        // point reaches A; Pic comes last, so it is the topmost entry.
        for (const char* name : {"Note", "A", "B", "C", "Pic"}) list.push_back(doc.FindObject(name));
        // The text box (300 × 50 at the corner) lies under A.
        // The image has the natural size of its picture, as drawing it would give it.
        Rect("Pic") = {300, 300, 340, 320};
    }
    void TearDown() override { fs::remove_all(dir_); }

    gdi::RECT& Rect(const char* name) { return doc.FindObject(name)->rect_; }
    CVButton& Button(const char* name) { return *static_cast<CVButton*>(doc.FindObject(name)); }
    std::string ReadScript() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Swallows every message, so a failed MakePermanent reports into nothing instead of opening a
    // window; declared first, it is constructed before and destroyed after the document and the
    // mode.
    ScopedMessageDisplay quiet_{[](const std::string&, const std::string&) {}};
    fs::path dir_;
    std::string path_;
    RecordingErrorReport report;
    CVistrelDoc doc;
    std::vector<CVRect*> list;
    // Declared after doc and list, so both references it takes are to members already constructed.
    LayoutMode mode{doc, list};
};

TEST_F(Layout, CtrlClicksSelectAndTheFocusFollows) {
    // A is picked over Note at (20, 20) because clicks search the list from the end.
    EXPECT_TRUE(mode.OnCtrlClick({20, 20}));   // A
    EXPECT_TRUE(mode.OnCtrlClick({210, 60}));  // B
    EXPECT_FALSE(mode.OnCtrlClick({5, 470}));  // nothing there
    EXPECT_EQ(mode.CountSelected(), 2);
    EXPECT_EQ(mode.Focus(), &Button("B"));

    // Deselecting the focus passes it to the selected entry nearest the end of the list.
    EXPECT_TRUE(mode.OnCtrlClick({410, 95}));  // C, now the focus
    EXPECT_TRUE(mode.OnCtrlClick({410, 95}));  // C off
    EXPECT_EQ(mode.Focus(), &Button("B"));
    EXPECT_TRUE(mode.OnCtrlClick({210, 60}));  // B off
    EXPECT_EQ(mode.Focus(), &Button("A"));
    EXPECT_TRUE(mode.OnCtrlClick({20, 20}));  // A off: nothing selected, no focus
    EXPECT_EQ(mode.Focus(), nullptr);
    EXPECT_EQ(mode.CountSelected(), 0);

    mode.OnCtrlClick({20, 20});
    // The shift click clears A first, leaving B alone selected.
    EXPECT_TRUE(mode.OnShiftClick({210, 60}));
    EXPECT_EQ(mode.CountSelected(), 1);
    EXPECT_FALSE(Button("A").selected_);
    EXPECT_TRUE(mode.ClearSelection());
    EXPECT_FALSE(mode.ClearSelection());
    EXPECT_EQ(mode.Focus(), nullptr);

    mode.SelectAll();
    // All five entries count, Note and Pic included, since both pass as buttons; the focus is the
    // last one set while walking the list.
    EXPECT_EQ(mode.CountSelected(), 5);
    EXPECT_EQ(mode.Focus(), &Button("Pic"));
}

TEST_F(Layout, TheFocusShowsTheLargerHatchedTracker) {
    mode.OnCtrlClick({20, 20});
    mode.OnCtrlClick({210, 60});
    gdi::DCPtr dc = gdi::CreateCompatibleDC(nullptr);
    gdi::HBITMAP bitmap = gdi::CreateBitmap(640, 480, 32);
    dc->SelectBitmap(bitmap);
    gdi::FillRect(*dc, {0, 0, 640, 480}, gdi::CreateSolidBrush(gdi::RGB(255, 255, 255)));
    mode.DrawSelection(*dc);
    const gdi::COLORREF black = gdi::RGB(0, 0, 0), white = gdi::RGB(255, 255, 255);
    // A (10,10)-(110,50) enlarged by 1: 4-pixel handles outside, a one-pixel line.
    EXPECT_EQ(bitmap->GetPixel(111 + 3, 51 + 3), black);
    EXPECT_EQ(bitmap->GetPixel(111 + 4, 51 + 4), white);
    // (9,30) is on the one-pixel left line; (7,20) is left of that line and above the left handle,
    // which spans y 28 to 31 since midY is 9 + (42 - 4) / 2 = 28.
    EXPECT_EQ(bitmap->GetPixel(9, 30), black);
    EXPECT_EQ(bitmap->GetPixel(7, 20), white);
    // B (200,50)-(260,80), the focus: 6-pixel handles, and the view's tracker is its rectangle.
    EXPECT_EQ(bitmap->GetPixel(261 + 5, 81 + 5), black);
    EXPECT_EQ(mode.Tracker().Rect(), (gdi::RECT{199, 49, 261, 81}));
    EXPECT_TRUE(mode.Tracker().Hatched());
    EXPECT_EQ(bitmap->GetPixel(420, 100), white);  // C is not selected
}

TEST_F(Layout, AlignSizeAndStepCommands) {
    // C, B, then A: A is the focus.
    for (gdi::POINT p : {gdi::POINT{410, 95}, gdi::POINT{210, 60}, gdi::POINT{20, 20}}) mode.OnCtrlClick(p);
    ASSERT_EQ(mode.Focus(), &Button("A"));

    // Each selected entry takes the focus's left and keeps its width: B is 60 wide, so it spans 10
    // to 70.
    mode.Command(LayoutKind::AlignLeft);
    EXPECT_EQ(Rect("A"), (gdi::RECT{10, 10, 110, 50}));
    EXPECT_EQ(Rect("B"), (gdi::RECT{10, 50, 70, 80}));
    EXPECT_EQ(Rect("C"), (gdi::RECT{10, 90, 90, 110}));

    mode.Command(LayoutKind::AlignRight);
    // C's right goes to A's 110, so its left is 110 - 80 = 30; EqualSize then gives B A's 100 × 40
    // from its own left and top of 50, 50.
    EXPECT_EQ(Rect("C"), (gdi::RECT{30, 90, 110, 110}));
    mode.Command(LayoutKind::EqualSize);
    EXPECT_EQ(Rect("B"), (gdi::RECT{50, 50, 150, 90}));
    mode.Command(LayoutKind::AlignBottom);
    EXPECT_EQ(Rect("C").bottom, 50);
    // Each step moves by one pixel, taking A from (10,10) down one and left one; the extend then
    // widens each side by one and the shrink narrows each side by one.
    mode.Command(LayoutKind::MoveDown);
    mode.Command(LayoutKind::MoveLeft);
    EXPECT_EQ(Rect("A"), (gdi::RECT{9, 11, 109, 51}));
    mode.Command(LayoutKind::ExtendHorizontally);
    EXPECT_EQ(Rect("A"), (gdi::RECT{8, 11, 110, 51}));
    mode.Command(LayoutKind::ShrinkVertically);
    EXPECT_EQ(Rect("A"), (gdi::RECT{8, 12, 110, 50}));
}

TEST_F(Layout, SizeCommandsLeaveAnObjectWithoutSizeButMovesApply) {
    mode.OnCtrlClick({20, 20});
    mode.OnCtrlClick({310, 310});  // Pic, the focus
    for (LayoutKind kind : {LayoutKind::ExtendHorizontally, LayoutKind::ExtendVertically,
                            LayoutKind::ShrinkHorizontally, LayoutKind::EqualWidth})
        mode.Command(kind);
    // Pic has no SIZE in the script, so the extend, shrink and equal-width commands leave its 40 ×
    // 20 alone, while a move still shifts it one pixel right.
    EXPECT_EQ(Rect("Pic"), (gdi::RECT{300, 300, 340, 320}));
    mode.Command(LayoutKind::MoveRight);
    EXPECT_EQ(Rect("Pic"), (gdi::RECT{301, 300, 341, 320}));

    // A shrink never turns a rectangle inside out.
    Rect("A") = {10, 10, 12, 50};
    // A is only 2 wide here; shrinking would cross its edges, so it stays unchanged.
    mode.Command(LayoutKind::ShrinkHorizontally);
    EXPECT_EQ(Rect("A"), (gdi::RECT{10, 10, 12, 50}));
}

TEST_F(Layout, CentringUsesTheFrameFromItsCorner) {
    mode.OnCtrlClick({20, 20});
    mode.Command(LayoutKind::CentreHorizontally);
    EXPECT_EQ(Button("A").frameIndex_, 0);
    // In the 640-wide first frame, (640 - 100) / 2 = 270 gives the left.
    EXPECT_EQ(Rect("A"), (gdi::RECT{270, 10, 370, 50}));
    // In the second frame (200 × 100 at 100, 100) the middle counts from the frame's corner.
    Button("A").frameIndex_ = doc.FindIndex("side");
    mode.Command(LayoutKind::CentreVertically);
    // (100 - 40) / 2 = 30: the frame's own position of 100, 100 is not added.
    EXPECT_EQ(Rect("A"), (gdi::RECT{270, 30, 370, 70}));
}

TEST_F(Layout, DistributeNeedsThreeAndKeepsTheOuterTwo) {
    mode.OnCtrlClick({20, 20});
    mode.OnCtrlClick({410, 95});
    // With only A and C selected there is nothing between them to space, so both stay.
    mode.Distribute(true);
    EXPECT_EQ(Rect("A"), (gdi::RECT{10, 10, 110, 50}));
    EXPECT_EQ(Rect("C"), (gdi::RECT{400, 90, 480, 110}));

    mode.OnCtrlClick({210, 60});
    mode.Distribute(true);  // span 470, widths 240: gaps of 115
    EXPECT_EQ(Rect("A"), (gdi::RECT{10, 10, 110, 50}));
    // B's left is A's right, 110, plus one gap of 115.
    EXPECT_EQ(Rect("B"), (gdi::RECT{225, 50, 285, 80}));
    EXPECT_EQ(Rect("C"), (gdi::RECT{400, 90, 480, 110}));
    mode.Distribute(false);  // span 100, heights 90: gaps of 5
    // Ordered by top, A ends at 50, so B starts at 50 + 5 = 55; C is an outer entry and stays at
    // 90.
    EXPECT_EQ(Rect("B").top, 55);
    EXPECT_EQ(Rect("C").top, 90);

    // Overlapping entries leave no gap to share: nothing moves.
    Rect("B") = {20, 10, 390, 50};
    // The widths now add up to 100 + 370 + 80 = 550, more than the 470 span.
    mode.Distribute(true);
    EXPECT_EQ(Rect("B"), (gdi::RECT{20, 10, 390, 50}));
}

TEST_F(Layout, DraggingMovesEverySelectedEntryOnce) {
    // A appears twice on the list; SelectedEntries collapses the duplicates, so the drag moves it
    // once.
    list.push_back(doc.FindObject("A"));  // A shown twice moves once
    mode.OnCtrlClick({20, 20});
    mode.OnCtrlClick({210, 60});
    EXPECT_FALSE(mode.BeginDrag({410, 95}));  // C is not selected
    // (30, 30) lies in A, a selected entry, so the drag starts.
    ASSERT_TRUE(mode.BeginDrag({30, 30}));
    EXPECT_TRUE(mode.Dragging());
    mode.Drag({35, 32});
    mode.Drag({40, 40});
    // The two moves add up to +10, +10 from the press, applied once to A and B; C is not selected
    // and stays put.
    EXPECT_EQ(mode.EndDrag(), std::nullopt);
    EXPECT_FALSE(mode.Dragging());
    EXPECT_EQ(Rect("A"), (gdi::RECT{20, 20, 120, 60}));
    EXPECT_EQ(Rect("B"), (gdi::RECT{210, 60, 270, 90}));
    EXPECT_EQ(Rect("C"), (gdi::RECT{400, 90, 480, 110}));
}

TEST_F(Layout, ResizingTheFocusByItsTracker) {
    mode.OnCtrlClick({20, 20});  // A, sized
    // A's focus tracker is (9,9)-(111,51) with 6-pixel handles, so its bottom-right handle is
    // (111,51)-(117,57) and holds (113, 53).
    EXPECT_EQ(mode.CursorAt({113, 53}), TrackerCursor::SizeNwSe);
    ASSERT_TRUE(mode.BeginDrag({113, 53}));  // bottom-right handle of (9,9)-(111,51)
    mode.Drag({123, 58});
    // The pointer moved +10, +5, so the tracker grows to (9,9)-(121,56) and the union equals it;
    // A, which has a SIZE, gains 10 in width and 5 in height.
    EXPECT_EQ(mode.EndDrag(), (gdi::RECT{9, 9, 121, 56}));
    EXPECT_EQ(Rect("A"), (gdi::RECT{10, 10, 120, 55}));

    // Without an explicit size the object only moves with the tracker's top-left corner.
    mode.ClearSelection();
    mode.OnCtrlClick({310, 310});
    // Pic's tracker is (299,299)-(341,321); its top-left handle is (293,293)-(299,299).
    ASSERT_TRUE(mode.BeginDrag({296, 296}));  // top-left handle
    mode.Drag({290, 293});
    EXPECT_TRUE(mode.EndDrag().has_value());
    // The drag of -6, -3 moves Pic's left and top by that amount, and its 40 × 20 natural size is
    // kept.
    EXPECT_EQ(Rect("Pic"), (gdi::RECT{294, 297, 334, 317}));
}

TEST_F(Layout, MakePermanentWritesOnlyTheNumbersTheScriptStates) {
    std::vector<CToken> before;
    for (int32_t i = 0; i < doc.Reader().Tokens().Count(); ++i) before.push_back(doc.Reader().Tokens()[i]);
    Rect("B") = {205, 55, 275, 95};
    Rect("Note") = {50, 60, 350, 110};  // no POSITION, no SIZE in its declaration
    mode.SetButtonText(Button("A"), "First\r\nline");
    const PermanentResult result = mode.MakePermanent();
    ASSERT_TRUE(result.written) << result.message;

    CScriptReader reread;
    ASSERT_TRUE(reread.OpenScript(path_, false));
    // Same count and kinds of tokens: the write changes values and text, never the token
    // structure.
    ASSERT_EQ(reread.Tokens().Count(), static_cast<int32_t>(before.size()));
    std::vector<std::string> changed;
    for (int32_t i = 0; i < reread.Tokens().Count(); ++i) {
        const CToken& a = before[static_cast<size_t>(i)];
        const CToken& b = reread.Tokens()[i];
        ASSERT_EQ(a.kind, b.kind) << i;
        if (a.value != b.value) changed.push_back(std::to_string(a.value) + ">" + std::to_string(b.value));
        if (a.text != b.text) changed.push_back(std::string(a.text) + ">" + std::string(b.text));
    }
    // Only A's TEXT and B's POS and SIZE change; Note has no POSITION or SIZE tokens, so its new
    // rectangle is not written.
    EXPECT_EQ(changed, (std::vector<std::string>{"One>First\r\nline", "200>205", "50>55", "60>70", "30>40"}));
    EXPECT_NE(ReadScript().find("// the buttons of the first scene"), std::string::npos);
    // The declaration comes back in the spaced form the write produces, still without POS or SIZE.
    EXPECT_NE(ReadScript().find("< TEXTBOX NAME = \"Note\" TEXT = \"Unplaced\" >"), std::string::npos);
}

TEST_F(Layout, AFailedWriteKeepsTheOldScriptAndSaysSo) {
    Rect("A") = {0, 0, 100, 40};
    PermanentResult result;
    {
        // The limit lasts only for this scope, so the reads below are unaffected.
        base_test::FileSizeLimit limit(16);  // the new text cannot be written whole
        result = mode.MakePermanent();
    }
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.message.find("could not be written; it is unchanged"), std::string::npos);
    // The file is byte for byte the original, and no temporary save file is left in the folder.
    EXPECT_EQ(ReadScript(), kScript);
    EXPECT_FALSE(base_test::HasSaveTemporary(dir_));
}

TEST_F(Layout, TextEditsShowAtOnceAndRevertTakesTheTokenListBack) {
    EXPECT_EQ(mode.TextButtonAt({20, 20}), &Button("A"));
    // Pic is the topmost hit but has empty text, so nothing is returned; the search does not fall
    // through to entries beneath it.
    EXPECT_EQ(mode.TextButtonAt({310, 310}), nullptr);  // the image has no TEXT
    // The returned rectangle is A's displayed rectangle, the one to repaint.
    EXPECT_EQ(mode.SetButtonText(Button("A"), "Changed"), (gdi::RECT{10, 10, 110, 50}));
    EXPECT_EQ(Button("A").text_, "Changed");
    Rect("C") = {0, 0, 10, 10};
    // Revert restores text and rectangles from the token list and leaves the script file
    // untouched.
    mode.Revert();
    EXPECT_EQ(Button("A").text_, "One");
    EXPECT_EQ(Rect("C"), (gdi::RECT{400, 90, 480, 110}));
    EXPECT_EQ(ReadScript(), kScript);
}

}  // namespace
