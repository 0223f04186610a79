#pragma once

// The .rcf project file. All integers little endian; a counted string is a length byte when the
// length is below 255, else 0xFF and a 16-bit length, and from 65534 characters on 0xFF, 0xFFFF
// and a 32-bit length; then the characters without terminator.
//
//   "RCFC" (counted), version (16-bit, 30 when written), sound path (counted, from version 20),
//   image count n (32-bit), frame rate (16-bit), colour depth (16-bit), then n records: name
//   (counted), full path (counted), frame count (32-bit, from version 30).

#include "animator/project/reelcraft_doc.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::uint16_t kRcfVersion = 30;
constexpr char kRcfMagic[] = "RCFC";
constexpr char kUnknownFileFormat[] = "Unknown file format";
constexpr char kUnsupportedFileVersion[] = "Unsupported file version";

struct RcfRecord {
    std::string name;
    std::string path;
    std::int32_t frames = 1;
};

struct RcfProject {
    std::uint16_t version = kRcfVersion;
    std::string soundPath;
    std::int16_t frameRate = 10;
    std::int16_t depth = 24;
    std::vector<RcfRecord> records;
};

struct RcfReadResult {
    std::optional<RcfProject> project;
    std::string error;  // the message to show when there is no project
};

// Reads a whole file's bytes. A wrong magic, and any length or count that runs past the end of
// the bytes, gives "Unknown file format" (a hostile count never allocates more than the bytes
// could hold); a version above 30 gives "Unsupported file version". Files below version 20 have
// no sound path and below version 30 every record lasts one frame.
RcfReadResult ReadRcf(std::string_view bytes);

// The file bytes, version 30.
std::string WriteRcf(const RcfProject& project);

// The project as saved from the document: each row's path from the name table (empty without an
// entry) and its count cell read as an integer ("abc" is saved as 0).
RcfProject ProjectFromDoc(const CReelcraftDoc& doc);
// Empties the document's list and fills it from the project: rows in order, name-table entries,
// frame rate, depth and sound.
void ApplyProject(const RcfProject& project, CReelcraftDoc& doc);
