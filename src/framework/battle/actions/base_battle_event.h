#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/fwd.h"
#include "engine/scene/fwd.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/events/core/base_event.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// An event whose actors and waypoints come from the running battle instead of being configured.
class BaseBattleEvent : public BaseEvent {
    QARN_DECLARE(BaseBattleEvent);

public:
    bool blockMoveAI = false;
    bool blockActorMoveAI = false;
    bool blockControlMaps = false;
    bool closeAllDialogues = false;
    bool clearBlocks = false;

    bool mainCamera = true;
    bool cameraTag = false;  ///< Find the camera by tag instead of by name.
    std::string cameraName;

    Ref<Transform> GetCamera() override;

    std::string GetActorName(int index) override;
    std::string GetActorShortName(int index) override;
    void ReplaceActorTextCodes(std::string& text, int index) override;
    Ref<IPortrait> GetActorPortrait(int index, int typeID) override;
    Objects GetActorObject(int index) override;

protected:
    std::string WhyNoCamera() override { return CameraNotFound(mainCamera, cameraTag, cameraName); }
    /// The actor whose one object is the event's camera; -1 for none.
    virtual int CameraActor() { return -1; }
    Objects CameraObjects();
    /// The play trace's line of a step that asked for the combatants of actor `index`, which is the camera or means
    /// nothing in this kind of event; `roles` says what the kind's actor numbers mean.
    void TraceNoActorCombatants(int index, std::string_view roles);
    static Objects ObjectsOf(const List<Ref<Combatant>>& combatants);
    /// One entry for each combatant, empty where it has no spot.
    static Objects BattleSpotsOf(const List<Ref<Combatant>>& combatants);
    /// Raises (1) or lifts (-1) the move-AI and control-map blocks of the settings.
    void ChangeSharedBlocks(int add);
};

}  // namespace QarnFramework
