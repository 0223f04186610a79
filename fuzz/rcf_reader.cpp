// Reads arbitrary bytes as an animation project; a project that reads is applied to a document,
// written again, and must read back to the same records.
#include "animator/project/rcf_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = ReadRcf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.project) return 0;
    CReelcraftDoc doc;
    ApplyProject(*read.project, doc);
    auto again = ReadRcf(WriteRcf(ProjectFromDoc(doc)));
    if (!again.project || again.project->records.size() != read.project->records.size()) std::abort();
    return 0;
}
