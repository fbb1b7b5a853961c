#include "framework/game/scenes/teleport_choice.h"

#include "framework/core/qarn.h"
#include "framework/events/event_probes.h"
#include "framework/game/scenes/teleport.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Events::Steps {

/// Opens a teleport dialogue, which goes on at `next` when there is nothing to offer.
class ProbeTeleportStep : public BaseEventStep {
    QARN_DECLARE(ProbeTeleportStep);

public:
    Ref<TeleportChoice> choice = MakeDefault();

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
    auto open = Next<ProbeTeleportStep>(1);
    open->choice->cancelButton->type = AddButtonType::Last;
    auto after = Next<ProbeCountStep>(-1);
    auto event = Graph({open, after});
    auto starter = Make<ProbeStarter>();
    event->StartEvent(starter, nullptr);
    Step();
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(starter->ended, 1);
}

TEST_F(TeleportChoiceTest, ItsSummaryNamesTheSpeakerOrTheTitleBeforeTheMessage) {
    Start();
    auto choice = Make<TeleportChoice>();
    choice->message = {"Where to?"};
    EXPECT_EQ(choice->GetInfoText(), "Where to?");
    choice->useTitle = true;
    choice->title = {"Ferry"};
    EXPECT_EQ(choice->GetInfoText(), "Ferry: Where to?");
    choice->useSpeaker = choice->speakerName = true;
    choice->actorID = 2;
    EXPECT_EQ(choice->GetInfoText(), "Actor 2: Where to?");
}

}  // namespace
}  // namespace QarnFramework
