/*
 * Builds the paths of the suite's two manuals under a program folder, and opens a file with the
 * desktop program associated with it.
 */
#include "platform/shell/manual_files.h"

#include "platform/shell/command_line.h"
#include "platform/shell/file_association.h"
#include "platform/shell/program_start.h"

std::filesystem::path ManualFile(const std::filesystem::path& programFolder) {
    return programFolder / "Manual" / "Help.html";
}

std::filesystem::path AnimatorManualFile(const std::filesystem::path& programFolder) {
    return programFolder / "AnimHelp" / "Index.htm";
}

bool OpenInBrowser(const std::filesystem::path& file) {
    // With no associated program, it returns false without starting anything.
    const auto program = FindAssociatedProgram(file.string());
    // The file is quoted: a program folder may hold blanks.
    return program && StartSucceeded(StartProgram(*program + " " + QuoteArgument(file.string())));
}
