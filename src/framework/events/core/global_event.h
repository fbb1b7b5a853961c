#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/scenes/scenes_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class GlobalEventType : int { Call, Auto, Key, Scene };

/// A project-wide event that runs when called, at intervals, on a key or during scene changes.
class GlobalEvent : public BaseIndexData, public virtual IEventStarter {
    QARN_DECLARE(GlobalEvent);

public:
    std::string name;
    Ref<AssetSource<QarnGameEvent>> eventAsset = MakeDefault();
    GlobalEventType type = GlobalEventType::Call;
    float timeout = 1;
    int keyID = 0;
    bool inOldScene = false;
    bool beforeFade = false;
    SceneLoadType sceneLoadType = SceneLoadType::All;
    Ref<GameState> gameState = MakeDefault();
    Ref<VariableCondition> variables = MakeDefault();

    GlobalEvent() = default;
    explicit GlobalEvent(const std::string& name) : name(name) {}

    void SetData(Ref<DataObject> data) override;

    bool IsCallType() const { return type == GlobalEventType::Call; }
    bool IsAutoType() const { return type == GlobalEventType::Auto; }
    bool IsKeyType() const { return type == GlobalEventType::Key; }
    bool IsSceneType() const { return type == GlobalEventType::Scene; }
    bool IsFinished() const { return eventFinished; }

    void LoadEvent();
    /// Starts the event whatever its conditions say, for the player when no object is given. False when it cannot.
    bool Call(Ref<Managed> startingObject = nullptr);
    void Tick(float delta);

    void EventEnded() override;

    /// Why its conditions fail, for the play trace: the game state, else the variable test that fails first.
    std::string ConditionFailure(bool withGameState);
    /// Tells the play trace, while it follows events, that it was to start and did not, and why; a cause is told once
    /// until it starts or is held back for another.
    void TraceNotStarted(const std::string& why);

private:
    void CallIfConditionsHold();
    /// A blocking event waits while another blocking event runs.
    bool BlockedByEvent();
    /// For the player when no object is given.
    void Start(Ref<Managed> startingObject);
    /// Tells the play trace why a start whose conditions hold does not come: no event, or another that blocks it.
    void TraceHeldBack();

    Ref<GameEvent> gameEvent;
    float timer = 0;
    bool eventStarted = false;
    bool eventFinished = false;
    std::string toldWhy;
};

}  // namespace QarnFramework
