/*
 * Checks the audio handler's volumes, channels, saves and preferences, and the lines that the play
 * trace writes for sounds nobody hears. StartWith puts the settings in place and starts the game,
 * after which the tests work on the one handler that Qarn::Audio() gives. A source on a sound
 * channel ends up at the product of its own volume, the channel's, the sound volume and the global
 * volume, and many of the expected numbers come from that product. The trace tests switch tracing
 * on just around the playing, so the log holds nothing but the lines under test.
 */
#include "framework/game/audio/audio_handler.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/music_channel.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/framework_test.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

class AudioHandlerTest : public FrameworkTest {
protected:
    // The settings have to be in place before Start, because the channels and the first sound
    // volume come from them. A preference that a test wants read at the start must be set before
    // this call too.
    void StartWith(int soundChannels, int musicChannels, bool storeSound = false) {
        auto game = Make<GameSettings>();
        game->initialSoundChannels = soundChannels;
        game->initialMusicChannels = musicChannels;
        // Differs from the 0.5 that the preference tests store, so it is plain which of the two
        // was used.
        game->startSoundVolume = 0.25f;
        SetData(SettingsKind::GameSettings, game);
        auto saves = Make<SaveGameMenuSettings>();
        saves->storeOptionSoundVolume = storeSound;
        SetData(SettingsKind::SaveGameMenuSettings, saves);
        Start();
    }

    static Ref<AudioHandler> Audio() { return Qarn::Audio(); }
};

