/*
 * The main window owns the document and the logo, and it hands both to the view, while the panel
 * docked on the left works on the same document. Commands change doc_ and then call RefreshAll,
 * which redraws the panel, the image count and the command enabling; the panel reports a selection
 * back through ShowRow. Settings are read once, on the view's first paint, and that read may add
 * images and start an unattended creation. Settings are saved at close only if they were read. The
 * recent-project list lives in its own QSettings store under keys File1 to FileN.
 */
#include "animator/window/reelcraft_frame.h"

#include "animator/window/player_window.h"
#include "animator/window/reelcraft_panel.h"
#include "animator/window/reelcraft_view.h"
#include "animator/window/window_feedback.h"
#include "medialib/images/builtin_resources.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

namespace {

// Returned by value, so each caller gets its own handle onto the same store.
QSettings RecentStore() {
    // The framework's key, which holds only the list of recent projects.
    return QSettings(QStringLiteral("Local AppWizard-Generated Applications"), QStringLiteral("Reelcraft"));
}

}  // namespace

// With a single folder, programs and data share one location.
CReelcraftFrame::CReelcraftFrame(std::filesystem::path programFolder)
    : CReelcraftFrame(programFolder, programFolder) {}

CReelcraftFrame::CReelcraftFrame(std::filesystem::path programFolder, std::filesystem::path dataFolder)
    : programFolder_(std::move(programFolder)), dataFolder_(std::move(dataFolder)) {
    setObjectName(QStringLiteral("ReelcraftFrame"));
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource("Reelcraft"))));
    setAcceptDrops(true);
    panel_ = new CReelcraftPanel(doc_, this);
    auto* dock = new QDockWidget(this);
    dock->setWidget(panel_);
    // No features and an empty title widget keep the panel fixed: it cannot be moved, floated or
    // closed, and it shows no title bar.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setTitleBarWidget(new QWidget(dock));
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    view_ = new CReelcraftView(doc_, logo_, this);
    // Until this first paint settingsRead_ stays false, so a window closed earlier writes no
    // settings.
    view_->onFirstPaint = [this] { ReadSettingsOnce(); };
    setCentralWidget(view_);
    BuildStatusBar();
    // Created after BuildStatusBar because it needs the status bar.
    feedback_ = std::make_unique<WindowFeedback>(this, statusBar());
    BuildMenus();
    connect(panel_, &CReelcraftPanel::RowSelected, this, &CReelcraftFrame::ShowRow);
    connect(panel_, &CReelcraftPanel::RowCommand, this, &CReelcraftFrame::RowCommand);
    connect(panel_, &CReelcraftPanel::SoundDetached, this, &CReelcraftFrame::UpdateCommands);
    // Grid edits change the document's rows, so they re-run command enabling.
    connect(panel_->Grid(), &QTableWidget::itemChanged, this, &CReelcraftFrame::UpdateCommands);
    setGeometry(0, 0, 600, 450);
    // Prepares the logo from the document's starting values; ReadSettingsOnce prepares it again
    // after the settings are loaded.
    logo_.Prepare(doc_.logo);
    RefreshAll(-1);
    UpdateTitle();
}

CReelcraftFrame::~CReelcraftFrame() = default;

void CReelcraftFrame::BuildStatusBar() {
    countPane_ = new QLabel(this);
    sizePane_ = new QLabel(this);
    QFontMetrics metrics(font());
    // Widths fit four digits and "0000x0000" plus a margin, so the panes do not resize as their
    // text changes.
    countPane_->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000")) + 8);
    sizePane_->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000x0000")) + 8);
    auto* num = new QLabel(QStringLiteral("NUM"), this);
    statusBar()->addPermanentWidget(countPane_);
    statusBar()->addPermanentWidget(sizePane_);
    statusBar()->addPermanentWidget(num);
}

