/*
 * Checks how a player reaches, starts and is refused by interactions, and what the trace tells of
 * a refusal. StartGame sets up the keys, the walk settings and a player with a trigger sphere, a
 * controller and a mover; the tests then place probe interactions that count their starts. A start
 * comes from scripted input, which passes through the controller or the walk to the interaction,
 * or from a direct call to one of the interaction's own entry points. Contacts are noticed as
 * frames pass, so tests that rely on the controller's reach settle the scene first. The trace
 * tests empty the log, switch the trace on around the action and compare the exact lines.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/engine_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/move_ai_enums.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/traced_lines.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_check.h"
#include "framework/game/interactions/interaction_controller.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/interactions/move_to_interaction.h"
#include "framework/game/no_blocks.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/area_component.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework::InteractionTests {

/// Counts its starts.
class ProbeInteraction : public BaseInteraction {
    QARN_DECLARE(ProbeInteraction);

public:
    int started = 0;
    // Whoever the last start was made for; a walk must hand on the player here.
    Ref<WorldObject> startedBy;

    // Custom interactions are told apart further by their customType, which the check and handler
    // tests set to "lever".
    InteractionType Type() override { return InteractionType::Custom; }
    // Records the start and runs nothing, so a probe is never busy and a later try can start it
    // again.
    void StartEvent(Ref<WorldObject> startingObject) override {
        started++;
        startedBy = startingObject;
    }
};

QARN_CLASS(ProbeInteraction, BaseInteraction) {}

/// A game's own mover, driven through methods found by name.
class CustomMover : public Component {
    QARN_DECLARE(CustomMover);

public:
    float speed = 0;
    Vector3 target;
    bool moving = false;

    void Speed(float value) { speed = value; }
    // Giving a target is what sets the mover going, and a new target replaces the old one.
    void Target(Vector3 value) {
        target = value;
        moving = true;
    }
    // The target is kept; only the flag keeps OnFrame from moving on.
    void Halt() { moving = false; }

    // Moves in a straight line by speed times frame time, cut to the way that is left so that it
    // does not overshoot: at speed 5 a frame of 0.02 s moves 0.1 units, but 0.04 if that is all
    // that remains. Arriving does not clear the flag, so a mover found not moving was halted from
    // outside.
    void OnFrame() override {
        if (moving) {
            auto transform = GetTransform();
            Vector3 way = target - transform->Position();
            float step = std::min(speed * Time::Delta(), way.Length());
            transform->SetPosition(transform->Position() + way.Normalized() * step);
        }
    }
};

QARN_CLASS(CustomMover, Component) {
    // Makes the methods available by name. The test with the game's own mover passes these names
    // as strings, so renaming a method means changing the strings there too.
    QARN_METHODS(Speed, Target, Halt);
}

namespace {

// Both key constants are positions in the key list that StartGame fills: 0 is "None", 1 "Interact"
// and 2 "Cancel". Reordering that list would bind the tests to other keys.
constexpr int kInteractKey = 1;
constexpr int kCancelKey = 2;

// Gives the tests a running game with one player, helpers that place interactions, and the table
// of start filter cases that the interaction and area tests share. StartGame has to run before the
// other helpers that use the player or the controller.
class InteractionTest : public FrameworkTest {
protected:
    /// A player at (0, 0, 5) whose controller reaches 4.6 units, in a running game.
    void StartGame(bool walk, bool blockPlayer = true) {
        // Settings are put in place before the framework starts, and the player is made after it.
        // Tests that need another mover change the live settings later, before the key press that
        // begins the walk.
        auto keys = Make<InputKeysSettings>();
        keys->data = {Make<InputKey>("None"),
                      Make<InputKey>("Interact", KeyCode::Return, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("Cancel", KeyCode::Escape, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        auto controls = Make<GameControlsSettings>();
        controls->interaction->interactKey = kInteractKey;
        // Lets the interact key also start what lies under the cursor, even outside the
        // controller's reach.
        controls->interaction->keyStartClick = true;
        auto moving = controls->interaction->moveToInteraction;
        moving->useMoveToInteraction = walk;
        moving->compAdd = true;
        moving->speed = Make<MoveSpeed>(MoveSpeedType::Value, 5.0f);
        moving->blockPlayer = blockPlayer;
        moving->cancelKeyID = {kCancelKey};
        SetData(SettingsKind::GameControlsSettings, controls);
        Start();
        // A handler that is there already is kept, and one is made only where the game has none,
        // since the leader is created through it.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        auto leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        player = NewObject("Player", {0, 0, 5});
        auto reach = player->AddComponent<SphereCollider>();
        // From z = 5 the sphere ends at z = 0.4. An interaction centred on the origin is therefore
        // noticed by the extent of its box and not by its centre, so a smaller radius would lose
        // it.
        reach->radius = 4.6f;
        reach->isTrigger = true;
        controller = player->AddComponent<InteractionController>();
        auto mover = player->AddComponent<SimpleMove>();
        mover->smooth = false;
        // Ties the object to the group's combatant, which is what makes it the player. The check
        // after it guards the tests that compare against GetPlayer.
        leader->Object()->SetWorldObjectSimple(player);
        ASSERT_EQ(Qarn::Game()->GetPlayer(), player);
        // Drops the warnings of the setup, so that they do not mix with those of the test.
        TestLog::TakeWarnings();
    }

    /// A trigger, which the player's reach notices; rays pass through triggers, so one under the cursor is solid.
    static Ref<ProbeInteraction> Interaction(Vector3 position, bool isTrigger = true) {
        auto object = NewObject("Interaction", position);
        object->AddComponent<BoxCollider>()->isTrigger = isTrigger;
        auto interaction = object->AddComponent<ProbeInteraction>();
        // The kind the controller offers for its key; tests of other starts override it before
        // they step or call.
        interaction->startType = EventStartType::Interact;
        return interaction;
    }

    /// Moves the player a little, so that its reach notices what is around it.
    void Settle() {
        Step(3);
        // A shift of 0.01, from z = 5 to 5.01, is enough to renew the contacts and too small to
        // matter to the distances tested. Tests that need exact distances do not call this.
        player->GetTransform()->SetPosition(player->GetTransform()->Position() + Vector3(0, 0, 0.01f));
        Step(2);
    }

    void TearDown() override {
        ExpectNoControlBlocks();
        TestLog::TakeWarnings();
    }

    /// Two interactions in reach: the one first in line starts, and once it refuses the other does.
    void TriesInOrder(bool nearest) {
        StartGame(/*walk=*/false);
        controller->interactWithNearest = nearest;
        // The far one is placed and settled alone, so it is certain to have entered the reach
        // first. The near one at z = 4 is closer to the player at about z = 5, so the two orders
        // disagree on which comes first.
        auto far = Interaction({0, 0, 1.5f});
        Settle();
        auto near = Interaction({0, 0, 4});
        Settle();
        PlayInput("0 press Return");
        EXPECT_EQ(far->started, nearest ? 0 : 1);
        EXPECT_EQ(near->started, nearest ? 1 : 0);

        auto first = nearest ? near : far;
        // Without a usable side the interaction refuses the player wherever it stands. The second
        // press must then pass on to the other one, so both end with one start whichever came
        // first.
        first->useFront = first->useBack = first->useLeft = first->useRight = false;
        PlayInput("0 press Return");
        EXPECT_EQ(far->started, 1);
        EXPECT_EQ(near->started, 1);
    }

    /// A way that a start filter leaves out an object that enters (`isTrigger` telling whether its collider is a
    /// trigger) or touches it (none), with what the trace says of it: nothing for an object not the player's.
    struct LeftOut {
        const char* what;
        // Takes the filter and not an interaction, because the area test applies the same cases to
        // an area.
        std::function<void(StartFilter&)> set;
        Ref<WorldObject> other;
        // Whether there is a value chooses between entering and touching; the value itself is the
        // collider's trigger flag. A value of false still means entering.
        std::optional<bool> isTrigger;
        // The cause as the trace words it. A case without one expects no line at all.
        std::string why;
    };

    /// The player's object and a child of it, each left out for every cause the filter has, and a stranger.
    List<LeftOut> LeftOutCases() {
        // The objects are made anew in each call, and the child is hung below the player, so the
        // player must exist by now. The stranger's case changes nothing in the filter: the filter
        // as it is made already refuses an object that is not the player's.
        auto hand = NewObject("Hand", {0, 0, 5});
        hand->GetTransform()->SetParent(player->GetTransform());
        auto stranger = NewObject("Stranger", {0, 0, 5});
        return {
            {"a trigger", [](StartFilter& filter) { filter.startByTrigger = false; }, player, true,
             "the player's collider is a trigger, and startByTrigger is off"},
            {"a collider", [](StartFilter& filter) { filter.startByCollider = false; }, player, false,
             "the player's collider is no trigger, and startByCollider is off"},
            {"a child", [](StartFilter& filter) { filter.startByRootObject = true; }, hand, true,
             "the player's collider is on a child of its object, and startByRootObject is on"},
            {"another object wanted", [](StartFilter& filter) { filter.useOtherObject = true; }, player, std::nullopt,
             "useOtherObject is on, and its startObjectCheck does not take the player"},
            {"a stranger", [](StartFilter&) {}, stranger, true, ""},
        };
    }

    // The player and its controller are set by StartGame and stay null until then.
    Ref<WorldObject> player;
    Ref<InteractionController> controller;
};

