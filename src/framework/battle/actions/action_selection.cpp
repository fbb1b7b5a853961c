/*
 * Turns a setting such as "the base attack" or "this item" into an action for a combatant, or
 * shows in a tooltip what it would use. GetAction branches on the type, tests blocking effects and
 * the cursor, and takes abilities and items through UseAbility or UseItem to UseShortcut, which
 * settles the targets. A made action comes back through `action`, which stays empty when the
 * battle menu takes over the choice of a target or a slot's shortcut is used on the spot. Callers
 * therefore need to look at `action` as well as the returned bool.
 */
#include "framework/battle/actions/action_selection.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/targeting/control_map_targeting.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/grid_command_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(BaseAttackSelection, BaseData) {
    QARN_STORED_WITH(equipmentPartID, Id(QarnDataType::EquipmentPart));
    QARN_STORED(useCurrentAttack, attackIndex, forceAttackIndex, useEquipmentPart);
    QARN_MEANS(useCurrentAttack, "The base attack next in the combatant's sequence of base attacks is used.");
    QARN_MEANS(attackIndex,
               "Without `useCurrentAttack`, the place of the base attack in the sequence, from 0; unless "
               "`forceAttackIndex`, it is used only when the sequence stands there (0 starts it over).");
    QARN_MEANS(forceAttackIndex,
               "Without `useCurrentAttack`, the base attack at `attackIndex` is used wherever the sequence stands.");
    QARN_MEANS(useEquipmentPart,
               "The base attacks are those of what is worn on `equipmentPartID`; nothing is used when that part is "
               "empty or does not count.");
    QARN_MEANS(equipmentPartID, "The equipment part whose worn piece gives the base attacks, with `useEquipmentPart`.");
}

QARN_CLASS(ActionSelection, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, resetAttackIndex, attack, abilityUseHighestLevel, abilityLevel, isSilent, memberIndex, slot);
    QARN_MEANS(type,
               "The action made: a base attack, the counter attack, an ability, an item, defending, escaping, dying, "
               "doing nothing, changing a member, the class ability, or a shortcut slot's.");
    QARN_MEANS(resetAttackIndex,
               "With the Attack `type`, the combatant's base attacks start again at the first after this one.");
    QARN_MEANS(attack, "With the Attack `type`, which of the combatant's base attacks is used.");
    QARN_MEANS(abilityID, "With the Ability `type`, the ability used, as the combatant has learned it.");
    QARN_MEANS(abilityUseHighestLevel,
               "With the Ability `type`, the ability is used at the highest level the combatant can use; off, at "
               "`abilityLevel`.");
    QARN_MEANS(abilityLevel,
               "With the Ability `type` and without `abilityUseHighestLevel`, the level the ability is used at.");
    QARN_MEANS(itemID,
               "With the Item `type`, the item used from the combatant's inventory; without one, no action is made.");
    QARN_MEANS(isSilent, "With the None `type`, the action shows no notification.");
    QARN_MEANS(memberIndex, "With the Change Member `type`, the place of the battle reserve member who comes in.");
    QARN_MEANS(slot, "With the Shortcut `type`, the shortcut slot whose ability or item is used.");
}

// Which base attack.

Ref<AbilityShortcut> BaseAttackSelection::GetAttack(Ref<Combatant> combatant) {
    if (!combatant) {
        return nullptr;
    }
    auto abilities = combatant->Abilities();
    // The three ways differ in what decides the place: the sequence itself, `attackIndex` whatever
    // the sequence says, or `attackIndex` only once the sequence has got there.
    if (useCurrentAttack) {
        return CurrentAttack(combatant);
    }
    if (forceAttackIndex) {
        return useEquipmentPart ? EquipmentAttack(combatant, attackIndex) : abilities->GetBaseAttack(attackIndex);
    }
    // Only at its place in the sequence of base attacks.
    if (abilities->AttackIndex() != attackIndex) {
        // With the sequence at 2, an `attackIndex` of 2 goes through, 1 gives nothing, and 0 sets
        // the sequence back and gives the first attack. The call can therefore change the
        // combatant as well as answer.
        if (attackIndex != 0) {
            return nullptr;
        }
        abilities->ResetBaseAttack();
    }
    // The index is read afresh in there, so a reset just above already counts.
    return CurrentAttack(combatant);
}

