#pragma once

#include <map>
#include <string>
#include <vector>

// The author's projects: titles in the list box's alphabetical order, each with its script path.
// A title is the script's file name without folder and extension, and is listed once: adding a
// script whose title is listed keeps the entry and takes the new path.
class ProjectList {
public:
    // The title of a script path (either separator).
    static std::string TitleOf(const std::string& scriptPath);

    // Adds the script and returns the index of its title.
    int Add(const std::string& scriptPath);
    // REQUIRES: 0 <= index < Count().
    void RemoveAt(int index);

    int Count() const { return static_cast<int>(titles_.size()); }
    bool Empty() const { return titles_.empty(); }
    // REQUIRES: 0 <= index < Count().
    const std::string& TitleAt(int index) const { return titles_[index]; }
    const std::string& PathAt(int index) const { return paths_.at(titles_[index]); }
    // The index of a title, or -1.
    int IndexOf(const std::string& title) const;

private:
    std::vector<std::string> titles_;
    std::map<std::string, std::string> paths_;
};
