#include "framework/game/audio/music_channel.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/time.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_clip.h"
#include "framework/game/audio/play_music.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Samples = std::vector<int>;

/// Keeps what the mixer renders, frame by frame, as a sound card would be handed it.
class RecordingDevice : public Engine::AudioDevice {
public:
    static constexpr int kBlock = Engine::Audio::kSampleRate / 60;

    int FramesWanted() override { return kBlock; }
    void Play(std::span<const float> samples) override { blocks.emplace_back(samples.begin(), samples.end()); }

    std::vector<std::vector<float>> blocks;
};

/// A clip whose sample k holds the number k, so that every sample heard tells where in the clip it came from.
Ref<AudioClip> Ramp(int length) {
    std::vector<std::int16_t> samples(length);
    for (int k = 0; k < length; ++k) {
        samples[k] = static_cast<std::int16_t>(k);
    }
    return Make<AudioClip>(samples, 1, Engine::Audio::kSampleRate);
}

/// The clip positions that a clip of `length` samples plays, from `start`, through the given jumps (from, to) in
/// order; the last one repeats.
Samples Expected(int length, int start, std::vector<std::pair<int, int>> jumps, int count) {
    Samples positions;
    int at = start;
    std::size_t next = 0;
    while (static_cast<int>(positions.size()) < count) {
        const auto [from, to] = jumps[next];
        if (at >= from) {
            at = to;
            next = std::min(next + 1, jumps.size() - 1);
            continue;
        }
        positions.push_back(at++);
    }
    return positions;
}

class MusicChannelTest : public FrameworkTest {
protected:
    static constexpr int kLength = 9600;  // 0.2 s

    MusicChannelTest() {
        Start();
        Engine::Audio::SetDevice(&device);
    }
    ~MusicChannelTest() override { Engine::Audio::SetDevice(nullptr); }

    /// A clip that jumps from 0.1 s back to 0.025 s once, and then loops from its end to its start.
    static int AddLoopingClip() {
        auto setting = Make<MusicClipSetting>("Theme");
        setting->clip = Make<AssetSource<AudioClip>>(Ramp(kLength));
        auto back = Make<MusicClipLoop>();
        back->usePCM = true;
        back->checkPCM = 4800;
        back->setPCM = 1200;
        auto end = Make<MusicClipLoop>();
        end->endLoop = true;
        end->keepLooping = true;
        setting->clipLoop = {back, end};
        auto registry = Qarn::MusicClips();
        setting->SetRealID(registry->Count());
        registry->data.Add(setting);
        return setting->RealID();
    }

    static Ref<MusicChannel> Channel() { return Qarn::Audio()->GetMusicChannel(0); }

    /// Sends pair A to the left ear and pair B to the right one.
    static void SeparatePairs() {
        auto sources = Engine::Scenes::Find("Music Channel 0")->GetComponents<AudioSource>();
        ASSERT_EQ(sources.Count(), 4);
        for (int i = 0; i < 4; ++i) {
            sources[i]->stereoPan = i < 2 ? -1.0f : 1.0f;
        }
    }

    /// The clip positions heard in one ear from block `first` on, one per frame; -1 where the level was too low
    /// to tell. Within a block the level is constant, so it is found from the slope of the ramp.
    Samples Heard(std::size_t first, int ear) const {
        Samples heard;
        for (std::size_t b = first; b < device.blocks.size(); ++b) {
            const auto& block = device.blocks[b];
            const int n = static_cast<int>(block.size() / 2);
            auto at = [&](int i) { return double{block[2 * i + ear]}; };
            const double scale = Slope(n, at);
            for (int i = 0; i < n; ++i) {
                heard.push_back(scale > 1e-6 ? static_cast<int>(std::lround(at(i) / scale)) : -1);
            }
        }
        return heard;
    }

    /// The level of one step of the ramp, over the longest run without a jump.
    static double Slope(int n, FunctionRef<double(int)> at) {
        int bestStart = 0, bestEnd = 0, start = 0;
        for (int i = 1; i <= n; ++i) {
            const bool jump = i == n || at(i) <= at(i - 1);
            if (jump) {
                if (i - 1 - start > bestEnd - bestStart) {
                    bestStart = start;
                    bestEnd = i - 1;
                }
                start = i;
            }
        }
        return bestEnd > bestStart ? (at(bestEnd) - at(bestStart)) / (bestEnd - bestStart) : 0;
    }

    /// Compares what was heard with what was due, where it could be heard at all.
    static void ExpectSamples(const Samples& heard, const Samples& due) {
        ASSERT_LE(due.size(), heard.size());
        int compared = 0;
        for (std::size_t i = 0; i < due.size(); ++i) {
            if (heard[i] >= 0) {
                ASSERT_EQ(heard[i], due[i]) << "frame " << i;
                ++compared;
            }
        }
        EXPECT_GT(compared, static_cast<int>(due.size()) / 2);
    }

    RecordingDevice device;
};

