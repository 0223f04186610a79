/*
 * Runs the project manager window: a list of scripts loaded, together with the settings, from
 * Tavrin.ini in the data folder, plus thirteen picture buttons. Button clicks, like commands
 * arriving through the window-title listener, all go through OnCommand. Changes to the list or the
 * options set dirty_, and the file is written only by SaveWhenDirty, on Exit or after a script
 * error. A Make runs synchronously inside OnMake and reports through CaptionProgress into the
 * window caption, and a one-shot timer warns about a low colour depth once the dialog runs.
 */
#include "projects/manager/tavrin_dlg.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTimerEvent>

#include <system_error>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "medialib/buttons/bmp_btn.h"
#include "medialib/buttons/button_bitmaps.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "medialib/images/builtin_resources.h"
#include "platform/gdi/text.h"
#include "platform/ipc/window_title.h"
#include "platform/message/message_display.h"
#include "projects/hand_over.h"
#include "projects/launch_lines.h"
#include "projects/make_command.h"
#include "projects/manager/about_tavrin_dlg.h"
#include "projects/manager/help_dlg.h"
#include "projects/manager/options_dlg.h"

namespace fs = std::filesystem;

namespace {

constexpr char kMessageTitle[] = "Tavrin";
// Appended after the depth number, as in "Your colour depth is currently 8 bits per pixel.
// Although ...".
constexpr char kColourDepthNote[] =
    " bits per pixel. Although Multimedia Tavrin can still work, you can expect severe degradation of "
    "picture "
    "quality. \n We recommend that you close the program, open 'Display' in the Control Panel and set the "
    "colour "
    "depth to millions of colours (24-bit), or at least Hi-Colour (16-bit).";
// 16 << 20 is 16,777,216 bytes, the limit passed to ReadWholeFile when OnNew reads
// SimpleTemplate.tvs.
constexpr std::uint64_t kMaxTemplateBytes = 16u << 20;

QRect PixelRect(int x, int y, int width, int height) {
    const gdi::RECT r = DialogUnitsToPixels(x, y, width, height);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The template's picture buttons: identifier, face code and place in dialog units.
struct ButtonTemplate {
    int id;
    const char* face;
    int x, y;
};
// Two columns, at x 140 and x 194; CreateControls makes one button per row and stores it in
// buttons_ under its identifier.
constexpr ButtonTemplate kButtons[] = {
    {CTavrinDlg::kNewId, "NEW", 140, 8},           {CTavrinDlg::kAddId, "ADD", 140, 25},
    {CTavrinDlg::kStartId, "START", 140, 50},      {CTavrinDlg::kEditId, "EDIT", 140, 67},
    {CTavrinDlg::kDeleteId, "DELETE", 140, 84},    {CTavrinDlg::kMakeId, "MAKE", 140, 109},
    {CTavrinDlg::kOptionsId, "OPTIONS", 140, 134}, {CTavrinDlg::kImageId, "IMAGE", 194, 8},
    {CTavrinDlg::kAviId, "AVI", 194, 25},          {CTavrinDlg::kSoundId, "SOUND", 194, 42},
    {CTavrinDlg::kToolsId, "TOOLS", 194, 67},      {CTavrinDlg::kHelpId, "HELP", 194, 109},
    {CTavrinDlg::kExitId, "EXIT", 194, 134},
};

// For "NEW" the caption entry is "U:<NEWN~D:<NEWA~P:<NEWG~L:/~".
std::string FaceCaption(const std::string& face) {
    return "U:<" + face + "N~D:<" + face + "A~P:<" + face + "G~L:/~";
}

}  // namespace

// Make's progress in the window caption, repainted at once: the dialog stays in its loop only
// through these repaints while the Make runs.
class CTavrinDlg::CaptionProgress : public MakeProgress {
public:
    explicit CaptionProgress(CTavrinDlg& dialog) : dialog_(dialog) {}
    // Every callback goes through ShowCaption, so makeCaptions_ records the whole sequence of a
    // Make.
    void Step(const std::string& caption) override { dialog_.ShowCaption(caption); }
    void CopyingFile(const std::string& fileName) override { dialog_.ShowCaption(CopyingCaption(fileName)); }
    void PackagePercent(int percent) override { dialog_.ShowCaption(PackageCaption(percent)); }

private:
    CTavrinDlg& dialog_;
};

// With a single folder, Tavrin.ini, Scripts and the Make output all live in the program folder.
CTavrinDlg::CTavrinDlg(fs::path programFolder, ManagerHooks hooks, QWidget* parent)
    : CTavrinDlg(programFolder, programFolder, std::move(hooks), parent) {}

CTavrinDlg::CTavrinDlg(fs::path programFolder, fs::path dataFolder, ManagerHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      programFolder_(std::move(programFolder)),
      dataFolder_(std::move(dataFolder)),
      hooks_(ManagerHooks::WithDefaults(std::move(hooks))) {
    SetControlId(this, kDialogId);
    setWindowTitle(kManagerTitle);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource("Tavrin"))));
    setFont(gdi::FontFromLogFont(DialogFont()));
    CreateControls();

    file_.Open(dataFolder_ / "Tavrin.ini");
    // Load fills projects_ and settings_ before FillList shows the titles.
    file_.Load(projects_, settings_);
    FillList();
    // ApplyLayout must follow CreateControls because it finds the controls by identifier; a saved
    // layout then overrides the template's places.
    ApplyLayout();
    // The first project is selected only when there is one, and EnableButtons then matches the
    // buttons to the selection.
    if (!projects_.Empty()) list_->setCurrentRow(0);
    EnableButtons();
    list_->setFocus();
    // A 10 ms timer defers the colour-depth check until the event loop runs, which exec starts.
    startTimer_ = startTimer(10);
}

