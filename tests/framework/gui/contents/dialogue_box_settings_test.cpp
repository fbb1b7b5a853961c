/*
 * Checks the box, speaker, title, message and audio settings that the dialogue classes have in
 * common, and those the quest choice shares with them. One part asks a dialogue for the texts and
 * the clip it would use, with different languages and without a speaker. The other part compares
 * the classes with each other: their ids after registry entries are removed, their stored data
 * after a round trip through XML, and their defaults. The round trip fills a record, writes it,
 * reads it into a new one and compares both the fields and the text.
 */
#include "framework/gui/contents/dialogue_box_settings.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/core/game_event.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/event_probes.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/scenes/teleport_choice.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/portrait_position.h"
#include "framework/gui/contents/selected_data_choice.h"
#include "framework/gui/inputs/value_input_choice.h"
#include "framework/journal/quests/quest_choice.h"
#include "framework/settings/editing/data_helper.h"
#include "support/framework_test.h"

namespace QarnFramework {

namespace {

class DialogueBoxSettingsTest : public FrameworkTest {
protected:
    DialogueBoxSettingsTest() { Start(); }

    // New objects are made on every call, so a test may change them freely. The quest choice is
    // left out because it has no message or console fields, and has its own checks below.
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

/// The keys under which every dialogue, and the quest choice, stores its box, speaker, title and audio.
const List<std::string> kBoxAndSpeakerKeys = {
    "guiBoxID", "lockFocus",   "useSpeaker",      "actorID",      "atActorPosition",     "posChildName",
    "posOff",   "speakerName", "speakerPortrait", "portraitType", "ownPortraitPosition", "portraitPosition",
    "useTitle", "title",       "useAudio",        "clipID",       "stopAudio",           "onSpeaker",
    "channel",  "audio"};

/// The keys of a dialogue's console line, message and text variables, which the quest choice does not store.
const List<std::string> kMessageKeys = {"textVariableOrigin", "outputToConsole", "consoleTypeID", "message"};

// A key can be stored as an attribute or as an element, with or without attributes of its own. The
// characters around it belong to the search: without the leading space or bracket, "title" would
// also be found inside a longer key that ends in it.
bool Writes(const std::string& xml, const std::string& key) {
    return xml.find(" " + key + "=\"") != std::string::npos || xml.find("<" + key + ">") != std::string::npos ||
           xml.find("<" + key + " ") != std::string::npos;
}

/// Sets every box, speaker, title and audio field away from its default.
template <class T>
void FillBoxAndSpeaker(T& record) {
    // The function is a template because it relies on the field names alone, which lets the quest
    // choice use it too. A value left at its default would prove nothing, since a new record has
    // it even if reading fails.
    record.guiBoxID = 2;
    record.lockFocus = true;
    record.useSpeaker = true;
    record.actorID = 3;
    record.atActorPosition = true;
    record.posChildName = "Head";
    record.posOff = {1, 2};
    record.speakerName = true;
    record.speakerPortrait = true;
    record.portraitType = 1;
    record.ownPortraitPosition = true;
    // Some of the classes start with null here and for the audio below, so both objects are made
    // before their fields are set.
    record.portraitPosition = Make<PortraitPosition>();
    record.portraitPosition->position = {5, 6};
    record.useTitle = true;
    record.title = {"Sign", "Schild"};
    record.useAudio = true;
    record.clipID = 4;
    // This flag is the one set to false, as it is true by default.
    record.stopAudio = false;
    record.onSpeaker = true;
    record.channel = 2;
    record.audio = Make<PlayAudioSettings>();
    record.audio->volume = 0.5f;
}

// Must mirror the values of FillBoxAndSpeaker: a field added there needs a check here. The name
// goes into each message because the same lines run for several classes.
template <class T>
void ExpectBoxAndSpeaker(const T& record, const std::string& name) {
    EXPECT_EQ(record.guiBoxID, 2) << name;
    EXPECT_TRUE(record.lockFocus && record.useSpeaker && record.atActorPosition && record.speakerName &&
                record.speakerPortrait && record.ownPortraitPosition && record.useTitle && record.useAudio &&
                record.onSpeaker)
        << name;
    EXPECT_FALSE(record.stopAudio) << name;
    EXPECT_EQ(record.actorID, 3) << name;
    EXPECT_EQ(record.posChildName, "Head") << name;
    EXPECT_EQ(record.posOff, Vector2(1, 2)) << name;
    EXPECT_EQ(record.portraitType, 1) << name;
    // The assertion guards the dereference on the next line. When it fails it leaves only this
    // function, so the caller still goes on to compare the XML.
    ASSERT_TRUE(record.portraitPosition) << name;
    EXPECT_EQ(record.portraitPosition->position, Vector2(5, 6)) << name;
    EXPECT_EQ(record.title, (List<std::string>{"Sign", "Schild"})) << name;
    EXPECT_EQ(record.clipID, 4) << name;
    EXPECT_EQ(record.channel, 2) << name;
    ASSERT_TRUE(record.audio) << name;
    EXPECT_EQ(record.audio->volume, 0.5f) << name;
}

/// Writes the record with its box and speaker filled in, reads it into a new one and checks what came back.
template <class T>
void ExpectBoxAndSpeakerRoundTrip(bool storesMessage) {
    auto record = Make<T>();
    const std::string name = record->GetClassInfo().SimpleName();
    FillBoxAndSpeaker(*record);
    const std::string xml = record->GetData()->ToXML("record");
    // The keys are checked one by one in the written text, so a renamed or dropped key is reported
    // by its name. Comparing the fields alone would not notice a key renamed in both writing and
    // reading.
    for (const auto& key : kBoxAndSpeakerKeys) {
        EXPECT_TRUE(Writes(xml, key)) << name << " " << key;
    }
    for (const auto& key : kMessageKeys) {
        // This works in both directions: the dialogues must write the message keys, and the quest
        // choice must not.
        EXPECT_EQ(Writes(xml, key), storesMessage) << name << " " << key;
    }
    auto read = Make<T>();
    read->SetData(XMLParser(xml).Parse());
    ExpectBoxAndSpeaker(*read, name);
    // Writing the read record again must give the same text. This also covers stored values that
    // ExpectBoxAndSpeaker does not look at, such as the message.
    EXPECT_EQ(read->GetData()->ToXML("record"), xml) << name;
}

}  // namespace

TEST_F(DialogueTextsTest, TheTitleAndMessageAreInTheGameLanguageOrElseTheFirst) {
    Start();
    auto event = Graph({});
    ProbeDialogueTexts texts;
    texts.title = {"Sign %n%sn", "Schild"};
    texts.message = {"Read me", "Lies mich"};
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "") << "no title without useTitle";
    texts.useTitle = true;
    // Both name codes are replaced by nothing when the speaker is null, so "Sign %n%sn" becomes
    // "Sign " with its trailing space.
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Sign ") << "without a speaker the names are empty";
    EXPECT_EQ(texts.SpokenMessage(event, nullptr), "Read me");
    Qarn::Game()->SetLanguage(1);
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Schild");
    EXPECT_EQ(texts.SpokenMessage(event, nullptr), "Lies mich");
    // Only the languages 0 and 1 have texts. An index beyond the list falls back to the first
    // entry, so a language added later shows a text before it is translated.
    Qarn::Game()->SetLanguage(5);
    EXPECT_EQ(texts.SpeakerTitle(event, nullptr), "Sign ");
}

TEST_F(DialogueTextsTest, TheClipPlaysOnTheSoundChannelWhenNoSpeakerIsThere) {
    Start();
    auto event = Graph({});
    auto sound = Make<EventAudio>();
    sound->SetClip(Make<AudioClip>(std::vector<std::int16_t>(4800, 1000), 1, Engine::Audio::kSampleRate));
    // The clip belongs to the event, and the dialogue picks it from this list by its clipID, which
    // is left at its default here.
    event->audioClip = {sound};
    ProbeDialogueTexts texts;
    Ref<AudioSource> playedAt;
    // With audio off the result is empty and the source passed in stays null, so a caller can tell
    // that there is nothing to wait for.
    EXPECT_FALSE(texts.PlaySpeakerClip(event, playedAt)) << "audio is off";
    EXPECT_FALSE(playedAt);
    // Playing on the speaker is requested, but the event has none, so the clip has to fall back to
    // sound channel 0 instead of staying silent.
    texts.useAudio = texts.useSpeaker = texts.onSpeaker = true;
    const auto length = texts.PlaySpeakerClip(event, playedAt);
    // The length is optional, so it must be known to exist before it is read below.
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
        // Removing an entry moves those after it down by one, and an id has to follow its entry:
        // box 2 becomes 1 when entry 1 goes, and portrait type 3 becomes 2 when entry 0 goes. The
        // console type pointed at the removed entry 1 itself and ends at 0.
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

// The quest choice's box and portrait type follow the edits of their registries as the dialogues' do.
TEST_F(DialogueBoxSettingsTest, TheQuestChoiceKeepsItsBoxAndPortraitIdsWhenTheirEntriesAreEdited) {
    auto quest = Make<QuestChoice>();
    quest->guiBoxID = 2;
    quest->portraitType = 3;
    quest->actorID = 2;
    quest->clipID = 2;
    // The same edits as for the dialogues, but without a console type, which the quest choice
    // lacks. Its actor and clip stay at 2 because they count within the event.
    DataHelper::DataRemoved(quest, QarnDataType::GUIBox, 1, -1);
    DataHelper::DataRemoved(quest, QarnDataType::PortraitType, 0, -1);
    EXPECT_EQ(quest->guiBoxID, 1);
    EXPECT_EQ(quest->portraitType, 2);
    EXPECT_EQ(quest->actorID, 2);
    EXPECT_EQ(quest->clipID, 2);
}

TEST_F(DialogueBoxSettingsTest, TheQuestChoiceStoresTheDialoguesBoxSpeakerAndAudioButNoMessage) {
    // The argument tells whether the class also stores the message keys, and the quest choice is
    // the one that does not.
    ExpectBoxAndSpeakerRoundTrip<DialogueChoice>(/*storesMessage=*/true);
    ExpectBoxAndSpeakerRoundTrip<SelectedDataChoice>(/*storesMessage=*/true);
    ExpectBoxAndSpeakerRoundTrip<ValueInputChoice>(/*storesMessage=*/true);
    ExpectBoxAndSpeakerRoundTrip<TeleportChoice>(/*storesMessage=*/true);
    ExpectBoxAndSpeakerRoundTrip<QuestChoice>(/*storesMessage=*/false);
}

TEST_F(DialogueBoxSettingsTest, EveryDialogueKeepsItsOwnDefaults) {
    auto dialogue = Make<DialogueChoice>();
    auto selected = Make<SelectedDataChoice>();
    auto input = Make<ValueInputChoice>();
    auto teleport = Make<TeleportChoice>();
    // The first two classes start without these objects, so code that works with any dialogue must
    // check for null before using them. The input and teleport dialogues make them on
    // construction.
    EXPECT_FALSE(dialogue->portraitPosition || dialogue->audio || selected->portraitPosition || selected->audio);
    EXPECT_TRUE(input->portraitPosition && input->audio && teleport->portraitPosition && teleport->audio);
    EXPECT_TRUE(dialogue->title.IsEmpty());
    EXPECT_EQ(input->title, PerLanguage(""));
    EXPECT_EQ(teleport->title, PerLanguage());
    auto quest = Make<QuestChoice>();
    EXPECT_FALSE(quest->portraitPosition || quest->audio);
    EXPECT_TRUE(quest->title.IsEmpty() && quest->stopAudio);
    // The defaults below are the same for all four dialogues, in contrast to the title and the two
    // objects above.
    for (auto each : EveryDialogue()) {
        EXPECT_EQ(each->message, PerLanguage("")) << each->GetClassInfo().SimpleName();
        EXPECT_TRUE(each->stopAudio);
        EXPECT_TRUE(each->textVariableOrigin);
    }
}

}  // namespace QarnFramework
