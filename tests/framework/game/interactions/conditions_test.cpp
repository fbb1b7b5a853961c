/*
 * Steps interactions through their condition tests, automatic and requested starts, delays,
 * forwarding and removal, and checks a custom control behaviour besides. CountingInteraction
 * replaces the event with a count, so `started` tells how often a start got through. Some tests
 * make the conditions fail by asking for object variables on an object that has none. The timing
 * tests first step less than the configured time and then beyond it.
 */
#include "engine/scene/engine_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/custom_control_settings.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/event_interaction.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework::ConditionTests {

/// Counts its starts.
class CountingInteraction : public BaseInteraction {
    QARN_DECLARE(CountingInteraction);

public:
    int started = 0;

    // Differs from Any, which a forwarder without a target gives, so the forwarder test can tell
    // whose type it gets.
    InteractionType Type() override { return InteractionType::Item; }
    void StartEvent(Ref<WorldObject> /*startingObject*/) override { started++; }
};

QARN_CLASS(CountingInteraction, BaseInteraction) {}

namespace {

class ConditionsTest : public FrameworkTest {
protected:
    // A test that blocks a control has to lift the block again before it ends.
    void TearDown() override { ExpectNoControlBlocks(); }

    void SetUp() override {
        Start();
        Qarn::Game()->SetRunning(true);
    }