TEST_F(InteractionTest, TheInteractionKeyWalksThePlayerThereAndStartsIt) {
    StartGame(/*walk=*/true);
    auto interaction = Interaction({0, 0, 0});
    Settle();
    ASSERT_EQ(controller->AvailableCount(), 1);

    PlayInput("0 press Return");
    EXPECT_EQ(interaction->started, 0);
    // Read now and checked later, since the block is lifted again once the walk has ended.
    bool blockedOnTheWay = Qarn::Control()->Blocked();
    // The walk stops about 3 units short of the interaction, so from z = 5 to about z = 2 it
    // covers 3 units, which takes about 0.6 s at speed 5.
    EXPECT_TRUE(StepUntil([&] { return interaction->started > 0; }, 3));
    EXPECT_EQ(interaction->started, 1);
    EXPECT_EQ(interaction->startedBy, player);
    EXPECT_TRUE(blockedOnTheWay) << "the walk blocks the player's controls";
    float distance = Vector3::Distance(player->GetTransform()->Position(), interaction->GetTransform()->Position());
    EXPECT_NEAR(distance, interaction->MoveDestinationOffset(), 0.2f) << "the walk ends short of the interaction";
}

TEST_F(InteractionTest, AWalkCanUseTheGamesOwnMover) {
    StartGame(/*walk=*/true);
    auto moving = Qarn::GameControls()->interaction->moveToInteraction;
    moving->compType = MoveComponentType::Custom;
    // The type is looked up by its name with the namespaces, so moving or renaming the class
    // breaks this string.
    moving->compName = "QarnFramework.InteractionTests.CustomMover";
    moving->compSpeedMethod = "Speed";
    moving->compPositionMethod = "Target";
    moving->compStopMethod = "Halt";
    auto mover = player->AddComponent<CustomMover>();
    auto interaction = Interaction({0, 0, 0});
    Settle();
    PlayInput("0 press Return");
    // The speed of the walk settings is handed to the mover as the walk begins, before any
    // distance is covered.
    EXPECT_FLOAT_EQ(mover->speed, 5);
    EXPECT_TRUE(StepUntil([&] { return interaction->started > 0; }, 3));
    // The mover never clears this flag on its own, so the walk must have called the stop method.
    EXPECT_FALSE(mover->moving) << "stopped on arrival";
    EXPECT_NEAR(player->GetTransform()->Position().z, 2, 0.2f);
}

