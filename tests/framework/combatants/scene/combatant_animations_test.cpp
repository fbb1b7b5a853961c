/*
 * Checks what a combatant's model plays: by an explicit Play of a type, by the automatic move
 * animations, and by an animator's graph that is fed the model's speed. The fixture prepares a
 * body and one animation setting, and a test changes these before it spawns a combatant from them.
 * Movement is made by shifting the transform and stepping a frame, so the speed comes from the
 * distance per frame. The trace tests turn tracing on just around their calls and compare the
 * lines that the log took.
 */
#include "framework/combatants/scene/combatant_animations.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/scene/animation_setting.h"
#include "framework/combatants/scene/auto_animation_setting.h"
#include "framework/combatants/scene/combatant_scene_test.h"
#include "framework/combatants/scene/legacy_animation.h"
#include "framework/combatants/scene/scene_enums.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/play_trace.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// A body with idle, walk and run clips, and a setting that maps the types to them; there is no sprint clip.
class CombatantAnimationsTest : public CombatantSceneTest {
protected:
    // StartWithModel comes first, since it provides the body that gets the clip player below.
    void SetUp() override {
        StartWithModel();
        Qarn::Game()->SetRunning(true);
        auto types = Qarn::AnimationTypes();
        types->data.Clear();
        // The project's types are replaced by twelve, so an id such as 99 has no type.
        for (int id = 0; id < 12; ++id) {
            types->data.Add(Make<AnimationType>("Type " + std::to_string(id)));
        }
        auto player = body->AddComponent<ClipPlayer>();
        auto setting = Make<AnimationSetting>("Body");
        // Only the first pair spells out its type: the list's element type is deduced from it, and
        // the other braces convert to it.
        for (auto [typeID, name] : {std::pair{types->idleID, "idle"},
                                    {types->walkID, "walk"},
                                    {types->runID, "run"},
                                    {types->deathID, "death"}}) {
            auto clip = Make<AnimationClip>();
            clip->SetName(name);
            // The clips get no keys, so this is where the length of 2 that the tests expect comes
            // from.
            clip->minLength = 2;
            // The moves loop, so that a clip does not run out while a test steps, and the death
            // holds, since a fallen model has to stay down.
            clip->wrap = typeID == types->deathID ? ClipWrap::Hold : ClipWrap::Loop;
            player->clips.Add(clip);
            auto entry = Make<LegacyAnimation>();
            entry->typeID = typeID;
            entry->name = name;
            entry->playType = LegacyAnimationPlayMode::Play;
            // Without a fade a stopped clip is over at once, so a test can ask IsPlaying right
            // after Stop without stepping a frame.
            entry->stopFade = 0;
            setting->legacy.Add(entry);
        }
        // The list is replaced, not added to: the trace then counts exactly one setting, and
        // data[0] is this one.
        Qarn::Animations()->data = {setting};
        // The tests of standing and moving need this on. The test of the animator's own
        // transitions turns it off again.
        Qarn::BattleSettings()->autoAnimation->enabled = true;
    }

    // The stranger gets a group of its own and a model at the origin. Its world object is there to
    // ask for components once this has returned.
    Ref<Combatant> SpawnedStranger() {
        auto stranger = Member(Make<Group>(1));
        stranger->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
        return stranger;
    }

    // Looked up anew at each call, since a combatant whose model is destroyed and spawned again
    // has another clip player.
    static Ref<ClipPlayer> Clips(Ref<Combatant> combatant) {
        return combatant->WorldObject()->GetComponent<ClipPlayer>();
    }
};

