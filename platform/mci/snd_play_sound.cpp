/*
 * Plays one sound file at a time through the MCI string interface under a single alias. Each call
 * closes the previous sound, then opens and plays the new one, waiting for it unless asked to run
 * asynchronously.
 */
#include "platform/mci/snd_play_sound.h"

#include <string>

#include "platform/mci/mci_command.h"
#include "platform/mci/mci_interpreter.h"

namespace {

// One alias for the one sound that plays at a time.
constexpr const char* kSoundAlias = "TavrinWaveSound";

int Send(const std::string& command) {
    std::string answer;
    return CurrentMciInterpreter().SendString(command, answer, 0);
}

bool SoundPlaying() {
    std::string answer;
    return CurrentMciInterpreter().SendString(std::string("status ") + kSoundAlias + " mode", answer, 0) ==
               0 &&
           answer == "playing";
}

}  // namespace

bool SndPlaySound(const char* file, unsigned flags) {
    // With the no-stop flag, a sound that is still playing makes the call fail and leaves that
    // sound alone.
    if ((flags & kSndNoStop) != 0 && SoundPlaying()) return false;
    // The result is ignored, since the alias may not be open.
    Send(std::string("close ") + kSoundAlias);
    // A null or empty file only stops the current sound, and this counts as success.
    if (file == nullptr || *file == '\0') return true;
    // Looping is only offered asynchronously: a synchronous loop would never return.
    if ((flags & kSndLoop) != 0 && (flags & kSndAsync) == 0) return false;
    // Quoting keeps a path with blanks or quotes as one word.
    if (Send("open " + QuoteMciArgument(file) + " alias " + kSoundAlias) != 0) return false;
    std::string play = std::string("play ") + kSoundAlias;
    if ((flags & kSndAsync) == 0) play += " wait";
    if ((flags & kSndLoop) != 0) play += " repeat";
    const bool ok = Send(play) == 0;
    // A synchronous play has finished by now, so its alias is closed at once. An asynchronous one
    // stays open until the next call closes it.
    if (!ok || (flags & kSndAsync) == 0) Send(std::string("close ") + kSoundAlias);
    return ok;
}
