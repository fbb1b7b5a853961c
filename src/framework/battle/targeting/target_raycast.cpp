/*
 * Turns a pointer, key movement or AI aim into a point in the scene and gives it to the action as
 * its ray point. `Start` blocks controls and sets up cursors, `Tick` moves the aim and reports a
 * chosen point to the battle menu, and `Stop` undoes what `Start` did, so the two must be paired
 * with unchanged settings. The menu holds the spawned cursor objects and leads to the action.
 * Points pass between interface, screen and world coordinates on the way, and `rayOrigin` decides
 * which kind `GetRayPoint` expects.
 */
#include "framework/battle/targeting/target_raycast.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/display/highlight_world_object_setting.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/pointer/cursor_input.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(TargetRaycast, BaseData) {
    QARN_STORED(active, distance, layerMask, ignoreUser, clampToUseRange, rayOrigin, pathToChild, offset, rayDirection,
                blockPlayerControl, blockCameraControl, rotateToRaycast, autoTarget, pathToTarget, targetOffset,
                useMousePosition, mouseOnlyPlayer, screenOffset, mouseTouch, cursorChange, useRayCursor, rayCursorModel,
                rayCursorOffset, useInputKeys, inputCursorSpeed, cursorInput, useUserHighlight, userHighlight);
    QARN_MEANS(active, "A use without a target aims at the point that this ray hits.");
    QARN_MEANS(distance, "How far the ray reaches.");
    QARN_MEANS(layerMask, "The layers the ray can hit.");
    QARN_MEANS(ignoreUser, "The ray passes through the user's own colliders.");
    QARN_MEANS(clampToUseRange, "A point beyond the use range is pulled back to its edge.");
    QARN_MEANS(rayOrigin, "Where the ray starts: at the user, or from the screen through the camera.");
    QARN_MEANS(pathToChild, "The child of the user's object the ray starts from; empty, the object itself.");
    QARN_MEANS(offset, "Added to where the ray starts, and to where the cursor model first stands.");
    QARN_MEANS(rayDirection, "The ray's direction from the user, in the user's own space, when no pointer aims.");
    QARN_MEANS(blockPlayerControl, "The player's control is blocked while the point is chosen.");
    QARN_MEANS(blockCameraControl, "The camera's control is blocked while the point is chosen.");
    QARN_MEANS(rotateToRaycast, "The user turns towards the chosen point.");
    QARN_MEANS(autoTarget, "The AI aims at its target's position in place of the screen's centre or the mouse.");
    QARN_MEANS(pathToTarget, "With `autoTarget`, the child of the target's object aimed at.");
    QARN_MEANS(targetOffset, "With `autoTarget`, added to the point aimed at.");
    QARN_MEANS(useMousePosition,
               "Without `autoTarget`, the AI aims where the mouse is in place of the screen's centre.");
    QARN_MEANS(mouseOnlyPlayer, "With `useMousePosition`, only for the player's combatant.");
    QARN_MEANS(screenOffset, "Added to the screen point the AI aims at.");
    QARN_MEANS(mouseTouch, "How a click or touch chooses the point.");
    QARN_MEANS(cursorChange, "The mouse cursor shown while the point is chosen.");
    QARN_MEANS(useRayCursor, "A cursor model marks the point in the scene.");
    QARN_MEANS(rayCursorModel, "The cursor model, with `useRayCursor`.");
    QARN_MEANS(rayCursorOffset, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(useInputKeys, "The cursor model can be moved by input keys, with `useRayCursor`.");
    QARN_MEANS(inputCursorSpeed, "How fast the keys move the cursor model.");
    QARN_MEANS(cursorInput, "The input keys that move the cursor model.");
    QARN_MEANS(useUserHighlight, "The user is highlighted by `userHighlight` while the point is chosen.");
    QARN_MEANS(userHighlight, "How the user is highlighted.");
}

