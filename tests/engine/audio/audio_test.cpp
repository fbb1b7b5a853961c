/*
 * Tests the sound engine by rendering its mix and comparing the levels that come out, then decodes
 * whole and damaged sound files. In most tests Source spawns a component on a clip that Clip
 * built, the test drives it, and Hear renders some frames and reads their levels back. Rendering
 * moves the sample clock and the playing sources on, so the levels expected from one call depend
 * on the calls before it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace Engine {
namespace {

using Levels = std::vector<int>;

/// Samples are written and read back in hundredths.
class AudioTest : public EngineTest {
protected:
    // Limits() hands out shared limits by reference, so one that a test lowers would still hold in
    // later tests; the destructor puts it back even when an assertion ends the test early.
    ~AudioTest() override { Limits() = kept; }

    // The division drops the fraction, so a level of 10 is stored as 3276; Hear rounds to whole
    // hundredths and gets 10 back. Levels must lie within -100 to 100 to fit sixteen bits.
    static Ref<AudioClip> Clip(const Levels& levels, int frequency = Audio::kSampleRate) {
        std::vector<std::int16_t> samples;
        for (int level : levels) {
            samples.push_back(static_cast<std::int16_t>(level * 32767 / 100));
        }
        return Make<AudioClip>(samples, 1, frequency);
    }

    static Ref<AudioSource> Source(Ref<AudioClip> clip) {
        auto source = Spawn<AudioSource>();
        source->clip = clip;
        return source;
    }

    // Rendered samples alternate between the ears, left first, so a step of 2 keeps the left ear
    // alone; with `bothEars` one frame gives two levels.
    static Levels Hear(int frames, bool bothEars = false) {
        const std::vector<float> samples = Audio::Render(frames);
        Levels levels;
        for (std::size_t i = 0; i < samples.size(); i += bothEars ? 1 : 2) {
            levels.push_back(RoundToInt(samples[i] * 100));
        }
        return levels;
    }

    static double TimeOfFrame(int frame) { return static_cast<double>(frame) / Audio::kSampleRate; }

    /// The limits as they were before the test, which it may change.
    const InputLimits kept = Limits();
};

// Each frame moves a source by its pitch times the clip's frequency over the output's. At 24000
// that is half a sample, and levels between samples are blended: 10, 15, 20. At pitch 2 the loop
// visits samples 0, 2, 4 - 3 = 1, 3 - 3 = 0 and 2. Backwards, Play starts from the last sample.
TEST_F(AudioTest, PitchAndSampleRateSetThePace) {
    struct Case {
        float pitch;
        int frequency;
        bool loop;
        Levels heard;
    };
    for (const auto& [pitch, frequency, loop, heard] :
         {Case{1, 48000, false, {10, 20, 30, 0, 0}}, Case{1, 48000, true, {10, 20, 30, 10, 20}},
          Case{1, 24000, false, {10, 15, 20, 25, 30}}, Case{2, 48000, true, {10, 30, 20, 10, 30}},
          Case{-1, 48000, false, {30, 20, 10, 0, 0}}}) {
        auto source = Source(Clip({10, 20, 30}, frequency));
        source->pitch = pitch;
        source->loop = loop;
        source->Play();
        EXPECT_EQ(Hear(5), heard);
        // A looping source left enabled would still sound in the next case's mix.
        source->SetEnabled(false);
    }
}

// Frames 0 to 3 come from the first source; from frame 4 the second plays its samples 1 and 2,
// heard as 2 and 3. The second render spans the change, so the hand-over must fall on its exact
// frame and not on the edge of a render.
TEST_F(AudioTest, TwoSourcesHandOverWithoutAGap) {
    auto first = Source(Clip({1, 2, 3, 4, 5, 6})), second = Source(first->clip);
    first->Play();
    first->SetScheduledEndTime(TimeOfFrame(4));
    second->SetSamplePosition(1);
    second->PlayScheduled(TimeOfFrame(4));
    EXPECT_EQ(Hear(3), (Levels{1, 2, 3}));
    // A source that waits for its scheduled time already counts as playing.
    EXPECT_TRUE(first->IsPlaying() && second->IsPlaying());
    EXPECT_EQ(Hear(3), (Levels{4, 2, 3}));
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(second->SamplePosition(), 3);
}

TEST_F(AudioTest, PlayResumesAPauseButOtherwiseStartsOver) {
    auto source = Source(Clip({1, 2, 3, 4}));
    source->Play();
    EXPECT_EQ(Hear(2), (Levels{1, 2}));
    source->Pause();
    EXPECT_EQ(Hear(1), Levels{0});
    source->Play();
    EXPECT_EQ(Hear(1), Levels{3});
    // Play on a source that is playing goes back to its first sample. The one-shot adds 40 * 0.5 =
    // 20 to the first two frames: 1 + 20, 2 + 20, then 3 alone.
    source->Play();
    source->PlayOneShot(Clip({40, 40}), 0.5f);
    EXPECT_EQ(Hear(3), (Levels{21, 22, 3}));
    // Had the source played on with its new clip, 9 would be heard.
    source->clip = Clip({9});
    EXPECT_EQ(Hear(1), Levels{0});
}

TEST_F(AudioTest, WithoutADeviceSoundsRunInRealTime) {
    auto source = Source(AudioClip::Silence(1));
    source->Play();
    // Scaled time stands still, yet the sound must move on by the real length of each step: after
    // 0.5 + 0.6 seconds the clip of one second has ended.
    Time::SetScale(0);
    StepSeconds(0.5f);
    EXPECT_NEAR(source->PlaybackTime(), 0.5f, 1e-4);
    EXPECT_NEAR(Audio::SampleClock(), 0.5, 1e-4);
    StepSeconds(0.6f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SourcesPastTheMostMixedAtOncePlayOnUnheardWithAWarningOnce) {
    Limits().mixedSounds = 2;
    // The idle source comes first among the desk's sources and does not play.
    auto idle = Source(Clip({50}));
    auto first = Source(Clip({10, 10, 10, 10, 10, 10})), second = Source(first->clip);
    auto third = Source(Clip({1, 2, 3, 4, 5, 6}));
    for (const auto& source : {first, second, third}) {
        source->Play();
    }
    EXPECT_EQ(Hear(2), (Levels{20, 20})) << "the first two that play are heard";
    EXPECT_EQ(third->SamplePosition(), 2) << "the third keeps its time";
    // The second source still gives 10, and the third, which kept time unheard, has reached its
    // samples of 3 and 4.
    first->Stop();
    EXPECT_EQ(Hear(2), (Levels{13, 14})) << "a stopped source makes room for the next";
    third->Stop();
    first->Play();
    EXPECT_EQ(Hear(2), (Levels{20, 20})) << "one that does not play takes no room";
    // The second has ended; a source switched off and on again comes after those that stayed on.
    first->SetEnabled(false);
    first->SetEnabled(true);
    for (const auto& source : {first, second, third}) {
        source->Play();
    }
    EXPECT_EQ(Hear(2), (Levels{11, 12})) << "the second and the third are heard, the first again after them";
    EXPECT_EQ(first->SamplePosition(), 2);
    const auto warnings = TestLog::TakeWarnings();
    // The limit is passed in the first render and again in the last, but the warning comes once.
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings[0],
              "3 sounds play at once, and only the first 2 of them are heard, the most that are mixed at "
              "once (mixedSounds); the others play on unheard.");
}

TEST_F(AudioTest, TakingOutManySourcesInTheOrderTheyCameTakesTimeInProportionToThem) {
    const Ref<AudioClip> clip = Clip({10});
    List<Ref<AudioSource>> sources;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            sources.Clear();
            for (int i = 0; i < size; ++i) {
                sources.Add(Source(clip));
            }
        },
        [&] {
            // Taking the first entry out of an array moves all the others up, so this order would
            // show a cost that grows with the square.
            for (const auto& source : sources) {
                source->SetEnabled(false);
            }
        });
    // Work in proportion grows about 8 times and work by the square about 64, so 24 tells them
    // apart with room for uneven timing.
    EXPECT_LT(growth, 24) << "8 times the sources";
    sources[1]->SetEnabled(true);
    sources[1]->Play();
    sources[0]->SetEnabled(true);
    sources[0]->Play();
    EXPECT_EQ(Hear(1), Levels{20}) << "sources enabled again are mixed";
}

// With no blend only the pan counts, even at distance 99; fully blended, the pan no longer does.
// The figures fit a full level up to distance 1: linear gives (11 - 6) / (11 - 1) = 0.5 at 6 and
// nothing past 11, logarithmic 1 / 4 at 4.
TEST_F(AudioTest, PlaceAndRolloffShapeWhatEachEarHears) {
    Spawn<AudioListener>();
    auto source = Source(Clip({100}));
    // The clip has a single sample, so it must loop to be heard in each case.
    source->loop = true;
    source->maxDistance = 11;
    source->stereoPan = -0.5f;
    source->Play();
    struct Case {
        float blend;
        AudioRolloff rolloff;
        Vector3 position;
        Levels heard;
    };
    using enum AudioRolloff;
    for (const auto& [blend, rolloff, position, heard] :
         {Case{0, Linear, {0, 0, 99}, {100, 50}}, Case{1, Linear, {0, 0, 6}, {50, 50}},
          Case{1, Linear, {0, 0, 12}, {0, 0}}, Case{1, Logarithmic, {0, 0, 4}, {25, 25}},
          Case{1, Linear, {1, 0, 0}, {20, 100}}}) {
        source->spatialBlend = blend;
        source->rolloff = rolloff;
        source->GetTransform()->SetPosition(position);
        EXPECT_EQ(Hear(1, /*bothEars=*/true), heard);
    }
}

