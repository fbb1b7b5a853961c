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
}

std::string SpeakerBoxSettings::InGameLanguage(const List<std::string>& texts) {
    return texts.GetOr(Qarn::Game()->Language(), texts.GetOr(0));
}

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
    if (useSpeaker && speakerName) {
        text = event->GetActorName(actorID);
    } else if (useTitle) {
        text = Text::Replace(InGameLanguage(title), "%n", useSpeaker ? event->GetActorName(actorID) : "");
        text = Text::Replace(text, "%sn", useSpeaker ? event->GetActorShortName(actorID) : "");
    }
    TextHelper::ReplaceVariables(text, variables);
    return text;
}

std::optional<float> SpeakerBoxSettings::PlaySpeakerClip(Ref<BaseEvent> event, Ref<AudioSource>& playedAt) const {
    auto clip = useAudio ? event->GetAudioClip(clipID) : Ref<AudioClip>();
    if (!clip) {
        return std::nullopt;
    }
    auto settings = OrDefault(audio);
    std::optional<float> length;
    if (useSpeaker && onSpeaker) {
        if (auto speaker = SpeakerObject(event)) {
            playedAt = speaker->GetOrAddComponent<AudioSource>();
            length = settings->PlayAudio(playedAt, clip);
        }
    }
    if (!playedAt) {
        if (auto soundChannel = Qarn::Audio()->GetSoundChannel(channel)) {
            length = settings->PlayAudio(soundChannel, clip);
            playedAt = soundChannel->Source();
        }
    }
    return length;
}

}  // namespace QarnFramework