// Traced, music asked to play at a volume that comes to 0 says which volume is 0, once for each ask.
TEST_F(MusicChannelTest, TheTraceSaysWhyMusicIsNotHeard) {
    enum class Start { Play, FadeIn, FadeTo };
    struct Case {
        Start start;
        float target, maxVolume, channel, music, global;
        std::string volumes;
    };
    const int id = AddLoopingClip();
    const List<Case> cases = {
        {Start::Play, 0.5f, 1, 1, 1, 1, ""},
        {Start::Play, 0, 1, 1, 1, 1, "its own volume 0, its maxVolume 1, the channel's 1, the music volume 1"},
        {Start::FadeIn, 1, 0, 1, 1, 1, "its own volume 1, its maxVolume 0, the channel's 1, the music volume 1"},
        {Start::FadeTo, 1, 1, 0, 1, 1, "its own volume 1, its maxVolume 1, the channel's 0, the music volume 1"},
        {Start::Play, 1, 1, 1, 0, 1, "its own volume 1, its maxVolume 1, the channel's 1, the music volume 0"},
        {Start::FadeTo, 1, 1, 1, 1, 0, "its own volume 1, its maxVolume 1, the channel's 1, the music volume 1"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        const auto& c = cases[i];
        Qarn::MusicClips()->Get(id)->maxVolume = c.maxVolume;
        Channel()->SetVolume(c.channel);
        Qarn::Audio()->SetMusicVolume(c.music);
        Qarn::Audio()->SetGlobalVolume(c.global);
        Channel()->Stop();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        switch (c.start) {
            case Start::Play:
                Channel()->Play(id, c.target, /*fromCurrentTime=*/false);
                break;
            case Start::FadeIn:
                Channel()->FadeIn(id, c.target, /*fromCurrentTime=*/false, 1, EaseType::Linear);
                break;
            case Start::FadeTo:
                Channel()->FadeTo(id, c.target, /*fromCurrentTime=*/false, 1, EaseType::Linear);
                break;
        }
        PlayTrace::Set(false, false);
        const auto line = "trace music \"Theme\" on music channel 0: is not heard, since it plays at volume 0 (" +
                          c.volumes + " and the global volume " + ToString(c.global) + ")";
        EXPECT_EQ(TestLog::TakeInfos(), c.volumes.empty() ? List<std::string>{} : List<std::string>{line}) << i;
    }
    // Music whose clip gives no audio is told so, whatever its volumes.
    Qarn::MusicClips()->Get(id)->clip = MakeDefault();
    Channel()->Stop();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(),
              List<std::string>{"trace music \"Theme\" on music channel 0: is not heard, since its "
                                "clip gives no audio clip (none is set, or its file did not "
                                "load)"});
}

TEST_F(MusicChannelTest, LoopPointsJoinWithoutAGapOrARepeatedSample) {
    // Also while the game is frozen: the jumps go on, on real time.
    for (const float timeScale : {1.0f, 0.0f}) {
        const int id = AddLoopingClip();
        Engine::Time::SetScale(timeScale);
        device.blocks.clear();
        Channel()->Play(id, 1, /*fromCurrentTime=*/false);
        StepSeconds(1.5f);
        ExpectSamples(Heard(0, 0), Expected(kLength, 0, {{4800, 1200}, {kLength, 0}}, 70000));
        Channel()->Stop();
        Step();
    }
}

TEST_F(MusicChannelTest, AMusicStartedAtATimeKeepsItsLoopPoints) {
    // As a loaded game resumes its music: the jump must come at its place in the clip, not after the same time.
    const int id = AddLoopingClip();
    Channel()->PlayFromTime(id, 1, 0.05f);
    StepSeconds(1);
    ExpectSamples(Heard(0, 0), Expected(kLength, 2400, {{4800, 1200}, {kLength, 0}}, 45000));

    const std::size_t seekBlock = device.blocks.size();
    Channel()->SetPCM(9000);
    StepSeconds(0.5f);
    ExpectSamples(Heard(seekBlock, 0), Expected(kLength, 9000, {{kLength, 0}}, 20000));
}

TEST_F(MusicChannelTest, BothSidesOfACrossFadeLoopWithoutAGap) {
    const int first = AddLoopingClip(), second = AddLoopingClip();
    SeparatePairs();
    Channel()->Play(first, 1, /*fromCurrentTime=*/false);
    StepSeconds(0.3f);
    const std::size_t fadeBlock = device.blocks.size();
    Channel()->FadeTo(second, 1, /*fromCurrentTime=*/false, 0.5f, EaseType::Linear);
    StepSeconds(1);

    const int played = static_cast<int>(fadeBlock) * RecordingDevice::kBlock;
    const Samples oldMusic = Expected(kLength, 0, {{4800, 1200}, {kLength, 0}}, played + 20000);
    ExpectSamples(Heard(fadeBlock, 0), Samples(oldMusic.begin() + played, oldMusic.end()));
    ExpectSamples(Heard(fadeBlock, 1), Expected(kLength, 0, {{4800, 1200}, {kLength, 0}}, 40000));
    EXPECT_EQ(Channel()->GetCurrentID(), second);
    EXPECT_EQ(Heard(device.blocks.size() - 1, 0), Samples(RecordingDevice::kBlock, -1));
}

