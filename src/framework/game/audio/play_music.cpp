/*
 * Turns stored settings into one call on a music channel, and describes them in a line of text.
 * Both kinds of settings look up their channel by number on each Play and choose the channel's
 * method by type. PlayMusic can start a clip by id or one the channel has stored, and can also
 * stop or fade out; PlayMusicStored only starts stored music. The fades themselves are run by the
 * channel, so Play merely hands over the seconds and the easing.
 */
#include "framework/game/audio/play_music.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(PlayMusic, BaseData) {
    // Plain, since this number is a key into the channel's own stored music, whereas id below is
    // an index into the registry of music clips.
    QARN_STORED_WITH(storedID, Plain);
    QARN_STORED_WITH(id, Id(QarnDataType::MusicClip));
    QARN_STORED(channel, type, stored, targetVolume, fromCurrentTime, fade, interpolation);
    QARN_MEANS(channel, "The music channel played on; each channel plays one clip at a time.");
    QARN_MEANS(
        type, "What happens: the clip plays, fades in, the channel fades over to it, the channel stops, or fades out.");
    QARN_MEANS(stored,
               "Plays the music stored under `storedID`, at the time it was stored, in place of the clip `id`.");
    QARN_MEANS(storedID, "With `stored`, the number the music was stored under.");
    QARN_MEANS(id, "Without `stored`, the music clip played.");
    QARN_MEANS(targetVolume, "Without `stored`, the volume the clip plays at, 0 to 1.");
    QARN_MEANS(
        fromCurrentTime,
        "Without `stored`, the new clip starts at the time the channel's clip had reached; off, from its start.");
    QARN_MEANS(fade, "With a fading `type`, the seconds the fade takes.");
    QARN_MEANS(interpolation, "With a fading `type`, how the fade eases in and out.");
}

QARN_CLASS(PlayMusicStored, BaseData) {
    QARN_STORED_WITH(storedID, Plain);
    QARN_STORED(channel, type, fade, interpolation);
    QARN_MEANS(channel, "The music channel played on; each channel plays one clip at a time.");
    QARN_MEANS(storedID,
               "The number the music was stored under; it plays on from the time it was stored. With nothing stored "
               "there, the channel stops (or fades out, with the FadeTo `type`).");
    QARN_MEANS(type, "How the stored music starts: at once, fading in, or with the channel fading over to it.");
    QARN_MEANS(fade, "With a fading `type`, the seconds the fade takes.");
    QARN_MEANS(interpolation, "With a fading `type`, how the fade eases in and out.");
}

void PlayMusic::Play() {
    auto music = Qarn::Audio()->GetMusicChannel(channel);
    switch (type) {
        case MusicPlayType::Play:
            // The stored form passes neither volume nor start time, because the channel's stored
            // entry holds both the clip and how far it had got.
            stored ? music->PlayStored(storedID) : music->Play(id, targetVolume, fromCurrentTime);
            break;
        case MusicPlayType::Stop:
            // Stop and FadeOut act on whatever the channel plays, so stored, storedID and id have
            // no say in them.
            music->Stop();
            break;
        case MusicPlayType::FadeIn:
            stored ? music->FadeInStored(storedID, fade, interpolation)
                   : music->FadeIn(id, targetVolume, fromCurrentTime, fade, interpolation);
            break;
        case MusicPlayType::FadeOut:
            music->FadeOut(fade, interpolation);
            break;
        // FadeTo hands the channel over from its present music to the new one, where FadeIn is
        // given only the music to bring up.
        case MusicPlayType::FadeTo:
            stored ? music->FadeToStored(storedID, fade, interpolation)
                   : music->FadeTo(id, targetVolume, fromCurrentTime, fade, interpolation);
            break;
    }
}

std::string PlayMusic::GetInfoText() {
    std::string text = "Channel " + std::to_string(channel) + ": " + EnumName(type);
    // Stop names no music. For the other types on channel 1, the text is "Channel 1: ", the type's
    // name, and then " stored 3" for a storedID of 3, or a space and the clip's name from the
    // registry.
    if (type != MusicPlayType::Stop) {
        text += stored ? " stored " + std::to_string(storedID) : " " + Qarn::MusicClips()->GetName(id);
    }
    return text;
}

void PlayMusicStored::Play() {
    auto music = Qarn::Audio()->GetMusicChannel(channel);
    // The numbers are looked up in the chosen channel's own store, so music stored on one channel
    // is not found through another. A storedID with nothing behind it is left to the channel to
    // handle; no test is made here.
    switch (type) {
        case MusicPlaySimpleType::Play:
            music->PlayStored(storedID);
            break;
        case MusicPlaySimpleType::FadeIn:
            music->FadeInStored(storedID, fade, interpolation);
            break;
        case MusicPlaySimpleType::FadeTo:
            music->FadeToStored(storedID, fade, interpolation);
            break;
    }
}

}  // namespace QarnFramework