// The combatant's sequence gives the index for a worn piece too, so both sources of attacks share
// one place in it.
Ref<AbilityShortcut> BaseAttackSelection::CurrentAttack(Ref<Combatant> combatant) {
    auto abilities = combatant->Abilities();
    return useEquipmentPart ? EquipmentAttack(combatant, abilities->AttackIndex()) : abilities->GetCurrentBaseAttack();
}

// Gives nothing unless the part exists, has something on and contributes. The ID is used as an
// index into the parts: with 3 parts, 0 to 2 pass and -1 does not.
Ref<AbilityShortcut> BaseAttackSelection::EquipmentAttack(Ref<Combatant> combatant, int index) {
    auto equipment = combatant->Equipment();
    if (equipmentPartID < 0 || equipmentPartID >= equipment->Parts().Count()) {
        return nullptr;
    }
    auto part = equipment->Item(equipmentPartID);
    if (!part || !part->Equipped() || !part->Contribute()) {
        return nullptr;
    }
    return part->Equipment()->GetCurrentBaseAttack(index);
}

// Making the action.

namespace {

/// False, with `reason` for the play trace where it is asked for.
bool SelectionRefused(const char** why, const char* reason) {
    // Only the pointer is handed on, so a reason has to outlive the call, as a string literal
    // does. Callers that want no reason pass null.
    if (why) {
        *why = reason;
    }
    // The fixed false lets a caller refuse and give its reason in one expression, also behind an
    // `||`.
    return false;
}

// Shared with UseSlot, which makes the target and range tests itself because it has the directly
// used kinds to deal with between the two.
constexpr const char* kCursorOverNone =
    "the key takes only the combatant under the cursor (onlyCursorOverTarget), and the cursor is over none that the "
    "action may target";
constexpr const char* kCursorOutOfRange =
    "the key takes only the combatant under the cursor within the action's use range (cursorOverInRange), and the one "
    "under it is beyond that";

/// The combatant under the cursor, when a key's targeting asks for one and it can be targeted (and reached).
bool SelectionCursorAllows(Ref<ControlMapTargeting> targeting, Ref<Combatant> user, Ref<IShortcut> shortcut,
                           bool checkRange, const char** why) {
    if (!targeting->onlyCursorOverTarget) {
        return true;
    }
    auto cursor = Qarn::Battle()->CursorOverCombatant();
    if (!cursor || !shortcut || !shortcut->CanTarget(user, cursor)) {
        return SelectionRefused(why, kCursorOverNone);
    }
    // `cursorOverInRange` only narrows `onlyCursorOverTarget`; without the latter the function has
    // already returned.
    if (checkRange && targeting->cursorOverInRange) {
        auto settings = TargetSettings::Get(shortcut);
        // A shortcut without target settings counts as out of range.
        return (settings && settings->InUseRange(user, cursor, As<IVariableSource>(shortcut))) ||
               SelectionRefused(why, kCursorOutOfRange);
    }
    return true;
}

// For actions that concern the combatant alone: when the key goes by the cursor, it has to be over
// that combatant, and an empty cursor is refused too.
bool SelectionCursorIsUser(Ref<ControlMapTargeting> targeting, Ref<Combatant> user, const char** why) {
    return !targeting->onlyCursorOverTarget || Qarn::Battle()->CursorOverCombatant() == user ||
           SelectionRefused(why,
                            "the key takes only the combatant under the cursor (onlyCursorOverTarget), and the "
                            "cursor is not over the combatant itself");
}

// Also false when the shortcut has no target settings, which makes UseShortcut pass over a cursor
// target or a remembered one.
bool SelectionInRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IShortcut> shortcut) {
    auto settings = TargetSettings::Get(shortcut);
    return settings && settings->InUseRange(user, target, As<IVariableSource>(shortcut));
}

/// The kinds that are used at once by a key, with nothing to target.
bool SelectionUsedDirectly(Ref<IShortcut> shortcut) {
    // UseSlot hands these to the access handler. A new kind that is neither listed here nor an
    // ability or item would be refused there.
    return Is<EquipShortcut>(shortcut) || Is<DefendShortcut>(shortcut) || Is<EscapeShortcut>(shortcut) ||
           Is<NoneShortcut>(shortcut) || Is<GridMoveShortcut>(shortcut) || Is<GridOrientationShortcut>(shortcut) ||
           Is<GridExamineShortcut>(shortcut);
}