TEST_F(MusicChannelTest, PlayingTheSameMusicAgainOnlyChangesItsVolumeUnlessItFadesOut) {
    const int id = AddLoopingClip();
    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    StepSeconds(0.05f);
    const float time = Channel()->GetCurrentTime();
    Channel()->Play(id, 0.5f, /*fromCurrentTime=*/false);
    EXPECT_EQ(Channel()->GetCurrentTargetVolume(), 0.5f);
    EXPECT_GE(Channel()->GetCurrentTime(), time) << "not started again";

    Channel()->FadeOut(1, EaseType::Linear);
    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    EXPECT_LT(Channel()->GetCurrentTime(), time) << "a fading music starts again";
}

TEST_F(MusicChannelTest, StoredSilenceStopsOrFadesTheChannel) {
    const int id = AddLoopingClip();
    Channel()->StoreCurrent(1);
    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    Channel()->PlayStored(1);
    EXPECT_FALSE(Channel()->IsPlaying());

    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    Channel()->FadeToStored(1, 0.2f, EaseType::Linear);
    EXPECT_TRUE(Channel()->IsPlaying());
    StepSeconds(0.3f);
    EXPECT_FALSE(Channel()->IsPlaying());

    // A stored music comes back where it was.
    Channel()->Play(id, 1, /*fromCurrentTime=*/false);
    StepSeconds(0.05f);
    Channel()->StoreCurrent(2);
    Channel()->Stop();
    Channel()->PlayStored(2);
    EXPECT_TRUE(Channel()->IsPlaying(id));
    EXPECT_NEAR(Channel()->GetCurrentTime(), 0.05f, 0.02f);
}

TEST_F(MusicChannelTest, AFadeToFromSilenceFadesInAndASecondOneCutsTheOldMusic) {
    const int first = AddLoopingClip(), second = AddLoopingClip(), third = AddLoopingClip();
    Channel()->FadeTo(first, 1, /*fromCurrentTime=*/false, 1, EaseType::Linear);
    EXPECT_TRUE(Channel()->IsPlaying(first));
    Channel()->FadeTo(second, 1, /*fromCurrentTime=*/false, 1, EaseType::Linear);
    Channel()->FadeTo(third, 1, /*fromCurrentTime=*/false, 1, EaseType::Linear);
    auto playingClips = [] {
        List<Ref<AudioClip>> clips;
        for (auto source : Engine::Scenes::Find("Music Channel 0")->GetComponents<AudioSource>()) {
            if (source->IsPlaying()) {
                clips.AddUnique(source->clip);
            }
        }
        return clips;
    };
    auto clipOf = [](int id) { return AssetOf(Qarn::MusicClips()->Get(id)->clip); };
    EXPECT_FALSE(playingClips().Contains(clipOf(first))) << "cut at once";
    EXPECT_TRUE(playingClips().Contains(clipOf(second))) << "fading out";
    EXPECT_TRUE(Channel()->IsPlaying(third));
    StepSeconds(1.1f);
    EXPECT_EQ(playingClips(), List<Ref<AudioClip>>{clipOf(third)});
}

TEST_F(MusicChannelTest, AChannelSavesItsMusicOnlyWhenTheSaveSettingsKeepPositions) {
    const int id = AddLoopingClip();
    Channel()->Play(id, 0.75f, /*fromCurrentTime=*/false);
    StepSeconds(0.1f);
    auto saved = Channel()->SaveGame();
    EXPECT_EQ(saved->GetOr("id", -1), id);
    EXPECT_EQ(saved->GetOr("targetVolume", 0.0f), 0.75f);

    Channel()->Stop();
    Channel()->LoadGame(saved);
    EXPECT_TRUE(Channel()->IsPlaying(id));
    EXPECT_NEAR(Channel()->GetCurrentTime(), saved->GetOr("time", 0.0f), 1e-3f);

    Qarn::SaveGameMenu()->saveGroupPosition = false;
    EXPECT_EQ(Channel()->SaveGame()->Keys(DataKind::Float), List<std::string>{"volume"});
}

TEST_F(MusicChannelTest, AMusicCommandDescribesItself) {
    auto command = Make<PlayMusic>();
    command->id = AddLoopingClip();
    command->channel = 2;
    command->type = MusicPlayType::FadeTo;
    EXPECT_EQ(command->GetInfoText(), "Channel 2: FadeTo Theme");
    command->stored = true;
    command->storedID = 4;
    EXPECT_EQ(command->GetInfoText(), "Channel 2: FadeTo stored 4");
    command->type = MusicPlayType::Stop;
    EXPECT_EQ(command->GetInfoText(), "Channel 2: Stop");
}

}  // namespace
}  // namespace QarnFramework
