/*
 * Plays music on a channel, with cross-fades and with loop jumps timed on the sample clock. A
 * channel has two pairs of sources: the pairs trade places when one music fades into another, and
 * the two sources of a pair trade places at a loop point. Play, FadeIn and FadeTo start a clip on
 * a pair; Tick steps the fades and then sets the state by which pairs still play. A routine on
 * real time takes note of a jump once it has happened and schedules the next. The state decides
 * which pair a seek or a time reading refers to.
 */
#include "framework/game/audio/music_channel.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_clip.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(MusicAudioSource, Managed) {
    QARN_HOLDS(source1, source2, music);
}

QARN_CLASS(MusicChannel, AudioChannel) {
    QARN_HOLDS(worldObject, sourceA, sourceB, fadeTargetVolume, currentMusic, lastMusic, stored, loopWatch);
}

namespace {

/// How long after a jump the pair looks for the loop point that follows it.
constexpr double kLoopCheckDelay = 0.01;

// The handler has multiplied the global volume in already; with no handler the factor is 1.
float MusicVolume() {
    auto audio = Qarn::Audio();
    return audio ? audio->MusicVolume() : 1;
}

float GUIDelta() {
    return Qarn::Core()->GUITimeDelta();
}

// Both a missing music and one without settings give -1, so two clips without settings count as
// the same music.
int RealIDOf(Ref<MusicClip> music) {
    return music && music->Settings() ? music->Settings()->RealID() : -1;
}

}  // namespace

// A pair of sources

bool MusicAudioSource::IsPlaying() {
    // Either source counts, since just after a jump the second may be playing before the pair has
    // been switched to it.
    return IsInitialized() && (source1->IsPlaying() || source2->IsPlaying());
}

// The source that waits for the next jump gets the volume too, so it comes in at the same level.
void MusicAudioSource::SetVolume(float value) {
    if (IsInitialized()) {
        source1->volume = value;
        source2->volume = value;
    }
}

// The field playing is 1 or 2 for the source in use, and 0 for a stopped pair, which has no
// current source.
Ref<AudioSource> MusicAudioSource::Current() {
    return playing == 2 ? source2 : playing == 1 ? source1 : Ref<AudioSource>();
}

Ref<AudioSource> MusicAudioSource::Next() {
    return playing == 2 ? source1 : source2;
}

float MusicAudioSource::Time() {
    auto current = Current();
    return current ? current->PlaybackTime() : 0;
}

int MusicAudioSource::TimeSamples() {
    auto current = Current();
    return current ? current->SamplePosition() : 0;
}

void MusicAudioSource::SetTime(float value) {
    Seek([value](AudioSource& source) { source.SetPlaybackTime(value); });
}

void MusicAudioSource::SetTimeSamples(int value) {
    Seek([value](AudioSource& source) { source.SetSamplePosition(value); });
}

// The jump that was scheduled from the old position would cut the music at the wrong place, so a seek of a playing
// pair cancels it and schedules the loop point again from the new position.
void MusicAudioSource::Seek(FunctionRef<void(AudioSource&)> seek) {
    if (!IsInitialized()) {
        return;
    }
    // A pair that plays no music has no jump to keep, so both sources are simply moved.
    if (!Current() || !music) {
        seek(*source1);
        seek(*source2);
        return;
    }
    // Taking the delay off nextLoopCheck gives the jump itself. With a jump at 20.00 and the clock
    // at 20.005, the other source has taken over although CheckNextLoop is not due until 20.01.
    // Without the switch the seek would move the source that has just ended. With no jump planned
    // the value is infinity and this is false.
    if (Engine::Audio::SampleClock() >= nextLoopCheck - kLoopCheckDelay) {
        SwitchSources(music);
    }
    auto current = Current();
    const bool wasPlaying = current->IsPlaying();
    seek(*current);
    Next()->Stop();
    if (wasPlaying) {
        current->PlayScheduled(Engine::Audio::SampleClock());
    }
    // Reset first, because ScheduleLoop leaves the value alone when there is no loop point to
    // plan.
    nextLoopCheck = Math::kInfinity;
    ScheduleLoop(music);
}

