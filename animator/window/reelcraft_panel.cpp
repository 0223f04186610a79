/*
 * Builds the left panel from a two-column grid of names and counts, five row buttons, a rate spin
 * box, three depth radios and a hidden sound box, all working on the shared CReelcraftDoc. While
 * ShowDocument rebuilds the widgets, filling_ is raised so the change signals this provokes
 * neither write into the document nor report a selection; SelectRow reports the selection after
 * filling ends. User input changes the document directly only through the count cells, the depth
 * radios and the sound box; the buttons only emit RowCommand with their index, for the owner to
 * carry out.
 */
#include "animator/window/reelcraft_panel.h"

#include "medialib/buttons/bmp_btn.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Ordered as the RowCommand indices 0 to 4, which the button loop passes on unchanged.
const char* const kButtonTexts[] = {"Up", "Down", "First", "Last", "Delete"};
const char* const kDepthTexts[] = {"256 colours (8-bit)", "Plenty of colours (16-bit)",
                                   "Millions of colours (24-bit)"};
// Paired by index with kDepthTexts: the radio at index i writes kDepths[i] into the document.
const int kDepths[] = {8, 16, 24};
}  // namespace

CReelcraftPanel::CReelcraftPanel(CReelcraftDoc& doc, QWidget* parent) : QWidget(parent), doc_(doc) {
    setObjectName(QStringLiteral("Panel%1").arg(kDialogId));
    setMinimumWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    grid_ = new QTableWidget(0, 2, this);
    grid_->setHorizontalHeaderLabels({QString::fromLatin1(kImageHeader), QString::fromLatin1(kFramesHeader)});
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(255, 255, 224); }"));
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(grid_, 1);

    auto* buttons = new QGridLayout;
    // Buttons go three to a row, so i = 4 lands at row 4 / 3 = 1, column 4 % 3 = 1; their ids run
    // from 1000 to 1004.
    for (int i = 0; i < 5; ++i) {
        buttons_[i] = new CBmpBtn(this, 1000 + i, kButtonTexts[i]);
        buttons_[i]->setMinimumHeight(24);
        buttons->addWidget(buttons_[i], i / 3, i % 3);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { emit RowCommand(i); });
    }
    layout->addLayout(buttons);

    auto* rateRow = new QHBoxLayout;
    rate_ = new QSpinBox(this);
    rate_->setRange(1, 500);
    rateRow->addWidget(rate_);
    rateRow->addWidget(new QLabel(QStringLiteral("frames per sec"), this));
    layout->addLayout(rateRow);

    for (int i = 0; i < 3; ++i) {
        depths_[i] = new QRadioButton(QString::fromLatin1(kDepthTexts[i]), this);
        layout->addWidget(depths_[i]);
        // Only the radio being turned on writes, and never while filling, so ShowDocument checking
        // a radio leaves doc_.depth as it was.
        connect(depths_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !filling_) doc_.depth = static_cast<std::int16_t>(kDepths[i]);
        });
    }
    // Before any document is shown, 24-bit is the checked depth.
    depths_[2]->setChecked(true);
    sound_ = new QCheckBox(QStringLiteral("Attach sound file"), this);
    sound_->setVisible(false);
    layout->addWidget(sound_);
    // Any click detaches: the document's sound path is cleared and the box hidden before
    // SoundDetached tells the owner.
    connect(sound_, &QCheckBox::clicked, this, [this] {
        doc_.soundPath.clear();
        sound_->setVisible(false);
        emit SoundDetached();
    });

    connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!filling_) emit RowSelected(SelectedRow());
    });
    // Edits to the name column are ignored; the count text is handed to SetCount exactly as typed,
    // with its row index.
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!filling_ && item->column() == 1) doc_.SetCount(item->row(), item->text().toStdString());
    });
}

void CReelcraftPanel::ShowDocument(int row) {
    filling_ = true;
    // setItem below replaces and deletes any earlier item in each cell, so rows kept by
    // setRowCount carry no stale items.
    grid_->setRowCount(doc_.RowCount());
    for (int i = 0; i < doc_.RowCount(); ++i) {
        const FrameRow& frame = doc_.Rows()[static_cast<std::size_t>(i)];
        auto* name = new QTableWidgetItem(QString::fromStdString(frame.name));
        // The name column is fixed: it can be selected but not edited.
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        grid_->setItem(i, 0, name);
        grid_->setItem(i, 1, new QTableWidgetItem(QString::fromStdString(frame.count)));
    }
    rate_->setValue(doc_.frameRate);
    // Any depth maps to a radio by threshold: 8 or 15 gives index 0, 16 to 23 gives 1, 24 and
    // above gives 2.
    int depthIndex = doc_.depth < 16 ? 0 : (doc_.depth < 24 ? 1 : 2);
    depths_[depthIndex]->setChecked(true);
    sound_->setVisible(!doc_.soundPath.empty());
    sound_->setChecked(!doc_.soundPath.empty());
    // The box caption is only the sound's file name, so a full path ending in tune.wav shows as
    // tune.wav.
    sound_->setText(QString::fromStdString(FileNameOf(doc_.soundPath)));
    filling_ = false;
    // Runs after filling_ is cleared, so this selection is reported to listeners.
    SelectRow(row);
}

int CReelcraftPanel::SelectedRow() const {
    auto rows = grid_->selectionModel()->selectedRows();
    // Single-selection mode allows at most one selected row; none gives -1.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CReelcraftPanel::SelectRow(int row) {
    if (row >= 0 && row < grid_->rowCount()) {
        grid_->selectRow(row);
    } else {
        grid_->clearSelection();
    }
    // Emitted even when nothing changed or the selection was cleared, so an out-of-range row
    // reaches listeners as -1.
    emit RowSelected(SelectedRow());
}

// The spin box range keeps this value within 1 to 500.
int CReelcraftPanel::FrameRateText() const { return rate_->value(); }
