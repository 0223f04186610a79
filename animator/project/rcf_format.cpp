/*
 * Reads and writes the .rcf project bytes and converts projects between file form and the
 * document. A cursor reader checks every field against the bytes left and returns false when one
 * is short, so ReadRcf stops at the first short field with its default error. The Put helpers
 * append the same encodings for WriteRcf. ProjectFromDoc and ApplyProject convert between the
 * document's count text and the file's integers.
 */
#include "animator/project/rcf_format.h"

#include "animator/project/count_text.h"
#include "base/little_endian.h"

namespace {

// Cursor over borrowed bytes, so the viewed buffer must outlive it. at_ never passes the end,
// because each read checks Remaining first.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Remaining() const { return bytes_.size() - at_; }
    bool U16(std::uint16_t& value) {
        if (Remaining() < 2) return false;
        value = ReadLe16(Here());
        at_ += 2;
        return true;
    }
    bool U32(std::uint32_t& value) {
        if (Remaining() < 4) return false;
        value = ReadLe32(Here());
        at_ += 4;
        return true;
    }
    // A length beyond the bytes left is refused before anything is allocated for it.
    bool Counted(std::string& text) {
        if (Remaining() < 1) return false;
        std::uint32_t length = static_cast<std::uint8_t>(bytes_[at_++]);
        // 0xFF escapes to a 16-bit length, and 0xFFFF there escapes again to a 32-bit one. For
        // example, the bytes FF 2C 01 give a length of 300.
        if (length == 0xFF) {
            std::uint16_t shortLength = 0;
            if (!U16(shortLength)) return false;
            length = shortLength;
            if (shortLength == 0xFFFF && !U32(length)) return false;
        }
        if (length > Remaining()) return false;
        text.assign(bytes_.substr(at_, length));
        at_ += length;
        return true;
    }

private:
    const std::uint8_t* Here() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data() + at_); }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

void PutU16(std::string& out, std::uint16_t value) {
    std::uint8_t b[2];
    WriteLe16(b, value);
    out.append(reinterpret_cast<const char*>(b), 2);
}

void PutU32(std::string& out, std::uint32_t value) {
    std::uint8_t b[4];
    WriteLe32(b, value);
    out.append(reinterpret_cast<const char*>(b), 4);
}

void PutCounted(std::string& out, const std::string& text) {
    // Sizes below 255 fit the length byte. The 16-bit form stops below 65534, so a written 16-bit
    // length never equals the 0xFFFF escape. A length of 70000 goes out as FF, FF FF, then 70000
    // in 32 bits.
    if (text.size() < 255) {
        out.push_back(static_cast<char>(text.size()));
    } else if (text.size() < 65534) {
        out.push_back(static_cast<char>(0xFF));
        PutU16(out, static_cast<std::uint16_t>(text.size()));
    } else {
        out.push_back(static_cast<char>(0xFF));
        PutU16(out, 0xFFFF);
        PutU32(out, static_cast<std::uint32_t>(text.size()));
    }
    out += text;
}

}  // namespace

RcfReadResult ReadRcf(std::string_view bytes) {
    RcfReadResult result;
    // The error starts as the unknown-format message so that every early return below reports it.
    // Only a too-new version replaces it, and success clears it.
    result.error = kUnknownFileFormat;
    Reader in(bytes);
    std::string magic;
    if (!in.Counted(magic) || magic != kRcfMagic) return result;
    RcfProject project;
    if (!in.U16(project.version)) return result;
    if (project.version > kRcfVersion) {
        result.error = kUnsupportedFileVersion;
        return result;
    }
    if (project.version >= 20 && !in.Counted(project.soundPath)) return result;
    std::uint32_t count = 0;
    std::uint16_t rate = 0, depth = 0;
    if (!in.U32(count) || !in.U16(rate) || !in.U16(depth)) return result;
    project.frameRate = static_cast<std::int16_t>(rate);
    project.depth = static_cast<std::int16_t>(depth);
    // Each record takes at least two length bytes (and four count bytes from version 30): a count
    // that the remaining bytes cannot hold is refused before anything is reserved for it.
    std::size_t smallest = project.version >= 30 ? 6 : 2;
    // Example: 20 bytes left in a version 30 file allow at most 3 records, so a count of 4 or
    // 0xFFFFFFFF fails here, before reserve.
    if (count > in.Remaining() / smallest) return result;
    project.records.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        RcfRecord record;
        if (!in.Counted(record.name) || !in.Counted(record.path)) return result;
        if (project.version >= 30) {
            std::uint32_t frames = 0;
            if (!in.U32(frames)) return result;
            record.frames = static_cast<std::int32_t>(frames);
        }
        project.records.push_back(std::move(record));
    }
    result.project = std::move(project);
    result.error.clear();
    return result;
}

std::string WriteRcf(const RcfProject& project) {
    std::string out;
    PutCounted(out, kRcfMagic);
    // Always the current version, so the sound path and per-record counts are written whatever
    // project.version holds.
    PutU16(out, kRcfVersion);
    PutCounted(out, project.soundPath);
    PutU32(out, static_cast<std::uint32_t>(project.records.size()));
    PutU16(out, static_cast<std::uint16_t>(project.frameRate));
    PutU16(out, static_cast<std::uint16_t>(project.depth));
    for (const auto& record : project.records) {
        PutCounted(out, record.name);
        PutCounted(out, record.path);
        PutU32(out, static_cast<std::uint32_t>(record.frames));
    }
    return out;
}

RcfProject ProjectFromDoc(const CReelcraftDoc& doc) {
    RcfProject project;
    project.soundPath = doc.soundPath;
    project.frameRate = doc.frameRate;
    project.depth = doc.depth;
    for (const auto& row : doc.Rows()) {
        // The count cell is read unclamped, so "abc" is saved as 0 even though FramesOf treats
        // that row as 1.
        project.records.push_back({row.name, doc.PathOf(row.name), ReadIntLikeAtoi(row.count)});
    }
    return project;
}

void ApplyProject(const RcfProject& project, CReelcraftDoc& doc) {
    // Clear also drops the sound path, which is set again at the end. Rows go in order by
    // inserting at the current end, and a repeated name's table entry ends up with the later
    // record's path.
    doc.Clear();
    for (const auto& record : project.records) {
        doc.InsertRow(doc.RowCount(), record.name, record.path, std::to_string(record.frames));
    }
    doc.frameRate = project.frameRate;
    doc.depth = project.depth;
    doc.soundPath = project.soundPath;
}
