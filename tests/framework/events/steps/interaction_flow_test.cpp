/*
 * Plays one event built from real steps through simulated frames and checks what it leaves behind.
 * The fixture prepares two scenes, a hero and a global event, then Errand wires the steps into a
 * graph and Play advances frames until the event ends or a condition holds. Both tests share the
 * way up to the open question. There one answers it with scripted input and the other stops the
 * event, so the same effects are checked once as present and once as absent.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/global_event.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/steps/dialogue/dialogue_steps.h"
#include "framework/events/steps/game/scene_steps.h"
#include "framework/events/steps/movement/position_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// A villager's errand as a designer builds it from real steps: the interacting object walks over, is asked, and on
/// the first answer is given three of item 0, has a global event count in the interaction's own variables and is sent
/// to another scene.
class InteractionFlowTest : public StepTest {
protected:
    void SetUp() override {
        Scenes::Define("Town");
        Scenes::Define("Cave");
        StartGame();
        Scenes::LoadNow("Town");
        hero = Hero();
        starter->object = NewObject("hero");

        // With a local origin the probe adds to the variables of the event it runs in. The call in
        // Errand shares its own, which is why the 10 can be read from the calling event
        // afterwards.
        auto local = Make<EventVariableOrigin>();
        local->origin = VariableOrigin::Local;
        auto addTen = Next<ProbeAddStep>(-1);
        addTen->origin = local;
        addTen->amount = 10;
        auto entry = Make<GlobalEvent>();
        entry->eventAsset->Set(AssetOf(Graph({addTen})));
        Qarn::GlobalEvents()->data = {entry};
    }

    /// Walk (0), ask (1: the first answer goes on at 2, the second at 5), call the global event with the local
    /// variables (2), change the scene (3), arrive (4); the refusal ends at 5.
    Ref<GameEvent> Errand() {
        // The number given to Next is the index of the following step in the list passed to Graph
        // below; -1 leads nowhere.
        auto walk = Next<ChangePositionStep>(1);
        walk->moveObject = Actor(0);
        walk->position = Make<EventVector3>(Vector3{3, 0, 0});
        walk->move = true;
        walk->useSpeed = true;
        walk->speedType = MoveSpeedType::Value;
        walk->speed = 5;
        walk->useController = false;
        // Without the wait the question would open while the object is still walking, and the
        // check of its position would fail.
        walk->wait = true;

        // The step's own exit stays at -1 because each answer carries its own target.
        auto ask = Next<ShowDialogueStep>(-1);
        ask->dialogue->type = DialogueType::Choice;
        for (int target : {2, 5}) {
            auto option = Make<ChoiceOption>();
            option->next = target;
            option->content[0]->name = "Option " + std::to_string(target);
            ask->dialogue->choiceOption.Add(option);
        }
        // The option itself hands over the item, so the graph has no separate step for adding it.
        auto& yes = ask->dialogue->choiceOption[0];
        yes->addItem = true;
        yes->item->quantityValue = Make<EventInteger>(3);

        auto call = Next<CallGlobalEventStep>(3);
        call->shareVariables = true;
        auto load = Next<LoadSceneStep>(4);
        load->target[0]->sceneName = "Cave";
        load->target[0]->spawnID = -1;

        // The order here gives the indices used above: targets 2 and 5 are `call` and `refused`.
        // Inserting or moving a step means renumbering them.
        auto event = Graph({walk, ask, call, load, arrived, refused});
        event->actor = {Make<EventActor>(ActorType::Object)};
        // With these blocks set, AllBlocksLifted has to be false after the start, so finding it
        // true at the end proves something.
        event->blockingEvent = event->blockMoveAI = event->blockControlMaps = true;
        event->blockPlayer = event->blockCamera = true;
        return event;
    }

    // The quantity is a minimum: asking for 1 and getting false means there are none at all.
    bool HasPotions(int quantity) const {
        auto gain = Make<EventItemGain>();
        gain->quantityValue = Make<EventInteger>(quantity);
        return gain->Has(nullptr, hero->Inventory());
    }

    /// Frames until the event ends or `until` holds, at most ten seconds' worth.
    void Play(
        Ref<GameEvent> event, const std::function<bool()>& until = [] { return false; }) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // cap keeps a stuck event from hanging the test; callers must check afterwards why the
        // loop ended.
        for (int frame = 0; frame < 600 && event->Executing() && !until(); ++frame) {
            Step();
        }
    }

    Ref<Combatant> hero;
    Ref<ProbeStarter> starter = Make<ProbeStarter>();
    Ref<ProbeCountStep> arrived = Next<ProbeCountStep>(-1);
    Ref<ProbeCountStep> refused = Next<ProbeCountStep>(-1);
};

TEST_F(InteractionFlowTest, TheFirstAnswerGrantsCountsChangesTheSceneAndLiftsEveryBlock) {
    auto event = Errand();
    event->StartEvent(starter, nullptr);
    EXPECT_FALSE(AllBlocksLifted());
    Play(event, [] { return static_cast<bool>(Qarn::GUI()->Focus()); });
    ASSERT_TRUE(Qarn::GUI()->Focus()) << "the question waits once the walk is over";
    EXPECT_NEAR(starter->object->GetTransform()->Position().x, 3, 0.2F);

    PlayInput("0 press Return\n20 move 0 0");
    // Returning from here may also mean that the frames ran out, so the next check tells a
    // finished event from a stuck one.
    Play(event);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(arrived->runs, 1);
    EXPECT_EQ(refused->runs, 0);
    EXPECT_TRUE(HasPotions(3));
    EXPECT_EQ(event->Variables()->GetFloat("count"), 10) << "the global event counted in the shared variables";
    EXPECT_EQ(Scenes::Active().name, "Cave");
    EXPECT_EQ(starter->ended, 1);
    EXPECT_TRUE(AllBlocksLifted());
}

TEST_F(InteractionFlowTest, StoppedWhileTheQuestionIsOpenItGrantsNothingAndLiftsEveryBlock) {
    auto event = Errand();
    event->StartEvent(starter, nullptr);
    Play(event, [] { return static_cast<bool>(Qarn::GUI()->Focus()); });
    ASSERT_TRUE(Qarn::GUI()->Focus());

    event->StopEvent(/*clearStarter=*/false);
    // Gives the dialogue 30 frames to close, and any step that wrongly went on the time to show
    // itself.
    Step(30);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(arrived->runs + refused->runs, 0);
    EXPECT_FALSE(HasPotions(1));
    EXPECT_EQ(event->Variables()->GetFloat("count"), 0);
    EXPECT_EQ(Scenes::Active().name, "Town");
    EXPECT_FALSE(Qarn::GUI()->Focus()) << "the question has closed";
    EXPECT_TRUE(AllBlocksLifted());
}

}  // namespace
}  // namespace QarnFramework