void MusicAudioSource::Play(Ref<MusicClip> clip) {
    if (!IsInitialized() || !clip) {
        return;
    }
    auto settings = clip->Settings();
    // Both sources are set up alike, since the second takes over at the first jump and needs the
    // same clip. A start in samples goes before one in seconds.
    for (auto source : {source1, source2}) {
        source->Stop();
        source->clip = clip->GetClip();
        source->loop = settings && settings->doLoop;
        if (settings && settings->useStartPCM) {
            source->SetSamplePosition(settings->startPCM);
        } else {
            source->SetPlaybackTime(settings ? settings->startTime : 0);
        }
    }
    music = clip;
    nextLoopCheck = Math::kInfinity;
    source1->PlayScheduled(Engine::Audio::SampleClock());
    // Has to be set before ScheduleLoop, which finds its two sources by it.
    playing = 1;
    ScheduleLoop(clip);
}

// Forgets the music as well, so a later seek just moves the sources, and no loop check comes due.
void MusicAudioSource::Stop() {
    if (IsInitialized()) {
        source1->Stop();
        source2->Stop();
    }
    playing = 0;
    music = {};
    nextLoopCheck = Math::kInfinity;
}

// Plans one jump: the current source ends and the other starts at the same moment of the sample
// clock, so the join does not depend on when a frame runs. The other source is moved to its
// position before it is scheduled. Without a loop point nothing is planned.
void MusicAudioSource::ScheduleLoop(Ref<MusicClip> clip) {
    auto loop = clip ? clip->GetCurrentLoop() : nullptr;
    auto current = Current();
    if (!loop || !current || !current->clip) {
        return;
    }
    auto next = Next();
    const double now = Engine::Audio::SampleClock();
    const double frequency = current->clip->Frequency();
    const double position = current->SamplePosition();
    // Seconds left until the loop point. With checkPCM 441000, a position of 396900 and a
    // frequency of 44100, it is 44100 / 44100 = 1.
    double delay = 0;
    // Here the end of the clip is the loop point, and the music starts over from 0.
    if (loop->endLoop) {
        next->SetPlaybackTime(0);
        delay = (current->clip->SampleCount() - position) / frequency;
    } else if (loop->usePCM) {
        next->SetSamplePosition(loop->setPCM);
        delay = (loop->checkPCM - position) / frequency;
    } else {
        // The loop point is in seconds here, so the position is converted first: with checkTime 10
        // and sample 396900 at 44100, 10 - 9 leaves 1 second.
        next->SetPlaybackTime(loop->setTime);
        delay = loop->checkTime - position / frequency;
    }
    // A position already past the loop point jumps at once.
    const double jump = now + std::max(delay, 0.0);
    current->SetScheduledEndTime(jump);
    next->PlayScheduled(jump);
    nextLoopCheck = jump + kLoopCheckDelay;
}

void MusicAudioSource::CheckNextLoop(Ref<MusicClip> clip) {
    // False while no jump is planned, as nextLoopCheck is infinity then. The switch goes before
    // the new plan, because ScheduleLoop measures from the source and the loop point that are
    // current after it.
    if ((playing == 1 || playing == 2) && clip && clip->GetCurrentLoop() &&
        Engine::Audio::SampleClock() >= nextLoopCheck) {
        SwitchSources(clip);
        ScheduleLoop(clip);
    }
}

// Only keeps the books for a jump that the scheduled sources make by themselves. No further check
// comes due until a new jump is planned, which is left to the caller.
void MusicAudioSource::SwitchSources(Ref<MusicClip> clip) {
    playing = playing == 1 ? 2 : 1;
    nextLoopCheck = Math::kInfinity;
    clip->NextLoop();
}

// The channel