TEST_F(InteractionTest, AWalkCanUseANavigationAgent) {
    StartGame(/*walk=*/true);
    // Ground for the agent: a box 1 unit high and centred at y = -0.5 has its top at y = 0, the
    // height the player stands at, and 30 by 30 units hold the whole way.
    NewObject("Floor", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {30, 1, 30};
    auto moving = Qarn::GameControls()->interaction->moveToInteraction;
    moving->compType = MoveComponentType::NavMeshAgent;
    auto agent = player->AddComponent<NavMeshAgent>();
    auto interaction = Interaction({0, 0, 0});
    Settle();
    PlayInput("0 press Return");
    EXPECT_FLOAT_EQ(agent->speed, 5);
    EXPECT_TRUE(StepUntil([&] { return interaction->started > 0; }, 3));
    EXPECT_TRUE(agent->IsStopped()) << "stopped on arrival";
    EXPECT_NEAR(player->GetTransform()->Position().z, 2, 0.2f);
}

TEST_F(InteractionTest, ACancelKeyEndsTheWalkWithoutStartingIt) {
    StartGame(/*walk=*/true);
    auto interaction = Interaction({0, 0, 0});
    Settle();
    // The cancel key comes shortly after the walk has begun. The last entry presses a key that
    // this game's settings do not bind; it keeps the script playing well beyond the cancel, so
    // that a start that came late would be counted.
    PlayInput("0 press Return\n3 press Escape\n60 press Z");
    EXPECT_EQ(interaction->started, 0);
    // The component stays on the player after the cancel, which also shows that a walk had been
    // set up at all.
    EXPECT_FALSE(player->GetComponent<MoveToInteractionComponent>().IsNull());
}

TEST_F(InteractionTest, APlayerThatGoesAwayMidWalkLeavesNoBlock) {
    StartGame(/*walk=*/true);
    auto interaction = Interaction({0, 0, 0});
    Settle();
    PlayInput("0 press Return");
    ASSERT_TRUE(Qarn::Control()->Blocked());
    // The block is held by the control handler and not by the player's object, so it would outlast
    // the player if the ending walk did not lower it.
    Engine::Destroy(player);
    Step(2);
    EXPECT_FALSE(Qarn::Control()->Blocked());
    EXPECT_EQ(interaction->started, 0);
}

TEST_F(InteractionTest, AnInteractionThatGoesAwayMidWalkLeavesNoBlock) {
    StartGame(/*walk=*/true);
    auto interaction = Interaction({0, 0, 0});
    Settle();
    PlayInput("0 press Return");
    ASSERT_TRUE(Qarn::Control()->Blocked());
    Engine::Destroy(interaction->Object());
    Step(2);
    EXPECT_FALSE(Qarn::Control()->Blocked()) << "the walk ends with its target";
    Vector3 stopped = player->GetTransform()->Position();
    // The position is compared exactly over five more frames, as even a slow drift would mean that
    // the mover still has its target.
    Step(5);
    EXPECT_EQ(player->GetTransform()->Position(), stopped) << "the player no longer walks there";
}

TEST_F(InteractionTest, NoWalkIsNeededWhenThePlayerIsCloseEnough) {
    StartGame(/*walk=*/true);
    // The player is about 1.5 units away, nearer than the roughly 3 units at which a walk would
    // stop.
    auto interaction = Interaction({0, 0, 3.5f});
    Settle();
    int blockChanges = 0;
    // Counts the changes instead of reading the state afterwards, since a block raised and lowered
    // again within the script would leave no mark in Blocked.
    Qarn::Control()->BlockPlayerChanged() += Bind(Qarn::Control(), [&blockChanges](int) { ++blockChanges; });
    PlayInput("0 press Return");
    EXPECT_EQ(interaction->started, 1);
    EXPECT_EQ(blockChanges, 0) << "no block is raised for a walk that is not needed";
}

TEST_F(InteractionTest, TheFirstToEnterIsTriedFirst) {
    TriesInOrder(/*nearest=*/false);
}

TEST_F(InteractionTest, WithNearestTheNearestIsTriedFirst) {
    TriesInOrder(/*nearest=*/true);
}

TEST_F(InteractionTest, ASecondTryInTheSameFrameIsRefused) {
    StartGame(/*walk=*/false);
    auto interaction = Interaction({0, 0, 2});
    Settle();
    EXPECT_TRUE(controller->Interact());
    // The refusal lasts for the current frame only: after one step the same call succeeds, which
    // makes two starts out of three tries.
    EXPECT_FALSE(controller->Interact());
    Step();
    EXPECT_TRUE(controller->Interact());
    EXPECT_EQ(interaction->started, 2);
}

TEST_F(InteractionTest, TheKeyAlsoStartsTheInteractionUnderTheCursorWithinReach) {
    StartGame(/*walk=*/false);
    auto camera = NewObject("Camera", {0, 0, -10})->AddComponent<Camera>();
    camera->Object()->SetTag("MainCamera");
    // The player at z = 5 is 11 units away, far outside its reach of 4.6, while the camera at z =
    // -10 has the object 4 units in front of it. So only the cursor can find it.
    auto interaction = Interaction({0, 0, -6}, /*isTrigger=*/false);
    interaction->overrideClickDistance = true;
    interaction->maxClickDistance = 20;
    Step();
    EXPECT_EQ(controller->AvailableCount(), 0) << "it is out of the controller's reach";
    // The cursor is moved before the key is pressed, so that what lies under it is known by the
    // time the key asks.
    PlayInput("0 move 640 360\n2 press Return");
    ASSERT_EQ(Qarn::Game()->Interactions()->CursorInteractions().Count(), 1);
    EXPECT_EQ(interaction->started, 1);

    // The object is still under the cursor, and 11 units against a limit of 3 now refuse the same
    // key.
    interaction->maxClickDistance = 3;
    PlayInput("0 press Return");
    EXPECT_EQ(interaction->started, 1) << "too far for a click";
}

TEST_F(InteractionTest, AKeyPressInteractionCountsWhoIsInItsTrigger) {
    StartGame(/*walk=*/false);
    auto interaction = Interaction({0, 0, 0});
    interaction->startType = EventStartType::KeyPress;
    interaction->keyToPress = kInteractKey;
    interaction->keyPressInTrigger = true;
    Step();
    PlayInput("0 press Return");
    EXPECT_EQ(interaction->started, 0) << "the player is not inside";
    // Puts the player inside the interaction's own trigger; what counts for this kind is that
    // trigger and not the controller's sphere.
    player->GetTransform()->SetPosition({0, 0, 0.2f});
    Step(2);
    PlayInput("0 press Return");
    EXPECT_EQ(interaction->started, 1);
    EXPECT_EQ(controller->AvailableCount(), 0) << "a key press interaction is not the controller's";
}

// A designer who pressed a key or clicked and saw nothing start reads why in the trace, once for each cause.
TEST_F(InteractionTest, TheTraceSaysWhyAStartThatWasAskedForDidNotCome) {
    StartGame(/*walk=*/false);
    auto keyed = Interaction({0, 0, 0});
    keyed->startType = EventStartType::KeyPress;
    keyed->keyToPress = kInteractKey;
    keyed->keyPressInTrigger = true;
    Step();
    PlayInput("0 press Return");
    // The press was refused for the same cause that is traced further below. A refusal while the
    // trace is off therefore does not use up the one line for its cause.
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{}) << "the trace is off unless asked";

    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // Two presses, yet one line is expected from the controller and one from the interaction.
    PlayInput("0 press Return\n2 press Return");
    auto clicked = Interaction({0, 0, 2});
    clicked->allowClick = false;
    EXPECT_FALSE(clicked->TouchInteract());
    clicked->allowClick = true;
    clicked->overrideClickDistance = true;
    // The player is 3 units away, from z = 5 to z = 2, so a limit of 1 refuses. The second try
    // repeats the cause and must add no line.
    clicked->maxClickDistance = 1;
    EXPECT_FALSE(clicked->TouchInteract());
    EXPECT_FALSE(clicked->TouchInteract());
    // The distance is still too great, but the trace names the start type: that cause comes before
    // the distance.
    clicked->startType = EventStartType::TriggerEnter;
    EXPECT_FALSE(clicked->TouchInteract());
    PlayTrace::Set(false, false);
    EXPECT_EQ(keyed->started + clicked->started, 0);
    // The trailing underscore is needed because "not" is an operator keyword in C++.
    const std::string not_ = "trace interaction \"Interaction\" (ProbeInteraction): not started by ";
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  "trace interaction controller on \"Player\": the interact key starts nothing, since no interaction "
                  "whose startType is Interact is in its reach",
                  not_ + "KeyPress, since the player is not in its trigger, as keyPressInTrigger asks",
                  not_ + "Interact, since allowClick is off",
                  not_ + "Interact, since the player is not nearer than maxClickDistance",
                  not_ + "Interact, since its startType is TriggerEnter",
              }));
}

