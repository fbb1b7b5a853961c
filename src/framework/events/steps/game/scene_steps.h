#pragma once

#include "engine/scene/scenes.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/fwd.h"
#include "framework/gui/boxes/fade_color_settings.h"

// Steps that change scenes and keep what the game remembers of each scene.

namespace QarnFramework::Events::Steps {

class BlockSceneAutoRemoveStep : public InstantStep {
    QARN_DECLARE(BlockSceneAutoRemoveStep);

public:
    bool block = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Changes the item and battle ids that a scene remembers.
class ChangeSceneIDStep : public InstantStep {
    QARN_DECLARE(ChangeSceneIDStep);

public:
    Ref<EventString> name = MakeDefault();
    List<Ref<EventSceneIDChange>> sceneID;

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Succeeds when the active scene has exactly that name.
class CheckSceneStep : public ConditionStep {
    QARN_DECLARE(CheckSceneStep);

public:
    Ref<EventString> name = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class IsBattleFinishedStep : public ConditionStep {
    QARN_DECLARE(IsBattleFinishedStep);

public:
    Ref<EventString> name = MakeDefault();
    Ref<EventInteger> sceneID = MakeDefault();

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class IsItemCollectedStep : public ConditionStep {
    QARN_DECLARE(IsItemCollectedStep);

public:
    Ref<EventString> name = MakeDefault();
    Ref<EventInteger> sceneID = MakeDefault();

    std::string GetNextName(int index) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Loads a scene through a scene changer, and goes on once the change is done.
class LoadSceneStep : public BaseEventStep {
    QARN_DECLARE(LoadSceneStep);

public:
    bool forceFieldLeader = false;
    bool stored = false;
    List<Ref<SceneTarget>> target{MakeDefault()};
    bool useFadeOut = true;
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5F, 0.0F, 1.0F);
    bool wait = false;
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5F, 1.0F, 0.0F);

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override;

private:
    /// A changer to the stored target, or else to one of `target`: the step's own list, which the change goes by while
    /// it runs.
    Ref<SceneChanger> MakeChanger(Ref<SceneTarget> storedTarget);
};

/// Forgets the drops, collected items, battles, positions or spawners of a scene, or of every scene.
class RemoveSceneDataStep : public InstantStep {
    QARN_DECLARE(RemoveSceneDataStep);

public:
    bool all = false;
    Ref<EventString> name = MakeDefault();
    bool drops = false;
    bool collects = false;
    bool battles = false;
    bool position = false;
    bool spawner = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Stores, or forgets, where the player enters a scene by default.
class SetScenePositionStep : public InstantStep {
    QARN_DECLARE(SetScenePositionStep);

public:
    bool LeavesSelectionUnused(std::string_view selection) const override {
        return selection == "onObject" && (clear || !curPos);
    }
    bool curScene = true;
    Ref<EventString> name;
    bool clear = false;
    bool curPos = true;
    SceneLoadMode loadSceneMode = SceneLoadMode::Single;
    bool loadAsync = false;
    Ref<EventObjectSetting> onObject;
    Ref<EventVector3> pos = MakeDefault();
    float yRot = 0;

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    std::string SceneName(Ref<BaseEvent> event);
    Ref<SceneTarget> Target(Ref<BaseEvent> event, const std::string& sceneName);
};

/// Remembers the active scene and the field leader's place in it, or forgets them.
class StoreSceneStep : public InstantStep {
    QARN_DECLARE(StoreSceneStep);

public:
    bool clear = false;
    SceneLoadMode loadSceneMode = SceneLoadMode::Single;
    bool loadAsync = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Scene"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