// The decibels come to factors of about 0.5 and 0.2, so 100 * 0.5 * 0.2 * 0.5 = 5, and 10 once the
// listener's volume is left out.
TEST_F(AudioTest, MixerLevelsAndTheListenerVolumeMultiply) {
    auto source = Source(Clip({100, 100, 100}));
    auto mixer = source->mixer = Make<AudioMixer>();
    mixer->masterParameter = "main";
    source->mixerParameter = "effects";
    mixer->SetDecibels("main", -6.02f);
    mixer->SetDecibels("effects", -13.98f);
    Audio::SetListenerVolume(0.5f);
    source->Play();
    EXPECT_EQ(Hear(1), Levels{5});
    source->ignoreListenerVolume = true;
    EXPECT_EQ(Hear(1), Levels{10});
    mixer->SetDecibels("main", -Math::kInfinity);
    EXPECT_EQ(Hear(1), Levels{0});
}

// The `s` suffix keeps the zero bytes inside the literals. A chunk of odd length stands before the
// format, so a decoder must step over it and its padding byte. The data's size is written in one
// byte, so the data must stay under 256 bytes.
std::string Wav(char encoding, char channels, char bits, const std::string& data) {
    using namespace std::string_literals;
    return "RIFF\0\0\0\0WAVEnote\1\0\0\0!\0fmt \x10\0\0\0"s + encoding + '\0' + channels +
           "\0\x40\x1f\0\0\0\0\0\0\0\0"s + bits + "\0data"s + static_cast<char>(data.size()) + "\0\0\0"s + data;
}

