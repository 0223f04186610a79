/*
 * Keeps the one click-sound player in a function-local static, which starts out as the channel's
 * PlayWaveAsync. ScopedClickSoundPlayer swaps another player in and puts the previous one back on
 * destruction, so nested scopes must end in reverse order.
 */
#include "medialib/buttons/click_sound.h"

#include "medialib/channel/mci_channel.h"

#include <utility>

namespace {

ClickSoundPlayer& Player() {
    static ClickSoundPlayer player = [](const std::string& path) { PlayWaveAsync(path); };
    return player;
}

}  // namespace

ScopedClickSoundPlayer::ScopedClickSoundPlayer(ClickSoundPlayer player)
    : m_previous(std::exchange(Player(), std::move(player))) {}

ScopedClickSoundPlayer::~ScopedClickSoundPlayer() { Player() = std::move(m_previous); }

void PlayClickSound(const std::string& path) {
    if (Player() && !path.empty()) Player()(path);
}
