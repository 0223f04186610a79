/*
 * Row-list and name-table operations of the project document. Rows hold only names and count text,
 * while paths live in the table, which rows share by name.
 */
#include "animator/project/reelcraft_doc.h"

#include "animator/project/count_text.h"

#include <algorithm>

// Either separator counts: "C:\a/b.bmp" gives "b.bmp". A path without a separator is returned
// whole.
std::string FileNameOf(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "/a/b.bmp" gives "/a". A file at the root such as "/b.bmp" also gives an empty folder, as does a
// bare name.
std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string CReelcraftDoc::PathOf(const std::string& name) const {
    auto it = names_.find(name);
    return it == names_.end() ? std::string() : it->second;
}

void CReelcraftDoc::AddImage(const std::string& path) { InsertRow(RowCount(), FileNameOf(path), path); }

void CReelcraftDoc::InsertRow(int index, const std::string& name, const std::string& path,
                              const std::string& count) {
    // An out-of-range index prepends or appends instead of failing. The table entry is overwritten
    // even when the name already had another path.
    index = std::clamp(index, 0, RowCount());
    rows_.insert(rows_.begin() + index, FrameRow{name, count});
    names_[name] = path;
}

void CReelcraftDoc::SetCount(int row, const std::string& count) {
    if (ValidRow(row)) rows_[static_cast<std::size_t>(row)].count = count;
}

int CReelcraftDoc::FramesOf(int row) const {
    if (!ValidRow(row)) return 1;
    int frames = ReadIntLikeAtoi(rows_[static_cast<std::size_t>(row)].count);
    return frames < 1 ? 1 : frames;
}

int CReelcraftDoc::MoveUp(int row) {
    if (!ValidRow(row) || row == 0) return -1;
    std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row - 1)]);
    return row - 1;
}

int CReelcraftDoc::MoveDown(int row) {
    if (!ValidRow(row) || row == RowCount() - 1) return -1;
    std::swap(rows_[static_cast<std::size_t>(row)], rows_[static_cast<std::size_t>(row + 1)]);
    return row + 1;
}

int CReelcraftDoc::MoveFirst(int row) {
    if (!ValidRow(row)) return -1;
    // Rotation keeps the other rows in order: rows abcd with row 2 give cabd, and MoveLast on row
    // 1 gives acdb.
    std::rotate(rows_.begin(), rows_.begin() + row, rows_.begin() + row + 1);
    return 0;
}

int CReelcraftDoc::MoveLast(int row) {
    if (!ValidRow(row)) return -1;
    std::rotate(rows_.begin() + row, rows_.begin() + row + 1, rows_.end());
    return RowCount() - 1;
}

int CReelcraftDoc::Delete(int row) {
    if (!ValidRow(row)) return -1;
    rows_.erase(rows_.begin() + row);
    if (rows_.empty()) return -1;
    // Keeps the same index, so deleting the last row selects the new last one.
    return std::min(row, RowCount() - 1);
}

// Frame rate, depth and the tool options are kept.
void CReelcraftDoc::Clear() {
    rows_.clear();
    names_.clear();
    soundPath.clear();
}