MusicChannel::MusicChannel(Ref<WorldObject> parent, int index)
    : index(index), worldObject(Make<WorldObject>("Music Channel " + std::to_string(index))) {
    worldObject->GetTransform()->SetParent(parent ? parent->GetTransform() : Ref<Transform>(), /*keepWorldPose=*/false);
    // Each pair's first source is added before its second, pair A's before pair B's.
    const auto a1 = AddAudioSource(worldObject);
    const auto a2 = AddAudioSource(worldObject);
    sourceA = Make<MusicAudioSource>(a1, a2);
    const auto b1 = AddAudioSource(worldObject);
    const auto b2 = AddAudioSource(worldObject);
    sourceB = Make<MusicAudioSource>(b1, b2);
}

// During a cross-fade this is the pair that fades in, so seeks and time readings go to the new
// music.
Ref<MusicAudioSource> MusicChannel::CurrentPair() {
    switch (currentPlaying) {
        case Playing::A:
        case Playing::FadeBToA:
            return sourceA;
        case Playing::B:
        case Playing::FadeAToB:
            return sourceB;
        case Playing::Nothing:
            break;
    }
    return {};
}

// Goes by the state, which Tick brings in line with the sources.
bool MusicChannel::IsPlaying() {
    return currentPlaying != Playing::Nothing;
}

bool MusicChannel::IsPlaying(int clipID) {
    return IsPlaying() && RealIDOf(currentMusic) == clipID;
}

int MusicChannel::GetCurrentID() {
    return RealIDOf(currentMusic);
}

// Gives -1 when nothing plays, which StartNew takes to mean that there is no time to carry over.
float MusicChannel::GetCurrentTime() {
    auto pair = CurrentPair();
    return pair ? pair->Time() : -1;
}

float MusicChannel::GetCurrentTargetVolume() {
    return currentMusic ? currentMusic->TargetVolume() : -1;
}

// Playing

bool MusicChannel::CheckPlay(Ref<MusicClip> clip) {
    if (!clip) {
        return false;
    }
    // Turns away music that is playing already and is not fading out. Stop leaves currentMusic
    // set, so the state is tested too; without that, stopped music could not be started again.
    return !currentMusic || RealIDOf(clip) != RealIDOf(currentMusic) || currentPlaying == Playing::Nothing ||
           currentMusic->IsFadingOut();
}

// The old music is kept in lastMusic, since a cross-fade still has to fade it and follow its
// loops. The volume is set before playing, so nothing sounds at the level the pair had before.
void MusicChannel::StartOn(Ref<MusicAudioSource> pair, Ref<MusicClip> clip, float pairVolume) {
    lastMusic = currentMusic;
    currentMusic = clip;
    pair->SetVolume(pairVolume);
    pair->Play(clip);
}

// Called once currentPlaying is set, because the watch ends when it finds Nothing.
void MusicChannel::WatchLoopsOf(Ref<MusicClip> clip) {
    if (clip->HasLoops()) {
        ticking = true;
        DoTick();
    }
}

/// The same music plays on: only its volume follows the new one.
void MusicChannel::FadeTargetVolume(Ref<MusicClip> clip, float fadeTime, EaseType type, bool fade) {
    // A null clip, which CheckPlay turns away as well, ends here, so playing null changes nothing.
    if (!clip || !IsPlaying(RealIDOf(clip))) {
        return;
    }
    if (fade) {
        fadeTargetVolume = Make<FloatFader>(type, fadeTime);
        // The music that plays stays the current one; the new clip only lends its target volume
        // and is not kept.
        fadeTargetVolume->Start(currentMusic->TargetVolume(), clip->TargetVolume());
    } else {
        currentMusic->SetTargetVolume(clip->TargetVolume());
        UpdateVolume();
    }
}

