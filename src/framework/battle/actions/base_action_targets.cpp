// The targets, ranges, casting, damage dealers and tooltip of an action.

#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/damage_dealer.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

// Targets.

void BaseAction::UpdateTargets() {
    // Combatants that drop out wait in `left` until both loops are done, so the second loop does
    // not test them again. With target {A, B} and outOfRange {C}, if B has stepped out and C has
    // come in, the result is target {A, C} and outOfRange {B}. No one is lost here, since a chosen
    // combatant only changes lists.
    List<Ref<Combatant>> left;
    for (int i = 0; i < target.Count();) {
        auto combatant = target[i];
        if (!InRange(combatant)) {
            left.Add(combatant);
            // The index stays put after a removal because the next entry slides into this slot;
            // raising it would skip that entry.
            target.RemoveAt(i);
        } else {
            ++i;
        }
    }
    for (int i = 0; i < outOfRange.Count();) {
        auto combatant = outOfRange[i];
        if (InRange(combatant)) {
            target.Add(combatant);
            outOfRange.RemoveAt(i);
        } else {
            ++i;
        }
    }
    outOfRange.AddRange(left);
}

// Range is sorted out first, then null entries and those whose death state does not fit
// `targetDead` are dropped for good, and only then is a replacement sought. The death test covers
// `target` alone, so a fallen combatant may remain in `outOfRange`.
void BaseAction::PerformCheckTargets() {
    UpdateTargets();
    // The reason has to be taken here, while the lists still hold the chosen targets, because
    // `SetRandomTarget` below may replace them. If some target is still in range, the assignment
    // clears the words of an earlier check.
    if (PlayTrace::Events()) {
        tracedNoTargetLeft = target.IsEmpty() ? WhyNoTargetLeft() : std::string();
    }
    for (int i = 0; i < target.Count();) {
        auto combatant = target[i];
        if (!combatant || !TargetHelper::CheckDeath(combatant, targetDead)) {
            target.RemoveAt(i);
        } else {
            ++i;
        }
    }
    // An action aimed at a point or object needs no combatant, so its empty list is left empty.
    if (!rayTargetSet && target.IsEmpty()) {
        SetRandomTarget();
    }
}

bool BaseAction::HasTargets() {
    return HasTargets(target);
}

// An empty list answers true, as does an action that needs no target. False therefore means that
// there are entries, but each is null or has the wrong death state; callers that need an actual
// combatant must test for emptiness themselves.
bool BaseAction::HasTargets(const List<Ref<Combatant>>& list) {
    if (TargetNone() || list.IsEmpty()) {
        return true;
    }
    for (auto combatant : list) {
        if (combatant && TargetHelper::CheckDeath(combatant, targetDead)) {
            return true;
        }
    }
    return false;
}

bool BaseAction::HasOutOfRangeTargets() {
    return !outOfRange.IsEmpty();
}

Ref<Combatant> BaseAction::GetNearestTarget() {
    Ref<Combatant> nearest;
    if (!target.IsEmpty()) {
        nearest = TargetHelper::GetNearestTarget(user, target, targetDead);
    }
    // Those out of range are considered only when no one in range qualifies, so a target in range
    // wins even over a closer one that is not. The result is null when neither list yields anyone.
    if (!nearest && !outOfRange.IsEmpty()) {
        nearest = TargetHelper::GetNearestTarget(user, outOfRange, targetDead);
    }
    return nearest;
}

// Only the nearest target is tested, so true does not mean that all of them are in range. With no
// target the per-combatant overload receives null, which overrides must expect.
bool BaseAction::InRange() {
    return TargetNone() || InRange(GetNearestTarget());
}

bool BaseAction::InBattleRange() {
    if (!user) {
        return false;
    }
    auto range = Range::Battle();
    for (const auto* list : {&target, &outOfRange}) {
        // The loop walks a copy, so a change to the action's lists during a range test does not
        // disturb it.
        for (auto combatant : List<Ref<Combatant>>(*list)) {
            if (combatant && range->InRange(user, combatant)) {
                return true;
            }
        }
    }
    return false;
}

// Filters both lists in place and keeps the order of those that remain. `CanTarget` is also asked
// about null entries; the base version accepts only the user.
void BaseAction::CheckCanTarget() {
    for (auto* list : {&target, &outOfRange}) {
        for (int i = 0; i < list->Count();) {
            auto combatant = (*list)[i];
            if (!CanTarget(combatant)) {
                list->RemoveAt(i);
            } else {
                ++i;
            }
        }
    }
}

