/*
 * Gathers a Setup folder's member names and writes them as one package. Each member's bytes are
 * compressed into its own LZW stream, the streams lie end to end in a temporary file, and a
 * directory of names with a trailing offset is appended last. BuildInternetPackage checks the
 * output folder, and CollectPackageMembers lists the data file and then the media tree
 * depth-first. InternetPackageBuilder::Write validates the names, writes the streams in member
 * order and adds the directory; only then does it commit the temporary file under its final name.
 * Each step reports failure through a bool or optional with the reason in an error string, and the
 * first failure stops the build.
 */
#include "projects/internet_package_builder.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include "base/atomic_write.h"
#include "base/file_read.h"
#include "base/little_endian.h"
#include "medialib/streams/nvff_file.h"
#include "projects/internet_package_format.h"
#include "projects/package_extraction.h"

namespace fs = std::filesystem;

namespace {

using FilePointer = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Orders names by ASCII letters without regard to case, then breaks ties by plain byte order, so
// names that differ only in case still sort in one fixed order. Example: "A.txt" and "a.txt" are
// equal without case, so the tie goes to "A.txt" because 'A' (65) is below 'a' (97).
bool LessIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    const bool less =
        std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
        });
    const bool greater =
        std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
            return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
        });
    return less || (!greater && a < b);
}

// Appends prefix, the separator and the name of each regular file in one folder, then recurses
// into the subfolders with the longer prefix, so a folder's files always come before those of its
// subfolders. On a listing error or a name holding the separator it returns false with the reason;
// members may already hold some names then, so callers drop the whole list.
bool WalkMediaFolder(const fs::path& folder, const std::string& prefix, std::vector<std::string>& members,
                     std::string& error) {
    std::error_code failure;
    std::vector<std::string> files, folders;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end; it.increment(failure)) {
        const std::string name = it->path().filename().string();
        if (IsSaveTemporaryName(name)) continue;  // left by a save that was killed
        std::error_code ignored;
        // is_symlink looks at the entry itself while is_directory follows it, so this drops only
        // links that lead to folders; a link to a regular file is kept as a file.
        if (it->is_symlink(ignored) && it->is_directory(ignored)) continue;
        if (it->is_directory(ignored)) {
            folders.push_back(name);
        } else if (it->is_regular_file(ignored)) {
            files.push_back(name);
        } else {
            // Other kinds, such as devices or broken links, are skipped before the name check, so
            // only kept entries can fail it.
            continue;
        }
        // The separator joins levels in member names, so a name holding one could not be told
        // apart from a deeper path.
        if (name.find(tvi::kSeparator) != std::string::npos) {
            error = (folder / name).string() + ": a member name cannot hold a backslash";
            return false;
        }
    }
    // The loop also stops on a failed increment, so one report here covers both opening the folder
    // and stepping through it.
    if (failure) {
        error = folder.string() + ": cannot be listed (" + failure.message() + ")";
        return false;
    }
    std::sort(files.begin(), files.end(), LessIgnoringCase);
    std::sort(folders.begin(), folders.end(), LessIgnoringCase);
    for (const std::string& file : files) members.push_back(prefix + tvi::kSeparator + file);
    for (const std::string& sub : folders) {
        if (!WalkMediaFolder(folder / sub, prefix + tvi::kSeparator + sub, members, error)) return false;
    }
    return true;
}

// Compresses one member file into the package as the stream of the given mode.
bool WriteMember(const fs::path& source, const fs::path& package, NvffMode mode, std::string& error) {
    // Opened as a regular file only: a pipe at a member's name would hold the build forever.
    std::FILE* opened = nullptr;
    const FileReadResult result = OpenRegularFile(source, opened);
    // The handle is wrapped before the result is checked so the file is closed on every return;
    // unique_ptr calls no deleter when the handle is null.
    FilePointer in(opened, &std::fclose);
    if (result != FileReadResult::Ok) {
        error = source.string() + (result == FileReadResult::CannotOpen
                                       ? std::string(": cannot be opened")
                                       : ": cannot be read (" + std::string(FileReadMessage(result)) + ")");
        return false;
    }
    auto stream = CreateCompressor(NvffKind::Lzw);
    // Write passes Create for the first member and Append for the rest; a null stream means
    // allocation failed, so there is no Error to ask for.
    if (!stream || !stream->Open(package, mode)) {
        error = stream ? stream->Error() : "not enough memory for a compressor";
        return false;
    }
    std::vector<std::uint8_t> chunk(1 << 20);
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in.get());
        if (std::ferror(in.get())) {
            error = source.string() + ": cannot be read";
            return false;
        }
        if (got > 0 && !stream->Write(chunk.data(), got)) {
            error = stream->Error();
            return false;
        }
        // A read shorter than the chunk, once ferror has been checked, means end of file; an empty
        // source writes no data but still reaches Close.
        if (got < chunk.size()) break;
    }
    // Close finishes the stream, and its failure counts as the member's failure.
    if (!stream->Close()) {
        error = stream->Error();
        return false;
    }
    return true;
}

// Appends value as four little-endian bytes, the byte order the reader decodes with ReadLe32.
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t word[4];
    WriteLe32(word, value);
    out.insert(out.end(), word, word + 4);
}

