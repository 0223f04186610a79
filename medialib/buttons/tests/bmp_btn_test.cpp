/*
 * Drives CBmpBtn the way a dialog would: mouse and shortcut events go through
 * QCoreApplication::sendEvent, and other steps call the button directly. The fixture makes every
 * button a child of one dialog and appends each command signal, as id and code, to a vector that
 * tests compare as a whole. The tests cover looks while pressing and dragging, check boxes, radio
 * groups bounded by group starts, other controls and id reach, auto-repeat timed by a replaceable
 * clock, hover notices, click sounds, string-table colour schemes, mnemonic shortcuts, caption
 * editing and transparent painting.
 */
#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/click_sound.h"
#include "medialib/buttons/program_strings.h"
#include "medialib/buttons/tests/test_support.h"
#include "medialib/controls/control_id.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcutEvent>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Mouse input as the window system would deliver it to the button.
void Mouse(CBmpBtn& button, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // Only press and release report a changed button; a move reports NoButton, and only `held`
    // tells whether the left button is down, so Drag and Hover differ in nothing else.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The global position is mapped through the button itself, so the local and global points name
    // the same place.
    QMouseEvent event(type, QPointF(at), button.mapToGlobal(QPointF(at)), changed, held, Qt::NoModifier);
    // sendEvent delivers at once, so each helper's effect is visible to the next EXPECT without an
    // event loop running.
    QCoreApplication::sendEvent(&button, &event);
}
// The default point (5,5) lies inside the 60×20 geometry that Add gives every button.
void Press(CBmpBtn& b, QPoint at = {5, 5}) { Mouse(b, QEvent::MouseButtonPress, at, Qt::LeftButton); }
void Drag(CBmpBtn& b, QPoint to) { Mouse(b, QEvent::MouseMove, to, Qt::LeftButton); }
void Hover(CBmpBtn& b, QPoint to = {5, 5}) { Mouse(b, QEvent::MouseMove, to, Qt::NoButton); }
void Release(CBmpBtn& b, QPoint at = {5, 5}) { Mouse(b, QEvent::MouseButtonRelease, at, Qt::NoButton); }

// One emission of CBmpBtn::command; the defaulted equality lets whole vectors of them be compared
// in EXPECT_EQ.
struct Command {
    int id, code;
    friend bool operator==(const Command&, const Command&) = default;
};

class BmpBtnTest : public ::testing::Test {
protected:
    // The dialog owns and deletes every button. All buttons share the same rectangle at the
    // origin, which does no harm because events are sent to a given button, not hit-tested.
    // Commands are recorded in the order they are emitted.
    CBmpBtn* Add(int id, const std::string& caption) {
        auto* button = new CBmpBtn(&dialog, id, caption);
        button->setGeometry(0, 0, 60, 20);
        QObject::connect(button, &CBmpBtn::command, [this](int i, int c) { commands.push_back({i, c}); });
        return button;
    }

    // Declaring app before dialog makes member initialization create the application first.
    QApplication& app = App();  // before any widget
    QWidget dialog;
    std::vector<Command> commands;
};

}  // namespace

TEST_F(BmpBtnTest, PushButtonPressShowsDownLookAndReleaseInsideClicks) {
    CBmpBtn* button = Add(7, "C:Go~");
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    Press(*button);
    EXPECT_EQ(button->CurrentLook(), ButtonLook::Down);
    EXPECT_TRUE(button->ShowsPressFrame());
    // x=100 lies outside the 60-wide button, so the look goes back to Up while the press is still
    // held.
    Drag(*button, {100, 5});
    EXPECT_EQ(button->CurrentLook(), ButtonLook::Up) << "dragged out";
    Drag(*button, {6, 6});
    EXPECT_EQ(button->CurrentLook(), ButtonLook::Down) << "back in";
    Release(*button);
    EXPECT_EQ(button->CurrentLook(), ButtonLook::Up);
    EXPECT_EQ(clicks, 1);
    // A press that is released outside emits no clicked signal, so the count stays at one.
    Press(*button);
    Drag(*button, {100, 5});
    Release(*button, {100, 5});
    EXPECT_EQ(clicks, 1) << "released outside";
    button->setEnabled(false);
    EXPECT_EQ(button->CurrentLook(), ButtonLook::Disabled);
}

