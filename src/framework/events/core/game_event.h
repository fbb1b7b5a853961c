#pragma once

#include "framework/events/core/base_event.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// The event of the scene: dialogues, cut-scenes and interactions. It binds its actors from its starter, and holds the
/// control blocks that it is set to while it runs.
class GameEvent : public BaseEvent {
    QARN_DECLARE(GameEvent);

public:
    bool blockingEvent = false;
    bool blockMoveAI = false;
    bool blockActorMoveAI = false;
    bool blockControlMaps = false;
    bool clearFoundObjects = true;
    bool closeAllDialogues = false;
    bool blockPlayer = false;
    bool blockCamera = false;
    bool clearBlocks = false;
    bool mainCamera = true;
    bool cameraTag = false;
    std::string cameraName;
    List<Ref<EventActor>> actor;
    List<Ref<Waypoint>> waypoint;

    void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) override;
    virtual void StartEvent(Ref<IEventStarter> starter, Ref<Managed> eventObject, Ref<Managed> startingObject);
    virtual void ClearPreviousRuns();
    virtual void StartEventSetup();
    void EndEvent() override;
    /// An event whose starter is dropped has nobody left to tick it, so the event ticker takes it over until it ends.
    void StopEvent(bool clearStarter) override;

    int DeclaredActors() const override { return actor.Count(); }
    int DeclaredWaypoints() const override { return waypoint.Count(); }

    void ReFindActors();
    void ReFindWaypoints();

    /// The teleport to use when the event has ended.
    void SetTeleportID(int id) { teleportID = id; }
    /// Goes on at `next` once the scene has changed.
    void ChangeScene(Ref<SceneChanger> sceneChanger, int next);
    /// Goes on at `next` when something was bought, else at `nextFail`.
    void OpenShop(int shopID, const std::string& shopSceneID, int factionID, int next, int nextFail);
    void CloseShop(bool bought);

    Ref<Transform> GetCamera() override;
    std::string GetActorName(int index) override;
    std::string GetActorShortName(int index) override;
    void ReplaceActorTextCodes(std::string& text, int index) override;
    Ref<IPortrait> GetActorPortrait(int index, int typeID) override;
    Objects GetActorObject(int index) override;
    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;

protected:
    std::string WhyNoCamera() override { return CameraNotFound(mainCamera, cameraTag, cameraName); }

private:
    /// Actor `index`, or none, which the play trace tells of.
    Ref<EventActor> ActorAt(int index);
    void BindFromStarter(Ref<Managed> startingObject);
    void BindInteractionSlots(Ref<EventInteraction> interaction, Ref<Managed> startingObject);
    static void BindStartingObject(Ref<EventActor> role, Ref<Managed> startingObject);
    void ChangeBlocks(int add);
    void BlockActorMoveAI(bool blocked);

    int teleportID = -1;
    Ref<ShopScreen> shopScreen;
};

}  // namespace QarnFramework
