/*
 * Two data records for commands to a music channel: one carries the full set of play options, the
 * other the smaller set needed to return to stored music.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/audio/audio_enums.h"

namespace QarnFramework {

/// A command to a music channel.
class PlayMusic : public BaseData {
    QARN_DECLARE(PlayMusic);

public:
    int channel = 0;
    MusicPlayType type = MusicPlayType::Play;
    bool stored = false;
    int storedID = 0;
    int id = 0;
    float targetVolume = 1;
    bool fromCurrentTime = false;
    float fade = 1;
    EaseType interpolation = EaseType::Linear;

    void Play();
    std::string GetInfoText();
};

/// The command to return to stored music.
class PlayMusicStored : public BaseData {
    QARN_DECLARE(PlayMusicStored);

public:
    int channel = 0;
    int storedID = 0;
    MusicPlaySimpleType type = MusicPlaySimpleType::Play;
    float fade = 1;
    EaseType interpolation = EaseType::Linear;

    PlayMusicStored() = default;
    // The parameters hide the fields of the same name, so `channel(channel)` copies the argument
    // into the field; `type`, `fade` and `interpolation` keep their defaults.
    PlayMusicStored(int channel, int storedID) : channel(channel), storedID(storedID) {}

    void Play();
};

}  // namespace QarnFramework
