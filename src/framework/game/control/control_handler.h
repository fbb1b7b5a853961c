#pragma once

#include "framework/core/notify.h"
#include "framework/game/control/control_enums.h"
#include "framework/game/fwd.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/game/scenes/scenes_enums.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

using ControlBlockChanged = Callback<void(int change)>;
using PlayerObjectChanged = Callback<void(Ref<WorldObject> newPlayer, Ref<WorldObject> oldPlayer)>;
using SceneChangeInfoNotify = Callback<void(bool inOldScene, bool beforeFade, SceneLoadType loadType)>;

/// Decides who may control what, and reads the game's general keys. A game may replace it through its access handler.
/// Blocks are counters: whoever adds 1 adds -1 later. They never fall below 0.
class ControlHandler : public Managed {
    QARN_DECLARE(ControlHandler);

public:
    virtual void InitCursor();
    virtual void Clear();
    virtual void SceneLoaded();
    virtual void Tick();

    // The player's controls
    virtual QarnFramework::PlayerControlType PlayerControlType();
    virtual void SetPlayerControlType(QarnFramework::PlayerControlType value);
    virtual void ResetPlayerControlType();
    virtual void AddPlayerControl(Ref<Component> control);
    virtual void RemovePlayerControl(Ref<Component> control);
    virtual void EnablePlayerControls(bool enable);
    virtual Ref<WorldObject> ControlledPlayer() { return controlledPlayer; }
    virtual void SetControlledPlayer(Ref<WorldObject> value);
    virtual void ResetControlledPlayer();

    // The camera's controls
    virtual QarnFramework::CameraControlType CameraControlType();
    virtual void SetCameraControlType(QarnFramework::CameraControlType value);
    virtual void ResetCameraControlType();
    virtual void AddCameraControl(Ref<Component> control);
    virtual void RemoveCameraControl(Ref<Component> control);
    virtual void EnableCameraControls(bool enable);
    virtual Ref<WorldObject> CameraControlTarget() { return cameraControlTarget; }
    /// False when that is the target already.
    virtual bool SetCameraControlTarget(Ref<WorldObject> target, Ref<CameraControlTargetTransition> transition);
    virtual void ResetCameraControlTarget(Ref<CameraControlTargetTransition> transition);
    virtual bool IsCameraTargetTransition();
    virtual void AddCameraEvent(Ref<CameraEvent> event);
    virtual void RemoveCameraEvent(Ref<CameraEvent> event);
    virtual void ClearCameraEvents();

    // What the blocks amount to
    virtual bool CanInteract();
    virtual bool Blocked();
    virtual bool CameraBlocked();
    virtual bool MenuBlocked();
    /// What keeps the controls from the player, in the play trace's words: a shop, a menu screen, a blocking event
    /// where `withEvents` (as `CanInteract` counts one, and `Blocked` does not), or else a block raised on the player.
    const char* Holder(bool withEvents);
    /// "the controls are blocked", naming their `Holder`.
    std::string BlockedWords(bool withEvents);

    // Blocks
    virtual void RestoreControl();
    virtual void SetBlockControl(int add, bool notify);
    virtual void SetBlockPlayer(int add, bool notify);
    virtual void SetBlockCamera(int add, bool notify);
    virtual bool ChangingScene() { return changingScene > 0; }
    virtual void SetChangingScene(int add);
    virtual bool InEvent() { return eventBlock > 0; }
    virtual void SetEventBlock(int add);
    virtual bool InMenu() { return menuBlock > 0; }
    virtual void SetMenuBlock(int add);
    virtual bool InShop() { return shopBlock > 0; }
    virtual void SetShopBlock(int add);
    virtual bool MoveAIBlocked() { return blockMoveAI > 0; }
    virtual void SetBlockMoveAI(int add);
    virtual bool ControlMapsBlocked() { return blockControlMaps > 0; }
    virtual void SetBlockControlMaps(int add);
    virtual bool InBattle() { return inBattle > 0; }
    virtual void SetInBattle(int add);
    virtual void ClearInBattle();

