/*
 * Turns the start of an interaction into one order to a music channel. `StartEvent` looks the
 * channel up by its number, passes on the stored values that the chosen play type needs, and then
 * sets the interaction's variables.
 */
#include "framework/game/interactions/music_player.h"

#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"

namespace QarnFramework {

QARN_CLASS(MusicPlayer, BaseInteraction) {
    QARN_STORED(channel);
    QARN_STORED_WITH(musicID, Id(QarnDataType::MusicClip));
    QARN_STORED(targetVolume, fromCurrentTime, playType, fadeTime, interpolate);
    QARN_MEANS(channel, "The music channel it plays on; each channel plays one piece at a time.");
    QARN_MEANS(musicID, "The music clip it plays, of the music clips' settings.");
    QARN_MEANS(targetVolume, "The loudness it plays at, or fades to, from 0 to 1.");
    QARN_MEANS(fromCurrentTime, "Goes on from where the clip last stopped, in place of from its beginning.");
    QARN_MEANS(playType, "Plays, stops, fades in, fades out, or fades from the playing clip over to `musicID`.");
    QARN_MEANS(fadeTime, "The seconds a fade takes.");
    QARN_MEANS(interpolate, "The curve along which a fade changes the loudness.");
}

void MusicPlayer::StartEvent(Ref<WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    auto music = Qarn::Audio()->GetMusicChannel(channel);
    // Stop and FadeOut act on whatever the channel is playing, so `musicID` and `targetVolume`
    // have no effect with them. Play ignores `fadeTime` and `interpolate`.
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
    // Reached after every play type, since the cases break and do not return. A fade is only
    // ordered above, so the variables do not wait for it to finish.
    SetVariables();
}

}  // namespace QarnFramework
