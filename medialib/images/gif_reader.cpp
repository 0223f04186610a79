#include "medialib/images/gif_reader.h"

#include "base/file_read.h"
#include "base/little_endian.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/path_util.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeBits = 12;

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}
    bool AtEnd() const { return pos_ >= data_.size(); }
    std::size_t Remaining() const { return data_.size() - pos_; }
    bool Byte(std::uint8_t& b) {
        if (pos_ >= data_.size()) return false;
        b = data_[pos_++];
        return true;
    }
    bool Word(std::uint16_t& w) {
        if (pos_ + 2 > data_.size()) return false;
        w = ReadLe16(data_.data() + pos_);
        pos_ += 2;
        return true;
    }
    bool Read(std::uint8_t* out, std::size_t n) {
        if (n > Remaining()) return false;
        std::memcpy(out, data_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    bool Skip(std::size_t n) {
        if (n > Remaining()) return false;
        pos_ += n;
        return true;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};

int DepthFor(std::uint8_t flags) {
    if ((flags & 7) == 0) return 1;
    return (flags & 4) ? 8 : 4;
}

// Codes taken least significant bit first from the data sub-blocks.
class CodeReader {
public:
    explicit CodeReader(ByteReader& in) : in_(in) {}

    enum class Status { Ok, Terminator, Truncated };

    Status Next(int width, int& code) {
        while (bitCount_ < width) {
            if (blockLeft_ == 0) {
                std::uint8_t size;
                if (!in_.Byte(size)) return Status::Truncated;
                if (size == 0) {
                    terminated_ = true;
                    return Status::Terminator;
                }
                blockLeft_ = size;
            }
            std::uint8_t b;
            if (!in_.Byte(b)) return Status::Truncated;
            --blockLeft_;
            bits_ |= std::uint32_t{b} << bitCount_;
            bitCount_ += 8;
        }
        code = static_cast<int>(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return Status::Ok;
    }

    // Skips what is left of the data sub-blocks.
    void SkipRest() {
        if (terminated_) return;
        if (!in_.Skip(blockLeft_)) return;
        blockLeft_ = 0;
        std::uint8_t size;
        while (in_.Byte(size) && size != 0) {
            if (!in_.Skip(size)) return;
        }
    }

private:
    ByteReader& in_;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::size_t blockLeft_ = 0;
    bool terminated_ = false;
};

// Where decoded pixels go: straight into the picture's rows for 8 bits, through one row that is
// packed when full for 1 and 4 bits. Rows follow the interlaced order when the image has it; the
// rows the data never reaches stay zero (colour 0), as the picture block starts zeroed.
class RowWriter {
public:
    RowWriter(std::uint8_t* bits, std::size_t stride, std::uint32_t width, std::uint32_t height, int depth,
              bool interlaced)
        : bits_(bits),
          stride_(stride),
          width_(width),
          height_(height),
          depth_(depth),
          interlaced_(interlaced),
          scratch_(depth == 8 ? 0 : width) {
        if (interlaced_) NextPassStart();
        OpenRow();
    }

    bool Full() const { return done_; }

    // Appends n pixels; what passes the last row is dropped.
    void Write(const std::uint8_t* pixels, std::size_t n) {
        while (n > 0 && !done_) {
            const std::size_t take = std::min<std::size_t>(n, width_ - column_);
            std::memcpy(row_ + column_, pixels, take);
            column_ += take;
            pixels += take;
            n -= take;
            if (column_ == width_) CloseRow();
        }
    }

    // Room left in the current row, and where it starts: the decoder writes strings that fit
    // there in place.
    std::size_t RowLeft() const { return done_ ? 0 : width_ - column_; }
    std::uint8_t* RowAt() { return row_ + column_; }
    void Advance(std::size_t n) {
        column_ += n;
        if (column_ == width_) CloseRow();
    }

    // Packs a row left partly written (the data ended inside it).
    void Finish() {
        if (done_ || column_ == 0 || depth_ == 8) return;
        std::fill(scratch_.begin() + static_cast<std::ptrdiff_t>(column_), scratch_.end(), std::uint8_t{0});
        PackRow(scratch_.data(), Destination(), width_, depth_);
    }

private:
    static void PackRow(const std::uint8_t* in, std::uint8_t* out, std::size_t width, int depth) {
        if (depth == 4) {
            for (std::size_t x = 0; x < width; ++x) {
                const std::uint8_t v = in[x] & 0x0F;
                out[x / 2] |= (x % 2 == 0) ? static_cast<std::uint8_t>(v << 4) : v;
            }
            return;
        }
        for (std::size_t x = 0; x < width; ++x) {
            if (in[x] & 1) out[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
    }

    // The DIB is stored bottom row first.
    std::uint8_t* Destination() { return bits_ + (height_ - 1 - pictureRow_) * stride_; }

    void OpenRow() {
        column_ = 0;
        row_ = depth_ == 8 ? Destination() : scratch_.data();
    }

    void CloseRow() {
        if (depth_ != 8) PackRow(scratch_.data(), Destination(), width_, depth_);
        if (++rowsDone_ == height_) {
            done_ = true;
            return;
        }
        if (!interlaced_) {
            ++pictureRow_;
        } else {
            pictureRow_ += kPasses[pass_].step;
            if (pictureRow_ >= height_) NextPassStart();
        }
        OpenRow();
    }

    // Moves to the first row of the next pass that has one.
    void NextPassStart() {
        if (started_) ++pass_;
        started_ = true;
        while (pass_ < 4 && kPasses[pass_].start >= height_) ++pass_;
        pictureRow_ = pass_ < 4 ? kPasses[pass_].start : 0;
    }

    struct Pass {
        std::uint32_t start, step;
    };
    static constexpr Pass kPasses[4] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    std::uint8_t* bits_;
    std::size_t stride_;
    std::uint32_t width_, height_;
    int depth_;
    bool interlaced_;
    std::vector<std::uint8_t> scratch_;
    std::uint8_t* row_ = nullptr;
    std::size_t column_ = 0;
    std::uint32_t pictureRow_ = 0;
    std::uint32_t rowsDone_ = 0;
    int pass_ = 0;
    bool started_ = false;
    bool done_ = false;
};

// LZW decoding into the rows; false when the data ends before the picture is complete and no end
// code or terminator was met.
bool DecodeLzw(ByteReader& in, int minCodeSize, RowWriter& rows) {
    std::array<std::uint16_t, kMaxCodes> prefix{};
    std::array<std::uint8_t, kMaxCodes> suffix{};
    std::array<std::uint8_t, kMaxCodes> first{};
    std::array<std::uint16_t, kMaxCodes> length{};
    std::array<std::uint8_t, kMaxCodes> spill;
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i) {
        suffix[i] = static_cast<std::uint8_t>(i);
        first[i] = static_cast<std::uint8_t>(i);
        length[i] = 1;
    }
    int width = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    CodeReader codes(in);

    // Writes the string of code, last byte first: in place when it fits the current row, else
    // through a buffer that the writer splits over the rows.
    auto emit = [&](int code) {
        const std::size_t n = length[code];
        const bool inPlace = n <= rows.RowLeft();
        std::uint8_t* const out = inPlace ? rows.RowAt() : spill.data();
        int c = code;
        for (std::size_t at = n; at > 0;) {
            out[--at] = suffix[c];
            c = prefix[c];
        }
        if (inPlace) {
            rows.Advance(n);
        } else {
            rows.Write(spill.data(), n);
        }
    };

    while (true) {
        int code;
        const CodeReader::Status status = codes.Next(width, code);
        if (status == CodeReader::Status::Truncated) return rows.Full();
        if (status == CodeReader::Status::Terminator) return true;
        if (code == clear) {
            width = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end) break;
        if (previous < 0) {
            // The first code after a clear is a literal.
            if (code >= clear) break;
            emit(code);
            previous = code;
            continue;
        }
        if (code > next) break;
        if (next < kMaxCodes) {
            // The new entry: the previous string plus the first byte of this one (of the previous
            // one itself when this code is the entry being made).
            const std::uint8_t head = code < next ? first[code] : first[previous];
            prefix[next] = static_cast<std::uint16_t>(previous);
            suffix[next] = head;
            first[next] = first[previous];
            length[next] = static_cast<std::uint16_t>(length[previous] + 1);
            ++next;
            if (next == (1 << width) && width < kMaxCodeBits) ++width;
        } else if (code == next) {
            break;  // the table is full and cannot hold the string this code needs
        }
        emit(code);
        previous = code;
        if (rows.Full()) {
            // The picture is complete; further codes would only be discarded.
            break;
        }
    }
    codes.SkipRest();
    return true;
}

}  // namespace

int DecodeGif(std::span<const std::uint8_t> data, std::optional<PackedDib>& dib) {
    dib.reset();
    ByteReader in(data);
    std::uint8_t signature[6];
    if (!in.Read(signature, 6) || std::memcmp(signature, "GIF8", 4) != 0) return gif::kNotGif;
    std::uint16_t screenWidth, screenHeight;
    std::uint8_t flags, background, aspect;
    if (!in.Word(screenWidth) || !in.Word(screenHeight) || !in.Byte(flags) || !in.Byte(background) ||
        !in.Byte(aspect)) {
        return gif::kBadData;
    }
    int depth = DepthFor(flags);
    std::array<std::uint8_t, 768> table{};
    if (flags & 0x80) {
        if (!in.Read(table.data(), (std::size_t{1} << ((flags & 7) + 1)) * 3)) return gif::kBadData;
    } else {
        const int entries = 1 << depth;
        const int step = depth == 1 ? 255 : depth == 4 ? 16 : 1;
        for (int i = 0; i < entries; ++i) {
            const auto v = static_cast<std::uint8_t>(i * step);
            table[i * 3] = table[i * 3 + 1] = table[i * 3 + 2] = v;
        }
    }

    // The blocks up to the first image.
    while (true) {
        std::uint8_t b;
        if (!in.Byte(b) || b == ';') return gif::kNotGif;
        if (b == ',') break;
        if (b != '!') continue;
        std::uint8_t label;
        if (!in.Byte(label)) return gif::kNotGif;
        if (label == 0xF9) {
            // Graphic control: size, flags, delay, transparent index; not used. Its terminating
            // zero is skipped with the stray bytes.
            if (!in.Skip(5)) return gif::kNotGif;
            continue;
        }
        std::uint8_t size;
        while (in.Byte(size) && size != 0) {
            if (!in.Skip(size)) return gif::kNotGif;
        }
    }

    std::uint16_t left, top, width, height;
    std::uint8_t imageFlags;
    if (!in.Word(left) || !in.Word(top) || !in.Word(width) || !in.Word(height) || !in.Byte(imageFlags)) {
        return gif::kBadData;
    }
    if (imageFlags & 0x80) {
        depth = DepthFor(imageFlags);
        table.fill(0);
        if (!in.Read(table.data(), (std::size_t{1} << ((imageFlags & 7) + 1)) * 3)) return gif::kBadData;
    }
    if (!ImageSizeAllowed(width, height)) return gif::kBadData;
    std::uint8_t minCodeSize;
    if (!in.Byte(minCodeSize) || minCodeSize < 1 || minCodeSize > kMaxCodeBits - 1) return gif::kBadData;
    const std::uint64_t count = std::uint64_t{width} * height;
    // One code of at least minCodeSize + 1 bits gives at most 4096 pixels: refuse pictures the
    // data cannot fill before allocating for them.
    if (count > (std::uint64_t{in.Remaining()} * 8 / (minCodeSize + 1) + 1) * kMaxCodes) return gif::kBadData;

    const int colours = 1 << depth;
    const std::uint64_t stride = DibStride(width, depth);
    const std::uint64_t tableBytes = std::uint64_t(colours) * 4;
    auto block =
        PackedDib::Allocate(static_cast<std::size_t>(kBitmapInfoHeaderSize + tableBytes + stride * height));
    if (!block) return gif::kOutOfMemory;
    BITMAPINFOHEADER info;
    info.biWidth = width;
    info.biHeight = height;
    info.biBitCount = static_cast<std::uint16_t>(depth);
    info.biClrUsed = static_cast<std::uint32_t>(colours);
    block->SetHeader(info);
    for (int i = 0; i < colours; ++i)
        block->SetColour(i, {table[i * 3 + 2], table[i * 3 + 1], table[i * 3], 0});

    std::uint8_t* bits = block->Data() + kBitmapInfoHeaderSize + tableBytes;
    RowWriter rows(bits, static_cast<std::size_t>(stride), width, height, depth, (imageFlags & 0x40) != 0);
    const bool complete = DecodeLzw(in, minCodeSize, rows);
    rows.Finish();
    if (!complete) return gif::kBadData;
    dib = std::move(block);
    return gif::kOk;
}

int ReadGifFile(const std::string& path, std::optional<PackedDib>& dib) {
    dib.reset();
    std::vector<std::uint8_t> bytes;
    switch (ReadWholeFile(NativePath(path), bytes, kMaxImageFileBytes)) {
    case FileReadResult::Ok: break;
    case FileReadResult::CannotOpen: return gif::kCannotOpen;
    case FileReadResult::NotRegularFile: return gif::kCannotOpen;
    case FileReadResult::ReadFailure: return gif::kBadData;
    case FileReadResult::TooLarge: return gif::kOutOfMemory;
    }
    return DecodeGif(bytes, dib);
}
