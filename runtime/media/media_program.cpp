#include "runtime/media/media_program.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/message/message_display.h"
#include "platform/shell/command_line.h"
#include "platform/shell/file_association.h"
#include "platform/shell/program_start.h"
#include "runtime/media/program_start_error.h"
#include "runtime/objects/object_host.h"

namespace {

bool MentionsHttp(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text.find("HTTP") != std::string::npos;
}

// Starts the desktop's program for the file or address: its command's words, then the parameter
// as one argument, so that a document path with blanks reaches the program whole.
// program receives the command found, which the error message quotes.
int StartDefaultProgram(const std::string& parameter, std::string& program) {
    // The desktop answers for an address directly, so no file has to be written to ask it.
    const std::optional<std::string> command =
        MentionsHttp(parameter) ? FindDefaultBrowser() : FindAssociatedProgram(parameter);
    if (!command) return kStartFileNotFound;
    program = *command;
    std::vector<std::string> words = SplitCommandLine(*command);
    if (words.empty()) return kStartFileNotFound;
    const std::string executable = words.front();
    words.erase(words.begin());
    words.push_back(parameter);
    return StartProgram(executable, words);
}

}  // namespace

void MediaProgram::RunProgram() {
    std::string program = host_->ExpandPath(source_);
    const std::string parameter = host_->ExpandPath(parameter_);
    const int result = program.find("$DEFAULT") != std::string::npos
                           ? StartDefaultProgram(parameter, program)
                           : StartProgram(program + " " + parameter);
    if (const std::optional<std::string> error = ProgramStartErrorText(result, program + " " + parameter))
        ShowMessage("Runtime error", *error);
}
