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
};

}  // namespace QarnFramework
