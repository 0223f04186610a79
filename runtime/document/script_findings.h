#pragma once

#include <optional>
#include <string>
#include <vector>

#include "script/script_finding.h"

// The full check of a script or TVData.bin: the load's errors, and, when it loaded, every name a
// command or action uses that is not declared, every DoHalt/DoRewind on an object that is no
// animation or sound, every scene without a SCENE marker, every media file that is not in the media
// folder, every scene that nothing reaches from the start scene and every declared object that no
// command shows. Nothing, with *unreadable saying why, when the file cannot be read.
std::optional<std::vector<ScriptFinding>> FindScriptProblems(const std::string& path,
                                                             std::string* unreadable);
