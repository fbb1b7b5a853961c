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
    QARN_HOLDS(cursorInstance, lastRaycastTarget);
}

QARN_CLASS(DirectionalTargetSelection, BaseData) {
    QARN_STORED(allowBoth, loop, selectionTimeout, horizontalInput, verticalInput);
}

namespace {

bool SelectionKeyPressed(int key) {
    auto input = Qarn::InputKeys()->Get(key);
    return input && input->GetButton();
}

Ref<Combatant> SelectionPlayer() {
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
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
    const Vector2 topLeft{center.x, static_cast<float>(Engine::Screen::Height()) - center.y};
    return Qarn::Core()->FullScreenRevertMatrix().MultiplyPoint(topLeft);
}

}  // namespace

// Reading older data

void TargetSelection::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<bool>("turnBased")) {
        battleSystemCheck->SetData(data);
    }
    if (limitAbilityUse && (data->ContainsArray<int>("useAbilityType") || data->ContainsArray<int>("useAbility"))) {
        limitAbility = Make<LimitAbility>();
        limitAbility->UpdateData(data, "useAbilityType", "useAbility");
    }
    if (limitItemUse && (data->ContainsArray<int>("useItemType") || data->ContainsArray<int>("useItem"))) {
        limitItem = Make<LimitItem>();
        limitItem->UpdateData(data, "useItemType", "useItem");
    }
    if (useTargetCursor && data->Contains<WorldObject>("cursorModel")) {
        cursorModel = Make<AssetSource<WorldObject>>();
        cursorModel->Upgrade(data, "cursorModel");
    }
    if (data->GetOr<bool>("distanceSortOffset", false)) {
        sortType = TargetSelectionSortType::Distance;
    }
}

// Who may be selected

bool TargetSelection::CheckTargetRequirements(Ref<Combatant> target) const {
    return !useTargetRequirements || !targetRequirement || targetRequirement->Check(target);
}

bool TargetSelection::CheckTarget(Ref<Combatant> user, Ref<Combatant> target) {
    if (!target) {
        return false;
    }
    if ((onlyVisible && !target->Object()->IsVisible()) || (target == user && !canSelectUser) ||
        (!canSelectPlayer && target == SelectionPlayer()) || !CheckTargetRequirements(target)) {
        return false;
    }
    return lineOfSight->Check(user ? user->WorldObject() : Ref<WorldObject>(), target->WorldObject());
}

bool TargetSelection::CheckSystem(Ref<Combatant> user) const {
    auto control = Qarn::Control();
    const bool inBattle = user->Battle()->InBattle();
    if (!inBattle) {
        return field && !control->Blocked();
    }
    if (control->InBattle() && Qarn::Battle()->IsBattleRunning()) {
        return battleSystemCheck->Check();
    }
    return false;
}

Consider TargetSelection::GetConsiderBattle() const {
    if (!field) {
        return Consider::Yes;
    }
    const bool anySystem = battleSystemCheck->turnBased || battleSystemCheck->activeTime ||
                           battleSystemCheck->realTime || battleSystemCheck->phase;
    return anySystem ? Consider::Ignore : Consider::No;
}

bool TargetSelection::IsValid(Ref<Combatant> user, Ref<Combatant> candidate) {
    return TargetHelper::CheckEnemy(user, candidate, selectEnemies) &&
           TargetHelper::CheckDeath(candidate, selectDead) && CheckTarget(user, candidate);
}

Ref<IRange> TargetSelection::CandidateRange() const {
    return onlyInBattleRange ? Ref<IRange>(Range::Battle()) : Ref<IRange>(range);
}

bool TargetSelection::UseAutoAttackTarget(Ref<Combatant> user) const {
    return CheckSystem(user) && autoAttackTarget && (!aaPlayerOnly || user == SelectionPlayer());
}

bool TargetSelection::CanUseAbility(int abilityID, int typeID) const {
    return !limitAbilityUse || (limitAbility && limitAbility->Contains(abilityID, typeID));
}

bool TargetSelection::CanUseItem(int itemID, int typeID) const {
    return !limitItemUse || (limitItem && limitItem->Contains(itemID, typeID));
}

// One frame

void TargetSelection::SelectedByInput() {
    lastRaycastTarget = {};
    raycastRemoveBlocked = raycastTargetingRemoveBlockedByInput;
}