// Other kinds of shortcut give false, so `prioritizeRaycast` has no effect on them.
bool SelectionIsNoneTargetSelection(Ref<IShortcut> shortcut) {
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return ability->IsNoneTargetSelection();
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return item->IsNoneTargetSelection();
    }
    return false;
}

}  // namespace

// Uses the default targeting and drops the bool, so the caller gets an action or null. Null does
// not mean that nothing happened: the battle menu may have been opened for a target.
Ref<BaseAction> ActionSelection::GetAction(Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                                           bool checkCanUse, bool blockActionCamera) {
    Ref<BaseAction> action;
    GetAction(action, combatant, checkTime, checkUseCosts, checkCanUse, ControlMapTargeting::Default(),
              blockActionCamera);
    return action;
}

// `checkCanUse` governs the other two checks: UseAbility and UseItem look at `checkTime` and
// `checkUseCosts` only when it is on. With it off, blocking effects are passed over as well.
bool ActionSelection::GetAction(Ref<BaseAction>& action, Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                                bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                                const char** why) {
    // Cleared first, so that an early refusal cannot leave the caller holding the action of a
    // previous call.
    action = nullptr;
    if (!combatant) {
        return false;
    }
    if (!targeting) {
        // UseShortcut compares with Default() to tell a key's own targeting from none, so null has
        // to become that very object.
        targeting = ControlMapTargeting::Default();
    }
    auto effects = combatant->Status()->Effects();
    switch (type) {
        case ActionSelectType::Attack: {
            if (checkCanUse && effects->BlockAttack()) {
                return false;
            }
            auto ability = attack ? attack->GetAttack(combatant) : nullptr;
            // The cursor comes before time and costs, so when both would refuse, `why` speaks of
            // the cursor.
            if (!ability || !SelectionCursorAllows(targeting, combatant, ability, /*checkRange=*/true, why)) {
                return false;
            }
            const bool opened = UseAbility(combatant, ability, checkTime, checkUseCosts, checkCanUse, targeting,
                                           blockBattleCamera, action, why);
            if (opened && resetAttackIndex) {
                combatant->Abilities()->ResetBaseAttack();
            }
            return opened;
        }
        case ActionSelectType::CounterAttack:
            if (checkCanUse && effects->BlockAttack()) {
                return false;
            }
            // The counter attack may be missing; UseAbilityIfAllowed refuses null.
            return UseAbilityIfAllowed(combatant->Abilities()->GetCounterAttack(), combatant, checkTime, checkUseCosts,
                                       checkCanUse, targeting, blockBattleCamera, action, why);
        case ActionSelectType::Ability: {
            if (checkCanUse && effects->BlockAbilities()) {
                return false;
            }
            auto ability = combatant->Abilities()->Get(abilityID);
            // The level has to be set before the call below, since UseAbility takes the target
            // settings from the ability's active level.
            if (ability) {
                SetUseLevel(ability, combatant);
            }
            return UseAbilityIfAllowed(ability, combatant, checkTime, checkUseCosts, checkCanUse, targeting,
                                       blockBattleCamera, action, why);
        }
        case ActionSelectType::Item: {
            if (checkCanUse && effects->BlockItems()) {
                return false;
            }
            auto item = combatant->Inventory()->Items()->Get(itemID);
            if (!item || !SelectionCursorAllows(targeting, combatant, item, /*checkRange=*/true, why)) {
                return false;
            }
            return UseItem(combatant, item, checkTime, checkUseCosts, checkCanUse, targeting, blockBattleCamera, action,
                           why);
        }
        case ActionSelectType::Defend:
        case ActionSelectType::Escape:
            if (checkCanUse && (type == ActionSelectType::Defend ? effects->BlockDefend() : effects->BlockEscape())) {
                return false;
            }
            if (!SelectionCursorIsUser(targeting, combatant, why)) {
                return false;
            }
            // The two results of a conditional expression need a common type, hence the casts to
            // the base action.
            action = type == ActionSelectType::Defend ? Ref<BaseAction>(Make<DefendAction>(combatant))
                                                      : Ref<BaseAction>(Make<EscapeAction>(combatant));
            action->blockBattleCamera = blockBattleCamera;
            return true;
        case ActionSelectType::Death:
            // Here the cursor counts only with `checkCanUse`; without it a death goes through
            // wherever the cursor is.
            if (checkCanUse && !SelectionCursorIsUser(targeting, combatant, why)) {
                return false;
            }
            action = Make<DeathAction>(combatant, /*natural=*/false);
            return true;
        case ActionSelectType::None:
            if (!SelectionCursorIsUser(targeting, combatant, why)) {
                return false;
            }
            action = Make<NoneAction>(combatant, isSilent);
            return true;
        case ActionSelectType::ChangeMember: {
            auto member = combatant->Group()->BattleReserveMemberAt(memberIndex);
            // Under `onlyCursorOverTarget` the cursor has to be over the member who comes in, not
            // over the combatant who leaves.
            if (!member || (targeting->onlyCursorOverTarget && Qarn::Battle()->CursorOverCombatant() != member)) {
                return false;
            }
            action = Make<ChangeMemberAction>(combatant, member);
            return true;
        }
        case ActionSelectType::ClassAbility:
            if (checkCanUse && effects->BlockAbilities()) {
                return false;
            }
            return UseAbilityIfAllowed(combatant->Abilities()->GetClassAbility(), combatant, checkTime, checkUseCosts,
                                       checkCanUse, targeting, blockBattleCamera, action, why);
        case ActionSelectType::Shortcut:
            return UseSlot(action, combatant, checkTime, checkUseCosts, checkCanUse, targeting, blockBattleCamera, why);
    }
    return false;
}

