/*
 * Checks how the runtime's argument list becomes a presentation path: the arguments joined by
 * spaces with at most one surrounding pair of quotes removed, and the --check and --export
 * prefixes that ParseVistrelArguments takes off first.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/shell/command_line.h"
#include "runtime/app/vistrel_start.h"

namespace {

TEST(CommandLine, TakenWholeWithOnePairOfQuotesRemoved) {
    // A lone quote has no pair, so it stays; an empty list gives an empty path.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"C:\\My", "Shows\\demo.tvs"}, "C:\\My Shows\\demo.tvs"},
        {{"\"/cd/TVData.bin\""}, "/cd/TVData.bin"},
        {{"\"/my", "shows/a.tvs\""}, "/my shows/a.tvs"},
        {{"\"\"x\"\""}, "\"x\""},
        {{"\""}, "\""},
        {{}, ""},
    };
    for (const auto& [arguments, path] : cases) EXPECT_EQ(CommandLineTakenWhole(arguments), path) << path;

    VistrelArguments check = ParseVistrelArguments({"--check", "/my", "shows/a.tvs"});
    EXPECT_TRUE(check.check);
    EXPECT_EQ(check.path, "/my shows/a.tvs");
    // --check counts only when it is the first argument.
    EXPECT_FALSE(ParseVistrelArguments({"a.tvs", "--check"}).check);

    VistrelArguments exported = ParseVistrelArguments({"--export", "out", "/my", "shows/a.tvs"});
    EXPECT_EQ(exported.exportDir, "out");
    EXPECT_EQ(exported.path, "/my shows/a.tvs");
    EXPECT_EQ(ParseVistrelArguments({"--export"}).exportDir, "");
}

}  // namespace