namespace {

// On this plane the rays below get no direction, and the point under the pointer is used directly.
bool RaycastIsPlane2D() {
    return Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XY;
}

Vector3 RaycastScreenOf(Vector3 world) {
    auto camera = Qarn::Game()->Camera();
    // Without a camera the result is the zero point, so callers needn't test for one.
    return camera ? camera->WorldToScreen(world) : Vector3();
}

/// From interface coordinates (top left) to screen pixels (bottom left).
Vector3 RaycastInterfaceToScreen(Vector3 point) {
    Vector3 screen = Qarn::Core()->UIMatrix()->Matrix().MultiplyPoint(point);
    // The matrix only takes the point into screen size; the vertical axis still has to be turned
    // over. On a screen 1080 high, a y of 100 from the top becomes 980 from the bottom.
    screen.y = static_cast<float>(Engine::Screen::Height()) - screen.y;
    return screen;
}

bool RaycastAcceptPressed() {
    auto key = Qarn::GameControls()->menuControls->AcceptKey();
    return key && key->GetButton();
}

// Needs a user that isn't null. `Start`, `Stop` and `Tick` each test for that before they call it.
Ref<ActiveBattleMenu> RaycastMenuOf(Ref<Combatant> user) {
    return user->Battle()->BattleMenu();
}

void RaycastMoveCursor(Ref<ActiveBattleMenu> menu, bool useRayCursor, Vector3 point) {
    if (useRayCursor && menu->raycastCursorInstance) {
        menu->raycastCursorInstance->GetTransform()->SetPosition(point);
    }
}

}  // namespace

void TargetRaycast::SetData(Ref<DataObject> data) {
    // Has to run first, because the steps below test `useRayCursor` and overwrite parts of
    // `cursorChange`.
    BaseData::SetData(data);
    // Cursor data found directly under these keys is moved into `cursorChange`. Without
    // `cursorTexture`, the hot spot and mode are not read from here either.
    if (data->Contains<Texture>("cursorTexture")) {
        Ref<Texture> texture;
        data->Get("cursorTexture", texture);
        cursorChange->texture = Make<AssetSource<Texture>>(texture);
        data->Get("cursorHotSpot", cursorChange->hotSpot);
        data->Get("cursorMode", cursorChange->cursorMode);
    }
    if (useRayCursor && data->Contains<WorldObject>("rayCursorModel")) {
        rayCursorModel = Make<AssetSource<WorldObject>>();
        rayCursorModel->Upgrade(data, "rayCursorModel");
    }
}

bool TargetRaycast::NeedInteraction() const {
    // Moving by keys counts only together with the cursor model, as the model is what shows where
    // the keys have moved the point.
    return active && (mouseTouch->Active() || (useRayCursor && useInputKeys));
}

bool TargetRaycast::HasCursorTexture() const {
    return cursorChange && AssetOf(cursorChange->texture);
}

// Rays