// Appends the directory after the finished streams: a 32-bit count, each name as a 32-bit length
// then its bytes, then a 32-bit trailer holding the offset where the directory began. Example: the
// names "TVData.bin" and "Media\a" give 4 + (4+10) + (4+7) + 4 = 33 bytes.
bool WriteDirectory(const fs::path& package, const std::vector<std::string>& members, std::string& error) {
    FilePointer out(std::fopen(package.string().c_str(), "r+b"), &std::fclose);
    if (!out || std::fseek(out.get(), 0, SEEK_END) != 0) {
        error = package.string() + ": cannot be opened to add the directory";
        return false;
    }
    // The end of the last stream is where the directory starts, and that offset must fit in the
    // 32-bit trailer.
    const long offset = std::ftell(out.get());
    if (offset < 0 || static_cast<unsigned long>(offset) > std::numeric_limits<std::uint32_t>::max()) {
        error = package.string() + ": the package passes 4 GB";
        return false;
    }
    std::vector<std::uint8_t> directory;
    PutLe32(directory, static_cast<std::uint32_t>(members.size()));
    for (const std::string& name : members) {
        PutLe32(directory, static_cast<std::uint32_t>(name.size()));
        directory.insert(directory.end(), name.begin(), name.end());
    }
    PutLe32(directory, static_cast<std::uint32_t>(offset));
    const bool written = std::fwrite(directory.data(), 1, directory.size(), out.get()) == directory.size();
    // release hands the handle to fclose, so a failed flush on close is caught; when fwrite
    // failed, short-circuiting leaves the handle owned and the deleter closes it.
    if (!written || std::fclose(out.release()) != 0) {
        error = package.string() + ": cannot write the directory";
        return false;
    }
    return true;
}

}  // namespace

// Keeps order and duplicates; names are only checked in Write.
void InternetPackageBuilder::AddMember(const std::string& relativeName) { members_.push_back(relativeName); }

// Turns separators into '/', which std::filesystem accepts as a folder separator, so
// "Media\sub\a.wav" maps to folder/Media/sub/a.wav.
fs::path MemberFile(const fs::path& folder, const std::string& name) {
    std::string native = name;
    std::replace(native.begin(), native.end(), tvi::kSeparator, '/');
    return folder / fs::path(native);
}

bool InternetPackageBuilder::Write(const fs::path& setupFolder, const fs::path& packagePath,
                                   const PackageProgress& progress, std::string& error) const {
    // Checks the count and each name against the same limits the reader enforces, before anything
    // is opened.
    if (members_.empty() || members_.size() > tvi::kMaxMembers) {
        error = "a package holds from 1 to " + std::to_string(tvi::kMaxMembers) + " members";
        return false;
    }
    for (const std::string& name : members_) {
        if (name.empty() || name.size() > tvi::kMaxNameLength || name.front() == tvi::kSeparator) {
            error = "\"" + name + "\" cannot be a member name";
            return false;
        }
    }
    // The streams seek back to write their lengths, so they are written by the temporary's path.
    AtomicFileWriter package;
    if (!package.Open(packagePath)) {
        error = packagePath.string() + ": cannot be written";
        return false;
    }
    // Every write below goes to the temporary file; only Commit gives it the final name.
    const fs::path& partial = package.TemporaryPath();
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // The first member creates the file, and each later member appends its stream after the
        // previous one.
        const NvffMode mode = i == 0 ? NvffMode::Create : NvffMode::Append;
        if (!WriteMember(MemberFile(setupFolder, members_[i]), partial, mode, error)) return false;
        // Reported after each member is written, with the zero-based index of the member just
        // finished.
        if (progress) progress(tvi::ProgressPercent(i, members_.size()));
    }
    // The directory needs the end of the last stream, so it comes after every member and before
    // Commit.
    if (!WriteDirectory(partial, members_, error)) return false;
    if (!package.Commit()) {
        error = packagePath.string() + ": cannot be written";
        return false;
    }
    return true;
}

// Starts with the data member, walks the media folder when there is one, then applies the
// extractor's own path rule to every name and checks the member limit. With no media folder, the
// package holds only the data member.
std::optional<std::vector<std::string>> CollectPackageMembers(const fs::path& setupFolder,
                                                              std::string& error) {
    std::vector<std::string> members = {tvi::kDataMember};
    const fs::path media = setupFolder / tvi::kMediaFolder;
    std::error_code ignored;
    // The media prefix gives names like "Media\sub\file", matching each file's place under the
    // Setup folder.
    if (fs::is_directory(media, ignored) && !WalkMediaFolder(media, tvi::kMediaFolder, members, error)) {
        return std::nullopt;
    }
    // A package that its own extractor would refuse is no package: the same rule holds here.
    for (const std::string& name : members) {
        std::string why;
        if (!MemberRelativePath(name, why)) {
            error = MemberFile(setupFolder, name).string() + ": cannot be packed, " + why;
            return std::nullopt;
        }
    }
    // Counted only after the full walk, so a very large tree is listed completely before it is
    // refused.
    if (members.size() > tvi::kMaxMembers) {
        error = setupFolder.string() + ": more than " + std::to_string(tvi::kMaxMembers) + " files to pack";
        return std::nullopt;
    }
    return members;
}

PackageBuildResult BuildInternetPackage(const fs::path& setupFolder, const std::string& title,
                                        const fs::path& outputFolder, const PackageProgress& progress) {
    PackageBuildResult result;
    // Set first so that even a failed result names the package it would have written.
    result.package = outputFolder / (title + tvi::kExtension);
    std::error_code ignored;
    if (!fs::is_directory(outputFolder, ignored)) {
        result.error = outputFolder.string() + ": the folder does not exist";
        return result;
    }
    // On failure the reason is already in result.error and ok stays false.
    const auto members = CollectPackageMembers(setupFolder, result.error);
    if (!members) return result;
    InternetPackageBuilder builder;
    for (const std::string& name : *members) builder.AddMember(name);
    result.ok = builder.Write(setupFolder, result.package, progress, result.error);
    return result;
}
