/*
 * Test helpers for the pipeline tests. A feedback object records every status and message, and it
 * can cancel after a set number of progress calls. A writer wraps the pattern DIBs of the AVI test
 * support in BMP files. Two more helpers give an emptied temporary folder and count its entries.
 */
#pragma once

// Fixtures for the pipeline tests: generated BMP files, a recording feedback, fresh folders.

#include "animator/pipeline/pipeline_feedback.h"
#include "base/little_endian.h"
#include "platform/avi/tests/avi_test_support.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pipeline_testing {

struct RecordingFeedback : PipelineFeedback {
    std::vector<std::string> statuses;
    std::vector<std::string> messages;
    int cancelAfter = -1;  // progress calls before a cancel; -1 never
    int progressCalls = 0;
    void Status(const std::string& text) override { statuses.push_back(text); }
    void Message(const std::string& text) override { messages.push_back(text); }
    // With cancelAfter 2, the first two calls return true and the third returns false. While
    // cancelAfter is negative the counter is not advanced, because the || stops before it.
    bool Progress(int, int, const std::string&, const std::string&) override {
        return cancelAfter < 0 || progressCalls++ < cancelAfter;
    }
};

// A BMP file of test pattern n (see avi_test_support.h).
inline void WritePatternBmp(const std::filesystem::path& path, int n, int width, int height) {
    avi::DibBytes dib = avi::testing::PatternDib(n, width, height);
    // The 14-byte file header: bytes 2 to 5 hold the whole file size, bytes 6 to 9 stay zero, and
    // bytes 10 to 13 give the offset where the pixels start.
    std::vector<std::uint8_t> head(14, 0);
    head[0] = 'B';
    head[1] = 'M';
    WriteLe32(&head[2], static_cast<std::uint32_t>(14 + dib.size()));
    WriteLe32(&head[10], 54);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), 14);
    out.write(reinterpret_cast<const char*>(dib.data()), static_cast<long>(dib.size()));
}

inline std::filesystem::path FreshFolder(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / ("tavrin_pipeline_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Counts the folder's direct entries, subfolders included, without descending into them.
inline int FileCount(const std::filesystem::path& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace pipeline_testing
