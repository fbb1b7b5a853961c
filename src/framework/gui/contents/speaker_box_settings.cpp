/*
 * Works out who speaks, what the title says and where the sound plays for a box that an event
 * shows. The methods are const and keep nothing between calls: the event and variables come in as
 * arguments, and the source that plays goes back through the caller's `playedAt`. Speaker settings
 * count only with `useSpeaker`, and a speaker without an object in the scene is an expected case
 * that each use has to handle.
 */
#include "framework/gui/contents/speaker_box_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/world_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(SpeakerBoxSettings, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(actorID, Plain);
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(clipID, Plain);
    QARN_STORED(lockFocus, useSpeaker, atActorPosition, posChildName, posOff, speakerName, speakerPortrait,
                ownPortraitPosition, portraitPosition, useTitle, useAudio, stopAudio, onSpeaker, channel, audio);
    QARN_MEANS(guiBoxID, "The GUI box it is shown in, which gives its place, size, skin and buttons.");
    QARN_MEANS(actorID, "With `useSpeaker`, the event's actor who speaks, by the actors' order.");
    QARN_MEANS(portraitType, "Which of the speaker's portraits is shown, with `speakerPortrait`.");
    QARN_MEANS(title,
               "The box's title in each language, with `useTitle`; %n puts in the speaker's name, %sn its "
               "short name.");
    QARN_MEANS(clipID, "With `useAudio`, the event's sound slot that plays as the box opens.");
    QARN_MEANS(lockFocus, "Keeps the focus on this box while it is open, so that no other box takes input.");
    QARN_MEANS(useSpeaker, "Has the actor `actorID` speak: its name, portrait, position and sound can be used.");
    QARN_MEANS(atActorPosition, "Shows the box over the speaker in the scene, following it.");
    QARN_MEANS(posChildName, "With `atActorPosition`, the speaker's child object over which the box is shown.");
    QARN_MEANS(posOff, "With `atActorPosition`, the box's offset on the screen from that point.");
    QARN_MEANS(speakerName, "The box's title is the speaker's name, in place of `title`.");
    QARN_MEANS(speakerPortrait, "Shows the speaker's portrait of `portraitType` beside the box.");
    QARN_MEANS(ownPortraitPosition, "Places the portrait by `portraitPosition` in place of the box's portrait place.");
    QARN_MEANS(portraitPosition, "Where the portrait is shown, with `ownPortraitPosition`.");
    QARN_MEANS(useTitle, "Gives the box the title `title`.");
    QARN_MEANS(useAudio, "Plays the sound of `clipID` as the box opens.");
    QARN_MEANS(stopAudio, "Stops the sound when the box closes.");
    QARN_MEANS(onSpeaker, "Plays the sound from the speaker in the scene, in place of on the sound channel.");
    QARN_MEANS(channel, "The sound channel the sound plays on, where it does not play from the speaker.");
    QARN_MEANS(audio, "How the sound plays: its volume and the like.");
}

// With texts for languages 0 and 1 and the game set to language 2, the text at 0 is given.
std::string SpeakerBoxSettings::InGameLanguage(const List<std::string>& texts) {
    return texts.GetOr(Qarn::Game()->Language(), texts.GetOr(0));
}

// An actor can have several objects, and some may be empty, so the first usable one is taken. The
// result is null when there is none, and callers have to test it.
Ref<WorldObject> SpeakerBoxSettings::SpeakerObject(Ref<BaseEvent> event) const {
    for (auto object : event->GetActorObject(actorID)) {
        if (object) {
            return object;
        }
    }
    return nullptr;
}

std::string SpeakerBoxSettings::SpeakerTitle(Ref<BaseEvent> event, Ref<VariableHandler> variables) const {
    std::string text;
    // The speaker's name wins over `title` when both are set. With `speakerName` but no
    // `useSpeaker`, the title is still used if `useTitle` is on; with neither, the text stays
    // empty.
    if (useSpeaker && speakerName) {
        text = event->GetActorName(actorID);
    } else if (useTitle) {
        // With a speaker named Guard, "%n speaks" becomes "Guard speaks". Without a speaker both
        // marks are replaced by nothing, so they do not show up in the title. "%sn" does not
        // contain "%n", so this first pass leaves it whole for the second.
        text = Text::Replace(InGameLanguage(title), "%n", useSpeaker ? event->GetActorName(actorID) : "");
        text = Text::Replace(text, "%sn", useSpeaker ? event->GetActorShortName(actorID) : "");
    }
    // Done last, so that variables inside an actor's name are replaced as well.
    TextHelper::ReplaceVariables(text, variables);
    return text;
}

std::optional<float> SpeakerBoxSettings::PlaySpeakerClip(Ref<BaseEvent> event, Ref<AudioSource>& playedAt) const {
    auto clip = useAudio ? event->GetAudioClip(clipID) : Ref<AudioClip>();
    // With audio off or no clip in the slot, `playedAt` is left as the caller passed it.
    if (!clip) {
        return std::nullopt;
    }
    // `audio` may be unset, so default settings stand in for it.
    auto settings = OrDefault(audio);
    std::optional<float> length;
    if (useSpeaker && onSpeaker) {
        if (auto speaker = SpeakerObject(event)) {
            // Setting `playedAt` also marks the clip as placed, which skips the channel below.
            playedAt = speaker->GetOrAddComponent<AudioSource>();
            length = settings->PlayAudio(playedAt, clip);
        }
    }
    // Reached with an empty `playedAt` when the sound is not meant for the speaker, and also when
    // it is but the speaker has no object, so the clip is still heard. Callers clear `playedAt`
    // first for this to work. Without a channel the length stays empty.
    if (!playedAt) {
        if (auto soundChannel = Qarn::Audio()->GetSoundChannel(channel)) {
            length = settings->PlayAudio(soundChannel, clip);
            playedAt = soundChannel->Source();
        }
    }
    return length;
}

}  // namespace QarnFramework