Vector3 TargetRaycast::ScreenRayPoint(Vector3 screenPoint) const {
    // Turns a screen point into the world point under it. With `TargetRayOrigin::User` this is the
    // first of two casts: it finds what the pointer is over, and `GetRayPoint` then casts from the
    // user towards it.
    auto camera = Qarn::Game()->Camera();
    if (!camera) {
        return {};
    }
    Vector3 origin;
    Vector3 direction;
    if (RaycastIsPlane2D()) {
        origin = camera->ScreenToWorld(screenPoint);
    } else {
        const auto ray = camera->ScreenToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    RaycastOutput hit;
    if (RaycastHelper::Raycast(origin, direction, hit, distance, layerMask)) {
        return hit.point;
    }
    // A miss gives the far end of the ray. From a height of 10 straight down with a distance of
    // 100, that is a height of -90. On the XY plane the direction is zero, so the result is the
    // origin itself.
    return origin + direction * distance;
}

// `target` is a screen point when the ray starts at the screen and a world point when it starts at
// the user. Callers convert beforehand; mixing the two gives no error, just a wrong point.
Vector3 TargetRaycast::GetRayPoint(Ref<WorldObject> user, Vector3 target) const {
    if (!active || !user) {
        return {};
    }
    Ref<WorldObject> originObject = user;
    Vector3 origin;
    Vector3 direction;
    if (rayOrigin == TargetRayOrigin::Screen) {
        auto camera = Qarn::Game()->Camera();
        if (!camera) {
            return {};
        }
        // Here `offset` shifts a screen point, so it counts in pixels; with a ray from the user it
        // is a distance in the world.
        const Vector3 point = target + offset;
        if (RaycastIsPlane2D()) {
            origin = camera->ScreenToWorld(point);
        } else {
            const auto ray = camera->ScreenToRay(point);
            origin = ray.origin;
            direction = ray.direction;
        }
    } else {
        if (!pathToChild.empty()) {
            auto child = TransformHelper::GetChildObject(pathToChild, user);
            // A path that finds no child falls back to the user's object, so the ray still has a
            // start.
            if (child) {
                originObject = child;
            }
        }
        // `target` matters only while a click or touch can aim. Otherwise the ray follows
        // `rayDirection`, turned with the object it starts from.
        origin = originObject->GetTransform()->Position() + offset;
        direction = mouseTouch->Active() ? VectorHelper::GetDirection(origin, target)
                                         : originObject->GetTransform()->TransformDirection(rayDirection);
    }
    // The direction is zero on the XY plane with a screen origin, or when the aim lies exactly on
    // the origin. A zero vector has no length to divide by, so it is left as it is.
    if (direction.SquaredLength() > 0) {
        direction = direction.Normalized();
    }
    const auto hits = RaycastHelper::RaycastAll(origin, direction, distance, layerMask);
    if (hits.IsEmpty()) {
        // As the direction has length one, a miss ends exactly `distance` away from the origin.
        return origin + direction * distance;
    }
    if (!ignoreUser) {
        // Takes the first entry, so the result depends on the order in which `RaycastAll` lists
        // its hits.
        return hits[0].point;
    }
    // Ownership is judged by the root, so a weapon or limb anywhere under the same root is passed
    // through as well, not just the object the ray starts from.
    auto ownRoot = originObject->GetTransform()->Root();
    for (const auto& hit : hits) {
        if (hit.transform && hit.transform->Root() != ownRoot) {
            return hit.point;
        }
    }
    return {};
}

// Aiming by the player

void TargetRaycast::Start(Ref<Combatant> user) {
    // The blocks are counted up by one here and down by one in `Stop`. They come before the test
    // of the user in both methods, so the count balances out even when the user is null.
    auto control = Qarn::Control();
    if (blockPlayerControl) {
        control->SetBlockPlayer(1, /*notify=*/true);
    }
    if (blockCameraControl) {
        control->SetBlockCamera(1, /*notify=*/true);
    }
    if (HasCursorTexture()) {
        control->Cursor()->ShowCustomCursor(cursorChange);
    }
    if (!user || !user->WorldObject()) {
        return;
    }
    auto object = user->WorldObject();
    auto menu = RaycastMenuOf(user);
    if (auto action = menu->RayAction()) {
        // Starts the aim at the user's position. `Tick` adds key movement to `rayPoint`, so
        // without this the first key press would move on from an old point.
        action->rayPoint = object->GetTransform()->Position();
    }
    if (useUserHighlight && userHighlight) {
        userHighlight->Highlight(object, menu->raycastUserCursorInstance);
    }
    if (useRayCursor && rayCursorModel) {
        // An instance that is still there is used again, so a second `Start` without a `Stop`
        // doesn't spawn a second cursor model.
        if (!menu->raycastCursorInstance) {
            if (auto model = rayCursorModel->Get()) {
                menu->raycastCursorInstance = EngineWrapper::Instantiate(model);
            }
        }
        if (auto cursor = menu->raycastCursorInstance) {
            cursor->SetActive(true);
            cursor->GetTransform()->SetPosition(object->GetTransform()->Position() + offset);
        }
    }
}

void TargetRaycast::Stop(Ref<Combatant> user) {
    auto control = Qarn::Control();
    if (blockPlayerControl) {
        control->SetBlockPlayer(-1, /*notify=*/true);
    }
    if (blockCameraControl) {
        control->SetBlockCamera(-1, /*notify=*/true);
    }
    if (HasCursorTexture()) {
        control->Cursor()->RemoveCustomCursor(cursorChange);
    } else {
        // Without a cursor texture, `Tick` shows the valid and invalid target cursors instead, and
        // those are what has to be taken away.
        control->Cursor()->RemoveTargetSelection();
    }
    if (!user) {
        return;
    }
    auto menu = RaycastMenuOf(user);
    if (useUserHighlight && userHighlight) {
        userHighlight->StopHighlight(user->WorldObject(), menu->raycastUserCursorInstance);
        EngineWrapper::Destroy(menu->raycastUserCursorInstance);
        menu->raycastUserCursorInstance = {};
    }
    if (useRayCursor) {
        EngineWrapper::Destroy(menu->raycastCursorInstance);
        // The handle is cleared along with the object. `Start` spawns a model only when the handle
        // is empty, so a stale one would keep the next aim from getting its cursor.
        menu->raycastCursorInstance = {};
    }
}

/// Moves a point into the use range, and back onto what the ray hits there.
Vector3 TargetRaycast::Clamped(Ref<BaseAction> action, Ref<WorldObject> user, Vector3 point) const {
    action->ClampToRange(point);
    return GetRayPoint(user, RaycastScreenOf(point));
}

// Keys come before the pointer. A tick in which the keys move the aim ends before the mouse is
// read, so a resting mouse can't pull the cursor model back at once.
void TargetRaycast::Tick(Ref<Combatant> user) {
    if (!user || !user->WorldObject()) {
        return;
    }
    auto object = user->WorldObject();
    auto menu = RaycastMenuOf(user);
    auto action = menu->RayAction();
    if (!action) {
        return;
    }
    Vector3 point;
    if (useInputKeys && cursorInput) {
        // Scaling by the time delta makes the speed count per second. Full input of 1 at a speed
        // of 200 and a delta of 0.02 moves the point by 4.
        const Vector3 movement = cursorInput->GetInput(Qarn::GameSettings()->horizontalPlane) * inputCursorSpeed *
                                 Qarn::Core()->GUITimeDelta();
        if (movement.SquaredLength() > 0) {
            // The movement is added on the screen: the current world point is projected, shifted,
            // and cast back into the scene.
            point = RaycastScreenOf(action->rayPoint) + movement;
            if (rayOrigin == TargetRayOrigin::User) {
                point = ScreenRayPoint(point);
            }
            point = GetRayPoint(object, point);
            bool take = action->InRange(point);
            if (!take && clampToUseRange) {
                point = Clamped(action, object, point);
                take = true;
            }
            // A point out of range is dropped unless clamping is on. `rayPoint` and the cursor
            // model then stay at the last accepted point, and the next key press moves on from
            // there.
            if (take) {
                action->rayPoint = point;
                RaycastMoveCursor(menu, useRayCursor, point);
            }
            if (rotateToRaycast) {
                user->Object()->LookAt(point);
            }
            // Accept confirms the stored `rayPoint`, not this tick's candidate, so a dropped point
            // can't be chosen. The range is tested again because the stored point may be out of
            // range, for example if the user has moved since.
            if (RaycastAcceptPressed() && action->InRange(action->rayPoint)) {
                menu->SetRayPoint(action->rayPoint);
            }
            return;
        }
        // Accept also has to work while no movement key is held, which is the usual way to confirm
        // after moving.
        if (RaycastAcceptPressed() && action->InRange(action->rayPoint)) {
            menu->SetRayPoint(action->rayPoint);
            return;
        }
        point = {};
    }
    if (!mouseTouch->Active()) {
        return;
    }
    Vector3 interaction;
    if (mouseTouch->Interacted(interaction)) {
        point = rayOrigin == TargetRayOrigin::User ? ScreenRayPoint(interaction) : interaction;
        point = GetRayPoint(object, point);
        // A click or touch chooses in one step, without a separate accept. Out of range and
        // without clamping it does nothing, and the aiming goes on.
        if (action->InRange(point)) {
            menu->SetRayPoint(point);
        } else if (clampToUseRange) {
            menu->SetRayPoint(Clamped(action, object, point));
        }
    } else {
        const bool cursorToMove = useRayCursor && menu->raycastCursorInstance;
        // A custom cursor already replaces the valid and invalid cursors. With no model to move
        // either, hovering has nothing to show, so the casts are skipped, and so is the turn at
        // the end.
        if (HasCursorTexture() && !cursorToMove) {
            return;
        }
        const Vector2 mouse = Qarn::Control()->MousePosition();
        // The mouse position is in interface coordinates, while the camera needs screen pixels.
        point = RaycastInterfaceToScreen(Vector3(mouse.x, mouse.y, 0));
        if (rayOrigin == TargetRayOrigin::User) {
            point = ScreenRayPoint(point);
        }
        point = GetRayPoint(object, point);
        auto cursors = Qarn::Control()->Cursor();
        if (action->InRange(point)) {
            RaycastMoveCursor(menu, useRayCursor, point);
            // `ShowTargetOverBox` gets the first say, and the cursor for a valid target is shown
            // only if it returns false. The out of range branch uses the same order for the
            // invalid cursor.
            if (!HasCursorTexture() && !cursors->ShowTargetOverBox(user, action->Shortcut())) {
                cursors->ShowTargetValid(TargetSettings::GetForAction(action));
            }
        } else {
            if (clampToUseRange && cursorToMove) {
                point = Clamped(action, object, point);
                RaycastMoveCursor(menu, useRayCursor, point);
            }
            if (!HasCursorTexture() && !cursors->ShowTargetOverBox(user, action->Shortcut())) {
                cursors->ShowTargetInvalid(TargetSettings::GetForAction(action));
            }
        }
    }
    // Reached after a click and after hovering; the key branch turns the user itself because it
    // returns earlier.
    if (rotateToRaycast) {
        user->Object()->LookAt(point);
    }
}

// Aiming without the player

void TargetRaycast::GetAIPoint(Ref<Combatant> user, Ref<WorldObject> target, Ref<BaseAction> action) const {
    // Writes its result into the action and returns nothing. A caller learns from `rayTargetSet`
    // whether a point was found.
    if (!user || !action) {
        return;
    }
    Vector3 point;
    if (autoTarget && target) {
        auto aim = target;
        if (!pathToTarget.empty()) {
            auto child = TransformHelper::GetChild(pathToTarget, target->GetTransform());
            // If the lookup gives back the target's own transform, the aim stays on the target
            // itself.
            if (child && child != target->GetTransform()) {
                aim = child->Object();
            }
        }
        point = aim->GetTransform()->Position() + targetOffset;
        // A ray from the user needs this world point as it is; only a ray from the screen needs it
        // projected.
        if (rayOrigin == TargetRayOrigin::Screen && Qarn::Game()->Camera()) {
            point = RaycastScreenOf(point);
        }
    } else {
        // `mouseOnlyPlayer` limits this to the player's combatant, so the others aim at the
        // screen's centre.
        if (useMousePosition && (!mouseOnlyPlayer || Qarn::Game()->PlayerHandler()->IsPlayer(user))) {
            const Vector2 mouse = Qarn::Control()->MousePosition();
            point = screenOffset + Vector3(mouse.x, mouse.y, 0);
        } else {
            point = Qarn::GameSettings()->GetScreenCenter() + screenOffset;
        }
        // `screenOffset` was added in interface coordinates, so a positive y moves the aim down.
        // With a matrix that changes nothing and a screen height of 1080, a centre y of 540 plus
        // 100 is 640 from the top, or 440 from the bottom.
        point = RaycastInterfaceToScreen(point);
        if (rayOrigin == TargetRayOrigin::User) {
            point = ScreenRayPoint(point);
        }
    }
    const Vector3 hit = GetRayPoint(user->WorldObject(), point);
    // A point out of range leaves the action as it was, with neither the point nor the flag
    // written.
    if (action->InRange(hit)) {
        action->rayPoint = hit;
        action->rayTargetSet = true;
    }
}

}  // namespace QarnFramework
