/*
 * Checks the steps that play animations, sounds and music and those that fade volumes, the screen
 * and objects. Each test hands a step and the objects it works on to RunWith, then moves time
 * forward and looks at the components or handlers the step has changed. Waiting is tested from
 * both sides: shortly before the expected end the `after` probe must still be at 0, shortly after
 * it at 1. Where one test runs several events, the probe is set back in between.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderers.h"
#include "framework/core/qarn.h"
#include "framework/events/movers/color_fader.h"
#include "framework/events/steps/media/animation_steps.h"
#include "framework/events/steps/media/audio_steps.h"
#include "framework/events/steps/media/fade_steps.h"
#include "framework/events/steps/scene_step_test.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/music_clip.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/screen_fader.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using MediaStepsTest = SceneStepTest;

/// Silence of that many seconds.
Ref<AudioClip> MediaTestClip(float seconds) {
    // The samples start out as zeros, hence the silence. Their number is the seconds times the
    // sample rate, cut to a whole number.
    return Make<AudioClip>(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * Engine::Audio::kSampleRate)), 1,
                           Engine::Audio::kSampleRate);
}

TEST_F(MediaStepsTest, AStateMachineWaitsForTheLongestStateLessThePausesBetweenObjects) {
    struct Case {
        float first;
        float second;
        float waited;
    };
    for (const auto& [first, second, waited] : List<Case>{{3, 1, 2.5F}, {2, 2, 2}}) {
        SCOPED_TRACE(first);
        auto objects = Row(2);
        auto graph = Make<AnimatorGraph>();
        auto parameter = Make<AnimatorParameter>();
        parameter->name = "speed";
        parameter->kind = AnimatorParameterKind::Float;
        graph->parameters = {parameter};
        // Both animators use one graph, but each must get the value for itself, so both are
        // checked.
        for (auto object : objects) {
            object->AddComponent<Animator>()->graph = graph;
        }
        auto step = Make<StateMachineAnimationStep>();
        step->animate = Found("moved");
        step->timeBetween = 0.5F;
        step->wait = true;
        step->duration = Make<EventFloat>(first);
        auto speed = Make<StateMachineParameter>();
        speed->useHashID = false;
        speed->name = "speed";
        speed->type = StateMachineParameterType::Float;
        speed->fVal = 4;
        step->parameter = {speed};
        RunWith(step, objects);
        EXPECT_EQ(objects[0]->GetComponent<Animator>()->GetFloat("speed"), 4);
        // The first object has started by now and the second has not, so each runs with its own
        // length.
        step->duration = Make<EventFloat>(second);
        // Ends 0.1 seconds before the wait is over, at 2.9 seconds in the first case; the next 0.2
        // seconds cross the end.
        StepSeconds(0.5F + waited - 0.1F);
        EXPECT_EQ(after->runs, 0);
        StepSeconds(0.2F);
        EXPECT_EQ(after->runs, 1);
        EXPECT_EQ(objects[1]->GetComponent<Animator>()->GetFloat("speed"), 4);
        after->runs = 0;
    }
}

TEST_F(MediaStepsTest, AClipPlaysOnEachObjectAndItsLengthIsStoredAndWaitedForByTheFactor) {
    auto objects = Row(2);
    for (const float length : {1.0F, 1.5F}) {
        auto clip = Make<AnimationClip>();
        clip->SetName("wave");
        clip->minLength = length;
        // The longer clip goes on the second object, so a step that took its length from the first
        // would fail.
        objects[length > 1 ? 1 : 0]->AddComponent<ClipPlayer>()->clips.Add(clip);
    }
    auto step = Make<LegacyAnimationStep>();
    step->animate = Found("moved");
    step->legacy->name = "wave";
    step->legacy->playType = LegacyAnimationPlayMode::Play;
    step->wait = true;
    // The factor applies to the longest clip: 2 times 1.5 makes 3 seconds, which the checks at 2.9
    // and 3.1 enclose. The stored length has a factor of its own, 0.5, and so becomes 0.75.
    step->waitNormalizedTime = 2;
    step->storeDuration->store = true;
    step->storeDuration->normalizedTime = 0.5F;
    step->storeDuration->key = Make<EventString>("length");
    RunWith(step, objects);
    EXPECT_TRUE(objects[0]->GetComponent<ClipPlayer>()->IsPlaying("wave"));
    EXPECT_FLOAT_EQ(Global("length"), 0.75F) << "half of the longer clip";
    StepSeconds(2.9F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.2F);
    EXPECT_EQ(after->runs, 1) << "twice the longer clip";
}

TEST_F(MediaStepsTest, ASoundPlaysOnEachObjectAndTheStepWaitsForTheClip) {
    auto clip = Make<EventAudio>();
    clip->SetClip(MediaTestClip(0.5F));
    // The step names no clip of its own, so the fixture's list has to be filled before the run.
    clips = {clip};
    auto step = Make<PlaySoundStep>();
    step->onObject = Found("moved");
    step->wait = true;
    auto objects = Row(2);
    RunWith(step, objects);
    for (auto object : objects) {
        ASSERT_TRUE(object->GetComponent<AudioSource>());
        EXPECT_TRUE(object->GetComponent<AudioSource>()->IsPlaying());
    }
    // The clip lasts 0.5 seconds, so the event must still wait at 0.4 and have gone on at 0.6.
    StepSeconds(0.4F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.2F);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(MediaStepsTest, StoppingWithPauseSwitchesASourceBetweenPausedAndPlaying) {
    auto object = NewObject("speaker");
    auto source = object->AddComponent<AudioSource>();
    // Long enough that the source cannot fall silent by reaching its end during the test.
    source->clip = MediaTestClip(5);
    source->Play();
    auto step = Make<StopSoundStep>();
    step->onObject = Found("moved");
    step->pause = true;
    RunWith(step, {object});
    EXPECT_FALSE(source->IsPlaying());
    // The same step a second time resumes the paused source, so `pause` works as a switch.
    RunWith(step, {object});
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MediaStepsTest, MusicPlaysOnItsChannelAndTheStepNeverWaits) {
    auto setting = Make<MusicClipSetting>("Theme");
    setting->clip = Make<AssetSource<AudioClip>>(MediaTestClip(10));
    auto registry = Qarn::MusicClips();
    // The id is the index the entry is about to get, so it has to be read before the entry is
    // added.
    setting->SetRealID(registry->Count());
    registry->data.Add(setting);
    auto step = Make<ChangeMusicStep>();
    step->music->id = setting->RealID();
    step->music->type = MusicPlayType::FadeIn;
    step->music->fade = 5;
    RunWith(step, {});
    // The fade in takes 5 seconds, yet the event has gone on without any time passing.
    EXPECT_EQ(after->runs, 1);
    EXPECT_TRUE(Qarn::Audio()->GetMusicChannel(0)->IsPlaying(setting->RealID()));
}

TEST_F(MediaStepsTest, AVolumeIsSetAtOnceOrFadedOverItsTime) {
    auto set = Make<ChangeSoundVolumeStep>();
    set->volume = Make<EventFloat>(0.3F);
    RunWith(set, {});
    EXPECT_FLOAT_EQ(Qarn::Audio()->RealSoundVolume(), 0.3F);

    auto fade = Make<ChangeMusicVolumeStep>();
    fade->volume = Make<EventFloat>(0.5F);
    fade->fade = true;
    fade->time = Make<EventFloat>(1.0F);
    fade->wait = true;
    // Setting the sound volume above has already counted a run.
    after->runs = 0;
    RunWith(fade, {});
    StepSeconds(0.5F);
    // Halfway through, the volume must still be clearly above its target of 0.5, which shows a
    // fade and not a jump.
    EXPECT_GT(Qarn::Audio()->RealMusicVolume(), 0.55F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.6F);
    EXPECT_NEAR(Qarn::Audio()->RealMusicVolume(), 0.5F, 0.01F);
    EXPECT_EQ(after->runs, 1);

    auto untimed = Make<ChangeGlobalVolumeStep>();
    untimed->volume = Make<EventFloat>(0.2F);
    untimed->fade = true;
    RunWith(untimed, {});
    // No time was given, so a single frame must be enough to reach the target.
    Step();
    EXPECT_NEAR(Qarn::Audio()->GlobalVolume(), 0.2F, 0.01F) << "a fade without a time is over at once";
}

TEST_F(MediaStepsTest, TheScreenFadesAndTheStepWaitsItsTime) {
    auto step = Make<FadeScreenStep>();
    // A fade of one second that ends at alpha 1, which is the value checked once the wait is over.
    step->color = Make<FadeColorSettings>(1.0F, 0.0F, 1.0F);
    step->wait = true;
    RunWith(step, {});
    auto fader = Qarn::GUI()->ScreenFader();
    EXPECT_TRUE(fader->IsFading());
    StepSeconds(0.9F);
    EXPECT_EQ(after->runs, 0);
    StepSeconds(0.2F);
    EXPECT_EQ(after->runs, 1);
    EXPECT_NEAR(fader->CurrentColor().a, 1, 0.01F);
}

TEST_F(MediaStepsTest, AnObjectFadesThroughAFaderOfItsOwn) {
    auto object = NewObject("lamp");
    auto sprite = object->AddComponent<SpriteRenderer>();
    auto step = Make<FadeObjectStep>();
    step->onObject = Found("moved");
    step->color = Make<FadeColorSettings>(0.5F, 1.0F, 0.0F);
    RunWith(step, {object});
    // The step was not told to wait, so the event goes on at once while the fader on the object
    // keeps working.
    EXPECT_EQ(after->runs, 1);
    ASSERT_TRUE(object->GetComponent<EventFader>());
    // Just past the fade's 0.5 seconds, when the sprite should have all but vanished.
    StepSeconds(0.6F);
    EXPECT_NEAR(sprite->color.a, 0, 0.05F);
}

}  // namespace
}  // namespace QarnFramework
