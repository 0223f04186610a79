/*
 * Implements the tvpack command behind RunTvpack. RunTvpack chooses among build, list and extract
 * by the first argument and the exact argument count, and prints the usage otherwise. Build
 * collects the setup folder's members and writes them through InternetPackageBuilder. List and
 * extract open the package with InternetPackageReader. Each failure writes one "tvpack:" line to
 * the error stream and returns 1. Member names and extraction errors pass through Printable before
 * they are shown.
 */
#include "projects/tvpack_command.h"

#include <cstdio>
#include <ostream>

#include "projects/internet_package_builder.h"
#include "projects/internet_package_reader.h"
#include "projects/package_extraction.h"

namespace {

constexpr const char* kUsage =
    "usage: tvpack build SETUPFOLDER OUT.tvi\n"
    "       tvpack list PKG.tvi\n"
    "       tvpack extract [--force] PKG.tvi DIR   (--force: more than 4 GiB expanded)\n";

// A member name as a terminal may show it: control bytes, DEL, the C1 controls and bytes that
// are not UTF-8 are written as \xNN, so a name cannot move the cursor or recolour the listing.
std::string Printable(const std::string& name) {
    std::string out;
    char hex[5];
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the sequence length: 1 below 0x80, 2 for 110xxxxx, 3 for 1110xxxx
        // and 4 for 11110xxx. Any other byte, such as a lone continuation byte or 0xFF, gets 0.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        // A sequence is valid only if all its bytes fit in the name and each byte after the first
        // has the form 10xxxxxx.
        bool valid = length > 0 && i + length <= name.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(name[i + k]) >> 6) == 0x2;
        // A lead byte of C2 followed by a byte below A0 encodes U+0080 to U+009F, the C1 controls.
        // For example, C2 9B is escaped one byte at a time, as \xC2 and then \x9B.
        const bool control =
            c < 0x20 || c == 0x7F || (c == 0xC2 && valid && static_cast<unsigned char>(name[i + 1]) < 0xA0);
        if (!valid || control) {
            // Only the current byte is escaped. The loop then looks at the next byte as a new
            // start.
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            continue;
        }
        out.append(name, i, length);
        // Skips the rest of a sequence that was copied whole. The loop's own increment then moves
        // past its last byte.
        i += length - 1;
    }
    return out;
}

// Returns 1, so that each command can return the failure straight to its caller.
int Failure(std::ostream& err, const std::string& message) {
    err << "tvpack: " << message << "\n";
    return 1;
}

int Build(const std::string& setupFolder, const std::string& package, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto members = CollectPackageMembers(setupFolder, error);
    if (!members) return Failure(err, error);
    InternetPackageBuilder builder;
    for (const std::string& name : *members) builder.AddMember(name);
    if (!builder.Write(setupFolder, package, {}, error)) return Failure(err, error);
    // Says "member" for one and "members" otherwise.
    out << package << ": " << members->size() << (members->size() == 1 ? " member\n" : " members\n");
    return 0;
}

int List(const std::string& package, std::ostream& out, std::ostream& err) {
    InternetPackageReader reader;
    if (!reader.Open(package)) return Failure(err, reader.Error());
    char line[64];
    out << "  Original  Compressed  Name\n";
    for (const PackageMember& member : reader.Members()) {
        // Fixed 10-wide columns line up under the header. A 32-bit length takes at most 10 digits,
        // so a row fits in 64 bytes before the name.
        std::snprintf(line, sizeof line, "%10u  %10u  ", member.originalLength, member.compressedLength);
        out << line << Printable(member.name) << "\n";
    }
    return 0;
}

int Extract(const std::string& package, const std::string& folder, bool force, std::ostream& out,
            std::ostream& err) {
    InternetPackageReader reader;
    if (!reader.Open(package)) return Failure(err, reader.Error());
    std::string error;
    ExtractOptions options;
    options.force = force;
    // The error can quote a member name, so it is escaped like a listing.
    if (!ExtractPackage(reader, folder, error, options)) return Failure(err, Printable(error));
    out << folder << ": " << reader.Members().size()
        << (reader.Members().size() == 1 ? " member written\n" : " members written\n");
    return 0;
}

}  // namespace

// Each form needs an exact argument count. --force is taken only as the second argument of
// extract. Anything else, including no arguments, prints the usage and returns 1.
int RunTvpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "build" && args.size() == 3) return Build(args[1], args[2], out, err);
    if (command == "list" && args.size() == 2) return List(args[1], out, err);
    if (command == "extract" && args.size() == 3) return Extract(args[1], args[2], false, out, err);
    if (command == "extract" && args.size() == 4 && args[1] == "--force") {
        return Extract(args[2], args[3], true, out, err);
    }
    err << kUsage;
    return 1;
}