// GetAction and ShowTooltip both set the level here, so the tooltip shows the ability at the level
// that would be used. It expects an ability, and both test for null first.
void ActionSelection::SetUseLevel(Ref<AbilityShortcut> ability, Ref<Combatant> combatant) {
    if (abilityUseHighestLevel) {
        ability->SetHighestUseLevel(combatant);
    } else {
        ability->SetUseLevel(abilityLevel);
    }
}

// The way in for abilities that may be missing, with the cursor test added. UseSlot goes straight
// to UseAbility, as it has tested both already.
bool ActionSelection::UseAbilityIfAllowed(Ref<AbilityShortcut> ability, Ref<Combatant> combatant, bool checkTime,
                                          bool checkUseCosts, bool checkCanUse, Ref<ControlMapTargeting> targeting,
                                          bool blockBattleCamera, Ref<BaseAction>& action, const char** why) {
    if (!ability || !SelectionCursorAllows(targeting, combatant, ability, /*checkRange=*/true, why)) {
        return false;
    }
    return UseAbility(combatant, ability, checkTime, checkUseCosts, checkCanUse, targeting, blockBattleCamera, action,
                      why);
}

// The slot may name another combatant as the shortcut's owner. From then on targets, range, time
// and costs are the owner's, while the active shortcut is still looked up on the combatant who
// asked.
bool ActionSelection::UseSlot(Ref<BaseAction>& action, Ref<Combatant> combatant, bool checkTime, bool checkUseCosts,
                              bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                              const char** why) {
    if (!slot) {
        return false;
    }
    Ref<Combatant> owner;
    auto shortcut = slot->GetShortcut(combatant, owner);
    if (!shortcut) {
        return false;
    }
    // An owner left empty means that the shortcut is the combatant's own.
    if (!owner) {
        owner = combatant;
    }
    // A link gives way to the shortcut it leads to before the comparison and the type tests below,
    // which are about that shortcut. A link that leads nowhere is refused.
    if (auto link = As<AbilityLinkShortcut>(shortcut)) {
        shortcut = link->Shortcut();
        if (!shortcut) {
            return false;
        }
    }
    auto shortcuts = combatant->Shortcuts();
    // A second call for the active shortcut switches it off and counts as done: true, with no
    // action. Coming before the cursor tests, this works wherever the cursor is.
    if (Qarn::ShortcutSettings()->deactivateOn2ndCall && shortcuts->Active() == shortcut) {
        shortcuts->DisableActive();
        return true;
    }
    // Only the target is tested here, since the directly used kinds leave at the next step. The
    // range test follows for abilities and items.
    if (targeting->onlyCursorOverTarget) {
        auto cursor = Qarn::Battle()->CursorOverCombatant();
        if (!cursor || !shortcut->CanTarget(owner, cursor)) {
            return SelectionRefused(why, kCursorOverNone);
        }
    }
    if (SelectionUsedDirectly(shortcut)) {
        // The owner uses the shortcut, while the list names the combatant who asked. The access
        // handler carries it out, so `action` stays empty.
        List<Ref<Combatant>> used = {combatant};
        return Qarn::Access()->Action()->UseShortcut(shortcut, owner, used, /*useAction=*/true);
    }
    auto item = As<ItemShortcut>(shortcut);
    auto ability = As<AbilityShortcut>(shortcut);
    if (!item && !ability) {
        return false;
    }
    // The cursor cannot be empty here, as the earlier test under the same `onlyCursorOverTarget`
    // has refused that.
    if (targeting->onlyCursorOverTarget && targeting->cursorOverInRange &&
        !SelectionInRange(owner, Qarn::Battle()->CursorOverCombatant(), shortcut)) {
        return SelectionRefused(why, kCursorOutOfRange);
    }
    return item ? UseItem(owner, item, checkTime, checkUseCosts, checkCanUse, targeting, blockBattleCamera, action, why)
                : UseAbility(owner, ability, checkTime, checkUseCosts, checkCanUse, targeting, blockBattleCamera,
                             action, why);
}