// The player entering or touching an interaction that its start filter leaves the player out of reads why in the
// trace, once for each cause; another object left out, or an interaction that waits for another start, says nothing.
TEST_F(InteractionTest, TheTraceSaysWhyThePlayerEnteringStartsNothing) {
    StartGame(/*walk=*/false);
    auto cases = LeftOutCases();
    const auto waitsForAKey = [](StartFilter& filter) {
        static_cast<BaseInteraction&>(filter).startType =
            EventStartType::Interact;  // the table hands it an interaction
    };
    // Added here and not in the shared table, because its setter casts the filter to an
    // interaction and an area is none.
    cases.Add({"another start", waitsForAKey, player, true, ""});
    for (const LeftOut& c : cases) {
        SCOPED_TRACE(c.what);
        auto volume = Interaction({0, 0, 0});
        // This asks whether the optional has a value, not what the value is. The case "a collider"
        // holds false and is still an entering start.
        const auto start = c.isTrigger ? EventStartType::TriggerEnter : EventStartType::CollisionEnter;
        volume->startType = start;
        // Runs after the start type is set, so that the case "another start" can replace it. The
        // start that is tried stays the one chosen above.
        c.set(*volume);
        Step();
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // The second time meets the same cause and must stay silent.
        for (int times = 0; times < 2; ++times) {
            if (c.isTrigger) {
                // Both calls go straight to the interaction, so the outcome does not hang on
                // contacts being noticed in a frame.
                volume->TriggerInteract(EventStartType::TriggerEnter, c.other, *c.isTrigger);
            } else {
                volume->ContactInteract(EventStartType::CollisionEnter, c.other);
            }
        }
        PlayTrace::Set(false, false);
        EXPECT_EQ(volume->started, 0);
        List<std::string> said = TestLog::TakeInfosStartingWith("trace interaction \"Interaction\"");
        const List<std::string> expected =
            c.why.empty() ? List<std::string>{}
                          : List<std::string>{"trace interaction \"Interaction\" (ProbeInteraction): not started by " +
                                              EnumName(start) + ", since " + c.why};
        EXPECT_EQ(said, expected);
        Engine::Destroy(volume->Object());
    }
}

