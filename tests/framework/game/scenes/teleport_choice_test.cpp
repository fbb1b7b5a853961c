/*
 * Checks that a teleport dialogue with nothing to offer lets its event run on, with its sound
 * still played when asked for, and that the summary text is put together from speaker, title and
 * message. The first test runs a two-step event in which a probe step shows the dialogue and a
 * counting step shows that the event went on. The second asks for the text directly, without an
 * event.
 */
#include "framework/game/scenes/teleport_choice.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_slots.h"
#include "framework/events/event_probes.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/scenes/teleport.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Events::Steps {

/// Opens a teleport dialogue, which goes on at `next` when there is nothing to offer.
class ProbeTeleportStep : public BaseEventStep {
    QARN_DECLARE(ProbeTeleportStep);

public:
    Ref<TeleportChoice> choice = MakeDefault();

    // The step never continues the event itself; it hands `next` to the choice, which has to do
    // so.
    void Execute(Ref<BaseEvent> event) override { choice->Show(event, next); }
};

QARN_CLASS(ProbeTeleportStep, BaseEventStep) {
    QARN_STORED(choice);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using TeleportChoiceTest = EventTest;

TEST_F(TeleportChoiceTest, WithNoTeleportToOfferTheEventGoesOnWithoutADialogue) {
    Start();
    Qarn::Teleports()->data.Clear();
    auto source = Qarn::Audio()->GetSoundChannel(0)->Source();
    // The silent run comes first because both runs look at the same sound channel, where a clip
    // left playing by the other run would spoil the check.
    for (bool useAudio : {false, true}) {
        // The number is the place of the following step in the graph: 1 leads to `after`, and the
        // -1 given to `after` leads nowhere, so the event ends there.
        auto open = Next<ProbeTeleportStep>(1);
        // A cancel button alone does not count as something to offer, so the dialogue stays away
        // even with one set.
        open->choice->cancelButton->type = AddButtonType::Last;
        open->choice->useAudio = useAudio;
        auto after = Next<ProbeCountStep>(-1);
        auto event = Graph({open, after});
        // A dialogue whose data says nothing of how its sound plays plays it the plain way.
        auto sound = Make<EventAudio>();
        sound->SetClip(Make<AudioClip>(std::vector<std::int16_t>(4800, 1000), 1, Engine::Audio::kSampleRate));
        event->audioClip = {sound};
        auto starter = Make<ProbeStarter>();
        event->StartEvent(starter, nullptr);
        Step();
        EXPECT_EQ(after->runs, 1) << useAudio;
        EXPECT_EQ(starter->ended, 1) << useAudio;
        EXPECT_EQ(source->IsPlaying(), useAudio);
    }
}

TEST_F(TeleportChoiceTest, ItsSummaryNamesTheSpeakerOrTheTitleBeforeTheMessage) {
    Start();
    auto choice = Make<TeleportChoice>();
    choice->message = {"Where to?"};
    EXPECT_EQ(choice->GetInfoText(), "Where to?");
    choice->useTitle = true;
    choice->title = {"Ferry"};
    EXPECT_EQ(choice->GetInfoText(), "Ferry: Where to?");
    // The title is still switched on, but the speaker takes its place instead of being joined to
    // it.
    choice->useSpeaker = choice->speakerName = true;
    choice->actorID = 2;
    EXPECT_EQ(choice->GetInfoText(), "Actor 2: Where to?");
}

}  // namespace
}  // namespace QarnFramework