CTavrinDlg::~CTavrinDlg() = default;

void CTavrinDlg::CreateControls() {
    setFixedSize(PixelRect(0, 0, 250, 158).size());
    auto* heading = new QLabel(QStringLiteral("Your projects:"), this);
    heading->setGeometry(PixelRect(50, 30, 80, 10));
    list_ = new QListWidget(this);
    SetControlId(list_, kListId);
    list_->setGeometry(PixelRect(7, 44, 124, 107));
    connect(list_, &QListWidget::itemSelectionChanged, this, &CTavrinDlg::EnableButtons);
    // A double click acts as the Start button.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { OnCommand(kStartId); });
    for (const ButtonTemplate& b : kButtons) {
        auto* button = new CBmpBtn(this, b.id, FaceCaption(b.face));
        button->setAutoDefault(false);
        // The template places the buttons; their size is the faces' own.
        button->setGeometry(QRect(PixelRect(b.x, b.y, 47, 14).topLeft(), QSize(kButtonWidth, kButtonHeight)));
        connect(button, &QPushButton::clicked, this, [this, id = b.id] { OnCommand(id); });
        // buttons_ maps identifiers to buttons for Button and EnableButtons.
        buttons_[b.id] = button;
    }
}

void CTavrinDlg::ApplyLayout() {
    // A layout saved in Tavrin.ini for this dialog; without one the template's places stay.
    const std::optional<DialogLayout> layout = file_.Layout(kDialogId);
    if (!layout) return;
    for (const DialogLayout::Item& item : layout->items) {
        if (QWidget* control = FindControl(this, item.id)) {
            // Saved geometry is applied in pixels as stored, not converted from dialog units, and
            // identifiers without a control are skipped.
            control->setGeometry(item.x, item.y, item.width, item.height);
        }
    }
    // The size changes only when both saved dimensions are positive.
    if (layout->width > 0 && layout->height > 0) setFixedSize(layout->width, layout->height);
}

void CTavrinDlg::FillList() {
    list_->clear();
    // Row i shows project i, so a list row doubles as an index into projects_.
    for (int i = 0; i < projects_.Count(); ++i) list_->addItem(QString::fromStdString(projects_.TitleAt(i)));
}