TEST_F(CombatantAnimationsTest, ATypePlaysTheFirstEntryOfItsSettingAndAMissingOneNothing) {
    const auto stranger = SpawnedStranger();
    const auto animations = stranger->Animations();
    const auto walk = animations->Play(Qarn::AnimationTypes()->walkID);
    EXPECT_EQ(walk.name, "walk");
    EXPECT_FLOAT_EQ(walk.length, 2);
    EXPECT_TRUE(Clips(stranger)->IsPlaying("walk"));
    // The jump is a type without an entry in the setting. It gives the same empty info as a type
    // that does not exist.
    EXPECT_EQ(animations->Play(Qarn::AnimationTypes()->jumpID), AnimInfo::None());
    EXPECT_EQ(animations->Play(99), AnimInfo::None()) << "a type the project does not have";
    // The run has not been played here: its duration can be asked for beforehand.
    EXPECT_FLOAT_EQ(animations->GetAnimationDuration(Qarn::AnimationTypes()->runID), 2);
    animations->Stop(Qarn::AnimationTypes()->walkID);
    EXPECT_FALSE(Clips(stranger)->IsPlaying("walk"));
}

/// Traced, a type that plays nothing says why, once until the settings change: no setting has an entry of the type, or
/// the entry names a clip that the model does not have.
TEST_F(CombatantAnimationsTest, TheTraceSaysWhyATypePlaysNothing) {
    const auto types = Qarn::AnimationTypes();
    // This entry finds its setting but no clip, as the body has no clip called sprint. It gives
    // the second of the two reasons, while the jump, without an entry, gives the first.
    auto sprint = Make<LegacyAnimation>();
    sprint->typeID = types->sprintID;
    sprint->name = "sprint";
    sprint->playType = LegacyAnimationPlayMode::Play;
    Qarn::Animations()->data[0]->legacy.Add(sprint);
    const auto stranger = SpawnedStranger();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // The second round asks for both types again. Four calls that play nothing must still leave
    // two lines.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(stranger->Animations()->Play(types->jumpID), AnimInfo::None());
        EXPECT_EQ(stranger->Animations()->Play(types->sprintID), AnimInfo::None());
    }
    // Tracing is a static switch that belongs to no fixture, so the test that turns it on also
    // turns it off.
    PlayTrace::Set(false, false);
    const std::string of = "trace animation of \"" + stranger->GetName() + "\": plays nothing for the type \"";
    List<std::string> told = TestLog::TakeInfosStartingWith("trace animation");
    // The lines stand in the order in which the types were first asked for: the jump, then the
    // sprint.
    EXPECT_EQ(told, (List<std::string>{
                        of + types->GetName(types->jumpID) +
                            "\", since none of its 1 animation settings (of its status effects, equipment, battle and "
                            "field animations) has an entry of that type for its model's clip player",
                        of + types->GetName(types->sprintID) +
                            "\", since its animation setting \"Body\" names the clip \"sprint\", which its model's "
                            "clip player does not have",
                    }));
}

/// Traced, a model with no way to animate is told of once, whatever types are asked of it after.
TEST_F(CombatantAnimationsTest, TheTraceTellsOfAModelWithNoWayToAnimateOnce) {
    Kind()->animationSystem = AnimationSystem::StateMachine;  // the body has a clip player, but no animator
    const auto types = Qarn::AnimationTypes();
    const auto stranger = SpawnedStranger();
    // Drops what starting and spawning logged, since the whole log is compared below and not just
    // the lines of the trace.
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // Idle and death have entries in the setting and the jump has none, yet one line about the
    // first jump covers all four calls: the reason lies in the model and not in the type.
    for (int typeID : {types->jumpID, types->idleID, types->jumpID, types->deathID}) {
        EXPECT_EQ(stranger->Animations()->Play(typeID), AnimInfo::None()) << typeID;
    }
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(),
              List<std::string>{"trace animation of \"" + stranger->GetName() + "\": plays nothing for the type \"" +
                                types->GetName(types->jumpID) +
                                "\", since its model has no clip player, animator or custom "
                                "animation component, so no other type plays either"});
}