TEST_F(BmpBtnTest, CheckBoxPressedWhileCheckedShowsUpUntilReleased) {
    CBmpBtn* box = Add(8, "C:Loop~s:C~T:C~");
    box->SetCheck(true);
    EXPECT_EQ(box->CurrentLook(), ButtonLook::Down);
    // Pressing a checked box shows the opposite of its checked look; the check state itself flips
    // only on release inside.
    Press(*box);
    EXPECT_EQ(box->CurrentLook(), ButtonLook::Up);
    EXPECT_TRUE(box->IsChecked());
    Release(*box);
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->CurrentLook(), ButtonLook::Up);
    // A drag out and release outside leaves the state alone.
    Press(*box);
    Drag(*box, {-10, 5});
    Release(*box, {-10, 5});
    EXPECT_FALSE(box->IsChecked());
    // Click() toggles the box without any mouse events.
    box->Click();
    EXPECT_TRUE(box->IsChecked());
}

TEST_F(BmpBtnTest, RadioGroupEndsAtTheGroupStartControl) {
    CBmpBtn* a = Add(10, "T:R~C:A~");
    CBmpBtn* b = Add(11, "T:R~C:B~");
    CBmpBtn* c = Add(12, "T:R~C:C~");
    CBmpBtn* next = Add(13, "T:R~C:Next group~");
    // Group starts on a and next mark the boundaries: a, b and c form one group and next begins
    // another, so next's check is untouched by the clicks below.
    SetGroupStart(a, true);
    SetGroupStart(next, true);
    next->SetCheck(true);

    // GetCheckedInGroup answers with the id of the checked member, here b's 11, whichever member
    // it is asked on.
    b->Click();
    EXPECT_EQ(a->GetCheckedInGroup(), 11);
    c->Click();
    EXPECT_FALSE(b->IsChecked());
    EXPECT_TRUE(c->IsChecked());
    EXPECT_TRUE(next->IsChecked()) << "another group";
    // SetCheck(true) clears the other members just as Click does, so exactly one of a, b and c
    // ends up checked.
    a->SetCheck(true);
    EXPECT_FALSE(c->IsChecked());
    EXPECT_EQ(c->GetCheckedInGroup(), 10);
    EXPECT_EQ(next->GetCheckedInGroup(), 13);
    int checked = 0;
    for (CBmpBtn* button : {a, b, c}) checked += button->IsChecked();
    EXPECT_EQ(checked, 1);
    // Dragging out of a checked radio button keeps it checked.
    Press(*a);
    Drag(*a, {100, 100});
    EXPECT_EQ(a->CurrentLook(), ButtonLook::Down);
}

TEST_F(BmpBtnTest, RadioGroupStopsAtOtherControlsAndSkipsGaps) {
    CBmpBtn* a = Add(20, "T:R~");
    auto* label = new QLabel(&dialog);
    // A label with id 21 sits between a (20) and b (22); as a different kind of control it ends
    // the group, so a does not belong to b's group.
    SetControlId(label, 21);
    CBmpBtn* b = Add(22, "T:R~");
    // Id 25 leaves ids 23 and 24 unused; the gap does not break the group.
    CBmpBtn* c = Add(25, "T:R~");
    // RadioGroup lists the other members only: b's group is just c.
    EXPECT_TRUE(b->RadioGroup() == std::vector<CBmpBtn*>{c});
    a->SetCheck(true);
    b->SetCheck(true);
    EXPECT_TRUE(a->IsChecked()) << "beyond the label";
    EXPECT_EQ(c->GetCheckedInGroup(), 22);
    // far's id lies kGroupReach + 1 past c's, so far finds no checked member and answers -1.
    CBmpBtn* far = Add(25 + CBmpBtn::kGroupReach + 1, "T:R~");
    EXPECT_EQ(far->GetCheckedInGroup(), -1) << "out of reach";
}

