/*
 * Points a ByteSource at a whole file read into its own buffer, or at borrowed text; each open
 * starts again from position zero.
 */
#include "script/byte_source.h"

FileReadResult ByteSource::OpenFile(const std::string& path) {
    Close();
    const FileReadResult result = ReadWholeFile(path, buffer_, kMaxScriptFileBytes);
    data_ = buffer_.data();
    len_ = buffer_.size();
    return result;
}

void ByteSource::OpenText(std::string_view text) {
    Close();
    // The text is not copied and buffer_ stays empty, so FileSize reports 0.
    data_ = reinterpret_cast<const unsigned char*>(text.data());
    len_ = text.size();
}

void ByteSource::Close() {
    buffer_.clear();
    buffer_.shrink_to_fit();
    data_ = nullptr;
    pos_ = len_ = 0;
}