TEST_F(CombatantAnimationsTest, MovingFastShowsTheFastestMoveTheModelHasAndStandingStillTheIdle) {
    const auto stranger = SpawnedStranger();
    // A frame ahead of the moves, so that the frame after the spawn is not among those that are
    // measured.
    Step();
    const auto transform = stranger->WorldObject()->GetTransform();
    struct Case {
        float stepLength;
        const char* playing;
    };
    // Per frame of a sixtieth of a second: 0.2 m is 12 m/s, a sprint without a sprint clip.
    for (auto [stepLength, playing] : {Case{0.2f, "run"}, Case{0.0f, "idle"}, Case{0.02f, "walk"}}) {
        // Each case asks for another clip than the one before it, so none passes on what was still
        // playing. At 60 frames a second 0.02 m is 1.2 m/s, which walks.
        for (int frame = 0; frame < 3; ++frame) {
            transform->SetPosition(transform->Position() + Vector3(stepLength, 0, 0));
            Step();
        }
        EXPECT_TRUE(Clips(stranger)->IsPlaying(playing)) << stepLength;
    }
}

// A party member who fell in battle is spawned anew by a load with the automatic move animations on: the new model
// lies, and neither standing still nor moving it stands it up until the member lives again.
TEST_F(CombatantAnimationsTest, ADeadCombatantsNewModelLiesAsItFellUntilItLivesAgain) {
    const auto member = SpawnedStranger();
    Step();
    // The living model has to stand idle first. Otherwise the death clip below would not show that
    // the state of the combatant made the difference.
    ASSERT_TRUE(Clips(member)->IsPlaying("idle"));
    // The death is set before the new model exists, so the model is spawned for a combatant that
    // is already dead and sees no change from alive to dead.
    member->Status()->SetDeathState(CombatantDeathState::Dead);
    member->Object()->DestroyModel();
    member->Object()->Spawn({}, false, 0, false, Vector3(1, 1, 1));
    // Fetched after the second spawn, since a transform taken earlier would belong to the
    // destroyed model.
    const auto transform = member->WorldObject()->GetTransform();
    // The first length stands still and the second is 1.2 m/s, which would show idle and walk on a
    // living combatant.
    for (float stepLength : {0.0f, 0.02f}) {
        for (int frame = 0; frame < 3; ++frame) {
            transform->SetPosition(transform->Position() + Vector3(stepLength, 0, 0));
            Step();
        }
        EXPECT_TRUE(Clips(member)->IsPlaying("death")) << stepLength;
        // Asked as well as the death clip, since a clip player could have a move playing beside
        // it.
        EXPECT_FALSE(Clips(member)->IsPlaying("idle") || Clips(member)->IsPlaying("walk")) << stepLength;
    }
    // The model is kept this time: coming back to life has to release the pose on the model that
    // is lying there.
    member->Status()->SetDeathState(CombatantDeathState::Alive);
    for (int frame = 0; frame < 3; ++frame) {
        transform->SetPosition(transform->Position() + Vector3(0.02f, 0, 0));
        Step();
    }
    EXPECT_TRUE(Clips(member)->IsPlaying("walk"));
}

/// A graph of idle, walk and run states that walks while its number "speed" is above 0.2.
Ref<AnimatorGraph> WalkingGraph() {
    auto graph = Make<AnimatorGraph>();
    auto speed = Make<AnimatorParameter>();
    speed->name = "speed";
    speed->kind = AnimatorParameterKind::Float;
    graph->parameters.Add(speed);
    // The layer keeps its default name, which the tests expect to be "Base Layer".
    auto layer = Make<AnimatorLayer>();
    for (const char* name : {"idle", "walk", "run"}) {
        auto state = Make<AnimatorState>();
        // State names differ from clip names, so a lookup by the wrong one of the two finds
        // nothing.
        state->name = std::string(name) + " state";
        state->clipName = name;
        layer->states.Add(state);
    }
    // No transition leads to or from the run state. It is reached by an explicit Play alone, and
    // the speed does not end it.
    for (auto [from, to, test] : {std::tuple{"idle state", "walk state", AnimatorTest::Greater},
                                  {"walk state", "idle state", AnimatorTest::Less}}) {
        auto transition = Make<AnimatorTransition>();
        transition->from = from;
        transition->to = to;
        // The states change without a blend, so a few frames are enough for the new one to be
        // current.
        transition->duration = 0;
        auto condition = Make<AnimatorCondition>();
        condition->parameter = "speed";
        condition->test = test;
        // A step of 0.02 m per frame feeds 1.2 and goes above this, and standing feeds 0 and goes
        // below. At exactly 0.2 neither test holds and the state stays as it is.
        condition->value = 0.2f;
        transition->conditions.Add(condition);
        layer->transitions.Add(transition);
    }
    graph->layers.Add(layer);
    return graph;
}