CBmpBtn* CTavrinDlg::Button(int id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

int CTavrinDlg::Selected() const {
    const QList<QListWidgetItem*> items = list_->selectedItems();
    // Gives the row of the first selected item, or -1 when nothing is selected.
    return items.isEmpty() ? -1 : list_->row(items.front());
}

std::string CTavrinDlg::SelectedPath() const {
    const int selected = Selected();
    return selected < 0 ? std::string() : projects_.PathAt(selected);
}

void CTavrinDlg::EnableButtons() {
    const bool selected = Selected() >= 0;
    // Start, Edit, Delete and Make need a selection; all four identifiers are in kButtons, so
    // operator[] finds buttons that already exist.
    for (int id : {kStartId, kEditId, kDeleteId, kMakeId}) buttons_[id]->setEnabled(selected);
}

bool CTavrinDlg::ListenForCommands(const std::string& title) {
    // Commands received under the title run exactly as button clicks do, through OnCommand.
    listener_ = std::make_unique<WindowTitleListener>([this](int id) { OnCommand(id); });
    if (listener_->Listen(title)) return true;
    // When listening fails, the listener is dropped and false tells the caller.
    listener_.reset();
    return false;
}

void CTavrinDlg::OnCommand(int id) {
    switch (id) {
    case kNewId: OnNew(); break;
    case kAddId: OnAdd(); break;
    case kStartId: OnStart(); break;
    case kEditId: OnEdit(); break;
    case kDeleteId: OnDelete(); break;
    case kOptionsId: OnOptions(); break;
    case kMakeId: OnMake(); break;
    // The paint and sound settings are started as command lines just as they are stored.
    case kImageId: hooks_.start(settings_.paint); break;
    case kAviId: hooks_.start(AviCommandLine(settings_.avi, programFolder_)); break;
    case kSoundId: hooks_.start(settings_.sound); break;
    case kToolsId: OnTools(); break;
    case kHelpId: OnHelp(); break;
    case kExitId: OnExit(); break;
    case kAddProjectCommand:
        // A handed-over script is added like a chosen one; when there is none, nothing happens.
        if (const std::optional<std::string> script = TakeHandOver(dataFolder_)) AddProject(*script);
        break;
    // Unknown identifiers are ignored.
    default: break;
    }
}

void CTavrinDlg::AddProject(const std::string& scriptPath) {
    // Add returns the project's index, which after FillList is also its row, so the new entry ends
    // up selected.
    const int index = projects_.Add(scriptPath);
    FillList();
    list_->setCurrentRow(index);
    dirty_ = true;
    EnableButtons();
}

std::string CTavrinDlg::ScriptFolder() {
    // Defaults once to the data folder's Scripts; OnNew and OnAdd replace it with the folder of
    // each chosen script.
    if (scriptFolder_.empty()) scriptFolder_ = (dataFolder_ / "Scripts").string();
    return scriptFolder_;
}

void CTavrinDlg::OnNew() {
    // When LowerEditorNamesTavrinEd accepts the editor setting, only the editor is started and no
    // file is made.
    if (LowerEditorNamesTavrinEd(settings_.editor)) {
        hooks_.start(settings_.editor);
        return;
    }
    // A save question, with the .tvs suffix added when the name has none.
    const std::string chosen = hooks_.chooseFile({true, ScriptFolder(), "Tavrin files (*.tvs)", "tvs"});
    if (chosen.empty()) return;
    const fs::path script(chosen);
    scriptFolder_ = script.parent_path().string();
    std::string text;
    const FileReadResult read = ReadWholeFile(programFolder_ / "SimpleTemplate.tvs", text, kMaxTemplateBytes);
    // A failed read or write is reported, but the project is still added and opened in the editor
    // below.
    if (read != FileReadResult::Ok || !WriteFileAtomically(script, text)) {
        ShowMessage(kMessageTitle, script.string() + " could not be made from SimpleTemplate.tvs.");
    }
    std::error_code ignored;
    // The Media folder beside the script is made if it is absent; an existing folder or an error
    // is ignored.
    fs::create_directory(script.parent_path() / "Media", ignored);
    AddProject(chosen);
    // AddProject selected the new row, so OnEdit opens this script.
    OnEdit();
}

void CTavrinDlg::OnAdd() {
    const std::string chosen = hooks_.chooseFile({false, ScriptFolder(), "Tavrin files (*.tvs)", "tvs"});
    if (chosen.empty()) return;
    scriptFolder_ = fs::path(chosen).parent_path().string();
    AddProject(chosen);
}

void CTavrinDlg::OnStart() {
    if (Selected() >= 0) hooks_.start(RuntimeCommandLine(programFolder_, SelectedPath()));
}

void CTavrinDlg::OnEdit() {
    if (Selected() >= 0) hooks_.start(EditorCommandLine(settings_.editor, SelectedPath()));
}

void CTavrinDlg::OnDelete() {
    const int selected = Selected();
    if (selected < 0) return;
    // The question is asked only when Confirm Deletions is set; Cancel keeps the entry.
    if (settings_.confirm && !hooks_.confirm("Delete entry from your list?")) return;
    projects_.RemoveAt(selected);
    FillList();
    // Nothing stays selected after a delete, so EnableButtons disables Start, Edit, Delete and
    // Make.
    list_->setCurrentRow(-1);
    list_->clearSelection();
    dirty_ = true;
    EnableButtons();
}

void CTavrinDlg::OnOptions() {
    ManagerSettings edited = settings_;
    // The edit works on a copy, so a cancelled dialog leaves settings_ as it was; optionsEditor_,
    // when set, stands in for COptionsDlg.
    const bool accepted =
        optionsEditor_ ? optionsEditor_(edited, this) : COptionsDlg::Edit(edited, hooks_, this);
    if (!accepted) return;
    settings_ = edited;
    // Options are written with the list, on Exit, not at this point.
    dirty_ = true;
}

void CTavrinDlg::OnMake() {
    if (Selected() < 0) return;
    // Each Make starts a fresh caption record.
    makeCaptions_.clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CaptionProgress progress(*this);
    const MakeResult result =
        MakeSetup({programFolder_, SelectedPath(), settings_.netVersion, dataFolder_}, progress);
    QApplication::restoreOverrideCursor();
    ShowMessage(kMessageTitle, result.FinalMessage());
    if (result.outcome == MakeOutcome::ScriptError) {
        // A script error ends the project manager as it ends the runtime; the list is kept.
        SaveWhenDirty();
        // kExitScriptError ends exec with that code, which RunTavrin returns from the program.
        done(kExitScriptError);
    }
}

void CTavrinDlg::OnTools() {
    // Each tool line is started in turn.
    for (const std::string& tool : ToolCommandLines(programFolder_)) hooks_.start(tool);
}

void CTavrinDlg::OnHelp() {
    CHelpDlg help(programFolder_, hooks_, this);
    help.exec();
}

void CTavrinDlg::OnExit() {
    // Saving comes first because accept ends exec.
    SaveWhenDirty();
    accept();
}

void CTavrinDlg::OnAbout() {
    CAboutTavrinDlg about(this);
    about.exec();
}

void CTavrinDlg::SaveWhenDirty() {
    if (!dirty_) return;
    // dirty_ stays set when the write fails, so a later SaveWhenDirty tries again.
    if (file_.Save(projects_, settings_)) {
        dirty_ = false;
    } else {
        ShowMessage(kMessageTitle, "Tavrin.ini cannot be written: " + file_.Error());
    }
}

void CTavrinDlg::ShowCaption(const std::string& caption) {
    // OnMake clears makeCaptions_, so it holds this Make's captions in order, ending with the
    // title that the last Step restores.
    makeCaptions_.push_back(caption);
    setWindowTitle(QString::fromStdString(caption));
    repaint();
}

void CTavrinDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    if (isMinimized()) {
        const QImage icon = LoadIconResource("Tavrin");
        // The icon is centred, rounding up: a width of 33 and an icon of 32 give x = (33 - 32 + 1)
        // / 2 = 1.
        painter.drawImage((width() - icon.width() + 1) / 2, (height() - icon.height() + 1) / 2, icon);
        return;
    }
    // Without the built-in background, only the base dialog's painting remains.
    if (const gdi::HBITMAP background = LookupBuiltinBitmap("BGD.B4"))
        painter.drawImage(0, 0, background->Image());
}

void CTavrinDlg::timerEvent(QTimerEvent* event) {
    // Any other timer belongs to the base class.
    if (event->timerId() != startTimer_) {
        QDialog::timerEvent(event);
        return;
    }
    // The timer fires only once: it is killed and its id cleared before the check.
    killTimer(startTimer_);
    startTimer_ = 0;
    const int depth = hooks_.colourDepth();
    // 8 bits or fewer triggers the warning, so the default of 32 never does.
    if (depth <= 8)
        ShowMessage(kMessageTitle,
                    "Your colour depth is currently " + std::to_string(depth) + kColourDepthNote);
}

void CTavrinDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The window system's menu cannot take entries of a program; this menu stands in for it.
    QMenu menu(this);
    // Close rejects the dialog without calling SaveWhenDirty, unlike Exit.
    menu.addAction(QStringLiteral("&Close"), this, &QDialog::reject);
    menu.addSeparator();
    menu.addAction(QStringLiteral("&About Tavrin..."), this, &CTavrinDlg::OnAbout);
    menu.exec(event->globalPos());
}