TEST_F(BmpBtnTest, AutoRepeatCountsWithTheClock) {
    std::int64_t now = 1000;
    // Replaces the clock that repeat timing reads, for the life of the object; the test advances
    // now by hand.
    const CBmpBtn::ScopedRepeatClock clock([&] { return now; });
    CBmpBtn* arrow = Add(30, "T:SU2~");
    Press(*arrow);
    // The press itself sends one command at once, with code 5.
    EXPECT_EQ(commands, (std::vector<Command>{{30, 5}}));
    EXPECT_TRUE(arrow->IsRepeating());
    // State() here is the speed digit '2' taken from T:SU2.
    EXPECT_EQ(arrow->State(), '2');
    // Ten ticks of 50 ms span 500 ms; with the press's own command, three in all means two
    // repeats.
    for (int step = 0; step < 10; ++step) {
        now += 50;
        arrow->RepeatTick();
    }
    EXPECT_EQ(commands.size(), 3u) << "every 200 ms over 500 ms";
    // After dragging out, the next tick ends repeating even though a whole second has passed, and
    // it sends nothing.
    Drag(*arrow, {100, 5});
    now += 1000;
    arrow->RepeatTick();
    EXPECT_FALSE(arrow->IsRepeating());
    EXPECT_EQ(commands.size(), 3u);
    Release(*arrow, {100, 5});

    commands.clear();
    CBmpBtn* fast = Add(31, "T:SD0~");
    Press(*fast);
    // Speed 0 does not wait for the clock: four ticks plus the press give five commands.
    for (int i = 0; i < 4; ++i) fast->RepeatTick();
    EXPECT_EQ(commands.size(), 5u) << "speed 0 repeats on every pass";
    Release(*fast);
    // After release, a tick sends nothing more.
    fast->RepeatTick();
    EXPECT_EQ(commands.size(), 5u);
}