TEST_F(CombatantAnimationsTest, AModelsAnimatorWalksByTheSpeedItIsFedAndPlaysATypeByTheClipItsStateNames) {
    body->AddComponent<Animator>()->graph = WalkingGraph();

    auto setting = Make<AnimationSetting>("Animator");
    setting->mSetAutoHorizontal = true;
    // Names the graph's parameter that gets the model's horizontal speed. It has to match the name
    // in WalkingGraph for the transitions to fire.
    setting->mAutoHoriziontal = "speed";
    auto run = Make<StateMachineAnimation>();
    run->typeID = Qarn::AnimationTypes()->runID;
    run->name = "run state";
    run->playMode = StateMachinePlayMode::CrossFade;
    // The length to report is that of the clip named below, so it is 2 from the fixture's
    // minLength and does not depend on what the animator is playing at that moment.
    run->durationType = StateMachineDurationType::AnimationClip;
    run->durationClipName = "run";
    run->durationUseState = false;
    setting->stateMachine.Add(run);
    Qarn::Animations()->data = {setting};
    Kind()->animationSystem = AnimationSystem::StateMachine;
    // The animator's own transitions walk, not the automatic move animations.
    Qarn::BattleSettings()->autoAnimation->enabled = false;

    const auto stranger = SpawnedStranger();
    const auto animator = stranger->WorldObject()->GetComponent<Animator>();
    // As a placed model file's renderer hands its clips over.
    for (auto clip : Clips(stranger)->clips) {
        // The states hold their clips by name, so the animator needs the clips themselves. They
        // are the ones that the fixture gave to the body's clip player.
        animator->AddClip(clip);
    }
    const auto transform = stranger->WorldObject()->GetTransform();
    // Walking comes first, since idle is the graph's first state and would prove little at the
    // start. From the walk, falling back to idle needs the second transition.
    for (auto [stepLength, state] : {std::pair{0.02f, "walk state"}, {0.0f, "idle state"}}) {
        for (int frame = 0; frame < 6; ++frame) {
            transform->SetPosition(transform->Position() + Vector3(stepLength, 0, 0));
            Step();
        }
        EXPECT_EQ(animator->CurrentStateName(0), state) << stepLength;
    }
    const auto played = stranger->Animations()->Play(Qarn::AnimationTypes()->runID);
    // The name is made of the layer and the state, not of the clip.
    EXPECT_EQ(played.name, "Base Layer.run state");
    EXPECT_FLOAT_EQ(played.length, 2) << "the length of the clip that the state names";
    // The run is cross-faded in, so the state is asked for after half a second and not in the
    // frame of the call. The model stands still meanwhile, and the speed of 0 does not take it out
    // of the run.
    StepSeconds(0.5f);
    EXPECT_EQ(animator->CurrentStateName(0), "run state");
}