void CReelcraftFrame::BuildMenus() {
    // The object name lets Action() find the entry later; an empty key sequence sets no shortcut.
    auto add = [this](QMenu* menu, const char* name, const QString& text, auto slot,
                      QKeySequence key = QKeySequence()) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, "New", QStringLiteral("&New AVI Project"), &CReelcraftFrame::NewProject, QKeySequence::New);
    add(file, "Open", QStringLiteral("&Open AVI Project..."), &CReelcraftFrame::OnOpen, QKeySequence::Open);
    add(file, "Save", QStringLiteral("&Save AVI Project"), &CReelcraftFrame::OnSave, QKeySequence::Save);
    add(file, "SaveAs", QStringLiteral("Save AVI Project &As..."), &CReelcraftFrame::OnSaveAs);
    file->addSeparator();
    add(file, "Import", QStringLiteral("Step 1: &Import Images..."), &CReelcraftFrame::OnImport);
    add(file, "AttachSound", QStringLiteral("Step 2: Attach S&ound File..."),
        &CReelcraftFrame::OnAttachSound);
    add(file, "CreateAvi", QStringLiteral("Step 3: Create &AVI File..."), &CReelcraftFrame::OnCreateAvi);
    file->addSeparator();
    add(file, "Extract", QStringLiteral("&Extract Images from AVI..."), &CReelcraftFrame::OnExtract);
    add(file, "Merge", QStringLiteral("&Merge AVI with AVI/MIDI/WAV..."), &CReelcraftFrame::OnMerge);
    file->addSeparator();
    QMenu* recent = file->addMenu(QStringLiteral("Recent Files"));
    // The submenu is rebuilt from the store each time it opens, numbered from 1, so it shows the
    // list as AddRecent last wrote it.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] {
        recent->clear();
        int n = 0;
        for (const QString& path : RecentFiles()) {
            QAction* a = recent->addAction(QStringLiteral("&%1 %2").arg(++n).arg(path));
            // Recent entries open through OpenProject directly, so they are never treated as
            // settings files.
            connect(a, &QAction::triggered, this, [this, path] { OpenProject(path.toStdString()); });
        }
    });
    file->addSeparator();
    add(file, "Exit", QStringLiteral("E&xit"), &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, "Cut", QStringLiteral("Cu&t"), &CReelcraftFrame::Cut, QKeySequence::Cut);
    add(edit, "Copy", QStringLiteral("&Copy"), &CReelcraftFrame::Copy, QKeySequence::Copy);
    add(edit, "Paste", QStringLiteral("&Paste"), &CReelcraftFrame::Paste, QKeySequence::Paste);

    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    add(options, "AviSettings", QStringLiteral("&AVI Settings..."), &CReelcraftFrame::OnAviSettings);
    add(options, "Logo", QStringLiteral("&Logo..."), &CReelcraftFrame::OnLogo);
    add(options, "ScreenColor", QStringLiteral("&Screen Color..."), &CReelcraftFrame::OnScreenColor);
    QAction* frames =
        add(options, "FrameImages", QStringLiteral("&Frame Images"), &CReelcraftFrame::ToggleFrameImages);
    frames->setCheckable(true);
    frames->setChecked(doc_.frameImages);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view, "ViewAnimation", QStringLiteral("&View Animation..."), &CReelcraftFrame::OnViewAnimation);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    add(help, "Manual", QStringLiteral("On-line &Manual..."), &CReelcraftFrame::OnManual);
}

// findChild returns null for an unknown name; callers use only names assigned in BuildMenus.
QAction* CReelcraftFrame::Action(const QString& objectName) const { return findChild<QAction*>(objectName); }

QString CReelcraftFrame::ImageCountText() const { return countPane_->text(); }
QString CReelcraftFrame::ImageSizeText() const { return sizePane_->text(); }

void CReelcraftFrame::RefreshAll(int selectRow) {
    panel_->ShowDocument(selectRow);
    // "%4d" pads the count to four characters; for example, 7 shows as "   7".
    countPane_->setText(QString::asprintf("%4d", doc_.RowCount()));
    // Only an empty document clears the view here; otherwise the image changes when the panel
    // reports a row.
    if (doc_.RowCount() == 0) view_->ShowImage({}, {});
    UpdateCommands();
}

void CReelcraftFrame::ShowRow(int row) {
    // An out-of-range row clears only the size pane; the picture on view stays.
    if (row < 0 || row >= doc_.RowCount()) {
        sizePane_->clear();
        return;
    }
    const std::string& name = doc_.Rows()[static_cast<std::size_t>(row)].name;
    view_->ShowImage(name, doc_.PathOf(name));
    const auto& picture = view_->Picture();
    // For example, a 640 by 480 picture shows as " 640x480 ".
    sizePane_->setText(picture ? QString::asprintf("%4dx%-4d", picture->Width(), picture->Height())
                               : QString());
}

