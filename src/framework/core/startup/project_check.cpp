#include "framework/core/startup/project_check.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/clip_names_check.h"
#include "framework/core/startup/clip_tracks_check.h"
#include "framework/core/startup/cycle_check.h"
#include "framework/core/startup/quiet_mistakes_check.h"
#include "framework/core/startup/scene_links_check.h"
#include "framework/core/startup/texts_check.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/move_event.h"

namespace QarnFramework {
namespace {

/// What the clip and animation checks gather from each scene and model.
struct ClipChecks {
    ClipNamesCheck names;
    ClipTracksCheck tracks;
};

void LoadScenes(List<std::string>& findings, ClipChecks& clips, QuietMistakesCheck& quiet) {
    SceneLinksCheck links;
    for (int index = 0; index < Engine::Scenes::Count(); ++index) {
        try {
            Engine::Scenes::LoadNow(Engine::Scenes::NameOf(index));
            links.Gather(index);
            quiet.Scene(index);
            for (const auto& animator : Engine::Scenes::FindComponents<Engine::Animator>()) {
                clips.names.Gather(animator, Engine::Scenes::PathOf(index));
            }
            for (const auto& player : Engine::Scenes::FindComponents<Engine::ClipPlayer>()) {
                clips.tracks.Gather(player, Engine::Scenes::PathOf(index));
            }
        } catch (const std::exception& error) {
            findings.Add(std::string("[error] ") + error.what());
        }
    }
    findings.AddRange(links.Findings());
}

/// Each model of the folder, wherever it lies, as a game would place it.
void LoadModels(ClipChecks& clips, QuietMistakesCheck& quiet) {
    const auto models = Engine::Assets::Library()->LoadAll(
        "", [](const std::string& path) { return Text::ToLower(path).ends_with(".model"); });
    for (const auto& model : models) {
        if (const auto object = As<Engine::WorldObject>(model)) {
            quiet.Model(object, Engine::Assets::PathOf(model));
            for (const auto& animator : object->GetComponentsInChildren<Engine::Animator>(/*includeInactive=*/true)) {
                clips.names.Gather(animator, Engine::Assets::PathOf(model));
            }
            for (const auto& player : object->GetComponentsInChildren<Engine::ClipPlayer>(/*includeInactive=*/true)) {
                clips.tracks.Gather(player, Engine::Assets::PathOf(model));
            }
        }
    }
}

/// Each model file of the folder is read too, so that one that no scene or model places is told of as a placed one is:
/// an error where it cannot be read, and a warning for each thing it holds that is not drawn as the file says. A file
/// whose load failed already was told of where it is placed, and is not read again.
void ReadModelFiles() {
    const auto library = Engine::Assets::Library();
    library->LoadAll("", [&](const std::string& path) {
        const std::string lower = Text::ToLower(path);
        return (lower.ends_with(".gltf") || lower.ends_with(".glb")) && !library->Failed(path);
    });
}

/// Each event asset of the folder, wherever it lies, is read as the event that would play it.
void LoadEventAssets(QuietMistakesCheck& quiet, List<std::string>& texts) {
    const auto assets = Engine::Assets::Library()->LoadAll(
        "", [](const std::string& path) { return Text::ToLower(path).ends_with(".asset"); });
    List<CycleCheck::ReadEvent> read;
    for (const auto& asset : assets) {
        if (const auto events = As<QarnEventAsset>(asset)) {
            Guarded(nullptr, [&] {
                const auto event = ProjectCheck::EventFor(events);
                event->Load(events);
                CycleCheck::Event(*event);
                quiet.Event(events, *event);
                if (Qarn::Initialized()) {
                    texts.AddRange(TextsCheck::Event(events->GetData(), *event, "the event " + event->Describe()));
                }
                read.Add({events, event});
            });
        }
    }
    CycleCheck::Calls(read);
}

}  // namespace

List<std::string> ProjectCheck::Run() {
    List<std::string> findings;
    Collect(findings, [&] {
        ClipChecks clips;
        QuietMistakesCheck quiet;
        LoadScenes(findings, clips, quiet);
        LoadModels(clips, quiet);
        ReadModelFiles();
        if (Qarn::Initialized()) {
            clips.names.GatherCombatants();
        }
        findings.AddRange(clips.names.Findings());
        findings.AddRange(clips.tracks.Findings());
        List<std::string> eventTexts;
        LoadEventAssets(quiet, eventTexts);
        if (Qarn::Initialized()) {
            CycleCheck::Project();
            quiet.Project();
        }
        findings.AddRange(quiet.Findings());
        findings.AddRange(TextsCheck::Run());
        findings.AddRange(eventTexts);
    });
    return findings;
}

void ProjectCheck::Collect(List<std::string>& findings, FunctionRef<void()> work) {
    const LogSink previous = SetLogSink([&](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) {
            findings.Add((level == LogLevel::Error ? "[error] " : "[warning] ") + std::string(message));
        }
    });
    try {
        work();
    } catch (...) {
        SetLogSink(previous);
        throw;
    }
    SetLogSink(previous);
}

Ref<BaseEvent> ProjectCheck::EventFor(const Ref<QarnEventAsset>& asset) {
    if (Is<QarnBattleStartEvent>(asset)) {
        return Make<BattleStartEvent>();
    }
    if (Is<QarnBattleEndEvent>(asset)) {
        return Make<BattleEndEvent>();
    }
    if (Is<QarnPhaseChangeEvent>(asset)) {
        return Make<PhaseChangeEvent>();
    }
    if (Is<QarnBattleEvent>(asset)) {
        return Make<BattleEvent>();
    }
    if (Is<QarnMoveEvent>(asset)) {
        return Make<MoveEvent>();
    }
    return Make<GameEvent>();
}

}  // namespace QarnFramework
