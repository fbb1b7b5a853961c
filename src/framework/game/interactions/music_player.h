/*
 * Declares an interaction that gives an order to a music channel when started; its defaults play
 * clip 0 on channel 0 at full volume, from the beginning.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/game/audio/audio_enums.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Plays, fades or stops music.
class MusicPlayer : public BaseInteraction {
    QARN_DECLARE(MusicPlayer);

public:
    int channel = 0;
    int musicID = 0;
    float targetVolume = 1;
    bool fromCurrentTime = false;
    MusicPlayType playType = MusicPlayType::Play;
    float fadeTime = 1;
    EaseType interpolate = EaseType::Linear;

    // `InteractionHandler` files the interaction under this kind when it is added.
    InteractionType Type() override { return InteractionType::MusicPlayer; }
    void StartEvent(Ref<WorldObject> startingObject) override;
};

}  // namespace QarnFramework
