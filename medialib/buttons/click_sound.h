#pragma once

// How a bitmap button plays its click sound: through the media channel's asynchronous wave player
// unless a test puts a recorder in its place.

#include <functional>
#include <string>

// Starts playing the wave file and returns at once, without a default sound when the file is
// missing.
using ClickSoundPlayer = std::function<void(const std::string& path)>;

// For tests: the player while the object lives, then the one before it again. An empty player
// makes clicks silent.
class ScopedClickSoundPlayer {
public:
    explicit ScopedClickSoundPlayer(ClickSoundPlayer player);
    ~ScopedClickSoundPlayer();
    ScopedClickSoundPlayer(const ScopedClickSoundPlayer&) = delete;
    ScopedClickSoundPlayer& operator=(const ScopedClickSoundPlayer&) = delete;

private:
    ClickSoundPlayer m_previous;
};

// Plays through the installed player; does nothing without one or for an empty path.
void PlayClickSound(const std::string& path);
