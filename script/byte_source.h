#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_read.h"

// Script files larger than this are refused before they are read.
inline constexpr std::uint64_t kMaxScriptFileBytes = std::uint64_t{256} << 20;

// Holds the bytes of a script file read whole, or of text in memory, for the scanner to read in
// order: a byte at a time, or a run at once straight from the buffer.
class ByteSource {
public:
    ByteSource() = default;
    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;
    ~ByteSource() { Close(); }

    // Reads the whole regular file; anything else (missing, a pipe or folder, too large) is
    // refused with the reason.
    FileReadResult OpenFile(const std::string& path);
    // REQUIRES: text outlives the reading.
    void OpenText(std::string_view text);
    void Close();
    // Size of the open file in bytes; 0 for text.
    size_t FileSize() const { return buffer_.size(); }

    // False at end of input.
    bool Get(unsigned char& byte) {
        if (pos_ == len_) return false;
        byte = data_[pos_++];
        return true;
    }
    // The index of the next byte Get hands out.
    size_t Position() const { return pos_; }
    // REQUIRES: Position() <= index <= Length().
    void MoveTo(size_t index) { pos_ = index; }
    const unsigned char* Data() const { return data_; }
    size_t Length() const { return len_; }

private:
    std::vector<std::uint8_t> buffer_;
    const unsigned char* data_ = nullptr;
    size_t pos_ = 0;
    size_t len_ = 0;
};
