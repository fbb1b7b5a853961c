#include "framework/gui/contents/dialogue_box_settings.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/core/game_event.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/event_probes.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/scenes/teleport_choice.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/selected_data_choice.h"
#include "framework/gui/inputs/value_input_choice.h"
#include "framework/settings/editing/data_helper.h"
#include "support/framework_test.h"

namespace QarnFramework {

namespace {

class DialogueBoxSettingsTest : public FrameworkTest {
protected:
    DialogueBoxSettingsTest() { Start(); }

    static List<Ref<DialogueBoxSettings>> EveryDialogue() {
        return {Make<DialogueChoice>(), Make<SelectedDataChoice>(), Make<ValueInputChoice>(), Make<TeleportChoice>()};
    }
};

/// Shows the texts that a dialogue would put in its box.
class ProbeDialogueTexts : public DialogueBoxSettings {
public:
    using DialogueBoxSettings::PlaySpeakerClip;
    using DialogueBoxSettings::SpeakerTitle;
    using DialogueBoxSettings::SpokenMessage;
};

using DialogueTextsTest = EventTest;

}  // namespace

TEST_F(DialogueTextsTest, TheTitleAndMessageAreInTheGameLanguageOrElseTheFirst) {
    Start();
    auto event = Graph({});
    ProbeDialogueTexts texts;
    texts.title = {"Sign %n%sn", "Schild"};
    texts.message = {"Read me", "Lies mich"};
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "") << "no title without useTitle";
    texts.useTitle = true;
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Sign ") << "without a speaker the names are empty";
    EXPECT_EQ(texts.SpokenMessage(event, nullptr), "Read me");
    Qarn::Game()->SetLanguage(1);
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Schild");
    EXPECT_EQ(texts.SpokenMessage(event, nullptr), "Lies mich");
    Qarn::Game()->SetLanguage(5);
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Sign ");
}

TEST_F(DialogueTextsTest, TheClipPlaysOnTheSoundChannelWhenNoSpeakerIsThere) {
    Start();
    auto event = Graph({});
    auto sound = Make<EventAudio>();
    sound->SetClip(Make<AudioClip>(std::vector<std::int16_t>(4800, 1000), 1, Engine::Audio::kSampleRate));
    event->audioClip = {sound};
    ProbeDialogueTexts texts;
    Ref<AudioSource> playedAt;
    EXPECT_FALSE(texts.PlaySpeakerClip(event, playedAt)) << "audio is off";
    EXPECT_FALSE(playedAt);
    texts.useAudio = texts.useSpeaker = texts.onSpeaker = true;
    const auto length = texts.PlaySpeakerClip(event, playedAt);
    ASSERT_TRUE(length);
    EXPECT_GT(*length, 0.0F);
    EXPECT_EQ(playedAt, Qarn::Audio()->GetSoundChannel(0)->Source());
    EXPECT_TRUE(playedAt->IsPlaying());
}

TEST_F(DialogueBoxSettingsTest, EveryDialogueKeepsItsBoxPortraitAndConsoleIdsWhenTheirEntriesAreEdited) {
    for (auto dialogue : EveryDialogue()) {
        const std::string name = dialogue->GetClassInfo().SimpleName();
        dialogue->guiBoxID = 2;
        dialogue->portraitType = 3;
        dialogue->consoleTypeID = 1;
        dialogue->actorID = 2;
        dialogue->clipID = 2;
        DataHelper::DataRemoved(dialogue, QarnDataType::GUIBox, 1, -1);
        DataHelper::DataRemoved(dialogue, QarnDataType::PortraitType, 0, -1);
        DataHelper::DataRemoved(dialogue, QarnDataType::ConsoleType, 1, -1);
        EXPECT_EQ(dialogue->guiBoxID, 1) << name;
        EXPECT_EQ(dialogue->portraitType, 2) << name;
        EXPECT_EQ(dialogue->consoleTypeID, 0) << name;
        // The actor is an index of the event's own actors, the clip one of its clips: no registry edit touches them.
        EXPECT_EQ(dialogue->actorID, 2) << name;
        EXPECT_EQ(dialogue->clipID, 2) << name;
    }
}

TEST_F(DialogueBoxSettingsTest, EveryDialogueKeepsItsOwnDefaults) {
    auto dialogue = Make<DialogueChoice>();
    auto selected = Make<SelectedDataChoice>();
    auto input = Make<ValueInputChoice>();
    auto teleport = Make<TeleportChoice>();
    EXPECT_FALSE(dialogue->portraitPosition || dialogue->audio || selected->portraitPosition || selected->audio);
    EXPECT_TRUE(input->portraitPosition && input->audio && teleport->portraitPosition && teleport->audio);
    EXPECT_TRUE(dialogue->title.IsEmpty());
    EXPECT_EQ(input->title, PerLanguage(""));
    EXPECT_EQ(teleport->title, PerLanguage());
    for (auto each : EveryDialogue()) {
        EXPECT_EQ(each->message, PerLanguage("")) << each->GetClassInfo().SimpleName();
        EXPECT_TRUE(each->stopAudio);
        EXPECT_TRUE(each->textVariableOrigin);
    }
}

}  // namespace QarnFramework