bool ActionSelection::UseAbility(Ref<Combatant> user, Ref<AbilityShortcut> ability, bool checkTime, bool checkUseCosts,
                                 bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                                 Ref<BaseAction>& action, const char** why) {
    action = nullptr;
    if (!ability || !user) {
        return false;
    }
    if (checkCanUse) {
        // A null hindrance means that nothing stands in the way; otherwise the text is the reason.
        // A counter attack is not tested for time even with `checkTime` on, but its costs still
        // are when asked for.
        if (const char* hindrance = ability->Hindrance(user, checkTime && !ability->IsCounterAttack(), checkUseCosts)) {
            if (why) {
                *why = hindrance;
            }
            return false;
        }
    }
    // Without an active level the settings are null, which UseShortcut takes as neither
    // self-targeting nor targeting of the ability's own.
    auto active = ability->GetActiveLevel();
    // The action is passed as a recipe, so none is made when UseShortcut refuses or leaves the
    // target to the menu. The captures by reference need to last only for this call.
    return UseShortcut(
        user, ability, active ? active->targetSettings : nullptr, targeting, blockBattleCamera, action,
        [&]() -> Ref<TargetRangeAction> { return Make<AbilityAction>(user, ability); }, why);
}

// Runs as UseAbility does, except that `checkTime` applies without exemption and the target
// settings come from the item's setting instead of a level.
bool ActionSelection::UseItem(Ref<Combatant> user, Ref<ItemShortcut> item, bool checkTime, bool checkUseCosts,
                              bool checkCanUse, Ref<ControlMapTargeting> targeting, bool blockBattleCamera,
                              Ref<BaseAction>& action, const char** why) {
    action = nullptr;
    if (!item || !user) {
        return false;
    }
    if (checkCanUse) {
        if (const char* hindrance = item->Hindrance(user, checkTime, checkUseCosts)) {
            if (why) {
                *why = hindrance;
            }
            return false;
        }
    }
    auto setting = item->Setting();
    return UseShortcut(
        user, item, setting ? setting->targetSettings : nullptr, targeting, blockBattleCamera, action,
        [&]() -> Ref<TargetRangeAction> { return Make<ItemAction>(user, item); }, why);
}

