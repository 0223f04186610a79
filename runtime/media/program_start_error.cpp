/*
 * Maps four program-start result codes to fixed texts and appends the command line in parentheses;
 * any other result yields nothing. For example, file-not-found for "/r/nothing a b" gives "The
 * specified file was not found. (/r/nothing a b)".
 */
#include "runtime/media/program_start_error.h"

#include "platform/shell/program_start.h"

std::optional<std::string> ProgramStartErrorText(int result, const std::string& commandLine) {
    std::string text;
    switch (result) {
    case kStartOutOfResources: text = "The system is out of memory or resources."; break;  // 61204
    case kStartFileNotFound: text = "The specified file was not found."; break;            // 61206
    case kStartPathNotFound: text = "The specified path was not found. "; break;           // 61207
    case kStartBadFormat:                                                                  // 61205
        text = "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        break;
    default: return std::nullopt;
    }
    return text + " (" + commandLine + ")";
}