    /// An interaction whose conditions hold while its object has variables of its own.
    static Ref<CountingInteraction> NeedingObjectVariables() {
        auto interaction = NewObject("Interaction")->AddComponent<CountingInteraction>();
        // The new object has no such component, so the conditions fail until the caller adds an
        // ObjectVariablesComponent.
        interaction->checkObjectVariables = true;
        return interaction;
    }
};

TEST_F(ConditionsTest, FailingConditionsDestroyTheObjectBeforeAnAutomaticStart) {
    auto interaction = NeedingObjectVariables();
    interaction->startType = EventStartType::Autostart;
    // Taken before the steps, so that the object can still be asked about after its removal; the
    // reference is false once the object is destroyed.
    auto object = interaction->Object();
    Step(2);
    EXPECT_EQ(interaction->started, 0);
    EXPECT_FALSE(object);
}

TEST_F(ConditionsTest, ARepeatedTestDestroysTheObjectOnceItsConditionsFail) {
    auto interaction = NeedingObjectVariables();
    interaction->repeatDestroy = true;
    interaction->destroyCheckTime = 0.5f;
    // Added before the first step, so the conditions hold in the first frames and the object
    // outlives them.
    auto variables = interaction->Object()->AddComponent<ObjectVariablesComponent>();
    auto object = interaction->Object();
    Step(2);
    ASSERT_TRUE(object);
    // Gone at once, so the next repeated test already finds the object without variables. With the
    // two frames before, the first stretch ends at about 0.33 s and the second at about 0.73 s,
    // and the test due after 0.5 s falls between them.
    Engine::DestroyNow(variables);
    StepSeconds(0.3f);
    EXPECT_TRUE(object) << "not before the next test";
    StepSeconds(0.4f);
    EXPECT_FALSE(object);
}

/// A test of the game's variable `key`; a number test asks for at least `atLeast`.
Ref<CheckGameVariable> Asks(const std::string& key, GameVariableType type, const std::string& text = "",
                            float atLeast = 0) {
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>(key);
    entry->variable->type = type;
    entry->variable->stringValue = Make<StringValue>(text);
    entry->variable->check = Make<ValueCheck>(atLeast);
    entry->variable->check->type = ValueCheckType::IsGreaterEqual;
    return entry;
}

// Traced, an interaction whose conditions keep it from an automatic start, or from a start asked for, or remove its
// object, names the test that fails first and what it found; a repeated automatic start tells it once.
TEST_F(ConditionsTest, TheTraceNamesTheConditionThatFailsAndWhatItFound) {
    auto variables = Qarn::Game()->Variables();
    // The variable door is never set, so its test fails as "not set", while gate and coins exist
    // and fail by their values.
    variables->Set("gate", std::string("shut"));
    variables->Set("coins", 3.0f);
    const std::string asksDoor = "gameVariable 0 asks that the bool \"door\" is true, and the bool \"door\" is not set";
    struct Case {
        EventStartType start;
        bool autoDestroy;
        List<Ref<CheckGameVariable>> tests;
        Needed needed;
        std::string line;
    };
    // The first case fails on the missing object variables, the others on their variable tests. In
    // the last one either test would do, so the line has to name both: door is not set, and coins
    // is 3 where at least 5 is asked.
    const List<Case> cases = {
        {EventStartType::Autostart,
         true,
         {},
         Needed::All,
         "removes its object, as autoDestroy asks, since checkObjectVariables is on, and its object has no object "
         "variables"},
        {EventStartType::Autostart,
         false,
         {Asks("door", GameVariableType::Bool)},
         Needed::All,
         "not started by Autostart, since its variableCondition fails: " + asksDoor},
        {EventStartType::UI,
         false,
         {Asks("gate", GameVariableType::String, "open")},
         Needed::All,
         "not started by UI, since its variableCondition fails: gameVariable 0 asks that the string \"gate\" is "
         "\"open\", and the string \"gate\" is \"shut\""},
        {EventStartType::Autostart,
         false,
         {Asks("door", GameVariableType::Bool), Asks("coins", GameVariableType::Float, "", 5)},
         Needed::One,
         "not started by Autostart, since its variableCondition fails: none of them holds: " + asksDoor +
             "; gameVariable 1 asks that the number \"coins\" passes IsGreaterEqual 5, and the number \"coins\" is "
             "3"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        auto interaction = NewObject("Gate")->AddComponent<CountingInteraction>();
        interaction->startType = cases[i].start;
        interaction->autoDestroy = cases[i].autoDestroy;
        // One flag drives both settings. With it, the missing object variables take the object
        // away; without it they are not asked for, and the trace can only name the variable
        // condition.
        interaction->checkObjectVariables = cases[i].autoDestroy;
        interaction->variableCondition->gameVariable = cases[i].tests;
        interaction->variableCondition->needed = cases[i].needed;
        // Tracing is on only while the case runs, and each case takes the lines it caused, so none
        // are left for the next.
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        Step(2);
        if (cases[i].start == EventStartType::UI) {
            interaction->UIStart(interaction->Object());
            // A second request that fails for the same reason must add no line, as the list
            // expected below has just one.
            interaction->UIStart(interaction->Object());
        }
        PlayTrace::Set(false, false);
        EXPECT_EQ(interaction->started, 0) << i;
        EXPECT_EQ(TestLog::TakeInfos(),
                  List<std::string>{"trace interaction \"Gate\" (CountingInteraction): " + cases[i].line})
            << i;
        // The first case has already lost its object. The others are destroyed here, or they would
        // still be stepped while the next case is traced.
        if (interaction->Object()) {
            Engine::DestroyNow(interaction->Object());
        }
    }
}

TEST_F(ConditionsTest, AnAutomaticStartWaitsItsDelay) {
    auto interaction = NewObject("Interaction")->AddComponent<CountingInteraction>();
    interaction->startType = EventStartType::Autostart;
    interaction->autoStartAfter = 0.5f;
    // Two frames are about 0.03 s of the 0.5 s delay. The 0.6 s stepped afterwards go past it, and
    // the count of 1 shows that the start is not repeated.
    Step(2);
    EXPECT_EQ(interaction->started, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(interaction->started, 1);
}

TEST_F(ConditionsTest, AForwarderPassesRequestsOnOrIsNeverAvailable) {
    auto target = NewObject("Target")->AddComponent<CountingInteraction>();
    target->startType = EventStartType::UI;
    auto forwarder = NewObject("Forwarder")->AddComponent<InteractionForwarder>();
    Step();
    EXPECT_EQ(forwarder->Type(), InteractionType::Any);
    // With no target set there is nothing to pass the question on to, so the answer is no.
    EXPECT_FALSE(forwarder->CanInteract(EventStartType::UI, {}));
    forwarder->baseInteraction = target;
    EXPECT_EQ(forwarder->Type(), InteractionType::Item);
    // The empty reference means that nobody in particular starts it; the request still reaches the
    // target.
    forwarder->UIStart({});
    EXPECT_EQ(target->started, 1);
    EXPECT_FALSE(forwarder->Interact()) << "the target does not start by the interaction key";
    // Only the target changes here, and the same call on the forwarder now succeeds, so the
    // target's start type decides.
    target->startType = EventStartType::Interact;
    EXPECT_TRUE(forwarder->Interact());
    EXPECT_EQ(target->started, 2) << "with nobody to walk there, the target starts at once";
}

TEST_F(ConditionsTest, AVariableEventRunsOnceAtATimeAndDeactivatesAfterwards) {
    auto interaction = NewObject("Interaction")->AddComponent<VariableEvent>();
    // The wait keeps the event running: after 0.3 s the object is still active, and after 0.6 s
    // the event has ended and the object is switched off.
    interaction->timeBefore = 0.5f;
    interaction->deactivateAfter = true;
    Step();
    interaction->StartEvent({});
    EXPECT_TRUE(interaction->EventStarted());
    StepSeconds(0.3f);
    EXPECT_TRUE(interaction->Object()->IsActiveSelf());
    StepSeconds(0.3f);
    EXPECT_FALSE(interaction->EventStarted());
    EXPECT_FALSE(interaction->Object()->IsActiveSelf());
}

TEST_F(ConditionsTest, ACustomControlIsAddedOnceRegisteredAndDestroyedOnRemoval) {
    auto root = NewObject("Root");
    auto child = NewChild(root, "Child");
    auto behaviour = Make<ControlBehaviour>();
    // The name is that of the component class to add. With fromRoot it goes to Root, although
    // Child is what Add is given.
    behaviour->name = "SimpleMove";
    behaviour->add = true;
    behaviour->fromRoot = true;
    behaviour->Add(child);
    // This call must find the component that the first one added and leave it alone.
    behaviour->Add(child);
    auto added = root->GetComponents<SimpleMove>();
    ASSERT_EQ(added.Count(), 1) << "added to the root once";
    // The block switches off registered player controls, so a disabled component proves that Add
    // registered it. The call with -1 takes the block back, as TearDown demands.
    Qarn::Control()->SetBlockPlayer(1, /*notify=*/false);
    EXPECT_FALSE(added.First()->IsEnabled()) << "registered as a player control";
    Qarn::Control()->SetBlockPlayer(-1, /*notify=*/false);
    behaviour->Remove(child);
    // Gives the removal a frame to take effect.
    Step();
    // The list still holds the reference to the old component, which is now false, so the one
    // found after the next Add has to be another.
    EXPECT_FALSE(added.First());
    behaviour->Add(child);
    EXPECT_EQ(root->GetComponents<SimpleMove>().Count(), 1) << "a new one";
}

}  // namespace
}  // namespace QarnFramework::ConditionTests
