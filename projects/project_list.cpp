/*
 * Keeps two views of the same projects in step: titles_ in list-box order and paths_ mapping each
 * title to its script path. Add and RemoveAt change both together, while IndexOf searches titles_
 * linearly.
 */
#include "projects/project_list.h"

#include <algorithm>
#include <filesystem>

#include "base/path_lookup.h"

namespace {

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// The list box's order: letters without regard to case, then case breaks the tie.
bool ListsBefore(const std::string& a, const std::string& b) {
    const auto less = [](char x, char y) { return Lower(x) < Lower(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), less)) return false;
    return a < b;
}

}  // namespace

std::string ProjectList::TitleOf(const std::string& scriptPath) {
    return std::filesystem::path(WithForwardSlashes(scriptPath)).stem().string();
}

int ProjectList::Add(const std::string& scriptPath) {
    const std::string title = TitleOf(scriptPath);
    // insert_or_assign reports a new key only for an unseen title. Only then is the title inserted
    // at its upper_bound, which keeps titles_ sorted. A repeated title just has its path replaced
    // and keeps its index.
    if (paths_.insert_or_assign(title, scriptPath).second) {
        titles_.insert(std::upper_bound(titles_.begin(), titles_.end(), title, ListsBefore), title);
    }
    return IndexOf(title);
}

void ProjectList::RemoveAt(int index) {
    // The map entry is erased first because titles_[index] is its key, and erasing from the vector
    // first would destroy that string.
    paths_.erase(titles_[index]);
    titles_.erase(titles_.begin() + index);
}

int ProjectList::IndexOf(const std::string& title) const {
    const auto found = std::find(titles_.begin(), titles_.end(), title);
    return found == titles_.end() ? -1 : static_cast<int>(found - titles_.begin());
}