// Tries the sources of a target in a fixed order: the user itself, the combatant under the cursor,
// the automatic choice, the remembered targets and last the battle menu. Where an action is made,
// it goes out through `action` and the function returns false; true can come only from the menu.
bool ActionSelection::UseShortcut(Ref<Combatant> user, Ref<IShortcut> shortcut, Ref<TargetSettings> settings,
                                  Ref<ControlMapTargeting> targeting, bool blockBattleCamera, Ref<BaseAction>& action,
                                  FunctionRef<Ref<TargetRangeAction>()> makeAction, const char** why) {
    if (!targeting) {
        targeting = ControlMapTargeting::Default();
    }
    // A shortcut's own targeting replaces only that of a key. The default targeting stands, so the
    // short form of GetAction is not affected.
    if (settings && settings->ownControlMapTargeting && targeting != ControlMapTargeting::Default() &&
        settings->controlMapTargeting) {
        targeting = settings->controlMapTargeting;
    }
    // Each path below that makes an action goes through here, so none can miss the camera flag or
    // the handover to `action`.
    auto make = [&]() {
        auto made = makeAction();
        made->blockBattleCamera = blockBattleCamera;
        action = made;
        return made;
    };
    // Comes before the cursor and the automatic choice, so neither can turn a self-targeting
    // shortcut on someone else.
    if (settings && settings->TargetSelf()) {
        make()->SetTarget(user);
        return false;
    }
    auto battle = Qarn::Battle();
    auto cursor = battle->CursorOverCombatant();
    // A combatant under the cursor who is not allowed or out of range is passed over here, not
    // refused, and the next source gets its turn.
    if (targeting->useCursorOverTarget && cursor && shortcut->CanTarget(user, cursor) &&
        SelectionInRange(user, cursor, shortcut)) {
        make()->SetTarget(cursor);
        return false;
    }
    // `autoTargetOnly` limits the automatic choice to shortcuts whose settings use it too: with it
    // on and `useAutoTarget` off in the settings, this step is skipped. A shortcut without
    // settings is not held back.
    if (targeting->useAutoTarget && !(targeting->autoTargetOnly && settings && !settings->autoTarget->useAutoTarget)) {
        auto made = make();
        List<Ref<Combatant>> allies;
        List<Ref<Combatant>> enemies;
        Qarn::Game()->Combatants()->Get(allies, enemies, user, /*addPlayerGroup=*/true, Range::Battle(),
                                        Consider::Ignore, Consider::Yes, {});
        // The choice draws on the user's last targets and the two lists just gathered. The action
        // is already in `action` by now and is handed out whatever AutoTarget finds.
        made->AutoTarget(user->Battle()->LastTargets(), allies, enemies);
        return false;
    }
    // A shortcut that aims at a point goes to the ray aiming when the key gives it priority.
    const bool remembered = targeting->useGroupTarget || targeting->useIndividualTarget;
    if (remembered && !(targeting->prioritizeRaycast && SelectionIsNoneTargetSelection(shortcut))) {
        Ref<Combatant> chosen;
        // The group's remembered target comes first and the user's own is the fallback, also when
        // the group's is out of range.
        if (targeting->useGroupTarget) {
            chosen = user->Group()->SelectedTargets()->GetShortcutTarget(user, shortcut);
            if (chosen && !SelectionInRange(user, chosen, shortcut)) {
                chosen = nullptr;
            }
        }
        if (!chosen && targeting->useIndividualTarget) {
            chosen = user->SelectedTargets()->GetShortcutTarget(user, shortcut);
            if (chosen && !SelectionInRange(user, chosen, shortcut)) {
                chosen = nullptr;
            }
        }
        if (chosen) {
            auto made = make();
            auto range = As<ITargetRange>(shortcut);
            // For a shortcut that targets groups, the remembered target stands for all that are
            // possible. With A, B and C possible and B remembered, the action gets all three; a
            // shortcut for single targets gets B alone.
            auto possible = range && range->IsGroupTarget() ? shortcut->GetPossibleTargets(user, std::nullopt)
                                                            : List<Ref<Combatant>>();
            if (possible.Contains(chosen)) {
                made->SetTargets(possible);
            } else {
                made->SetTarget(chosen);
            }
            return false;
        }
        auto range = As<ITargetRange>(shortcut);
        const bool noneTarget = range && range->IsNoneTarget();
        // Reached only when no remembered target fits. A shortcut that takes no target is not held
        // back by `noTargetSelection` and goes on to the next test.
        if (targeting->noTargetSelection && !noneTarget) {
            return SelectionRefused(why,
                                    "no target that the key remembers is within the action's use range, and "
                                    "noTargetSelection is on");
        }
        // Keeps the menu from opening with nothing to choose from.
        if (targeting->needTargets && shortcut->GetPossibleTargets(user, std::nullopt).IsEmpty()) {
            return SelectionRefused(
                why, "nothing that the action may target is within its use range, and needTargets is on");
        }
    }
    // No source has settled a target, so the choice goes to the battle menu. A user without a
    // battle part or a menu is refused with a reason.
    auto part = user->Battle();
    auto menu = part ? part->BattleMenu() : nullptr;
    if (!menu) {
        return SelectionRefused(why, "the action asks for a target to be chosen, and the combatant has no battle menu");
    }
    return menu->StartTargetSelection(shortcut, blockBattleCamera, targeting->useGroupTarget,
                                      targeting->useIndividualTarget);
}