// True means either that the settings ask for no such aim, and nothing changes, or that the
// combatant's place has just become the aim. Once a ray target is set, a further call with such
// settings answers false and keeps the first aim.
bool BaseAction::CheckNoneTarget(Ref<Combatant> combatant, Ref<TargetSettings> targetSettings) {
    if (!targetSettings || !targetSettings->IsNoneTarget()) {
        return true;
    }
    if (!combatant || rayTargetSet) {
        return false;
    }
    Ref<Engine::WorldObject> object;
    if (Qarn::Battle()->Grid() && targetSettings->noneSelectGridCell) {
        auto cell = combatant->Grid() ? combatant->Grid()->Cell() : nullptr;
        // A combatant without a cell is refused here rather than aimed at through its own object,
        // since `GetTargetsWithAffectRange` looks for a cell component on `rayObject`.
        if (!cell) {
            return false;
        }
        object = cell->Object();
    } else {
        object = combatant->WorldObject();
    }
    if (!object) {
        return false;
    }
    // Both fields are set only after every check has passed, so a refusal leaves the aim as it
    // was.
    rayObject = object;
    rayTargetSet = true;
    return true;
}

List<Ref<Combatant>> BaseAction::GetTargetsWithAffectRange(AffectRangeType type, Ref<TargetSettings> targetSettings,
                                                           List<Ref<Combatant>>& targets) {
    if (!targetSettings || !targetSettings->CheckAffectRangeType(type)) {
        return targets;
    }
    auto source = As<IVariableSource>(Shortcut());
    if (rayObject && Qarn::Battle()->Grid() && targetSettings->IsNoneTarget() && targetSettings->noneSelectGridCell) {
        auto cell = rayObject->GetComponent<BattleGridCellComponent>();
        if (!cell) {
            return targets;
        }
        List<Ref<BattleGridCellComponent>> cells;
        targetSettings->GetAffectRangeCellsAroundCell(user, cell, source, cells, {});
        // The cells' combatants pass through the action's own `CanTarget`, so standing in an
        // affected cell is not enough to be hit.
        CheckCombatant accepts = Bind(this, [this](Ref<Combatant> combatant) { return CanTarget(combatant); });
        for (auto affected : cells) {
            if (affected && !affected->IsEmpty()) {
                affected->GetCombatants(targets, accepts);
            }
        }
        // The caller's list has grown; the answer is a copy of it, so that a use walking the answer does not walk
        // the action's own targets, from which the battle drops a combatant that leaves it meanwhile.
        return targets;
    }
    // The answer is a list apart from the action's targets, for the same reason as above, however the affect range
    // answers.
    return targetSettings->GetInAffectRange(user, Make<SharedList<Ref<Combatant>>>(targets), source)->Items();
}

void BaseAction::CheckTargetAggressive() {
    auto access = Qarn::Access()->Combatant();
    for (auto combatant : List<Ref<Combatant>>(target)) {
        if (combatant && user && combatant->IsEnemy(user)) {
            access->CheckAggressive(combatant, AggressionType::OnSelection, user);
        }
    }
}

// Records go two ways: a player-controlled user notes each combatant it attacks, while an enemy of
// the player's leader is noted as attacker once per player-controlled entry in the list. Other
// users, such as allies that the player does not control, leave no record, nor does anyone but the
// player's side when there is no leader.
void BaseAction::CheckBestiary(const List<Ref<Combatant>>& list) {
    if (!user) {
        return;
    }
    auto bestiary = Qarn::Game()->Bestiary();
    if (!bestiary) {
        return;
    }
    if (user->IsPlayerControlled()) {
        for (auto combatant : list) {
            if (combatant) {
                bestiary->Attack(combatant);
            }
        }
        return;
    }
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    auto leader = group ? group->Leader() : nullptr;
    if (!leader || !user->IsEnemy(leader)) {
        return;
    }
    for (auto combatant : list) {
        if (combatant && combatant->IsPlayerControlled()) {
            bestiary->AttackedBy(user);
        }
    }
}

bool BaseAction::CanCalculate(const List<Ref<Combatant>>& calculationTargets, bool allowDeadUser) {
    if (!user || (user->Status()->IsDead() && !allowDeadUser)) {
        return false;
    }
    // Only the first entry is tested for null, so code that walks the list must still check the
    // later ones.
    return !calculationTargets.IsEmpty() && calculationTargets[0];
}

// Casting.

namespace {

// A result that is not null also guarantees that the shortcut is an `ICastTime`, which lets the
// casting methods below use that cast without testing it again.
Ref<CastTimeSettings> ActionCastTimeSettings(Ref<IShortcut> shortcut) {
    auto castTime = As<ICastTime>(shortcut);
    auto settings = castTime ? castTime->CastTimeSettings() : nullptr;
    return settings && settings->useCastTime ? settings : nullptr;
}

}  // namespace

bool BaseAction::IsCasting() {
    auto shortcut = Shortcut();
    auto settings = ActionCastTimeSettings(shortcut);
    // `castTime` starts at -2, and any value from 0 up means that the cast has begun, so a second
    // call answers false and cannot start it twice.
    if (isCasted || !settings || castTime >= 0) {
        return false;
    }
    auto castShortcut = As<ICastTime>(shortcut);
    const float time = castShortcut->GetCastTime(user);
    if (time <= 0) {
        return false;
    }
    castTimeMax = time;
    castMove = castShortcut->CanCastMove();
    // The cast's state is complete before the battle, the user and the events hear of it, so
    // whatever they ask of the action already sees it as casting.
    castTime = 0;
    if (!user) {
        return true;
    }
    Qarn::Battle()->Actions()->AddCasting(this);
    user->Actions()->CastAction(this);
    castShortcut->PlayCastAudio(user);
    settings->StartCastingEvent(user, SelectedData());
    if (Qarn::ConsoleSettings()->displayActions) {
        // This runs first so that a kind that fills `statusChangesTarget` has done so before the
        // text reads it; the text for a cancelled cast reads the same map.
        CreateStatusChangeInfos();
        castShortcut->ShowCastingConsoleText(user, target, statusChangesTarget);
    }
    return true;
}

