#pragma once

// Printing a script: every page carries the header at the top with a line a quarter of the text
// height below it, and the footer at the bottom with a line a quarter of the text height above it;
// the script's text runs between them.

#include <QFont>
#include <QString>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;

struct PrintJob {
    QString text;
    QFont font;
    int tabCharacters = 8;
    std::string header;  // templates of the page setup
    std::string footer;
    std::time_t headerTime = 0;
    std::time_t footerTime = 0;
    std::string path;  // the document's path, its title when it has none
};

// What went on one page.
struct PrintedPage {
    std::string header;
    std::string footer;
};

// The time a header or footer shows: now for setting 1 or a document without a file name with a
// dot, the file's modification time otherwise.
std::time_t PageTime(int setting, const std::filesystem::path& path);

// Prints the job onto the device (a printer or a PDF writer), one entry per page.
std::vector<PrintedPage> PrintScript(QPagedPaintDevice& device, const PrintJob& job);