TEST_F(BmpBtnTest, HoverNotifiesTheParent) {
    CBmpBtn* push = Add(40, "C:Go~");
    CBmpBtn* box = Add(41, "T:C~");
    CBmpBtn* logo = Add(42, "U:<MADEWITH~u:hand~");
    Hover(*push);
    Hover(*box);
    Hover(*logo);
    Hover(*logo);
    // The push button reports hover as code 5 under its own id, the check box reports nothing, and
    // the logo with a cursor entry reports id + 1024 with code 0 on each hover, repeats included.
    EXPECT_EQ(commands, (std::vector<Command>{{40, 5}, {42 + 1024, 0}, {42 + 1024, 0}}));
    // The u:hand entry gives the logo a cursor other than the arrow.
    EXPECT_NE(logo->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BmpBtnTest, PressPlaysTheClickSound) {
    std::vector<std::string> played;
    // The recorder replaces the click-sound player for its scope and keeps each path it is asked
    // to play.
    const ScopedClickSoundPlayer recorder([&](const std::string& path) { played.push_back(path); });
    CBmpBtn* button = Add(50, "C:Go~w:click~");
    Press(*button);
    Release(*button);
    CBmpBtn* silent = Add(51, "C:Go~");
    // A caption with no w entry plays nothing, even through Click.
    silent->Click();
    ASSERT_EQ(played.size(), 1u);
    // A relative name gains a directory and a .wav ending; only the ending is checked here.
    EXPECT_TRUE(played[0].ends_with("/click.wav")) << played[0];

    // Absolute names are taken as they are, as for pictures: a leading slash or backslash, a drive.
    const struct {
        const char* caption;
        const char* path;
    } absolute[] = {
        {"C:Go~w:/sounds/a~", "/sounds/a.wav"},
        {"C:Go~w:\\sounds\\b~", "/sounds/b.wav"},
        {"C:Go~w:D:/c~", "D:/c.wav"},
    };
    int id = 52;
    // Each absolute name is played as written, with backslashes turned into slashes and .wav
    // appended.
    for (const auto& c : absolute) {
        played.clear();
        CBmpBtn* other = Add(id++, c.caption);
        Press(*other);
        Release(*other);
        ASSERT_EQ(played.size(), 1u) << c.caption;
        EXPECT_EQ(played[0], c.path) << c.caption;
    }
}

TEST_F(BmpBtnTest, ColourSchemeKeyReadsTheProgramsStringTable) {
    CBmpBtn* button = Add(55, "c:101~");
    button->setGeometry(0, 0, 40, 24);
    // Masking drops the alpha byte so that only RGB is compared; (20,12) is the middle of the
    // 40×24 button.
    const QRgb grey = button->RenderCurrentLook().pixel(20, 12) & 0xFFFFFF;
    EXPECT_EQ(grey, 0xC0C0C0u);  // no table: the default fill
    // The table is installed after the button was made, and the next render is black, so the
    // scheme is not fixed when the button is built.
    const ScopedProgramStrings strings([](int id) -> std::optional<std::string> {
        if (id == 101) return "00";  // black fill and outer light
        return std::nullopt;
    });
    EXPECT_EQ(button->RenderCurrentLook().pixel(20, 12) & 0xFFFFFF, 0u);
}

TEST_F(BmpBtnTest, OnlyTheDisplayedTextsMnemonicIsAShortcutAndItClicks) {
    struct Case {
        const char* caption;
        QKeySequence shortcut;
    };
    // Only text that is displayed gives a mnemonic: an ampersand in a U picture path gives no
    // shortcut, while one in the C text or in a plain caption gives Alt and the letter after it.
    const Case cases[] = {
        {"U:/data/R&D/pic.bmp~L:/~", QKeySequence()},
        {"C:Save~U:R&D.bmp~", QKeySequence()},
        {"C:&Loop~T:C~", QKeySequence(Qt::ALT | Qt::Key_L)},
        {"Sa&ve", QKeySequence(Qt::ALT | Qt::Key_V)},
    };
    int id = 61;
    for (const Case& c : cases) {
        CBmpBtn* button = Add(id++, c.caption);
        EXPECT_EQ(button->shortcut(), c.shortcut) << c.caption;
        // The caption is kept as given, ampersands included.
        EXPECT_EQ(button->Caption(), c.caption);
    }
    // The shortcut goes through press and release: the check box toggles.
    CBmpBtn* box = Add(70, "C:&Loop~T:C~");
    // Sent straight to the box with id 0, so no shortcut map or focus takes part; two sends toggle
    // the box on and then off again.
    QShortcutEvent shortcut(box->shortcut(), 0);
    QCoreApplication::sendEvent(box, &shortcut);
    EXPECT_TRUE(box->IsChecked());
    QCoreApplication::sendEvent(box, &shortcut);
    EXPECT_FALSE(box->IsChecked());
}

TEST_F(BmpBtnTest, CaptionHelpersEditTheWindowText) {
    CBmpBtn* button = Add(60, "U:<OKN~L:/~");
    // SetCaptionText appends a C entry when there is none, and later replaces it in place, keeping
    // the other entries in order.
    button->SetCaptionText("First");
    EXPECT_EQ(button->Caption(), "U:<OKN~L:/~C:First~");
    button->SetCaptionText("Second");
    EXPECT_EQ(button->Caption(), "U:<OKN~L:/~C:Second~");
    EXPECT_EQ(button->GetCaptionValue('C'), "Second");
    // SetCaption replaces the whole caption, so the type is parsed again and becomes R.
    button->SetCaption("T:R~");
    EXPECT_EQ(button->Type(), 'R');
}

TEST_F(BmpBtnTest, PaintedLookLetsTheParentShowWhereNothingIsDrawn) {
    // Installs the test pictures, so <NEWN is drawn as a 30×18 test picture.
    TestPictures pictures;
    CBmpBtn* button = Add(70, "U:<NEWN~L:/~");
    button->setGeometry(0, 0, 40, 24);
    const QImage look = button->RenderCurrentLook();
    EXPECT_EQ(qAlpha(look.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(look.pixel(20, 12)), 255);
    // The button's centre (20,12) is compared with the centre (15,9) of the 30×18 picture that
    // <NEWN names.
    EXPECT_EQ(look.pixel(20, 12) & 0xFFFFFF,
              MakeTestPicture(30, 18, 0x008000)->Image().pixel(15, 9) & 0xFFFFFF);
}