void MusicChannel::TraceUnheard(Ref<MusicClip> clip) {
    auto settings = clip->Settings();
    const std::string music =
        "music \"" + (settings ? settings->name : std::string()) + "\" on music channel " + ToString(index);
    if (!clip->GetClip()) {
        PlayTrace::Write(music +
                         ": is not heard, since its clip gives no audio clip (none is set, or its file did "
                         "not load)");
        return;
    }
    const float maxVolume = settings ? settings->maxVolume : 1.0f;
    // One factor of 0 is enough to silence the music. MusicVolume holds the global volume too,
    // which the text below lists apart.
    if (clip->TargetVolume() * maxVolume * volume * MusicVolume() > 0) {
        return;
    }
    auto audio = Qarn::Audio();
    PlayTrace::Write(music + ": is not heard, since it plays at volume 0 (its own volume " +
                     ToString(clip->TargetVolume()) + ", its maxVolume " + ToString(maxVolume) + ", the channel's " +
                     ToString(volume) + ", the music volume " + ToString(audio ? audio->RealMusicVolume() : 1.0f) +
                     " and the global volume " + ToString(audio ? audio->GlobalVolume() : 1.0f) + ")");
}

void MusicChannel::Play(Ref<MusicClip> clip) {
    if (clip && PlayTrace::Events()) {
        TraceUnheard(clip);
    }
    if (!CheckPlay(clip)) {
        FadeTargetVolume(clip, 0, EaseType::Linear, /*fade=*/false);
        return;
    }
    // Both pairs are stopped, as a cross-fade may have left both playing.
    sourceA->Stop();
    sourceB->Stop();
    StartOn(sourceA, clip, clip->Volume() * volume * MusicVolume());
    currentPlaying = Playing::A;
    WatchLoopsOf(clip);
}

void MusicChannel::FadeIn(Ref<MusicClip> clip, float fadeTime, EaseType type) {
    if (clip && PlayTrace::Events()) {
        TraceUnheard(clip);
    }
    if (!CheckPlay(clip)) {
        FadeTargetVolume(clip, fadeTime, type, /*fade=*/true);
        return;
    }
    sourceA->Stop();
    sourceB->Stop();
    clip->DoFadeIn(fadeTime, type);
    // Starts silent; Tick raises the volume through the music's DoFade.
    StartOn(sourceA, clip, 0);
    currentPlaying = Playing::A;
    WatchLoopsOf(clip);
}

// Only hands the fade to the music. Tick steps it, and the state becomes Nothing once neither pair
// plays.
void MusicChannel::FadeOut(float time, EaseType type) {
    if (currentMusic) {
        currentMusic->DoFadeOut(time, type);
    }
}

void MusicChannel::FadeTo(Ref<MusicClip> clip, float fadeTime, EaseType type) {
    // Goes before the trace, because FadeIn writes its own.
    if (currentPlaying == Playing::Nothing) {
        FadeIn(clip, fadeTime, type);
        return;
    }
    if (clip && PlayTrace::Events()) {
        TraceUnheard(clip);
    }
    if (!CheckPlay(clip)) {
        FadeTargetVolume(clip, fadeTime, type, /*fade=*/true);
        return;
    }
    // A cross-fade that still runs loses its old music at once.
    if (currentPlaying == Playing::FadeBToA) {
        sourceB->Stop();
        currentPlaying = Playing::A;
    } else if (currentPlaying == Playing::FadeAToB) {
        sourceA->Stop();
        currentPlaying = Playing::B;
    }
    if (currentMusic) {
        currentMusic->DoFadeOut(fadeTime, type);
    }
    clip->DoFadeIn(fadeTime, type);
    if (currentPlaying == Playing::B) {
        StartOn(sourceA, clip, 0);
        currentPlaying = Playing::FadeBToA;
    } else {
        StartOn(sourceB, clip, 0);
        currentPlaying = Playing::FadeAToB;
    }
    WatchLoopsOf(clip);
}

void MusicChannel::Stop() {
    sourceA->Stop();
    sourceB->Stop();
    currentPlaying = Playing::Nothing;
    // Ends the loop watch when it next wakes.
    ticking = false;
}

// By index

/// Plays a new music by `start`, at the time given, or at the time of what played before.
template <class Start>
void MusicChannel::StartNew(int index, float targetVolume, std::optional<float> time, bool fromCurrentTime,
                            Start start) {
    // Read before start replaces the music. If the old music is at 42.5 seconds, the new one is
    // moved to 42.5 after it has started. A time given by the caller goes first, and -1 means
    // there is none to carry over.
    const float currentTime = fromCurrentTime ? GetCurrentTime() : -1;
    start(Make<MusicClip>(index, targetVolume));
    if (time) {
        SetTime(*time);
    } else if (currentTime >= 0) {
        SetTime(currentTime);
    }
}

