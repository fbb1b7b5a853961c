/*
 * Runs animation clips, animators and particle systems through a simulated game and compares the
 * positions, states and messages that result. The fixture writes clip and graph files into the
 * game folder, loads them through the asset library and attaches components to a body with one
 * arm. Tests give orders to a component, step time forward, and read the arm's x, whose value
 * tells which clips pose it and with what weight. Time adds up across the steps of a test, so the
 * order of its lines is part of what it checks. The last tests set up particle systems on the same
 * body and arm.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/assets.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "support/physics_test.h"

namespace Engine {

// Keeps the object named by the latest particle collision; a later hit overwrites an earlier one.
class ParticleTarget : public Component {
    QARN_DECLARE(ParticleTarget);

public:
    Ref<WorldObject> source;

    void OnParticleCollision(Ref<WorldObject> other) override { source = other; }
};

QARN_CLASS(ParticleTarget, Component) {
    QARN_STORED(source);
}

namespace {

/// A body with an arm, and one-second clips that move the arm along x.
class AnimationTest : public PhysicsTest {
protected:
    // The three ranges lie far apart, so that one number identifies a mix: 0 to 10 is "open"
    // alone, 100 is "idle", 200 is "walk", and 150 is half "idle" and half "walk". Changing them
    // changes the expected values in most tests below.
    AnimationTest() {
        WriteClip("open", 0, 10, ClipWrap::Once);
        WriteClip("idle", 100, 100, ClipWrap::Loop);
        WriteClip("walk", 200, 200, ClipWrap::Loop);
    }

    // Writes the wrap mode as the number of its enum value, and one track with keys at 0 and 1
    // second. The clip therefore lasts one second, and seconds and normalized time are the same
    // number.
    void WriteClip(const std::string& name, int from, int to, ClipWrap wrap) {
        WriteGameFile(name + ".clip", R"({"wrap": )" + ToString(static_cast<int>(wrap)) +
                                          R"(, "tracks": [{"path": "Arm", "times": [0, 1], "values": [[)" +
                                          ToString(from) + ", 0, 0], [" + ToString(to) + ", 0, 0]]}]}");
    }

    // The clips are added in the order of the names, so with the default list clips[0] is "open".
    // Nothing is played here; the caller does that or sets a default clip before the first step.
    Ref<ClipPlayer> AddPlayer(std::initializer_list<std::string> names = {"open", "idle", "walk"}) {
        auto player = body->AddComponent<ClipPlayer>();
        for (const std::string& name : names) {
            player->clips.Add(As<AnimationClip>(Assets::Load(name + ".clip")));
        }
        return player;
    }

    // The first transition names no "from", so the trigger can lead to "Use" out of another state.
    // "Idle" stands first in its layer and is where the layer starts. The layer "Arms" has weight
    // 0, so its "Swing" at x = 200 shows nothing until a test raises the weight.
    Ref<Animator> AddAnimator() {
        WriteGameFile("hero.animator", R"({
            "parameters": [{"name": "speed", "kind": 2}, {"name": "use", "kind": 3}],
            "layers": [{
                "states": [{"name": "Idle", "clip": "idle.clip"}, {"name": "Walk", "clip": "walk.clip"}, {"name": "Use", "clip": "open.clip"}],
                "transitions": [
                    {"to": "Use", "duration": 0, "conditions": [{"parameter": "use"}]},
                    {"from": "Idle", "to": "Walk", "duration": 1, "conditions": [{"parameter": "speed", "test": 2, "value": 1}]},
                    {"from": "Use", "to": "Idle", "duration": 0, "exitTime": 1}]
            }, {"name": "Arms", "weight": 0, "states": [{"name": "Swing", "clip": "walk.clip"}]}]})");
        auto animator = body->AddComponent<Animator>();
        animator->graph = As<AnimatorGraph>(Assets::Load("hero.animator"));
        return animator;
    }

    // Each call goes on from where the last step ended: ArmAfter(0.5f) and then ArmAfter(1) reads
    // the arm at 1.5 seconds.
    float ArmAfter(float seconds) {
        StepSeconds(seconds);
        return arm->LocalPosition().x;
    }

    // The arm is made as a child of the body, so body must stay declared before it: members are
    // initialised in the order of their declaration.
    Ref<WorldObject> body = NewObject();
    Ref<Transform> arm = NewChild(body, "Arm")->GetTransform();
};

TEST_F(AnimationTest, AClipEndsOnItsLastPoseRewindsAndPlaysBackwards) {
    auto player = AddPlayer();
    player->Play("open");
    EXPECT_NEAR(ArmAfter(0.5f), 5, 0.01f);
    // At 1.5 seconds the clip has passed its end. The arm stays on the last key, x = 10, while the
    // state itself has stopped and gone back to time 0.
    EXPECT_EQ(ArmAfter(1), 10);
    EXPECT_FALSE(player->IsPlaying());
    auto state = player->State("open");
    EXPECT_EQ(state->NormalizedTime(), 0);

    // Played backwards, the state has to start at its end. After 0.1 seconds at speed -2 it stands
    // at 1 - 0.2 = 0.8, which is x = 8; it then runs out at the first key, x = 0.
    state->SetSpeed(-2);
    state->SetNormalizedTime(1);
    player->Play("open");
    EXPECT_NEAR(ArmAfter(0.1f), 8, 0.01f);
    EXPECT_EQ(ArmAfter(1), 0);
    EXPECT_FALSE(player->IsPlaying());
    // Asking for a state by a name that no clip has gives an empty reference and raises no error.
    EXPECT_FALSE(player->State("dance"));
}

TEST_F(AnimationTest, TheDefaultClipStartsByItselfAndWraps) {
    // At 1.2 seconds Loop stands at 0.2 of its second round (x = 2), PingPong is on its way back
    // at 0.8 (x = 8), and Hold stays on the last key (x = 10). Hold still counts as playing,
    // unlike Once.
    for (auto [wrap, x] : {std::pair{ClipWrap::Loop, 2.0f}, {ClipWrap::PingPong, 8}, {ClipWrap::Hold, 10}}) {
        auto player = AddPlayer();
        player->defaultClip = player->clips[0];
        // The wrap mode belongs to the clip, not to the player, so it is set anew in each round.
        player->defaultClip->wrap = wrap;
        EXPECT_NEAR(ArmAfter(1.2f), x, 0.01f);
        EXPECT_TRUE(player->IsPlaying("open"));
        // The old player has to go before the next round, or two players would pose the same arm.
        DestroyNow(player);
    }
}

TEST_F(AnimationTest, AClipThatLoopsOrSwingsForDaysKeepsItsPaceInAPlayerAndInAnAnimatorsState) {
    // Six days on, where a float's time moved a frame at twice its pace.
    WriteGameFile("spin.animator", R"({"layers": [{"states": [{"name": "Spin", "clip": "open.clip"}]}]})");
    for (const ClipWrap wrap : {ClipWrap::Loop, ClipWrap::PingPong}) {
        As<AnimationClip>(Assets::Load("open.clip"))->wrap = wrap;
        auto player = AddPlayer({"open"});
        // Near 500000 neighbouring floats lie 1/32 of a second apart, so a frame of 1/60 second
        // would be rounded up to 0.03125. The time ends at 500000.5: half of a round, x = 5, and
        // for PingPong too, since 500000 is even and that round runs forwards.
        player->State("open")->SetNormalizedTime(500000.25f);
        player->Play("open");
        EXPECT_NEAR(ArmAfter(0.25f), 5, 0.01f) << static_cast<int>(wrap);
        DestroyNow(player);

        auto animator = body->AddComponent<Animator>();
        animator->graph = As<AnimatorGraph>(Assets::Load("spin.animator"));
        // The third argument is normalized time, counted in rounds of the clip; with a clip of one
        // second it matches the player's case above.
        animator->Play("Spin", 0, 500000.25f);
        EXPECT_NEAR(ArmAfter(0.25f), 5, 0.01f) << "in an animator, " << static_cast<int>(wrap);
        DestroyNow(animator);
    }
}

TEST_F(AnimationTest, AClipWhoseRoundsBeginAtItsFirstKeyLoopsAndSwingsBetweenItsKeys) {
    // Keys from 0.5 to 1.5 seconds, as a model file's clip begins its rounds: a round lasts a second, and before the
    // first key the clip shows the end of the round before it, as the loop came round.
    const auto clip = Make<AnimationClip>();
    clip->BeginRoundsAt(0.5f);
    const auto track = Make<AnimationTrack>();
    track->times = {0.5f, 1.5f};
    track->values = {{0, 0, 0}, {10, 0, 0}};
    clip->tracks.Add(track);
    struct Case {
        ClipWrap wrap;
        double time;
        float shows;
    };
    // A round runs from 0.5 to 1.5. Looping, 0.25 lies 0.25 before the start and shows 1.5 - 0.25
    // = 1.25; 1.75 lies 0.25 into the second round and shows 0.75. Swinging, 1.75 is 0.25 into the
    // way back and shows 1.5 - 0.25 = 1.25. Once stays at the end, 1.5.
    for (const Case& test : {Case{ClipWrap::Loop, 0.25, 1.25f}, Case{ClipWrap::Loop, 1.75, 0.75f},
                             Case{ClipWrap::Loop, 4.5, 0.5f}, Case{ClipWrap::Loop, 500000.75, 0.75f},
                             Case{ClipWrap::PingPong, 1.75, 1.25f}, Case{ClipWrap::PingPong, 2.75, 0.75f},
                             Case{ClipWrap::PingPong, 500001.25, 1.25f}, Case{ClipWrap::Once, 1.75, 1.5f}}) {
        clip->wrap = test.wrap;
        EXPECT_NEAR(clip->Wrapped(clip->WithinRounds(test.time)), test.shows, 1e-4f)
            << static_cast<int>(test.wrap) << " at " << test.time;
    }
}

TEST_F(AnimationTest, ACrossFadeEndsOnTimeEvenWhenAskedForEveryFrame) {
    auto player = AddPlayer();
    player->Play("idle");
    player->CrossFade("walk", 1);
    // A quarter of the fade has passed: 0.75 * 100 + 0.25 * 200 = 125.
    EXPECT_NEAR(ArmAfter(0.25f), 125, 0.1f);
    EXPECT_TRUE(StepUntil(
        [&] {
            // Repeating the order must leave the running fade alone. If it began again with each
            // call, "idle" would never fade out; as it is, the remaining 0.75 seconds fit within
            // the 0.8 allowed.
            player->CrossFade("walk", 1);
            return !player->IsPlaying("idle");
        },
        0.8f));
    EXPECT_NEAR(ArmAfter(0.1f), 200, 0.01f);
}

TEST_F(AnimationTest, AHigherLayerCoversALowerOneByItsWeight) {
    auto player = AddPlayer();
    // On a layer of its own, "walk" is not stopped when "idle" is played next, and at full weight
    // it hides "idle" whole.
    player->State("walk")->SetLayer(1);
    player->Play("walk");
    player->Play("idle");
    EXPECT_EQ(ArmAfter(0.1f), 200);
    // The weight reaches 0.5 after 0.2 seconds, well before the reading: 0.5 * 200 + 0.5 * 100 =
    // 150.
    player->Blend("walk", 0.5f, 0.2f);
    EXPECT_NEAR(ArmAfter(0.5f), 150, 0.01f);
    // StopAll reaches across layers, so it stops "walk" on layer 1 as well.
    player->Play("open", ClipPlayMode::StopAll);
    EXPECT_FALSE(player->IsPlaying("walk"));
}

// What the weights leave uncovered shows the pose from before the clips, in every frame, rather than the last frame's.
TEST_F(AnimationTest, WeightsUnderOneShowThePoseFromBeforeTheClips) {
    arm->SetLocalPosition({-10, 0, 0});
    auto player = AddPlayer();
    player->Blend("walk", 0.5f, 0);
    // Half of 200 and half of the initial -10 make 95. The second reading matters: were the rest
    // filled from the last frame's pose, it would be 0.5 * 200 + 0.5 * 95 = 147.5.
    EXPECT_FLOAT_EQ(ArmAfter(0.1f), 95);
    EXPECT_FLOAT_EQ(ArmAfter(0.1f), 95);
    player->State("idle")->SetLayer(1);
    player->Blend("idle", 0.5f, 0);
    // The higher layer covers half of what lies below it: 0.5 * 100 + 0.5 * 95 = 97.5.
    EXPECT_FLOAT_EQ(ArmAfter(0.1f), 97.5f);
    EXPECT_FLOAT_EQ(ArmAfter(0.1f), 97.5f);
}

TEST_F(AnimationTest, QueuedClipsWaitTheirTurn) {
    auto player = AddPlayer();
    player->Play("open");
    player->PlayQueued("open");
    // The second "open" runs from about 1 to 2 seconds, and the queued fade begins 0.2 seconds
    // before its end. So "idle" is silent at 1.5, both play at 1.9, and "idle" stands alone at
    // 2.2.
    player->CrossFadeQueued("idle", 0.2f);
    EXPECT_NEAR(ArmAfter(1.5f), 5, 0.2f);
    EXPECT_FALSE(player->IsPlaying("idle"));
    StepSeconds(0.4f);
    EXPECT_TRUE(player->IsPlaying("idle") && player->IsPlaying("open"));
    EXPECT_NEAR(ArmAfter(0.3f), 100, 0.01f);
}

TEST_F(AnimationTest, RotationKeysMayGoAFullTurn) {
    // The keys are interpolated as angles, so 0.75 of the way is 270 degrees. As orientations the
    // two keys are equal and the body would not turn. The body has no child "Tail", and that track
    // does not keep the clip from playing.
    WriteGameFile("spin.clip", R"({"tracks": [{"property": 1, "times": [0, 1], "values": [[0, 0, 0], [0, 360, 0]]},
                                             {"path": "Tail", "times": [0], "values": [[1, 1, 1]]}]})");
    AddPlayer({"spin"})->Play("spin");
    StepSeconds(0.75f);
    EXPECT_NEAR(body->GetTransform()->EulerAngles().y, 270, 0.1f);
}

// A clip finds the objects of its tracks when it first plays; each must keep driving its own object when another
// object's channel leaves before it, and a track put in the place of another drives the object of its own path.
TEST_F(AnimationTest, ClipsKeepDrivingTheirOwnObjectsWhenOthersLeaveAndTracksChange) {
    const Ref<Transform> leg = NewChild(body, "Leg")->GetTransform();
    const Ref<Transform> tail = NewChild(body, "Tail")->GetTransform();
    WriteGameFile("arm.clip",
                  R"({"wrap": 1, "tracks": [{"path": "Arm", "times": [0, 1], "values": [[0, 0, 0], [10, 0, 0]]}]})");
    WriteGameFile("legs.clip", R"({"wrap": 1, "tracks": [
        {"path": "Leg", "times": [0, 1], "values": [[0, 0, 0], [20, 0, 0]]},
        {"path": "Tail", "times": [0], "values": [[0, 0, 30]]}]})");
    const auto player = AddPlayer({"arm", "legs"});
    // Blend lets both clips play side by side on one layer, where Play would stop the other.
    player->Blend("arm", 1, 0);
    player->Blend("legs", 1, 0);
    // ArmAfter steps the game, so it must come before the leg is read.
    EXPECT_NEAR(ArmAfter(0.5f), 5, 0.01f);
    EXPECT_NEAR(leg->LocalPosition().x, 10, 0.01f);

    player->Stop("arm");
    StepSeconds(0.25f);
    EXPECT_NEAR(leg->LocalPosition().x, 15, 0.01f);
    EXPECT_EQ(tail->LocalPosition(), Vector3(0, 0, 30));
    // With "arm" stopped nothing drives this object, so a position set by hand has to survive the
    // next step.
    arm->SetLocalPosition({-3, 0, 0});
    EXPECT_EQ(ArmAfter(0.1f), -3);

    auto track = Make<AnimationTrack>();
    track->path = "Arm";
    track->times = {0};
    track->values = {Vector3(0, 0, 7)};
    // The track is exchanged while its clip plays. The new one takes the arm to z = 7, and the
    // tail, which has lost its track, stays where it last stood.
    player->State("legs")->Clip()->tracks[1] = track;
    StepSeconds(0.1f);
    EXPECT_EQ(arm->LocalPosition(), Vector3(0, 0, 7));
    EXPECT_EQ(tail->LocalPosition(), Vector3(0, 0, 30));
}

TEST_F(AnimationTest, APlayerPosesItsOwnObjectInACopyAndWhenItsOriginalIsDestroyedOrItIsReplaced) {
    auto player = AddPlayer();
    player->Play("open");
    EXPECT_NEAR(ArmAfter(0.5f), 5, 0.01f);

    // The copy is made in the middle of a clip. Its player must find its own arm: the original
    // reads 7.5 at 0.75 seconds while the copy's arm stands at 100.
    const Ref<WorldObject> copy = Instantiate(body);
    const Ref<Transform> copiedArm = copy->GetTransform()->Find("Arm");
    copy->GetComponent<ClipPlayer>()->Play("idle");
    EXPECT_NEAR(ArmAfter(0.25f), 7.5f, 0.01f) << "the original plays on";
    EXPECT_EQ(copiedArm->LocalPosition().x, 100) << "the copy poses its own arm";

    // A new player on the same object poses it as the old one did.
    DestroyNow(player);
    player = AddPlayer();
    player->Play("walk");
    EXPECT_EQ(ArmAfter(0.1f), 200);

    // This destroys the arm along with the body, so from here on only the copy is read, and time
    // is moved with StepSeconds instead of ArmAfter.
    DestroyNow(body);
    copy->GetComponent<ClipPlayer>()->CrossFade("walk", 0.5f);
    StepSeconds(0.25f);
    EXPECT_NEAR(copiedArm->LocalPosition().x, 150, 0.1f) << "the copy's clips go on after the original is gone";
}

TEST_F(AnimationTest, ParametersDriveTransitionsAndTriggersFireOnce) {
    auto animator = AddAnimator();
    EXPECT_EQ(ArmAfter(0.1f), 100);
    animator->SetTrigger("use");
    EXPECT_NEAR(ArmAfter(0.5f), 5, 0.01f);
    // At 1.2 seconds the state has passed its exit time of 1 and returned to "Idle". A trigger
    // that was still set would lead straight back to "Use" and show a value below 10.
    EXPECT_EQ(ArmAfter(0.7f), 100);

    // A parameter can be addressed by the hash of its name as well as by the name. The value 2
    // passes the test against 1 and starts the one-second fade, which reads 150 halfway.
    animator->SetFloat(Animator::Hash("speed"), 2);
    EXPECT_NEAR(ArmAfter(0.5f), 150, 0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    // Until the fade ends, the current state is still the one being left. Its hash is taken from
    // the layer's name, a dot and the state's name; the unnamed first layer goes by "Base Layer".
    EXPECT_EQ(animator->CurrentStateHash(0), Animator::Hash("Base Layer.Idle"));
    EXPECT_EQ(ArmAfter(0.6f), 200);
    EXPECT_EQ(animator->CurrentStateName(0), "Walk");
}

// A state poses what its clip does not move as it stood before the clips: once a stride that moves the arm and the leg
// gives way to an idle clip that moves the arm alone, the leg stands where it stood, whether the fade took twelve
// frames or fell within one long frame.
TEST_F(AnimationTest, AStateLeavesNothingOfTheOneBeforeItThatItsClipDoesNotMove) {
    const Ref<Transform> leg = NewChild(body, "Leg")->GetTransform();
    leg->SetLocalPosition({-1, 0, 0});
    WriteGameFile("stride.clip", R"({"wrap": )" + ToString(static_cast<int>(ClipWrap::Loop)) + R"(, "tracks": [
        {"path": "Arm", "times": [0, 1], "values": [[200, 0, 0], [200, 0, 0]]},
        {"path": "Leg", "times": [0, 1], "values": [[30, 0, 0], [30, 0, 0]]}]})");
    WriteGameFile("walker.animator", R"({
        "parameters": [{"name": "speed", "kind": 2}],
        "layers": [{
            "states": [{"name": "Idle", "clip": "idle.clip"}, {"name": "Walk", "clip": "stride.clip"}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "test": 2, "value": 1}]},
                {"from": "Walk", "to": "Idle", "duration": 0.2, "conditions": [{"parameter": "speed", "test": 3, "value": 1}]}]
        }]})");
    auto animator = body->AddComponent<Animator>();
    animator->graph = As<AnimatorGraph>(Assets::Load("walker.animator"));
    // The fade back takes 0.2 seconds: many ordinary frames, or less than one frame of 0.25
    // seconds, in which it begins and ends at once.
    for (const float frameTime : {kFrameTime, 0.25f}) {
        animator->SetFloat("speed", 2);
        StepSeconds(0.5f);
        // The leg must have been moved first, or finding it at -1 later would prove nothing.
        ASSERT_EQ(leg->LocalPosition().x, 30);
        animator->SetFloat("speed", 0);
        // For frames of 0.25 seconds this makes two steps; the runtime is stepped directly so that
        // the test sets the length of the frame.
        for (int frame = 0; frame < RoundToInt(0.5f / frameTime); ++frame) {
            runtime.Step(frameTime);
        }
        EXPECT_EQ(animator->CurrentStateName(0), "Idle");
        EXPECT_EQ(arm->LocalPosition().x, 100) << "frames of " << frameTime << " s";
        EXPECT_EQ(leg->LocalPosition().x, -1) << "frames of " << frameTime << " s";
    }
}

TEST_F(AnimationTest, AnAnimatorTakesOrdersAndIgnoresUnknownNames) {
    auto animator = AddAnimator();
    animator->speed = 0.5f;
    // "Use" starts at 0.5. Playing it again without a time does not restart it, and "Swing" is no
    // state of layer 0, so that order is dropped. In 0.2 seconds at half speed the state gains 0.1
    // and shows x = 6.
    animator->Play("Use", 0, 0.5f);
    animator->Play("Use");
    animator->Play("Swing", 0);
    animator->SetInt("mood", 3);
    EXPECT_NEAR(ArmAfter(0.2f), 6, 0.01f);
    EXPECT_EQ(animator->GetInt("mood"), 0);
    animator->CrossFade("Idle", 0.1f);
    animator->SetLayerWeight(1, 0.25f);
    // The second layer covers a quarter: 0.75 * 100 + 0.25 * 200 = 125.
    EXPECT_NEAR(ArmAfter(0.5f), 125, 0.01f);
    // The clip is found by its own name, "open", not by that of the state "Use" which plays it.
    EXPECT_EQ(animator->FindClip("open")->Length(), 1);
    EXPECT_EQ(animator->LayerName(7), "");
}

TEST_F(AnimationTest, KeysMayBeQuaternionsHeldStepsOrACubicSpline) {
    WriteGameFile("turn.clip", R"({"tracks": [{"property": 1, "times": [0, 1],
                                               "rotations": [[0, 0, 0, 1], [0, 0.7071068, 0, 0.7071068]]}]})");
    WriteGameFile("hold.clip", R"({"tracks": [{"path": "Arm", "interpolation": 1, "times": [0, 1],
                                               "values": [[0, 0, 0], [10, 0, 0]]}]})");
    // Leaves the first key at 3 units a second and enters the second at rest.
    WriteGameFile("curve.clip", R"({"tracks": [{"path": "Arm", "interpolation": 2, "times": [0, 1],
        "values": [[0, 0, 0], [1, 0, 0]], "inTangents": [[0, 0, 0, 0], [0, 0, 0, 0]],
        "outTangents": [[3, 0, 0, 0], [0, 0, 0, 0]]}]})");
    const auto player = AddPlayer({"turn", "hold", "curve"});
    player->Play("turn");
    StepSeconds(0.5f);
    EXPECT_NEAR(body->GetTransform()->EulerAngles().y, 45, 0.1f);

    struct Case {
        const char* clip;
        float seconds, x;
    };
    // The second row goes on from the first, since playing a clip that already runs does not
    // rewind it: 0.75 + 0.5 is past the end and shows the last key. For the curve at 0.25, the
    // leaving tangent gives 3 * 0.25 * 0.75 * 0.75 = 0.421875 and the second key gives 0.15625,
    // together 0.578125.
    for (const auto& [clip, seconds, x] :
         {Case{"hold", 0.75f, 0}, Case{"hold", 0.5f, 10}, Case{"curve", 0.25f, 0.578125f}}) {
        player->Play(clip, ClipPlayMode::StopAll);
        EXPECT_NEAR(ArmAfter(seconds), x, 1e-3f) << clip << " after " << seconds;
    }
}

TEST_F(AnimationTest, MalformedFilesNameTheirFault) {
    struct Case {
        const char *path, *content, *fault;
    };
    for (auto [path, content, fault] :
         {Case{"a.clip", R"({"tracks": [{"times": [0]}]})", "one time for each value"},
          Case{"b.clip", R"({"tracks": [{"interpolation": 2, "times": [0], "values": [[0, 0, 0]]}]})",
               "a tangent into and out of each key"},
          Case{"a.animator", R"({"layers": [{"transitions": [{"to": "Fly"}]}]})", "no state \"Fly\""}}) {
        WriteGameFile(path, content);
        // The message must name both the file and the fault, so that an author can find the place.
        EXPECT_THAT(ErrorOf([path = path] { Assets::Load(path); }),
                    testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(fault)));
    }
}

TEST_F(AnimationTest, AnAnimatorsSlipIsToldAtItsPlaceWithTheNameMeant) {
    // One slip a row, each in a graph that is otherwise sound: what is told after the file's name, at the line and
    // column of the slip, and whether it refuses the file or warns of one that plays otherwise than it reads.
    const auto graphWith = [](std::string_view states, std::string_view transition) {
        return "{\"parameters\": [{\"name\": \"speed\", \"kind\": 2}],\n\"layers\": [{\"states\": [" +
               std::string(states) + "],\n\"transitions\": [" + std::string(transition) + "]}]}";
    };
    const std::string two = R"({"name": "Idle"}, {"name": "Walk"})";
    struct Case {
        std::string content;
        const char* told;
        bool refused;
    };
    int row = 0;
    for (
        const auto& [content, told, refused] : {
            Case{
                graphWith(two, R"({"to": "walk"})"),
                R"(:3:24: layers[0].transitions[0].to: the layer "Base Layer" has no state "walk"; did you mean "Walk"? (its states: Idle, Walk))",
                true},
            Case{
                graphWith(two, R"({"from": "idle", "to": "Walk"})"),
                R"(:3:26: layers[0].transitions[0].from: the layer "Base Layer" has no state "idle"; did you mean "Idle"? (its states: Idle, Walk))",
                true},
            Case{
                graphWith(two, R"({"to": "Run"})"),
                R"(:3:24: layers[0].transitions[0].to: the layer "Base Layer" has no state "Run" (its states: Idle, Walk))",
                true},
            Case{
                graphWith(two, R"({"to": "Walk", "conditions": [{"parameter": "Speed", "test": 2}]})"),
                R"(:3:61: layers[0].transitions[0].conditions[0].parameter: there is no parameter "Speed"; did you mean "speed"? (its parameters: speed))",
                true},
            Case{
                graphWith(R"({"name": "Idle"}, {"name": "Idle"})", R"({"to": "Idle"})"),
                R"(:2:51: layers[0].states "Idle", name: the state "Idle" is named as states[0] is, and a transition to that name leads to the first of them, so this one is never entered)",
                false},
            Case{graphWith(two, R"({"to": "Walk", "duration": -0.2})"),
                 ":3:44: layers[0].transitions[0].duration: the fade lasts -0.2 seconds, below 0, so the transition "
                 "switches at once, as with 0",
                 false},
            Case{graphWith(two, R"({"to": "Walk", "exitTime": -1})"),
                 ":3:44: layers[0].transitions[0].exitTime: the exit time is -1, below 0, so the transition waits "
                 "for no time of its state, as with 0",
                 false},
        }) {
        // A file name for each row keeps a graph loaded or refused earlier from answering for this
        // one.
        const std::string path = "slip" + ToString(row++) + ".animator";
        WriteGameFile(path, content);
        const std::string error = ErrorOf([&] { Assets::Load(path); });
        // A refused file is told through its error, an accepted one through its warnings. These
        // are joined, so that a second, unexpected warning makes the comparison fail too.
        EXPECT_EQ(refused ? error : Text::Join(TestLog::TakeWarnings(), "\n"), path + told) << content;
        EXPECT_EQ(refused ? "" : error, "") << content;
    }
    // A sound graph, with a transition from any state and one that fades for no time, says nothing.
    WriteGameFile("sound.animator", graphWith(two, R"({"to": "Walk", "duration": 0}, {"from": "Walk", "to": "Idle"})"));
    EXPECT_EQ(ErrorOf([] { Assets::Load("sound.animator"); }), "");
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{});
}

TEST_F(AnimationTest, ParticlesLiveOutTheirTimeAfterAStopAndDrawNoRandomNumbers) {
    auto parent = body->AddComponent<ParticleSystem>();
    auto child = arm->Object()->AddComponent<ParticleSystem>();
    child->burst = 5;
    child->lifetime = 2;
    // The expected counts fit ten particles a second besides the burst: 5 + 10 = 15, read between
    // two emissions. Stopping the parent stops the child too. At 2.55 seconds those born up to
    // 0.55 have outlived their two seconds, which leaves five.
    StepSeconds(1.05f);
    parent->Stop();
    EXPECT_EQ(child->ParticleCount(), 15);
    StepSeconds(1.5f);
    EXPECT_EQ(child->ParticleCount(), 5);
    StepSeconds(1);
    EXPECT_EQ(child->ParticleCount(), 0);
    // Particles leave the shared random numbers untouched, so adding an effect does not change
    // what a game draws afterwards.
    EXPECT_EQ(Random::DrawCount(), 0);
}

TEST_F(AnimationTest, ParticlesDieOnCollidersAndTellThem) {
    auto target = AddBox({0, 0, 2}, {9, 9, 1})->Object()->AddComponent<ParticleTarget>();
    auto system = body->AddComponent<ParticleSystem>();
    system->collidesWith = LayerMask::All();
    // Emission has to end before the count is taken; a looping system would still have new
    // particles in flight at one second.
    system->loop = false;
    system->duration = 0.5f;
    StepSeconds(1);
    // The collision names the object that carries the particle system.
    EXPECT_EQ(target->source, body);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// A system of a few bytes that asks for a thousand million particles a second, as many alive, held the player for good.
TEST_F(AnimationTest, AllTheSystemsKeepNoMoreParticlesAliveThanTheLimitAndWarnOnce) {
    // The limits are shared by the whole process, so they are kept here and put back at the end
    // for the tests that follow.
    const InputLimits before = Limits();
    Limits().particles = 30;
    auto flood = body->AddComponent<ParticleSystem>();
    flood->rate = 1e9f;
    flood->maxParticles = 2'000'000'000;
    auto other = arm->Object()->AddComponent<ParticleSystem>();
    other->burst = 5;
    StepSeconds(0.5f);
    // The limit holds for the sum of both systems, although the first alone asks for far more.
    EXPECT_EQ(flood->ParticleCount() + other->ParticleCount(), 30);
    StepSeconds(0.5f);
    EXPECT_EQ(flood->ParticleCount() + other->ParticleCount(), 30);
    const List<std::string> warnings = TestLog::TakeWarnings();
    // One warning for each of the two systems, however many frames they spend at the limit.
    EXPECT_EQ(warnings.Count(), 2);
    EXPECT_EQ(warnings.GetOr(0), "The particle system of \"" + body->Name() +
                                     "\" emits no more while 30 particles live, the most that all systems keep at "
                                     "once (particles).");
    // Those of a system that goes make room for others.
    const int others = other->ParticleCount();
    DestroyNow(flood);
    StepSeconds(0.5f);
    // With the flood gone there is room again, and half a second adds five particles to those
    // still alive.
    EXPECT_EQ(other->ParticleCount(), others + 5);
    Limits() = before;
}

}  // namespace
}  // namespace Engine