/// Traced, a parameter that an animation setting sets, or a state that it plays, by a name its model's animator does
/// not have says so, once for the animator and the name: the speed fed each frame, a type's play parameter, a rotation
/// fed each frame and a type's state, and a state on a layer that the graph lacks.
TEST_F(CombatantAnimationsTest, TheTraceTellsOnceOfAParameterOrStateThatTheAnimatorDoesNotHave) {
    struct Case {
        // The name that the automatic speed is written to. The next two are those of the type's
        // play parameter and of the rotation, and state and layer say what the type plays.
        const char* fed;
        const char* played;
        const char* turned;
        const char* state;
        int layer;
        List<std::string> told;
    };
    // These lines name the combatant's kind, where those about a type that plays nothing name the
    // combatant.
    const std::string of = "trace animation of \"" + Kind()->GetName() + "\": setting the animator's parameter \"";
    const std::string since = "\" does nothing, since its graph has no parameter of that name (it has \"speed\")";
    // In the first case each name is found and nothing is told. The others get one name or the
    // layer wrong, so a line can be put down to that one thing. "Speed" and "Run state" differ
    // from the right names by a capital alone, so names are compared with case.
    const Case cases[] = {
        {"speed", "speed", "", "run state", 0, {}},
        {"Speed", "speed", "", "run state", 0, {of + "Speed" + since}},
        {"speed", "jump", "", "run state", 0, {of + "jump" + since}},
        {"speed", "speed", "turn", "run state", 0, {of + "turn" + since}},
        {"speed",
         "speed",
         "",
         "run state",
         1,
         {"trace animation of \"" + Kind()->GetName() +
          "\": playing the animator's state \"run state\" does nothing, since its graph has no layer 1 (it has \"Base "
          "Layer\")"}},
        {"speed",
         "speed",
         "",
         "Run state",
         0,
         {"trace animation of \"" + Kind()->GetName() +
          "\": playing the animator's state \"Run state\" does nothing, since its graph has no state of that name on "
          "its layer 0 (it has \"idle state\", \"walk state\", \"run state\")"}},
    };
    for (const auto& [fed, played, turned, state, layer, told] : cases) {
        // Each case has its own body, graph and setting. Since a name is told of once per
        // animator, a shared animator could stay silent about what an earlier case had told.
        body = WorldObject::CreateModel("Body");
        Kind()->model->model->Set(body);
        body->AddComponent<Animator>()->graph = WalkingGraph();
        auto setting = Make<AnimationSetting>("Animator");
        setting->mSetAutoHorizontal = true;
        setting->mAutoHoriziontal = fed;
        // The rotation is fed only in the case that names a parameter for it, so the others have
        // no line about it.
        if (*turned) {
            setting->mSetYRotation = true;
            setting->mYRotation = Make<StateMachineAutoRotationParameter>();
            setting->mYRotation->parameterName = turned;
        }
        auto run = Make<StateMachineAnimation>();
        run->typeID = Qarn::AnimationTypes()->runID;
        run->name = state;
        run->layer = layer;
        run->playMode = StateMachinePlayMode::CrossFade;
        auto parameter = Make<StateMachineParameter>();
        parameter->name = played;
        // The parameter is looked up by its name and not by a hash, so the line can quote the
        // name.
        parameter->useHashID = false;
        parameter->type = StateMachineParameterType::Float;
        run->playParameter.Add(parameter);
        setting->stateMachine.Add(run);
        Qarn::Animations()->data = {setting};
        Kind()->animationSystem = AnimationSystem::StateMachine;
        const auto stranger = SpawnedStranger();
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // The speed and the rotation are written again in each frame, and the play parameter and
        // the state again by each Play. Three rounds must not tell of a name three times.
        for (int again = 0; again < 3; ++again) {
            stranger->Animations()->Play(Qarn::AnimationTypes()->runID);
            Step();
        }
        PlayTrace::Set(false, false);
        List<std::string> lines = TestLog::TakeInfosStartingWith("trace animation");
        EXPECT_EQ(lines, told) << fed << " " << played << " " << turned << " " << state << " " << layer;
        // Removed at once, or this model would go on feeding its parameters during the steps of
        // the next case and could add its lines there.
        DestroyNow(stranger->WorldObject());
    }
}

}  // namespace
}  // namespace QarnFramework