void TargetSelection::RemoveByRay(int index, Ref<SelectedTargets> store, bool rayJustLeft) {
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
    if (!raycastTargeting->Raycast(user->WorldObject(), Qarn::Game()->Camera(), hit)) {
        if (!raycastRemoveBlocked && raycastTargetingRemove) {
            RemoveByRay(index, store, !lastRaycastTarget.IsNull());
        }
        lastRaycastTarget = {};
        return;
    }
    auto combatant = hit.transform ? ComponentHelper::GetCombatant(hit.transform->Object()) : Ref<Combatant>();
    if (combatant && combatant == current) {
        lastRaycastTarget = combatant;
        return;
    }
    if (combatant && IsValid(user, combatant)) {
        raycastRemoveBlocked = false;
        if (raycastTargetingSelectAfter <= 0) {
            store->Set(index, combatant);
        } else if (combatant == lastRaycastTarget) {
            if (raycastSelectTimeout < now) {
                store->Set(index, combatant);
            }
        } else {
            raycastSelectTimeout = now + raycastTargetingSelectAfter;
        }
    } else if (!raycastRemoveBlocked) {
        if (raycastTargetingRemove) {
            RemoveByRay(index, store, !lastRaycastTarget.IsNull());
        }
        combatant = {};
    }
    lastRaycastTarget = combatant;
}

void TargetSelection::Tick(Ref<Combatant> user, bool inMenu, int index, Ref<SelectedTargets> targets) {
    if (!user || !targets || !CheckSystem(user) || (noActionOnly && !user->Actions()->CanChoose())) {
        return;
    }
    auto handler = Qarn::Game()->Combatants();
    CheckCombatant2 check = QARN_BIND(this, CheckTarget);
    if (auto current = targets->Get(index)) {
        if (!current->WorldObject() || !TargetHelper::CheckDeath(current, selectDead)) {
            targets->Set(index, {});
        }
    }
    if (!inMenu || inMenus) {
        Vector3 point;
        if (clickControl->Interacted(point)) {
            auto camera = Qarn::Game()->Camera();
            Ref<Combatant> clicked;
            if (camera) {
                const auto ray = camera->ScreenToRay(point);
                RaycastOutput hit;
                if (RaycastHelper::Raycast(ray.origin, ray.direction, hit, clickRaycastDistance, clickLayerMask) &&
                    hit.transform) {
                    clicked = ComponentHelper::GetCombatant(hit.transform->Root()->Object());
                }
            }
            if (clicked && IsValid(user, clicked)) {
                targets->Set(index, clicked);
                raycastRemoveBlocked = raycastTargetingRemoveBlockedByInput;
            } else if (allowClickRemove) {
                targets->Set(index, {});
            }
            lastRaycastTarget = {};
        }
        const Consider inBattle = GetConsiderBattle();
        if (SelectionKeyPressed(nextKey)) {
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
            targets->Set(index, {});
            lastRaycastTarget = {};
        } else if (useDirectionalSelection && directionalSelection && directionalSelection->HasInput()) {
            auto available = handler->Get(user, /*addPlayerGroup=*/true, CandidateRange(), selectEnemies, selectDead,
                                          inBattle, check);
            Ref<Combatant> found;
            if (directionalSelection->Select(targets->Get(index), available, found)) {
                targets->Set(index, found);
            }
        } else if (useRaycastTargeting) {
            RaycastTick(user, index, targets);
        }
    }
    if (autoSelect && !targets->HasTarget(index)) {
        targets->Set(index, handler->GetNearest(user, /*addPlayerGroup=*/false, CandidateRange(), selectEnemies,
                                                selectDead, GetConsiderBattle(), check));
    }
}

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
        if (cursorInstance) {
            cursorMount->MountTo(target->WorldObject()->GetTransform(), cursorInstance->GetTransform());
        }
    }
}

// Directions on the screen

bool DirectionalTargetSelection::HasInput() {
    if (Engine::Time::RealNow() < timeout) {
        return false;
    }
    return horizontalInput->HasInput() || verticalInput->HasInput();
}

bool DirectionalTargetSelection::Select(Ref<Combatant> current, const List<Ref<Combatant>>& available,
                                        Ref<Combatant>& found) {
    found = {};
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
        if (h < 0) {
            start.x = size.x;
        } else if (h > 0) {
            start.x = 0;
        }
        if (v < 0) {
            start.y = 0;
        } else if (v > 0) {
            start.y = size.y;
        }
        result = Find(h, v, start, current, available, found);
    }
    if (result) {
        timeout = Engine::Time::RealNow() + selectionTimeout;
    }
    return result;
}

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
        if (distance < best) {
            best = distance;
            found = candidate;
        }
    }
    return !found.IsNull();
}

}  // namespace QarnFramework