TEST_F(AudioHandlerTest, VolumesAreClampedAndTheGlobalOneScalesTheOthers) {
    StartWith(1, 1);
    Audio()->SetGlobalVolume(1.5f);
    EXPECT_EQ(Audio()->GlobalVolume(), 1);
    Audio()->SetGlobalVolume(0.5f);
    Audio()->SetMusicVolume(0.8f);
    Audio()->SetSoundVolume(-1);
    // MusicVolume includes the global volume, 0.8 * 0.5 = 0.4, while RealMusicVolume gives the 0.8
    // that was set.
    EXPECT_FLOAT_EQ(Audio()->MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(Audio()->RealMusicVolume(), 0.8f);
    EXPECT_EQ(Audio()->SoundVolume(), 0);

    auto channel = Audio()->GetSoundChannel(0);
    Audio()->SetSoundVolume(1);
    channel->SetVolume(0.5f);
    // 0.5 for the channel, 1 for sound and 0.5 for the global volume make 0.25.
    EXPECT_FLOAT_EQ(channel->Source()->volume, 0.25f);
}

TEST_F(AudioHandlerTest, AFadeRunsOnRealTimeAndEndsClampedWhileTheGameIsFrozen) {
    StartWith(1, 1);
    // Game time stands still from here on, so a fade that ran on it would never move.
    Engine::Time::SetScale(0);
    Audio()->SetSoundVolume(0);
    // The target of 2 is clamped to 1 before the fade runs over its 1 second. Half way it is
    // therefore at 0.5; a fade truly heading for 2 would already have reached 1.
    Audio()->FadeSoundVolume(2, EaseType::Linear, 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(Audio()->RealSoundVolume(), 0.5f, 0.05f);
    // 1.1 seconds in all, past the end of the fade, where the value has to be exactly 1 and not
    // just near it.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Audio()->RealSoundVolume(), 1);
}

TEST_F(AudioHandlerTest, AChannelIsMadeWhenFirstAskedFor) {
    // Makes sound channels 0 and 1 at the start.
    StartWith(2, 1);
    EXPECT_FALSE(Engine::Scenes::Find("Sound Channel 7"));
    auto channel = Audio()->GetSoundChannel(7);
    // A second request gives the same channel and does not make another.
    EXPECT_EQ(Audio()->GetSoundChannel(7), channel);
    EXPECT_TRUE(Engine::Scenes::Find("Sound/Sound Channel 7"));
    // Asking for 7 makes that one alone; the indices between stay without a channel.
    EXPECT_FALSE(Engine::Scenes::Find("Sound Channel 2"));
}

TEST_F(AudioHandlerTest, ASaveHoldsEachChannelByIndexAndOlderSavesHoldOnlyMusic) {
    StartWith(2, 1);
    Audio()->GetSoundChannel(1)->SetVolume(0.5f);
    Audio()->SetMusicVolume(0.75f);
    auto saved = Audio()->SaveGame();
    // The keys are the channel indices as text, kept apart for sound and music.
    EXPECT_EQ(saved->GetFile("sound")->Keys(DataKind::Object), (List<std::string>{"0", "1"}));
    EXPECT_EQ(saved->GetFile("music")->Keys(DataKind::Object), (List<std::string>{"0"}));

    // Both values are moved away from the saved ones, so the checks below can only hold if loading
    // puts them back.
    Audio()->GetSoundChannel(1)->SetVolume(1);
    Audio()->SetMusicVolume(1);
    Audio()->LoadGame(saved);
    EXPECT_EQ(Audio()->GetSoundChannel(1)->Volume(), 0.5f);
    EXPECT_EQ(Audio()->RealMusicVolume(), 0.75f);

    // The older layout has channels at the top level, without the "sound" and "music" parts, and
    // they are read as music channels.
    auto older = Make<DataObject>();
    auto channel = Make<DataObject>();
    channel->Set("volume", 0.2f);
    older->Set("3", channel);
    // A key that is not a number names no channel and has to be passed over without harm to the
    // rest.
    older->Set("name", channel);
    Audio()->LoadGame(older);
    EXPECT_EQ(Audio()->GetMusicChannel(3)->Volume(), 0.2f);
    // The older data says nothing of the music volume, so the value from the earlier load stays.
    EXPECT_EQ(Audio()->RealMusicVolume(), 0.75f);
}

TEST_F(AudioHandlerTest, TheSoundVolumeIsKeptWhenTheProjectSaysSo) {
    // Set before the start, since that is when the handler takes its first volume.
    Engine::Preferences::SetFloat("soundVolume", 0.5f);
    StartWith(1, 1, /*storeSound=*/true);
    EXPECT_EQ(Audio()->RealSoundVolume(), 0.5f);
    Audio()->SetSoundVolume(0.75f);
    // The setter writes the preference itself; no separate save is needed for it to be there.
    EXPECT_EQ(Engine::Preferences::GetFloat("soundVolume"), 0.75f);
}

TEST_F(AudioHandlerTest, OtherwiseTheStartVolumeIsUsedAndNothingIsKept) {
    Engine::Preferences::SetFloat("soundVolume", 0.5f);
    StartWith(1, 1, /*storeSound=*/false);
    EXPECT_EQ(Audio()->RealSoundVolume(), 0.25f);
    Audio()->SetSoundVolume(0.75f);
    // Neither direction is in use: the preference was not read at the start, and the new volume
    // was not written over it.
    EXPECT_EQ(Engine::Preferences::GetFloat("soundVolume"), 0.5f);
}

TEST_F(AudioHandlerTest, ASceneSourceOnAChannelFollowsItsVolumeUntilItIsDisabled) {
    StartWith(2, 1);
    auto source = Spawn<AudioSource>();
    // The channel and the source are filled in before the component is attached, and a step passes
    // before any volume is changed.
    auto component = Make<SoundChannelComponent>();
    component->channel = 1;
    component->audioSource = source;
    source->Object()->Attach(component);
    Step();
    Audio()->SetSoundVolume(0.5f);
    Audio()->GetSoundChannel(1)->SetVolume(0.5f);
    // The source was never given a volume here; 0.5 for sound times 0.5 for the channel reaches it
    // through the component.
    EXPECT_FLOAT_EQ(source->volume, 0.25f);

    component->SetEnabled(false);
    Audio()->GetSoundChannel(1)->SetVolume(1);
    // Had it still been following, the source would now be at 0.5.
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
}

TEST_F(AudioHandlerTest, PlayingASoundGivesItsLengthAndAppliesTheSettings) {
    StartWith(1, 1);
    Audio()->SetSoundVolume(0.5f);
    auto clip = AudioClip::Silence(0.75f);
    auto settings = Make<PlayAudioSettings>();
    settings->advSet = true;
    settings->volume = 0.5f;
    settings->pitch = 2;
    auto source = Spawn<AudioSource>();
    // The result is the clip's own length. The pitch of 2 does not shorten it.
    EXPECT_FLOAT_EQ(settings->PlayAudio(source, clip), 0.75f);
    EXPECT_EQ(source->clip, clip);
    EXPECT_TRUE(source->IsPlaying());
    // 0.5 from the settings times the sound volume of 0.5.
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    EXPECT_EQ(source->pitch, 2);

    settings->oneShot = true;
    auto channel = Audio()->GetSoundChannel(0);
    EXPECT_FLOAT_EQ(settings->PlayAudio(channel, clip), 0.75f);
    EXPECT_TRUE(channel->Source()->IsPlaying());
    EXPECT_FALSE(channel->Source()->clip) << "a one-shot leaves the clip alone";
    // With no clip there is nothing to play, and the length is 0.
    EXPECT_EQ(settings->PlayAudio(channel, nullptr), 0);
}

/// Traced, a sound that plays at volume 0 says which volumes make it so, where it plays; one that is heard says
/// nothing.
TEST_F(AudioHandlerTest, TheTraceSaysWhyASoundIsNotHeard) {
    StartWith(1, 1);
    auto clip = AudioClip::Silence(0.1f);
    clip->SetName("Beep");
    auto speaker = Spawn<SoundChannelComponent>();
    speaker->Object()->SetName("Speaker");
    speaker->audioSource = speaker->Object()->AddComponent<AudioSource>();
    // The part that the three silent cases on the channel share; each adds the four volumes.
    const std::string onChannel = "trace sound \"Beep\" on sound channel 0: is not heard, since it plays at volume 0 ";
    struct Case {
        float soundVolume, channelVolume, clipVolume;
        bool atSpeaker;
        std::string line;
    };
    // The first sound is heard and leaves no line. Each of the next three sets a different volume
    // to 0, so the line has to show which one is to blame. The last plays at the speaker, whose
    // name then appears in it.
    const List<Case> cases = {
        {0.5f, 1, 1, false, ""},
        {0, 1, 1, false, onChannel + "(its own volume 1, the channel's 1, the sound volume 0 and the global volume 1)"},
        {1, 0, 1, false, onChannel + "(its own volume 1, the channel's 0, the sound volume 1 and the global volume 1)"},
        {1, 1, 0, false, onChannel + "(its own volume 0, the channel's 1, the sound volume 1 and the global volume 1)"},
        {1, 0, 0.5f, true,
         "trace sound \"Beep\" at \"Speaker\" on sound channel 0: is not heard, since it plays at volume 0 (its own "
         "volume 0.5, the channel's 0, the sound volume 1 and the global volume 1)"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        Audio()->SetSoundVolume(cases[i].soundVolume);
        Audio()->GetSoundChannel(0)->SetVolume(cases[i].channelVolume);
        // Switched on after the volumes are set and off again after playing, so only the sound
        // itself can write a line.
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        if (cases[i].atSpeaker) {
            EXPECT_TRUE(speaker->PlayOneShot(clip, cases[i].clipVolume));
        } else {
            Audio()->GetSoundChannel(0)->PlayOneShot(clip, cases[i].clipVolume);
        }
        PlayTrace::Set(false, false);
        // A case without a line expects an empty log, not an empty line. Taking the lines also
        // clears them for the next case.
        EXPECT_EQ(TestLog::TakeInfos(), cases[i].line.empty() ? List<std::string>{} : List<std::string>{cases[i].line})
            << i;
    }
}

/// Traced, a sound played on a scene's source that is heard wholly from its place says so when the listener is beyond
/// the reach of its rolloff, whichever way it is played, naming the distance that bounds the reach: the Linear
/// rolloff's maxDistance, or its minDistance where that is the farther, and the Logarithmic rolloff's minDistance where
/// that is 0. One that still reaches the listener, however faintly, says nothing.
TEST_F(AudioHandlerTest, TheTraceSaysWhenASoundPlaysTooFarFromTheListenerToBeHeard) {
    StartWith(1, 1);
    auto clip = AudioClip::Silence(0.1f);
    clip->SetName("Howl");
    // The listener is at the origin and each source 10 units away along z, which is the distance
    // named in the lines.
    auto ears = Spawn<AudioListener>({0, 0, 0});
    ears->Object()->SetName("Ears");
    const auto beyond = [](const std::string& reach) {
        return ": is not heard as it starts, since it plays 10 units from where it is heard (\"Ears\"), and its audio "
               "source's " +
               reach;
    };
    const std::string linear = beyond("Linear rolloff reaches no farther than its maxDistance 5");
    // Playing through a sound channel, through an object that has only a source, or on the source
    // directly.
    enum class Way { Channel, Object, Source };
    struct Case {
        float spatialBlend;
        AudioRolloff rolloff;
        float minDistance;
        float maxDistance;
        Way way;
        List<std::string> told;
    };
    // The distance is 10 throughout. Linear reaches to the larger of its two distances: 5 or 8
    // falls short and is told, 12 or 20 gets there. Logarithmic with a minDistance of 1 is still
    // faintly heard at 10, and with 0 it is not. A spatialBlend of 0.5 leaves half of the sound
    // independent of place, so distance cannot silence it.
    const Case cases[] = {
        {1, AudioRolloff::Linear, 1, 5, Way::Channel, {"trace sound \"Howl\" at \"Den\" on sound channel 0" + linear}},
        {1, AudioRolloff::Linear, 1, 5, Way::Object, {"trace sound \"Howl\" at \"Den\"" + linear}},
        {1, AudioRolloff::Linear, 1, 5, Way::Source, {"trace sound \"Howl\" at \"Den\"" + linear}},
        {1,
         AudioRolloff::Linear,
         8,
         5,
         Way::Object,
         {"trace sound \"Howl\" at \"Den\"" + beyond("Linear rolloff reaches no farther than its minDistance 8")}},
        {1,
         AudioRolloff::Logarithmic,
         0,
         5,
         Way::Object,
         {"trace sound \"Howl\" at \"Den\"" + beyond("Logarithmic rolloff reaches no farther than its minDistance 0")}},
        {1, AudioRolloff::Linear, 12, 5, Way::Channel, {}},
        {1, AudioRolloff::Linear, 1, 20, Way::Channel, {}},
        {1, AudioRolloff::Logarithmic, 1, 5, Way::Channel, {}},
        {0.5f, AudioRolloff::Linear, 1, 5, Way::Channel, {}},
    };
    for (const auto& [spatialBlend, rolloff, minDistance, maxDistance, way, told] : cases) {
        auto den = NewObject("Den", {0, 0, 10});
        auto source = den->AddComponent<AudioSource>();
        // Only this way gets a channel component, which is why only its line names a sound
        // channel.
        if (way == Way::Channel) {
            den->AddComponent<SoundChannelComponent>()->audioSource = source;
        }
        source->spatialBlend = spatialBlend;
        source->rolloff = rolloff;
        source->minDistance = minDistance;
        source->maxDistance = maxDistance;
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        if (way == Way::Source) {
            Make<PlayAudioSettings>()->PlayAudio(source, clip);
        } else {
            // The object is all that is passed; the call finds the channel component or the plain
            // source on it.
            EXPECT_TRUE(ComponentHelper::PlayOneShot(den, clip, 1));
        }
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeInfos(), told) << spatialBlend << " " << static_cast<int>(rolloff) << " " << minDistance
                                              << " " << maxDistance << " " << static_cast<int>(way);
        // Each case has its own "Den", and the old one goes at once so that it plays no part in
        // the next case.
        DestroyNow(den);
    }
}

/// Traced, a combatant's sound that finds no clip of its sound type, or no source to play at, says why.
TEST_F(AudioHandlerTest, TheTraceSaysWhyACombatantsSoundPlaysNothing) {
    StartWith(1, 1);
    // Creating a combatant goes through this handler, so one is put in if the start left none.
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto combatant = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    auto sound = Make<PlayAudioCombatantForComponent>();
    const std::string of = "trace sound of \"" + combatant->GetName() + "\": plays nothing, since ";
    // The only sound type, and the one the component asks for once useSoundType is set.
    Qarn::SoundTypes()->data = {Make<SoundType>("Hit")};
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // Three plays but two lines. This first one has neither a clip nor a sound type to look for,
    // so it asks for nothing and is not reported.
    sound->Play(combatant);
    sound->useSoundType = true;
    sound->Play(combatant);
    sound->useSoundType = false;
    // Now there is a clip, so the search gets further and stops at the missing audio source
    // instead.
    sound->audioClip = AudioClip::Silence(0.1f);
    sound->Play(combatant);
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  of + "neither its equipment nor its battleSound list names a clip of the sound type \"Hit\"",
                  of + "its object has no audio source",
              }))
        << "a sound that names no clip asks for none";
}

TEST_F(AudioHandlerTest, ASecondHandlerWarnsAndLeavesTheFirstInPlace) {
    StartWith(1, 1);
    // Making the second handler is enough to bring the warning; it is not kept.
    Make<AudioHandler>();
    EXPECT_TRUE(TestLog::TakeWarning("You can't create two instances of AudioHandler!"));
    // The shared instance is still the one made at the start.
    EXPECT_EQ(AudioHandler::Instance(), Audio());
}

}  // namespace
}  // namespace QarnFramework