void MusicChannel::Play(int index, float targetVolume, bool fromCurrentTime) {
    StartNew(index, targetVolume, std::nullopt, fromCurrentTime, [this](Ref<MusicClip> clip) { Play(clip); });
}

void MusicChannel::PlayFromTime(int index, float targetVolume, float time) {
    StartNew(index, targetVolume, time, /*fromCurrentTime=*/false, [this](Ref<MusicClip> clip) { Play(clip); });
}

void MusicChannel::FadeIn(int index, float targetVolume, bool fromCurrentTime, float fadeTime, EaseType type) {
    StartNew(index, targetVolume, std::nullopt, fromCurrentTime,
             [this, fadeTime, type](Ref<MusicClip> clip) { FadeIn(clip, fadeTime, type); });
}

void MusicChannel::FadeTo(int index, float targetVolume, bool fromCurrentTime, float fadeTime, EaseType type) {
    StartNew(index, targetVolume, std::nullopt, fromCurrentTime,
             [this, fadeTime, type](Ref<MusicClip> clip) { FadeTo(clip, fadeTime, type); });
}

// Remembered music

void MusicChannel::StoreCurrent(int id) {
    // With nothing playing, an empty entry replaces what was kept under this id, and PlayStored
    // then stops the channel.
    MusicClipStored entry;
    if (currentMusic && currentPlaying != Playing::Nothing) {
        entry.clip = currentMusic;
        entry.time = GetCurrentTime();
    }
    stored.Set(id, entry);
}

void MusicChannel::PlayStored(int id) {
    const auto entry = stored.GetOr(id, {});
    if (!entry.clip) {
        Stop();
        return;
    }
    // The seek has to follow, since Play puts a newly started clip at its own start. If the same
    // music is playing already, Play lets it run and the seek takes it back to the kept time.
    Play(entry.clip);
    SetTime(entry.time);
}

void MusicChannel::FadeInStored(int id, float time, EaseType type) {
    const auto entry = stored.GetOr(id, {});
    if (!entry.clip) {
        Stop();
        return;
    }
    FadeIn(entry.clip, time, type);
    SetTime(entry.time);
}

void MusicChannel::FadeToStored(int id, float time, EaseType type) {
    const auto entry = stored.GetOr(id, {});
    if (!entry.clip) {
        // With no music to fade to, what plays now is faded out, where PlayStored and FadeInStored
        // stop it at once.
        FadeOut(time, type);
        return;
    }
    FadeTo(entry.clip, time, type);
    SetTime(entry.time);
}

// Every frame

void MusicChannel::Tick() {
    // The channel's own fade goes first, because the music's fades below are given the volume it
    // leaves.
    AudioChannel::Tick();
    TickTargetVolume();
    switch (currentPlaying) {
        case Playing::A:
            // A state other than Nothing is reached only after StartOn has set currentMusic, so it
            // is used unchecked here.
            currentMusic->DoFade(GUIDelta(), sourceA, volume);
            break;
        case Playing::B:
            currentMusic->DoFade(GUIDelta(), sourceB, volume);
            break;
        case Playing::FadeAToB:
            FadeBoth(sourceA, sourceB);
            break;
        case Playing::FadeBToA:
            FadeBoth(sourceB, sourceA);
            break;
        case Playing::Nothing:
            break;
    }
    // Comes last, to see what the fades have done to the sources.
    FollowSources();
}

void MusicChannel::TickTargetVolume() {
    if (!fadeTargetVolume) {
        return;
    }
    if (!fadeTargetVolume->Fading() || !currentMusic) {
        fadeTargetVolume = {};
        return;
    }
    float target = currentMusic->TargetVolume();
    fadeTargetVolume->Fade(target, GUIDelta());
    currentMusic->SetTargetVolume(target);
    UpdateVolume();
}

