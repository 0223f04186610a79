#pragma once

#include <ostream>
#include <string>

// The --export mode: plays the presentation at path without a window, sound or waiting, and writes
// each composed screen as DIR/NNN-SCENE.png and what it saw as DIR/storyboard.json.
//
// The start scene runs in automatic mode as far as it goes (media that a scene waits for are taken
// as ended at once, an animation with STAY then showing its file's last frame; pauses pass at once); then
// every scene that has not run yet is visited once, as a DoScene action would reach it from a cleared display
// list. A scene that comes round again in the same run ends that run, so a looping presentation ends too.
// Random pictures come from a fixed seed, so the same presentation always gives the same pictures.
//
// 0 when everything was written; kExitScriptError with the error (or why the file or the folder
// failed) on err. REQUIRES: a QGuiApplication exists (the offscreen platform does).
int RunExport(const std::string& dir, const std::string& path, const std::string& programFolder,
              std::ostream& err);