TEST_F(AudioTest, WavFilesOfEveryWidthAndOggFilesAreDecoded) {
    for (const std::string& file :
         {Wav(1, 2, 8, {'\xc0', '\x40'}), Wav(1, 2, 16, {0, '\x40', 0, '\xc0'}),
          Wav(1, 2, 24, {0, 0, '\x40', 0, 0, '\xc0'}), Wav(3, 2, 32, {0, 0, 0, '\x3f', 0, 0, 0, '\xbf'})}) {
        auto clip = AudioClip::Decode(file);
        ASSERT_EQ(clip->SampleCount(), 1);
        EXPECT_EQ(clip->Frequency(), 8000);
        EXPECT_EQ(clip->At(0), Vector2(0.5f, -0.5f));
    }
    // A quarter of a second of 400 Hz at half strength.
    auto tone = AudioClip::Decode(Files::Read(SourcePath("tests/engine/audio/tone.ogg")));
    ASSERT_EQ(tone->Length(), 0.25f);
    // At 8000 samples a second a cycle of 400 Hz takes 20 samples, so sample 1005 lies a quarter
    // into its cycle, at the peak.
    EXPECT_NEAR(tone->At(1005).x, 0.5f, 0.05f);
}

// The cut at 34 bytes falls inside the format chunk. The last three files each have one bad value:
// no channels, no bits, or an encoding other than the 1 and 3 that decode above.
TEST_F(AudioTest, DamagedSoundsAreRefused) {
    for (const std::string& file : {std::string("noise"), std::string("OggS..."), Wav(1, 1, 16, "ab").substr(0, 34),
                                    Wav(1, 0, 16, "ab"), Wav(1, 1, 0, "ab"), Wav(2, 1, 16, "ab")}) {
        EXPECT_THROW(AudioClip::Decode(file), Error);
    }
}

}  // namespace
}  // namespace Engine