void MusicChannel::FadeBoth(Ref<MusicAudioSource> previousPair, Ref<MusicAudioSource> currentPair) {
    if (lastMusic) {
        lastMusic->DoFade(GUIDelta(), previousPair, volume);
    }
    currentMusic->DoFade(GUIDelta(), currentPair, volume);
}

// While both pairs play the state is left alone, since it alone tells which way the cross-fade
// runs. FadeAToB becomes B once pair A has stopped, and music that has run out gives Nothing.
void MusicChannel::FollowSources() {
    const bool a = sourceA->IsPlaying(), b = sourceB->IsPlaying();
    if (a && !b) {
        currentPlaying = Playing::A;
    } else if (b && !a) {
        currentPlaying = Playing::B;
    } else if (!a && !b) {
        currentPlaying = Playing::Nothing;
    }
}

void MusicChannel::UpdateVolume() {
    const float level = (currentMusic ? currentMusic->Volume() : 1) * volume * MusicVolume();
    sourceA->SetVolume(level);
    sourceB->SetVolume(level);
}

void MusicChannel::SetPCM(int pcm) {
    if (auto pair = CurrentPair()) {
        pair->SetTimeSamples(Math::Max(pcm, 0));
    }
}

// Without a current pair the seek is dropped, so it has to come after the music is started, as in
// StartNew.
void MusicChannel::SetTime(float time) {
    if (auto pair = CurrentPair()) {
        pair->SetTime(time > 0 ? time : 0);
    }
}

// Loop points

void MusicChannel::DoTick() {
    // One watch serves the channel. If a Stop and a new Play of looping music fall within one
    // wait, the old watch finds ticking set again and goes on.
    if (!loopWatch.IsRunning()) {
        loopWatch = Qarn::StartRoutine(WatchLoops());
    }
}

// Loop jumps are on the sample clock already; the watch only schedules the one after each. It waits on real time,
// so that music goes on looping while the game is frozen.
Routine MusicChannel::WatchLoops() {
    while (ticking && currentPlaying != Playing::Nothing) {
        co_await RealSeconds(static_cast<float>(kLoopCheckDelay));
        // Stop may have come during the wait. The state is read afresh below for the same reason:
        // a cross-fade may have begun or ended meanwhile.
        if (!ticking) {
            break;
        }
        switch (currentPlaying) {
            case Playing::A:
                sourceA->CheckNextLoop(currentMusic);
                break;
            case Playing::B:
                sourceB->CheckNextLoop(currentMusic);
                break;
            case Playing::FadeAToB:
                // The outgoing music goes on looping while it fades, on the pair it was started
                // on.
                sourceA->CheckNextLoop(lastMusic);
                sourceB->CheckNextLoop(currentMusic);
                break;
            case Playing::FadeBToA:
                sourceB->CheckNextLoop(lastMusic);
                sourceA->CheckNextLoop(currentMusic);
                break;
            case Playing::Nothing:
                break;
        }
    }
}

// Saves

Ref<DataObject> MusicChannel::SaveGame() {
    auto data = AudioChannel::SaveGame();
    auto saves = Qarn::SaveGameMenu();
    // Unless music plays and all three options are on, only the channel's volume is saved;
    // LoadGame then finds no id and starts nothing.
    if (IsPlaying() && saves->saveMusic && saves->saveGroups && saves->saveGroupPosition) {
        data->Set("id", GetCurrentID());
        data->Set("time", GetCurrentTime());
        data->Set("targetVolume", GetCurrentTargetVolume());
    }
    return data;
}

void MusicChannel::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    AudioChannel::LoadGame(data);
    if (!Qarn::SaveGameMenu()->saveMusic) {
        return;
    }
    const int id = data->GetOr("id", -1);
    if (id >= 0) {
        const float time = data->GetOr("time", 0.0f);
        const float targetVolume = data->GetOr("targetVolume", 0.0f);
        // Without this, CheckPlay would turn away music that is already playing, and it would run
        // on with a new target volume and time instead of starting afresh.
        Stop();
        PlayFromTime(id, targetVolume, time);
    }
}

}  // namespace QarnFramework
