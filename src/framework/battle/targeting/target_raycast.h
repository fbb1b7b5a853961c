/*
 * Holds the settings for aiming at a point in the world, one group for aiming without the player
 * and one for aiming by the player, and declares the calls that work with them. Start, Tick and
 * Stop each take the user as an argument, and none of the fields holds a user or an aimed point.
 * The point queries are const, so asking for a point leaves the settings as they were.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Finds the point in the world at which an action aims. The state of the aiming is kept by the user's battle menu.
class TargetRaycast : public BaseData {
    QARN_DECLARE(TargetRaycast);

public:
    bool active = false;
    float distance = 100;
    LayerMask layerMask = LayerMask::All();
    bool ignoreUser = false;
    bool clampToUseRange = true;
    TargetRayOrigin rayOrigin = TargetRayOrigin::User;
    std::string pathToChild;
    Vector3 offset;
    // Points along z with length 1, so by default it adds no scale of its own when multiplied by a
    // distance.
    Vector3 rayDirection{0, 0, 1};
    bool blockPlayerControl = false;
    bool blockCameraControl = false;
    bool rotateToRaycast = false;

    // Aiming without the player.
    bool autoTarget = true;
    std::string pathToTarget;
    Vector3 targetOffset;
    bool useMousePosition = false;
    bool mouseOnlyPlayer = true;
    Vector3 screenOffset;

    // Aiming by the player.
    Ref<MouseTouchControl> mouseTouch = MakeDefault();
    Ref<CursorChange> cursorChange = MakeDefault();
    bool useRayCursor = false;
    // Starts null, as do `cursorInput` and `userHighlight`, while `mouseTouch` and `cursorChange`
    // start from `MakeDefault()`.
    Ref<AssetSource<WorldObject>> rayCursorModel;
    Vector3 rayCursorOffset;
    bool useInputKeys = false;
    float inputCursorSpeed = 3;
    Ref<CursorInput> cursorInput;
    bool useUserHighlight = false;
    Ref<HighlightWorldObjectSetting> userHighlight;

    void SetData(Ref<DataObject> data) override;
    bool NeedInteraction() const;
    void Start(Ref<Combatant> user);
    void Tick(Ref<Combatant> user);
    void Stop(Ref<Combatant> user);
    Vector3 ScreenRayPoint(Vector3 screenPoint) const;
    Vector3 GetRayPoint(Ref<WorldObject> user, Vector3 target) const;
    void GetAIPoint(Ref<Combatant> user, Ref<WorldObject> target, Ref<BaseAction> action) const;

private:
    bool HasCursorTexture() const;
    Vector3 Clamped(Ref<BaseAction> action, Ref<WorldObject> user, Vector3 point) const;
};

}  // namespace QarnFramework
