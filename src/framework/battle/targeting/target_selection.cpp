/*
 * Fills one slot of a `SelectedTargets` store from player input and answers which combatants,
 * abilities and items the slot accepts. `Tick` first makes sure that choosing is allowed, drops a
 * target that is gone or no longer fits `selectDead`, reads the click, then follows one of keys,
 * directions or ray, and last lets `autoSelect` fill an empty slot. Keys and directions hand
 * `CheckTarget` to the combatant handler as a callback, while clicks and the ray reach it through
 * `IsValid`. `Tick` doesn't place the cursor; that takes a call to `AddCursor`.
 * `DirectionalTargetSelection` compares positions on the screen and keeps its own pause between
 * choices.
 */
#include "framework/battle/targeting/target_selection.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/range_checks.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/content_limits.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/key_controls.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/interactions/raycast_use_settings.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(TargetSelection, BaseData) {
    QARN_STORED_WITH(nextKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(previousKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nearestKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(removeKey, Id(QarnDataType::InputKey));
    QARN_STORED(noActionOnly, inMenus, autoSelect, onlyInBattleRange, range, selectEnemies, selectDead, onlyVisible,
                canSelectUser, canSelectPlayer, field, battleSystemCheck, sortType, useDirectionalSelection,
                directionalSelection, clickControl, allowClickRemove, clickRaycastDistance, clickLayerMask,
                useRaycastTargeting, raycastTargetingSelectAfter, raycastTargetingRemove, raycastTargetingRemoveAfter,
                raycastTargetingRemoveBlockedByInput, raycastTargeting, lineOfSight, useTargetCursor, cursorModel,
                cursorMount, autoAttackTarget);
    QARN_STORED(aaPlayerOnly, limitAbilityUse, limitAbility, limitItemUse, limitItem, useTargetRequirements,
                targetRequirement);
    // Run state rather than settings: `AddCursor` replaces the first, and the click, key and ray
    // steps of `Tick` rewrite the second. That is why neither is in the stored lists above.
    QARN_HOLDS(cursorInstance, lastRaycastTarget);
    QARN_MEANS(noActionOnly, "Targets can be chosen only at a moment when the user could choose an action.");
    QARN_MEANS(inMenus, "Targets can be chosen by click and keys also while a menu is open.");
    QARN_MEANS(
        autoSelect,
        "With no target chosen, the nearest fitting combatant is chosen by itself; `removeKey` then does nothing.");
    QARN_MEANS(onlyInBattleRange, "Only combatants within the battle range can be chosen, in place of `range`.");
    QARN_MEANS(range, "How far away a target may be, without `onlyInBattleRange`.");
    QARN_MEANS(selectEnemies, "Whether enemies, allies or anyone can be chosen.");
    QARN_MEANS(selectDead,
               "Whether dead, living or any combatants can be chosen; a chosen target that no longer fits is let go.");
    QARN_MEANS(onlyVisible, "Only combatants whose models are visible can be chosen.");
    QARN_MEANS(canSelectUser, "The user may choose itself.");
    QARN_MEANS(canSelectPlayer, "The player's combatant may be chosen.");
    QARN_MEANS(field, "Targets can be chosen outside battle, while the player's control is not blocked.");
    QARN_MEANS(battleSystemCheck, "In which battle systems targets can be chosen.");
    QARN_MEANS(sortType, "The order in which `nextKey` and `previousKey` go through the combatants.");
    QARN_MEANS(useDirectionalSelection, "Targets can be chosen by direction on the screen, by `directionalSelection`.");
    QARN_MEANS(directionalSelection, "The inputs and timing of choosing by direction.");
    QARN_MEANS(clickControl, "How a click or touch chooses a target.");
    QARN_MEANS(allowClickRemove, "A click that hits no fitting combatant lets the target go.");
    QARN_MEANS(clickRaycastDistance, "How far a click's ray reaches into the scene.");
    QARN_MEANS(clickLayerMask, "The layers a click's ray can hit.");
    QARN_MEANS(useRaycastTargeting,
               "Chooses the combatant that `raycastTargeting`'s ray hits, as the one the camera looks at.");
    QARN_MEANS(raycastTargetingSelectAfter,
               "Seconds the ray must stay on a combatant before it is chosen; 0, at once.");
    QARN_MEANS(raycastTargetingRemove, "The target is let go when the ray leaves it.");
    QARN_MEANS(raycastTargetingRemoveAfter,
               "Seconds after the ray leaves before the target is let go, with `raycastTargetingRemove`; 0, at once.");
    QARN_MEANS(raycastTargetingRemoveBlockedByInput,
               "A target chosen by click or key is not let go by the ray until the ray finds another.");
    QARN_MEANS(raycastTargeting, "The ray of `useRaycastTargeting`: where it starts and how far it goes.");
    QARN_MEANS(lineOfSight, "A target must be in the user's line of sight.");
    QARN_MEANS(useTargetCursor, "Places `cursorModel` on the chosen target.");
    QARN_MEANS(cursorModel, "The model placed on the chosen target, with `useTargetCursor`.");
    QARN_MEANS(cursorMount, "Where on the target the cursor is placed.");
    QARN_MEANS(autoAttackTarget, "The auto attack goes for the chosen target.");
    QARN_MEANS(aaPlayerOnly, "With `autoAttackTarget`, only the player's own auto attack does.");
    QARN_MEANS(limitAbilityUse,
               "An ability is aimed at this slot's chosen target only if `limitAbility` lists it or its type.");
    QARN_MEANS(limitAbility,
               "The abilities and ability types that may be aimed at this slot's target, with `limitAbilityUse`; none, "
               "no ability may.");
    QARN_MEANS(limitItemUse, "An item is aimed at this slot's chosen target only if `limitItem` lists it or its type.");
    QARN_MEANS(
        limitItem,
        "The items and item types that may be aimed at this slot's target, with `limitItemUse`; none, no item may.");
    QARN_MEANS(useTargetRequirements, "A target must meet `targetRequirement` to be chosen.");
    QARN_MEANS(targetRequirement, "What a target must meet, with `useTargetRequirements`.");
    QARN_MEANS(nextKey, "The input key that chooses the next combatant by `sortType`.");
    QARN_MEANS(previousKey, "The input key that chooses the previous combatant by `sortType`.");
    QARN_MEANS(nearestKey, "The input key that chooses the nearest combatant.");
    QARN_MEANS(removeKey, "The input key that lets the target go, without `autoSelect`.");
}

QARN_CLASS(DirectionalTargetSelection, BaseData) {
    QARN_STORED(allowBoth, loop, selectionTimeout, horizontalInput, verticalInput);
    QARN_MEANS(allowBoth,
               "A diagonal input asks for a combatant in both directions; off, the horizontal input decides alone.");
    QARN_MEANS(loop, "With no combatant that way, the search starts again from the other edge of the screen.");
    QARN_MEANS(selectionTimeout, "Seconds after a choice before the next input by direction counts.");
    QARN_MEANS(horizontalInput, "The input that chooses to the left or right.");
    QARN_MEANS(verticalInput, "The input that chooses up or down.");
}

namespace {

bool SelectionKeyPressed(int key) {
    auto input = Qarn::InputKeys()->Get(key);
    // A key that the registry doesn't know counts as not pressed.
    return input && input->GetButton();
}

Ref<Combatant> SelectionPlayer() {
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    // Empty when there is no active group, so callers that compare a combatant with the result
    // simply find no match.
    return group ? group->Leader() : Ref<Combatant>();
}

Vector2 SelectionScreenOf(Ref<Combatant> combatant) {
    const Vector3 point =
        VectorHelper::WorldToScreenPosition(combatant->WorldObject()->GetTransform()->Position(), /*fullScreen=*/true);
    return {point.x, point.y};
}

// Combatants are placed in full-screen interface coordinates, so the middle and the edges of the view are measured in
// them too; in screen pixels they would miss whatever stands past the pixel width of the screen.
Vector2 SelectionScreenSize() {
    const Vector2 pixels = Engine::Screen::Size();
    return Qarn::Core()->FullScreenRevertMatrix().MultiplyPoint(pixels);
}

Vector2 SelectionScreenCenter() {
    const Vector3 center = VectorHelper::GetScreenCenter();
    // The centre's y is turned around by subtracting it from the screen height, because the
    // interface counts y from the top. On a screen 1080 high, a y of 400 becomes 680, while an
    // exact middle of 540 stays 540.
    const Vector2 topLeft{center.x, static_cast<float>(Engine::Screen::Height()) - center.y};
    return Qarn::Core()->FullScreenRevertMatrix().MultiplyPoint(topLeft);
}

}  // namespace

// Reading older data

void TargetSelection::SetData(Ref<DataObject> data) {
    // Has to run first: the conditions below read `limitAbilityUse`, `limitItemUse` and
    // `useTargetCursor`, which must already hold the loaded values.
    BaseData::SetData(data);
    if (data->Contains<bool>("turnBased")) {
        // Older data keeps the battle system flags beside this record's own fields, so the nested
        // record is given the same data object instead of a child of it.
        battleSystemCheck->SetData(data);
    }
    // Either of the two old arrays is enough for the conversion. It replaces `limitAbility` with a
    // new object, and is skipped while the limit is switched off.
    if (limitAbilityUse && (data->ContainsArray<int>("useAbilityType") || data->ContainsArray<int>("useAbility"))) {
        limitAbility = Make<LimitAbility>();
        limitAbility->UpdateData(data, "useAbilityType", "useAbility");
    }
    if (limitItemUse && (data->ContainsArray<int>("useItemType") || data->ContainsArray<int>("useItem"))) {
        limitItem = Make<LimitItem>();
        limitItem->UpdateData(data, "useItemType", "useItem");
    }
    // Here `cursorModel` was stored as the model itself, so it has to be wrapped in an asset
    // source before `AddCursor` can use it.
    if (useTargetCursor && data->Contains<WorldObject>("cursorModel")) {
        cursorModel = Make<AssetSource<WorldObject>>();
        cursorModel->Upgrade(data, "cursorModel");
    }
    // The old flag wins over whatever `sortType` was loaded; when it is missing or false, the
    // loaded value stays.
    if (data->GetOr<bool>("distanceSortOffset", false)) {
        sortType = TargetSelectionSortType::Distance;
    }
}

// Who may be selected

bool TargetSelection::CheckTargetRequirements(Ref<Combatant> target) const {
    // A requirement that is switched on but not set lets everyone pass. The ability and item
    // limits below do the opposite and refuse everything when their list is missing.
    return !useTargetRequirements || !targetRequirement || targetRequirement->Check(target);
}

// Holds the rules that apply however a target is chosen. Enemy and dead considerations aren't
// tested here: `IsValid` adds them for clicks and the ray, and the handler searches receive them
// as separate arguments.
bool TargetSelection::CheckTarget(Ref<Combatant> user, Ref<Combatant> target) {
    if (!target) {
        return false;
    }
    // The object is asked for its visibility only with `onlyVisible`. The costlier line of sight
    // check waits until all of these have passed.
    if ((onlyVisible && !target->Object()->IsVisible()) || (target == user && !canSelectUser) ||
        (!canSelectPlayer && target == SelectionPlayer()) || !CheckTargetRequirements(target)) {
        return false;
    }
    // A null user is allowed; the line of sight check then receives an empty object as its
    // starting side.
    return lineOfSight->Check(user ? user->WorldObject() : Ref<WorldObject>(), target->WorldObject());
}

// Decides whether choosing is possible at this moment, with separate rules inside and outside
// battle. `Tick` and `UseAutoAttackTarget` both depend on it, so a change here affects auto
// attacks as well as input.
bool TargetSelection::CheckSystem(Ref<Combatant> user) const {
    auto control = Qarn::Control();
    const bool inBattle = user->Battle()->InBattle();
    if (!inBattle) {
        // Outside battle the battle system flags play no part.
        return field && !control->Blocked();
    }
    // A user who is in battle also needs the control handler to be in battle and the battle to be
    // running; otherwise the answer is no, even with `field` on.
    if (control->InBattle() && Qarn::Battle()->IsBattleRunning()) {
        return battleSystemCheck->Check();
    }
    return false;
}

// Turns the place settings into a filter for the handler's searches. Without `field` only
// combatants in battle are wanted. With `field` and, say, only `realTime` set, both kinds are,
// giving `Ignore`; with `field` and no system set, only those outside battle, giving `No`.
Consider TargetSelection::GetConsiderBattle() const {
    if (!field) {
        return Consider::Yes;
    }
    const bool anySystem = battleSystemCheck->turnBased || battleSystemCheck->activeTime ||
                           battleSystemCheck->realTime || battleSystemCheck->phase;
    return anySystem ? Consider::Ignore : Consider::No;
}

bool TargetSelection::IsValid(Ref<Combatant> user, Ref<Combatant> candidate) {
    // The two considerations run before `CheckTarget`, which relies on a target with an object and
    // a world object.
    return TargetHelper::CheckEnemy(user, candidate, selectEnemies) &&
           TargetHelper::CheckDeath(candidate, selectDead) && CheckTarget(user, candidate);
}

Ref<IRange> TargetSelection::CandidateRange() const {
    return onlyInBattleRange ? Ref<IRange>(Range::Battle()) : Ref<IRange>(range);
}

bool TargetSelection::UseAutoAttackTarget(Ref<Combatant> user) const {
    // `aaPlayerOnly` narrows the rule to the leader of the active player group; without it any
    // user that passes `CheckSystem` qualifies.
    return CheckSystem(user) && autoAttackTarget && (!aaPlayerOnly || user == SelectionPlayer());
}

bool TargetSelection::CanUseAbility(int abilityID, int typeID) const {
    // Three outcomes: no limit allows everything, a limit with a list asks the list, and a limit
    // without a list allows nothing.
    return !limitAbilityUse || (limitAbility && limitAbility->Contains(abilityID, typeID));
}

bool TargetSelection::CanUseItem(int itemID, int typeID) const {
    return !limitItemUse || (limitItem && limitItem->Contains(itemID, typeID));
}

// One frame

void TargetSelection::SelectedByInput() {
    // Forgetting the ray's last combatant makes a ray that still rests on someone start its
    // waiting time again, so it can't replace the player's choice on the strength of time already
    // spent.
    lastRaycastTarget = {};
    // Set anew on each choice by key. It stays on until the ray finds a valid combatant other than
    // the current target.
    raycastRemoveBlocked = raycastTargetingRemoveBlockedByInput;
}

// Called on each tick in which removal is due, with `rayJustLeft` true only on the first one after
// a combatant was hit. That first call starts the clock and later calls compare against it. With a
// delay of 2 and the ray leaving at second 10, the limit is 12: a tick at 11 keeps the target, and
// one at 12.1 empties the slot.
void TargetSelection::RemoveByRay(int index, Ref<SelectedTargets> store, bool rayJustLeft) {
    // Real time is used here, in `RaycastTick` and for directional input, so all these delays are
    // measured on one clock.
    const float now = Engine::Time::RealNow();
    if (raycastTargetingRemoveAfter <= 0) {
        store->Set(index, {});
    } else if (rayJustLeft) {
        raycastRemoveTimeout = now + raycastTargetingRemoveAfter;
    } else if (raycastRemoveTimeout < now) {
        store->Set(index, {});
    }
}

void TargetSelection::RaycastTick(Ref<Combatant> user, int index, Ref<SelectedTargets> store) {
    if (!raycastTargeting) {
        return;
    }
    const float now = Engine::Time::RealNow();
    auto current = store->Get(index);
    RaycastOutput hit;
    // When nothing is hit, the ray has left whatever it rested on. A target protected by
    // `raycastRemoveBlocked` stays in the slot.
    if (!raycastTargeting->Raycast(user->WorldObject(), Qarn::Game()->Camera(), hit)) {
        if (!raycastRemoveBlocked && raycastTargetingRemove) {
            // `lastRaycastTarget` still holds the previous tick's combatant here. It must be
            // cleared only after this call, or the removal delay would never start.
            RemoveByRay(index, store, !lastRaycastTarget.IsNull());
        }
        lastRaycastTarget = {};
        return;
    }
    auto combatant = hit.transform ? ComponentHelper::GetCombatant(hit.transform->Object()) : Ref<Combatant>();
    // Resting on the current target needs no new choice. Remembering it still matters: when the
    // ray leaves again, the removal delay starts afresh.
    if (combatant && combatant == current) {
        lastRaycastTarget = combatant;
        return;
    }
    if (combatant && IsValid(user, combatant)) {
        // The ray has found another fitting combatant, so the protection of a choice by click or
        // key ends, even if the waiting time before the new choice is still running.
        raycastRemoveBlocked = false;
        if (raycastTargetingSelectAfter <= 0) {
            store->Set(index, combatant);
        } else if (combatant == lastRaycastTarget) {
            // The wait is over once the limit lies strictly in the past. With a delay of 0.5 and a
            // first hit at second 3, the limit is 3.5, and the first later tick that still hits
            // the same combatant chooses it. Until then the slot keeps its old target.
            if (raycastSelectTimeout < now) {
                store->Set(index, combatant);
            }
        } else {
            // A different combatant restarts the wait, so sweeping the ray across several of them
            // chooses none along the way.
            raycastSelectTimeout = now + raycastTargetingSelectAfter;
        }
    } else if (!raycastRemoveBlocked) {
        if (raycastTargetingRemove) {
            RemoveByRay(index, store, !lastRaycastTarget.IsNull());
        }
        // A hit on scenery or on an unfitting combatant is remembered as no combatant, so the next
        // such tick counts as a continued absence and doesn't restart the removal delay.
        combatant = {};
    }
    lastRaycastTarget = combatant;
}

// The order matters: a click is handled before the keys, so a key pressed in the same tick has the
// last word, and automatic choice comes at the end so that it can refill a slot emptied earlier in
// the same tick.
void TargetSelection::Tick(Ref<Combatant> user, bool inMenu, int index, Ref<SelectedTargets> targets) {
    // Leaving here also skips the removal of a dead target and the automatic choice, so the slot
    // stays untouched while choosing isn't allowed.
    if (!user || !targets || !CheckSystem(user) || (noActionOnly && !user->Actions()->CanChoose())) {
        return;
    }
    auto handler = Qarn::Game()->Combatants();
    CheckCombatant2 check = QARN_BIND(this, CheckTarget);
    if (auto current = targets->Get(index)) {
        // Only a missing world object or a changed state of death drops a target here. Visibility,
        // line of sight and requirements are tested when a target is chosen, not again while it is
        // held.
        if (!current->WorldObject() || !TargetHelper::CheckDeath(current, selectDead)) {
            targets->Set(index, {});
        }
    }
    if (!inMenu || inMenus) {
        Vector3 point;
        if (clickControl->Interacted(point)) {
            auto camera = Qarn::Game()->Camera();
            Ref<Combatant> clicked;
            // Without a camera no ray can be cast, and the click is treated like one that hit
            // nobody.
            if (camera) {
                const auto ray = camera->ScreenToRay(point);
                RaycastOutput hit;
                if (RaycastHelper::Raycast(ray.origin, ray.direction, hit, clickRaycastDistance, clickLayerMask) &&
                    hit.transform) {
                    // Looks from the root of the hit hierarchy, so clicks on different parts of
                    // one model lead to the same object.
                    clicked = ComponentHelper::GetCombatant(hit.transform->Root()->Object());
                }
            }
            if (clicked && IsValid(user, clicked)) {
                targets->Set(index, clicked);
                raycastRemoveBlocked = raycastTargetingRemoveBlockedByInput;
            } else if (allowClickRemove) {
                targets->Set(index, {});
            }
            // Cleared after any click, hit or miss, so that the ray has to wait its full time
            // again.
            lastRaycastTarget = {};
        }
        const Consider inBattle = GetConsiderBattle();
        // At most one branch of this chain runs in a tick, and earlier ones win. The ray comes
        // last and is therefore skipped while a key or direction is in use.
        if (SelectionKeyPressed(nextKey)) {
            // The offset counts from the slot's present target, which may be empty after the
            // checks or the click above.
            targets->Set(index, handler->GetOffset(targets->Get(index), 1, sortType, user, /*addPlayerGroup=*/true,
                                                   CandidateRange(), selectEnemies, selectDead, inBattle, check));
            SelectedByInput();
        } else if (SelectionKeyPressed(previousKey)) {
            targets->Set(index, handler->GetOffset(targets->Get(index), -1, sortType, user, /*addPlayerGroup=*/true,
                                                   CandidateRange(), selectEnemies, selectDead, inBattle, check));
            SelectedByInput();
        } else if (SelectionKeyPressed(nearestKey)) {
            targets->Set(index, handler->GetNearest(user, /*addPlayerGroup=*/true, CandidateRange(), selectEnemies,
                                                    selectDead, inBattle, check));
            SelectedByInput();
        } else if (!autoSelect && SelectionKeyPressed(removeKey)) {
            // Unlike `SelectedByInput`, this sets no protection against removal by the ray, as
            // there is no longer a target to protect.
            targets->Set(index, {});
            lastRaycastTarget = {};
        } else if (useDirectionalSelection && directionalSelection && directionalSelection->HasInput()) {
            auto available = handler->Get(user, /*addPlayerGroup=*/true, CandidateRange(), selectEnemies, selectDead,
                                          inBattle, check);
            Ref<Combatant> found;
            if (directionalSelection->Select(targets->Get(index), available, found)) {
                // The slot is written only on success, so a direction with nobody in it keeps the
                // current target.
                targets->Set(index, found);
            }
        } else if (useRaycastTargeting) {
            RaycastTick(user, index, targets);
        }
    }
    // Stands outside the menu condition, so automatic choice goes on in a menu even without
    // `inMenus`. Unlike the keys, it searches with `addPlayerGroup` off.
    if (autoSelect && !targets->HasTarget(index)) {
        targets->Set(index, handler->GetNearest(user, /*addPlayerGroup=*/false, CandidateRange(), selectEnemies,
                                                selectDead, GetConsiderBattle(), check));
    }
}

// The old cursor is destroyed before anything else is tested, so at most one exists, and a call
// with an empty target just removes it.
void TargetSelection::AddCursor(Ref<Combatant> target) {
    if (cursorInstance) {
        EngineWrapper::Destroy(cursorInstance);
        cursorInstance = {};
    }
    if (!useTargetCursor || !target || !target->WorldObject()) {
        return;
    }
    if (auto model = AssetOf(cursorModel)) {
        cursorInstance = EngineWrapper::Instantiate(model);
        // The instance is tested before mounting, as its transform is needed for that.
        if (cursorInstance) {
            cursorMount->MountTo(target->WorldObject()->GetTransform(), cursorInstance->GetTransform());
        }
    }
}

// Directions on the screen

bool DirectionalTargetSelection::HasInput() {
    // `timeout` starts at -1, so the first input counts at once. During the pause this returns
    // false, which leaves the tick to the ray.
    if (Engine::Time::RealNow() < timeout) {
        return false;
    }
    return horizontalInput->HasInput() || verticalInput->HasInput();
}

// Searches from the current target, or from the middle of the screen without one, and on failure
// may search once more from the opposite edge. `found` is set only when the result is true.
bool DirectionalTargetSelection::Select(Ref<Combatant> current, const List<Ref<Combatant>>& available,
                                        Ref<Combatant>& found) {
    found = {};
    // The pause is tested here as well, so a direct call can't get around it. A current target
    // without a world object has no place on the screen to start from.
    if (Engine::Time::RealNow() < timeout || (current && !current->WorldObject())) {
        return false;
    }
    const float h = horizontalInput->GetAxis(/*negatePlusMinus=*/false);
    const float v = verticalInput->GetAxis(/*negatePlusMinus=*/false);
    if (h == 0 && v == 0) {
        return false;
    }
    Vector2 start = current ? SelectionScreenOf(current) : SelectionScreenCenter();
    bool result = Find(h, v, start, current, available, found);
    if (!result && loop) {
        const Vector2 size = SelectionScreenSize();
        // Moves the start to the edge opposite the direction, only on axes that have input. Going
        // right from (400, 300) restarts at (0, 300), so the height is kept and the nearest
        // combatant from the left edge wins. The current target remains excluded.
        if (h < 0) {
            start.x = size.x;
        } else if (h > 0) {
            start.x = 0;
        }
        if (v < 0) {
            // y grows downwards, so a search down begins at 0, the top, and a search up at the
            // bottom.
            start.y = 0;
        } else if (v > 0) {
            start.y = size.y;
        }
        result = Find(h, v, start, current, available, found);
    }
    if (result) {
        // Only a successful choice starts the pause; after a failed search the next input counts
        // right away.
        timeout = Engine::Time::RealNow() + selectionTimeout;
    }
    return result;
}

// Keeps the candidates on the right side of `start` and returns the nearest in a straight line.
// With right and down held from (400, 300), (450, 250) is about 71 away and (500, 350) about 112.
// With `allowBoth` the first fails for lying above, so the second wins; without it the first does.
bool DirectionalTargetSelection::Find(float horizontal, float vertical, Vector2 start, Ref<Combatant> current,
                                      const List<Ref<Combatant>>& available, Ref<Combatant>& found) {
    float best = std::numeric_limits<float>::infinity();
    found = {};
    for (auto candidate : available) {
        if (!candidate || candidate == current || !candidate->WorldObject()) {
            continue;
        }
        const Vector2 p = SelectionScreenOf(candidate);
        bool qualifies = true;
        if (horizontal != 0) {
            // The comparisons are strict, so a combatant exactly level with the start on the
            // tested axis doesn't count as lying in that direction.
            qualifies = horizontal < 0 ? p.x < start.x : start.x < p.x;
            if (qualifies && allowBoth && vertical != 0) {
                qualifies = vertical < 0 ? start.y < p.y : p.y < start.y;
            }
        } else {
            qualifies = vertical < 0 ? start.y < p.y : p.y < start.y;
        }
        if (!qualifies) {
            continue;
        }
        const float distance = Vector2::Distance(p, start);
        // Of two equally distant candidates the earlier in the list is kept.
        if (distance < best) {
            best = distance;
            found = candidate;
        }
    }
    return !found.IsNull();
}

}  // namespace QarnFramework