// Makes the bare action, without testing use, time or costs and without setting targets, which is
// left to the caller. Kinds not listed, such as equipping or the grid commands, give null.
Ref<BaseAction> ActionSelection::ToAction(Ref<Combatant> user, Ref<IShortcut> shortcut) {
    if (auto link = As<AbilityLinkShortcut>(shortcut)) {
        shortcut = link->Shortcut();
    }
    if (auto ability = As<AbilityShortcut>(shortcut)) {
        return Make<AbilityAction>(user, ability);
    }
    if (auto item = As<ItemShortcut>(shortcut)) {
        return Make<ItemAction>(user, item);
    }
    if (Is<DefendShortcut>(shortcut)) {
        return Make<DefendAction>(user);
    }
    if (Is<EscapeShortcut>(shortcut)) {
        return Make<EscapeAction>(user);
    }
    if (Is<NoneShortcut>(shortcut)) {
        return Make<NoneAction>(user, /*isSilent=*/false);
    }
    return nullptr;
}

// Showing what it would use.

bool ActionSelection::ShowTooltip(Ref<Combatant> combatant, float autoCloseTime, bool closeOn2nd) {
    // Finds the content by type as GetAction does, but looks at blocking effects without being
    // asked. Time, costs and range are not tested, so a tooltip can show something that cannot be
    // used at the moment.
    if (!combatant) {
        return false;
    }
    auto effects = combatant->Status()->Effects();
    Ref<IShortcut> content;
    Ref<Combatant> user = combatant;
    switch (type) {
        case ActionSelectType::Attack:
            if (!effects->BlockAttack() && attack) {
                content = attack->GetAttack(combatant);
            }
            break;
        case ActionSelectType::CounterAttack:
            if (!effects->BlockAttack()) {
                content = combatant->Abilities()->GetCounterAttack();
            }
            break;
        case ActionSelectType::Ability:
            if (!effects->BlockAbilities()) {
                if (auto ability = combatant->Abilities()->Get(abilityID)) {
                    SetUseLevel(ability, combatant);
                    content = ability;
                }
            }
            break;
        case ActionSelectType::Item:
            if (!effects->BlockItems()) {
                content = combatant->Inventory()->Items()->Get(itemID);
            }
            break;
        case ActionSelectType::ClassAbility:
            if (!effects->BlockAbilities()) {
                content = combatant->Abilities()->GetClassAbility();
            }
            break;
        case ActionSelectType::Shortcut:
            if (slot) {
                Ref<Combatant> owner;
                content = slot->GetShortcutForVisual(combatant, owner);
                // An owner named by the slot takes the combatant's place in the preview.
                if (owner) {
                    user = owner;
                }
            }
            break;
        // Defending, escaping, dying, doing nothing and changing members have no shortcut to show,
        // so the call ends in false.
        default:
            break;
    }
    if (!content) {
        return false;
    }
    auto preview = Make<PreviewSelection>(user, std::nullopt, content, /*isTooltip=*/true);
    Qarn::GUI()->Tooltip()->ForceTooltip(preview, autoCloseTime, closeOn2nd);
    return true;
}

// For an item or ability the type would not say which one, so its name is given. The class ability
// and a slot's shortcut depend on a combatant, who is not known here, so they show only their
// type.
std::string ActionSelection::GetInfoText() {
    switch (type) {
        case ActionSelectType::Item:
            return Qarn::Items()->GetName(itemID);
        case ActionSelectType::Ability:
            return Qarn::Abilities()->GetName(abilityID);
        default:
            return EnumName(type);
    }
}

}  // namespace QarnFramework