// An area's trigger leaves the player out by the same filter, and says so in the same words, once for each cause.
TEST_F(InteractionTest, TheTraceSaysWhyThePlayerEnteringAnAreaLeavesTheGamesAreaAsItWas) {
    StartGame(/*walk=*/false);
    auto cases = LeftOutCases();
    cases.Add({"the player let in", [](StartFilter&) {}, player, true, ""});
    for (const LeftOut& c : cases) {
        SCOPED_TRACE(c.what);
        auto area = NewObject("Gate")->AddComponent<AreaComponent>();
        area->autoName = false;
        area->show = false;
        // The area needs a collider on its own object; without one, its first frame would add the
        // line that it can never be entered.
        area->Object()->AddComponent<BoxCollider>()->isTrigger = true;
        c.set(*area);
        Step();
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // Both colliders exist before the loop begins, and each stands for one entry of the same
        // object. The second entry shows that a cause is told once.
        for (auto collider : {c.other->AddComponent<BoxCollider>(), c.other->AddComponent<BoxCollider>()}) {
            collider->isTrigger = c.isTrigger.value_or(true);  // an area is only entered
            area->OnTriggerEnter(collider);
            Engine::DestroyNow(collider);
        }
        PlayTrace::Set(false, false);
        const List<std::string> expected =
            c.why.empty()
                ? List<std::string>{}
                : List<std::string>{"trace area \"Gate\" of the area 0 \"" + Qarn::Areas()->Get(0)->GetName() +
                                    "\": the player enters it and the game's area stays as it was, since " + c.why};
        EXPECT_EQ(TestLog::TakeInfos(), expected);
        // Reads as: area 0 if no cause is given and the object is the player, otherwise none,
        // which is -1. The stranger has no cause either and must not change the area.
        EXPECT_EQ(Qarn::Game()->AreaID(), c.why.empty() && c.other == player ? 0 : -1);
        // Back to no area, so that the next case cannot pass on what this one left behind.
        Qarn::Game()->SetArea(-1, false);
        Engine::Destroy(area->Object());
    }

    // Told again once the area has let the player in and leaves the player out anew.
    auto gate = NewObject("Gate")->AddComponent<AreaComponent>();
    gate->autoName = false;
    gate->show = false;
    gate->startByTrigger = false;
    gate->Object()->AddComponent<BoxCollider>()->isTrigger = true;
    Step();
    // Enters with a new collider of the wanted kind and removes it at once, so that successive
    // entries do not pile up on the player.
    const auto enter = [&gate, this](bool isTrigger) {
        auto collider = player->AddComponent<BoxCollider>();
        collider->isTrigger = isTrigger;
        gate->OnTriggerEnter(collider);
        Engine::DestroyNow(collider);
    };
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // The first trigger is refused and told, the second is refused silently. The collider that is
    // no trigger gets in, which clears what was told, so the last trigger is told again: two lines
    // from three refusals.
    for (bool isTrigger : {true, true, false, true}) {
        enter(isTrigger);
    }
    PlayTrace::Set(false, false);
    const std::string leftOut = "trace area \"Gate\" of the area 0 \"" + Qarn::Areas()->Get(0)->GetName() +
                                "\": the player enters it and the game's area stays as it was, since the player's "
                                "collider is a trigger, and startByTrigger is off";
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{leftOut, leftOut}));
    // The last entry was refused, but a refusal leaves the area as it was, so the earlier entry
    // still counts.
    EXPECT_EQ(Qarn::Game()->AreaID(), 0) << "the collider that is no trigger let the player in";
    Qarn::Game()->SetArea(-1, false);
    Engine::Destroy(gate->Object());

    // An area that nothing can enter says so as its first frame comes: one without a collider, or one whose
    // colliders sit on children whose contacts no rigidbody on its object gathers.
    struct Unreachable {
        const char* name;
        int children;  ///< Each with a trigger, named "Part N".
        bool bodyOnArea;
        std::string why;
    };
    // The trace names up to three children and counts the rest, so "Wing" with five lists three
    // names and "2 more colliders". "Body" has its colliders on children too, but the rigidbody on
    // the area gathers their contacts, so nothing is told.
    const List<Unreachable> unreachable = {
        {"Bare", 0, false, "neither its object nor any of its children has a collider that anything could enter"},
        {"Hall", 1, false,
         "its colliders are only on its children (\"Part 0\"), which tell their contacts to their own objects and to "
         "that of their rigidbody, and no rigidbody on its object gathers them"},
        {"Wing", 5, false,
         "its colliders are only on its children (\"Part 0\", \"Part 1\", \"Part 2\" and 2 more colliders), which "
         "tell their contacts to their own objects and to that of their rigidbody, and no rigidbody on its object "
         "gathers them"},
        {"Body", 2, true, ""},
    };
    for (const Unreachable& c : unreachable) {
        auto area = NewObject(c.name)->AddComponent<AreaComponent>();
        area->autoName = false;
        for (int i = 0; i < c.children; ++i) {
            auto child = NewObject("Part " + ToString(i));
            child->GetTransform()->SetParent(area->GetTransform());
            child->AddComponent<BoxCollider>()->isTrigger = true;
        }
        if (c.bodyOnArea) {
            // A kinematic body gathers its children's contacts without being moved by gravity.
            area->Object()->AddComponent<Rigidbody>()->isKinematic = true;
        }
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // The line comes with the area's first frame, so the trace has to be on before this step,
        // and no earlier step may run.
        Step();
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(),
                  c.why.empty() ? List<std::string>{}
                                : List<std::string>{std::string("trace area \"") + c.name + "\" of the area 0 \"" +
                                                    Qarn::Areas()->Get(0)->GetName() +
                                                    "\": can never be entered, since " + c.why})
            << c.name;
        Engine::Destroy(area->Object());
    }
}