bool BaseAction::CanCancelCasting() {
    auto shortcut = Shortcut();
    return ActionCastTimeSettings(shortcut) && As<ICastTime>(shortcut)->CanCancelCasting();
}

bool BaseAction::CancelCasting() {
    auto shortcut = Shortcut();
    auto settings = ActionCastTimeSettings(shortcut);
    // A cast still at exactly 0 cannot be cancelled; its time must have moved on first.
    // `CanCancelCasting` does not look at this, as it asks only whether the shortcut permits
    // cancelling.
    if (!settings || isCasted || castTime <= 0 || !As<ICastTime>(shortcut)->CanCancelCasting()) {
        return false;
    }
    Qarn::Battle()->Actions()->RemoveCasting(this);
    settings->CancelCastingEvent(user, SelectedData());
    if (Qarn::ConsoleSettings()->displayActions) {
        As<ICastTime>(shortcut)->ShowCancelCastingConsoleText(user, target, statusChangesTarget);
    }
    return true;
}

// Damage dealers.

namespace {

// Outside battle `autoField` alone decides. In battle a flag for the current system must match,
// and then the grid rule must hold too: in a turn-based grid battle, a dealer with `autoTurnBased`
// set but `autoGridBattles` at `No` is turned down.
bool ActionDealerFitsBattle(Ref<DamageDealer> dealer, Ref<Combatant> user) {
    auto battle = Qarn::Battle();
    const bool inBattle = user->Battle()->InBattle();
    if (!inBattle) {
        return dealer->autoField;
    }
    const bool systemFlag = (battle->IsTurnBased() && dealer->autoTurnBased) ||
                            (battle->IsActiveTime() && dealer->autoActiveTime) ||
                            (battle->IsRealTime() && dealer->autoRealTime) || (battle->IsPhase() && dealer->autoPhase);
    if (!systemFlag) {
        return false;
    }
    switch (dealer->autoGridBattles) {
        case Consider::Yes:
            return !battle->Grid().IsNull();
        case Consider::No:
            return battle->Grid().IsNull();
        case Consider::Ignore:
            break;
    }
    return true;
}

}  // namespace

List<Ref<DamageDealer>> BaseAction::UserDamageDealers() {
    List<Ref<DamageDealer>> dealers;
    auto object = user ? user->WorldObject() : nullptr;
    if (!object) {
        return dealers;
    }
    for (auto dealer : object->GetComponentsInChildren<DamageDealer>()) {
        if (ActionDealerFitsBattle(dealer, user)) {
            dealers.Add(dealer);
        }
    }
    return dealers;
}

void BaseAction::AutoActivateUserDamageDealers(bool activate) {
    // The dealers are gathered anew on each call by the battle's present state, not remembered
    // from the call that switched them on.
    for (auto dealer : UserDamageDealers()) {
        // The action is handed over before damage is switched on, so an active dealer already
        // knows whom it deals damage for.
        dealer->SetAction(activate ? Ref<BaseAction>(this) : nullptr);
        dealer->SetDamageActive(activate, GetActivationTags());
    }
}

// The tooltip.

void BaseAction::ShowTooltip() {
    auto shortcut = Shortcut();
    if (!shortcut || !user) {
        return;
    }
    auto settings = Qarn::MenuSettings()->tooltip;
    bool allowed;
    if (user->IsPlayerControlled()) {
        // The exception for counter attacks applies only to player-controlled users; other users'
        // counters follow the enemy or ally setting.
        allowed = settings->playerActionTooltip && (!settings->noCounterTooltips || !IsType(ActionType::CounterAttack));
    } else {
        auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
        auto leader = group ? group->Leader() : nullptr;
        // Without a leader there is no one to be an enemy of, so the ally setting decides.
        allowed = leader && user->IsEnemy(leader) ? settings->enemyActionTooltip : settings->allyActionTooltip;
    }
    if (allowed) {
        Qarn::GUI()->Tooltip()->ForceTooltip(shortcut, /*displayTime=*/-1, /*closeSame=*/false);
        tooltipDisplayed = true;
    }
}

void BaseAction::RemoveTooltip() {
    // The flag limits removal to a tooltip that this action itself put up, and makes repeated
    // calls do nothing. The tooltip is found by its shortcut, so `Shortcut()` must still answer as
    // it did when it was shown.
    if (tooltipDisplayed) {
        tooltipDisplayed = false;
        Qarn::GUI()->Tooltip()->RemoveForceTooltip(Shortcut());
    }
}

}  // namespace QarnFramework
