#include "framework/game/interactions/music_player.h"

#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"

namespace QarnFramework {

QARN_CLASS(MusicPlayer, BaseInteraction) {
    QARN_STORED(channel, musicID, targetVolume, fromCurrentTime, playType, fadeTime, interpolate);
}

void MusicPlayer::StartEvent(Ref<WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    auto music = Qarn::Audio()->GetMusicChannel(channel);
    switch (playType) {
        case MusicPlayType::Play:
            music->Play(musicID, targetVolume, fromCurrentTime);
            break;
        case MusicPlayType::Stop:
            music->Stop();
            break;
        case MusicPlayType::FadeIn:
            music->FadeIn(musicID, targetVolume, fromCurrentTime, fadeTime, interpolate);
            break;
        case MusicPlayType::FadeOut:
            music->FadeOut(fadeTime, interpolate);
            break;
        case MusicPlayType::FadeTo:
            music->FadeTo(musicID, targetVolume, fromCurrentTime, fadeTime, interpolate);
            break;
    }
    SetVariables();
}

}  // namespace QarnFramework