/// Traced, an interaction that starts by contact, on an object that nothing can touch or enter, says so as its first
/// frame comes; a collider of a child counts only where the object's rigidbody gathers its contacts, and none is needed
/// where a forwarder, below it or beside it, passes its starts on to the interaction.
TEST_F(InteractionTest, TheTraceTellsOfAStartByContactThatNothingCanTouch) {
    StartGame(/*walk=*/false);
    // Says where the collider sits and who hears of its contacts. With ChildOfABody the rigidbody
    // is on the interaction's object and gathers them; with ChildWithABody it is on the child, so
    // they stay there. The last two pass the start on through a forwarder, either on the child or
    // on a separate object.
    enum class Volume { Bare, Own, Child, ChildOfABody, ChildWithABody, ChildThatForwards, ForwardedFromBeside };
    struct Case {
        EventStartType start;
        Volume collider;
        std::string why;
    };
    const std::string none =
        "neither its object nor any of its children has a collider that anything could touch or "
        "enter";
    const std::string onChildren =
        "its colliders are only on its children (\"Part\"), which tell their contacts to "
        "their own objects and to that of their rigidbody, and no rigidbody on its object "
        "gathers them";
    // Enter, stay, exit and collision starts are mixed in to show that the rule holds for starts
    // by contact in general. The last case has no collider either, but Interact needs no contact,
    // so nothing is told.
    const List<Case> cases = {
        {EventStartType::TriggerEnter, Volume::Bare, none},
        {EventStartType::CollisionStay, Volume::Bare, none},
        {EventStartType::TriggerExit, Volume::Own, ""},
        {EventStartType::TriggerEnter, Volume::Child, onChildren},
        {EventStartType::CollisionEnter, Volume::ChildWithABody, onChildren},
        {EventStartType::TriggerEnter, Volume::ChildOfABody, ""},
        {EventStartType::TriggerEnter, Volume::ChildThatForwards, ""},
        {EventStartType::TriggerEnter, Volume::ForwardedFromBeside, ""},
        {EventStartType::Interact, Volume::Bare, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.start) + " " + ToString(static_cast<int>(c.collider)));
        auto object = NewObject("Volume", {0, 0, 0});
        auto volume = object->AddComponent<ProbeInteraction>();
        volume->startType = c.start;
        // Set in the case with a forwarder beside the interaction, and null in the others.
        Ref<WorldObject> gate;
        if (c.collider == Volume::Own) {
            object->AddComponent<BoxCollider>()->isTrigger = true;
        } else if (c.collider == Volume::ForwardedFromBeside) {
            // Stands 5 units away and is no child of the volume, so the link through
            // baseInteraction is the one thing that connects the two.
            gate = NewObject("Gate", {5, 0, 0});
            gate->AddComponent<BoxCollider>()->isTrigger = true;
            auto forwarder = gate->AddComponent<InteractionForwarder>();
            // The forwarder waits for the same contact that the interaction would have waited for,
            // so its collider can stand in for the missing one.
            forwarder->startType = c.start;
            forwarder->baseInteraction = volume;
        } else if (c.collider != Volume::Bare) {
            auto child = NewObject("Part", {0, 0, 0});
            child->GetTransform()->SetParent(object->GetTransform());
            child->AddComponent<BoxCollider>()->isTrigger = true;
            if (c.collider == Volume::ChildOfABody) {
                object->AddComponent<Rigidbody>()->isKinematic = true;
            } else if (c.collider == Volume::ChildWithABody) {
                // A body on the child keeps the contacts with the child. A rigidbody somewhere in
                // the hierarchy is therefore not enough; it has to be on the interaction's object.
                child->AddComponent<Rigidbody>()->isKinematic = true;
            } else if (c.collider == Volume::ChildThatForwards) {
                auto forwarder = child->AddComponent<InteractionForwarder>();
                forwarder->startType = c.start;
                forwarder->baseInteraction = volume;
            }
        }
        // These steps include the object's first frame, in which the line is due, so nothing may
        // step between making the object and this call.
        const auto said = TracedEventLines("can never start", [&] { Step(2); });
        EXPECT_EQ(said, c.why.empty() ? List<std::string>{}
                                      : List<std::string>{"trace interaction \"Volume\" (ProbeInteraction): can never "
                                                          "start by " +
                                                          EnumName(c.start) + ", since " + c.why});
        Engine::Destroy(object);
        // The gate is not below the volume and does not go with it, so it is removed separately;
        // left behind, it would keep a forwarder to a destroyed interaction.
        if (gate) {
            Engine::Destroy(gate);
        }
    }
}

// A start passed on by a forwarder is refused by the interaction it forwards to, and the trace names that one and its
// startType; the forwarder's own key, which starts nothing, tells nothing.
// A start refused while the controls are blocked names what holds them, once for each holder, as the holder
// changes while they stay blocked.
TEST_F(InteractionTest, TheTraceNamesWhatHoldsTheControlsThatRefuseAStart) {
    StartGame(/*walk=*/false);
    auto interaction = Interaction({0, 0, 0});
    interaction->startType = EventStartType::UI;
    Step();
    TestLog::TakeInfos();
    struct Holder {
        // Raises one block on the control handler, and words is how the trace names that holder.
        std::function<void(ControlHandler&)> raise;
        const char* words;
    };
    const List<Holder> holders = {
        {[](ControlHandler& control) { control.SetShopBlock(1); }, "a shop is open"},
        {[](ControlHandler& control) { control.SetMenuBlock(1); }, "a menu screen is open"},
        {[](ControlHandler& control) { control.SetEventBlock(1); },
         "a blocking event, or a battle's start or end, runs"},
        {[](ControlHandler& control) { control.SetBlockPlayer(1, /*notify=*/false); },
         "a block on the player is raised, as an event, a dialogue, a battle or a scene change raises one"},
    };
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    List<std::string> expected;
    for (const Holder& holder : holders) {
        // Lifts the previous holder's block, so that a single holder is up at a time. No frame
        // passes in this loop, so between two starts the interaction never steps with free
        // controls.
        Qarn::Control()->RestoreControl();
        holder.raise(*Qarn::Control());
        interaction->UIStart({});
        // The same holder refuses twice and is told once; the next holder is a new cause and gets
        // a line of its own.
        interaction->UIStart({});
        expected.Add(std::string("trace interaction \"Interaction\" (ProbeInteraction): not started by UI, since the "
                                 "controls are blocked (") +
                     holder.words + ") and inBlockedControl is off");
    }
    PlayTrace::Set(false, false);
    // The last holder's block is still raised here, and the teardown fails on a block that is
    // left.
    Qarn::Control()->RestoreControl();
    EXPECT_EQ(interaction->started, 0);
    EXPECT_EQ(TestLog::TakeInfos(), expected);
}