    virtual void SwitchBattleMenu(int change, Ref<Combatant> player, bool onlyBattle, bool notDead,
                                  bool switchPlayerRealTime);
    virtual void SwitchMember(int change, Ref<Combatant> player, bool onlyBattle, bool notDead);

    // Interactions
    virtual Ref<QarnFramework::InteractionController> InteractionController();
    virtual void SetInteractionController(Ref<QarnFramework::InteractionController> value) { playerIC = value; }
    /// Lets the player's controller start an interaction.
    virtual bool CheckInteractionController(Ref<WorldObject> player);
    virtual bool InteractionsAvailable(InteractionType type, const std::string& customType);

    // The pointer
    virtual Ref<TouchControl> Touch() { return touchControl; }
    virtual void UpdateMousePosition();
    /// In GUI coordinates.
    virtual Vector2 MousePosition() { return mousePosition; }
    virtual bool MouseMoved() { return mouseMoved; }
    virtual Ref<CursorSettings> Cursor() { return cursorSettings; }
    /// While there is one, no other control reacts to clicks and touches.
    virtual Ref<MouseTouchControl> BlockingMouseTouch() { return blockingMouseTouch; }
    virtual void SetBlockingMouseTouch(Ref<MouseTouchControl> value) { blockingMouseTouch = value; }
    virtual bool IsMouseTouchAllowed(Ref<MouseTouchControl> control) {
        return !blockingMouseTouch || blockingMouseTouch == control;
    }

    ControlBlockChanged& BlockPlayerChanged() { return blockPlayerChangedHandler; }
    ControlBlockChanged& BlockCameraChanged() { return blockCameraChangedHandler; }
    NotifyBool& SceneChange() { return sceneChangeHandler; }
    PlayerObjectChanged& PlayerChanged() { return playerChangedHandler; }
    SceneChangeInfoNotify& SceneChangeInfo() { return sceneChangeInfoHandler; }
    void FireSceneChangeInfo(bool inOldScene, bool beforeFade, SceneLoadType loadType) {
        sceneChangeInfoHandler(inOldScene, beforeFade, loadType);
    }

protected:
    void OnConstructed() override { InitCursor(); }

private:
    void ChangeScreenBlock(int& counter, int add);
    void SwapPlayer(Ref<Combatant> player, Ref<Combatant> next, int change);
    void TickTargetSelection(Ref<Combatant> player, bool inMenu);
    // Each is true when it used the frame's input and the tick ends.
    bool TickBattleMenuKeys(Ref<Combatant> player);
    bool TickMemberSwitch(Ref<Combatant> player);
    void TickControlMaps(Ref<Combatant> player);
    /// Tells the play trace, for each key of the leader's control maps that has input now, that it does nothing for
    /// `why`.
    void TraceRefusedMapInput(const char* why);

    Ref<CursorSettings> cursorSettings;
    Ref<QarnFramework::InteractionController> playerIC;

    bool overridePlayerControl = false;
    QarnFramework::PlayerControlType playerControlType = QarnFramework::PlayerControlType::None;
    List<Ref<Component>> playerControls;
    Ref<WorldObject> controlledPlayer;

    bool overrideCameraControl = false;
    QarnFramework::CameraControlType cameraControlType = QarnFramework::CameraControlType::None;
    List<Ref<Component>> cameraControls;
    Ref<WorldObject> cameraControlTarget;
    List<Ref<CameraEvent>> cameraEvents;  ///< The last one is active.

    int blockPlayer = 0;
    int blockCamera = 0;
    int blockMoveAI = 0;
    int blockControlMaps = 0;
    int changingScene = 0;
    int eventBlock = 0;
    int menuBlock = 0;
    int shopBlock = 0;
    int inBattle = 0;

    Ref<TouchControl> touchControl = MakeDefault();
    Vector2 mousePosition;
    bool mouseMoved = false;
    Ref<MouseTouchControl> blockingMouseTouch;
    Ref<Combatant> lastTargetUser;

    ControlBlockChanged blockPlayerChangedHandler;
    ControlBlockChanged blockCameraChangedHandler;
    NotifyBool sceneChangeHandler;
    PlayerObjectChanged playerChangedHandler;
    SceneChangeInfoNotify sceneChangeInfoHandler;
};

}  // namespace QarnFramework