void CReelcraftFrame::UpdateCommands() {
    const bool any = doc_.RowCount() > 0;
    Action(QStringLiteral("Save"))->setEnabled(any);
    Action(QStringLiteral("SaveAs"))->setEnabled(any);
    // Saving needs at least one row, while Create AVI is also allowed with only a sound attached.
    Action(QStringLiteral("CreateAvi"))->setEnabled(any || !doc_.soundPath.empty());
}

void CReelcraftFrame::UpdateTitle() {
    std::string name = path_.empty() ? "Untitled" : FileNameOf(path_);
    setWindowTitle(QString::fromStdString(name) + QStringLiteral(" - Tavrin Animator"));
}

std::filesystem::path CReelcraftFrame::SettingsFile() const {
    // A path set through OpenCommandLineFile overrides the default "Reelcraft.ini" in the data
    // folder.
    return doc_.settingsPath.empty() ? dataFolder_ / "Reelcraft.ini"
                                     : std::filesystem::path(doc_.settingsPath);
}

void CReelcraftFrame::OpenCommandLineFile(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The extension is lowercased first so ".INI" also matches.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".ini") {
        doc_.settingsPath = path;
        return;
    }
    OpenProject(path);
}

void CReelcraftFrame::ReadSettingsOnce() {
    // The flag is set before reading, so a repaint during the read cannot start a second one.
    if (settingsRead_) return;
    settingsRead_ = true;
    settings_.Open(SettingsFile());
    // ReadInto fills doc_ and returns the image paths, which are then added as rows.
    for (const std::string& image : settings_.ReadInto(doc_)) doc_.AddImage(image);
    logo_.Prepare(doc_.logo);
    Action(QStringLiteral("FrameImages"))->setChecked(doc_.frameImages);
    RefreshAll(doc_.RowCount() > 0 ? 0 : -1);
    view_->Refresh();
    // Unattended creation is started by a single timer, kAutoTimerMs later, rather than inside the
    // paint.
    if (doc_.autoRun) QTimer::singleShot(kAutoTimerMs, this, &CReelcraftFrame::RunUnattended);
}

void CReelcraftFrame::RunUnattended() {
    // Output is not checked: an empty one fails like any other unwritable target.
    if (CreateAviTo(doc_.outputPath)) close();
}

void CReelcraftFrame::AddRecent(const std::string& path) {
    // Moves the path to the front, dropping any earlier copy, and trims the list; for example,
    // adding b to [a, b, c] gives [b, a, c].
    QStringList list = RecentFiles();
    list.removeAll(QString::fromStdString(path));
    list.prepend(QString::fromStdString(path));
    while (list.size() > kRecentFiles) list.removeLast();
    QSettings store = RecentStore();
    for (int i = 0; i < kRecentFiles; ++i) {
        QString key = QStringLiteral("Recent File List/File%1").arg(i + 1);
        if (i < list.size()) {
            store.setValue(key, list[i]);
        } else {
            // Slots beyond the list are removed, so entries from a longer earlier list do not
            // reappear.
            store.remove(key);
        }
    }
}

QStringList CReelcraftFrame::RecentFiles() const {
    QSettings store = RecentStore();
    QStringList list;
    for (int i = 0; i < kRecentFiles; ++i) {
        QString path = store.value(QStringLiteral("Recent File List/File%1").arg(i + 1)).toString();
        // Empty slots are skipped, so a gap in the store leaves no blank entry.
        if (!path.isEmpty()) list << path;
    }
    return list;
}

void CReelcraftFrame::closeEvent(QCloseEvent* event) {
    // The player is destroyed first; settings are saved only if they were read, so defaults never
    // overwrite a file that was never loaded.
    player_.reset();
    if (settingsRead_) settings_.Save();
    event->accept();
}

void CReelcraftFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CReelcraftFrame::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    // Only the first URL is used, and only when it is a local file.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return;
    event->acceptProposedAction();
    OpenCommandLineFile(urls.first().toLocalFile().toStdString());
}