TEST_F(InteractionTest, TheTraceOfAForwardedStartNamesTheInteractionThatRefusedIt) {
    StartGame(/*walk=*/false);
    auto target = Interaction({0, 0, 0});
    target->startType = EventStartType::TriggerEnter;
    auto forwarder = NewObject("Forwarder", {0, 0, 1})->AddComponent<InteractionForwarder>();
    // Its own start type and key differ from the target's, so the expected lines show which of the
    // two was asked.
    forwarder->startType = EventStartType::KeyPress;
    forwarder->keyToPress = kInteractKey;
    forwarder->baseInteraction = target;
    Step();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // The call is passed on to the target, which waits for TriggerEnter and refuses Interact. The
    // line names the target and its start type, not the forwarder.
    EXPECT_FALSE(forwarder->Interact());
    // Nobody stands in a trigger of the forwarder and its key starts nothing. The one line this
    // press adds comes from the controller, which has no interaction in reach.
    PlayInput("0 press Return");
    PlayTrace::Set(false, false);
    EXPECT_EQ(target->started, 0);
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  "trace interaction \"Interaction\" (ProbeInteraction): not started by Interact, since its startType "
                  "is TriggerEnter",
                  "trace interaction controller on \"Player\": the interact key starts nothing, since no interaction "
                  "whose startType is Interact is in its reach",
              }));
}

TEST_F(InteractionTest, ClickDistanceLimits) {
    StartGame(/*walk=*/false);
    auto interaction = Interaction({0, 0, 2});
    interaction->overrideClickDistance = true;
    struct Case {
        float limit;
        bool starts;
    };
    // The player at z = 5 is exactly 3 units from z = 2, as nothing has settled the scene. A limit
    // of -1 means no limit, 0 refuses, 3 refuses since the player has to be nearer than the limit,
    // and 3.01 starts.
    for (auto [limit, starts] : {Case{-1, true}, Case{0, false}, Case{3, false}, Case{3.01f, true}}) {
        interaction->maxClickDistance = limit;
        EXPECT_EQ(interaction->TouchInteract(), starts) << limit;
    }
}

TEST_F(InteractionTest, ASideThatIsNotUsedRefusesAPlayerStandingThere) {
    StartGame(/*walk=*/false);
    auto interaction = Interaction({0, 0, 0});
    // With the back unused, a player at z = -3 is refused. Front is towards positive z, and the
    // point (3, 0, 3) lies on the border between front and right.
    interaction->useBack = false;
    struct Case {
        Vector3 player;
        bool starts;
    };
    for (auto [position, starts] :
         {Case{{0, 0, 3}, true}, Case{{0, 0, -3}, false}, Case{{3, 0, 3}, true}, Case{{3, 0, 0}, true}}) {
        player->GetTransform()->SetPosition(position);
        EXPECT_EQ(interaction->CanInteract(EventStartType::Interact, player), starts)
            << position.x << " " << position.z;
    }
    // Without a starting object there is no side to test, so the unused back does not refuse.
    EXPECT_TRUE(interaction->CanInteract(EventStartType::Interact, {})) << "nobody stands anywhere";

    interaction->useBack = true;
    interaction->useRight = interaction->useLeft = false;
    // Only front and back are left. The point (3, 0, 3) is on a border and counts as front, while
    // at z = 2.9 it is on the right and refused. The point (-3, 0, -3) counts as left and not as
    // back, so it is refused, and at z = -3.1 it is clearly behind and starts.
    for (auto [position, starts] : {Case{{3, 0, 3}, true}, Case{{-3, 0, 3}, true}, Case{{3, 0, 2.9f}, false},
                                    Case{{-3, 0, -3}, false}, Case{{-3, 0, -3.1f}, true}}) {
        player->GetTransform()->SetPosition(position);
        EXPECT_EQ(interaction->CanInteract(EventStartType::Interact, player), starts)
            << "on a border the first side wins: " << position.x << " " << position.z;
    }
}

TEST_F(InteractionTest, ACheckFindsTheFirstOfItsKindsInReachOrUnderTheCursor) {
    StartGame(/*walk=*/false);
    auto lever = Interaction({0, 0, 2});
    lever->customType = "lever";
    Settle();
    auto check = Make<InteractionCheck>();
    // With any off, just the kinds switched on count. The lever is a Custom interaction, so a
    // check for shops finds nothing.
    check->any = false;
    check->shop = true;
    EXPECT_FALSE(check->Check());
    EXPECT_FALSE(check->GetFirst(InteractionHUDSource::CursorFirst));
    // Kinds add up: shop stays on, and the lever now matches as the second kind.
    check->custom = true;
    check->customType = "lever";
    EXPECT_TRUE(check->Check());
    EXPECT_EQ(check->GetFirst(InteractionHUDSource::CursorFirst), lever)
        << "nothing under the cursor: the controller's";
    // Cursor alone does not fall back to the controller's interactions, unlike CursorFirst above.
    EXPECT_FALSE(check->GetFirst(InteractionHUDSource::Cursor));
    EXPECT_TRUE(check->Interact(controller));
    EXPECT_EQ(lever->started, 1);
}

TEST_F(InteractionTest, TheSettingsMountAControllerModelOnAPlayerWithoutOne) {
    StartGame(/*walk=*/false);
    auto settings = Make<InteractionSettings>();
    settings->addIC = true;
    auto model = WorldObject::CreateModel("Reach");
    model->AddComponent<InteractionController>();
    settings->icModel = Make<AssetSource<WorldObject>>(model);
    settings->icMount->offset = {0, 1, 0};
    // The controller that StartGame put on the player's own object already counts, so nothing is
    // mounted.
    settings->AddInteractionController(player);
    EXPECT_EQ(player->GetComponentsInChildren<InteractionController>().Count(), 1) << "it has one already";

    auto other = NewObject("Other", {4, 0, 0});
    settings->AddInteractionController(other);
    auto mounted = other->GetComponentInChildren<InteractionController>();
    ASSERT_TRUE(mounted);
    EXPECT_EQ(mounted->GetTransform()->Parent(), other->GetTransform());
    // The mount offset is added to the parent's position: (4, 0, 0) and (0, 1, 0) give (4, 1, 0).
    EXPECT_TRUE(Vector3::Distance(mounted->GetTransform()->Position(), {4, 1, 0}) < 1e-4f);
    settings->RemoveInteractionController(other);
    // The controller is looked for after a frame has passed, which gives the removal time to take
    // effect.
    Step();
    EXPECT_FALSE(other->GetComponentInChildren<InteractionController>());
}

TEST_F(InteractionTest, TheSettingsReadAMissingKeyAndOlderKeys) {
    auto data = Make<DataObject>();
    data->Set("keyStartClick", true);
    auto settings = Make<InteractionSettings>();
    settings->SetData(data);
    // A missing key reads as -1 and not as 0, because 0 is a valid position in the key list.
    EXPECT_EQ(settings->interactKey, -1) << "no interaction key in the data";
    EXPECT_TRUE(settings->keyStartClick);
    data->Set("interactKey", 2);
    // The same settings object is filled again, so the new value must replace the -1 from before.
    settings->SetData(data);
    EXPECT_EQ(settings->interactKey, 2);

    auto walk = Make<MoveToInteractionSettings>();
    walk->SetData(Make<DataObject>());
    EXPECT_TRUE(walk->ignoreHeightDistance) << "kept without either key";
    auto older = Make<DataObject>();
    // The value is also read under this other key. With neither key present, the default of true
    // stays.
    older->Set("ignoreYDistance", false);
    walk->SetData(older);
    EXPECT_FALSE(walk->ignoreHeightDistance);
}

TEST_F(InteractionTest, TheHandlerKnowsInteractionsByKind) {
    StartGame(/*walk=*/false);
    auto first = Interaction({5, 0, 0});
    first->customType = "lever";
    auto second = Interaction({9, 0, 0});
    // The interactions are asked for after a frame, once they have been added to the game's
    // handler.
    Step();
    auto handler = Qarn::Game()->Interactions();
    EXPECT_EQ(handler->Get(InteractionType::Custom, "").Count(), 2);
    EXPECT_EQ(handler->Get(InteractionType::Custom, "lever"), List<Ref<BaseInteraction>>({first}));
    // Both the kind and the type must match: "lever" on a Custom interaction does not make it a
    // shop.
    EXPECT_TRUE(handler->Get(InteractionType::Shop, "lever").IsEmpty());
    EXPECT_EQ(handler->GetAll().Count(), 2);
    // Disabling takes it out of the handler at once, with no frame in between, though its object
    // still exists.
    second->SetEnabled(false);
    EXPECT_EQ(handler->GetAll().Count(), 1);
}

// As a scene's interactions are: each added as its object wakes, and removed in the same order as the scene closes.
TEST_F(InteractionTest, AddingAndRemovingInteractionsTakesTimeInProportionToTheirNumber) {
    StartGame(/*walk=*/false);
    List<Ref<ProbeInteraction>> made;
    Ref<InteractionHandler> handler;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            // A new handler for each measurement, separate from the game's, so that it starts with
            // nothing in it. The probes are kept and only topped up for the larger size.
            handler = Make<InteractionHandler>();
            while (made.Count() < size) {
                made.Add(NewObject("Interaction")->AddComponent<ProbeInteraction>());
            }
        },
        [&] {
            for (const auto& interaction : made) {
                handler->Add(interaction);
            }
            // Removing from the front is the costly order for a list that searches or shifts its
            // entries, so a cost that grows with the number would show here.
            for (const auto& interaction : made) {
                handler->Remove(interaction);
            }
        });
    // Time in proportion gives a growth of about 8 and quadratic time about 64. The limit of 24
    // lies between them and leaves room for noise in the timing.
    EXPECT_LT(growth, 24) << "8 times the interactions";
    EXPECT_TRUE(handler->GetAll().IsEmpty());

    // What stays keeps the order it was added in, and one added again is not there twice.
    for (int i = 0; i < 5; ++i) {
        handler->Add(made[i]);
    }
    handler->Add(made[0]);
    handler->Remove(made[1]);
    handler->Remove(made[3]);
    EXPECT_EQ(handler->Get(InteractionType::Custom, ""), (List<Ref<BaseInteraction>>{made[0], made[2], made[4]}));
    // An interaction that was removed loses its old place and joins at the end: from 0, 2, 4 the
    // order becomes 0, 2, 4, 1. Adding number 0 again while it was still there had changed
    // nothing.
    handler->Add(made[1]);
    EXPECT_EQ(handler->GetAll(), (List<Ref<BaseInteraction>>{made[0], made[2], made[4], made[1]}));
}

}  // namespace
}  // namespace QarnFramework::InteractionTests
