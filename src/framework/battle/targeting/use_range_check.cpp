/*
 * Answers whether a target is within reach of an action, with `type` choosing which action or
 * range does the measuring. The checks first call Resolve, which turns one user into a Reach: a
 * state, the combatant to measure from, and either a range or target settings with their shortcut.
 * The InReach helpers then test a combatant, a cell or a world object against it. They need a
 * Reach whose state is Found, because without a range they use the settings unchecked. The list
 * forms resolve once per user and reuse the result for the targets.
 */
#include "framework/battle/targeting/use_range_check.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/targeting/battle_range_template.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(UseRangeCheck, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(templateID, Id(QarnDataType::BattleRangeTemplate));
    QARN_STORED(type, onlyCanTarget, attack, ability, slot, range);
    QARN_MEANS(itemID,
               "With the Item `type`, the item whose use range counts: the user's own stack, else the item itself when "
               "it can be used.");
    QARN_MEANS(templateID, "With the Battle Range Template `type`, the battle range template whose range counts.");
    QARN_MEANS(type,
               "Whose range counts: the user's base attack, counter attack or class ability, an ability, an item, a "
               "shortcut slot, a range template or `range`.");
    QARN_MEANS(onlyCanTarget,
               "With an ability's or item's range, a combatant must also be one the ability or item can target.");
    QARN_MEANS(attack, "With the Attack `type`, which of the user's base attacks counts.");
    QARN_MEANS(ability,
               "With the Ability `type`, the ability whose range counts: as the user has learned it, else at the level "
               "given.");
    QARN_MEANS(slot, "With the Shortcut Slot `type`, the slot whose ability or item counts.");
    QARN_MEANS(range, "With the Custom `type`, the range itself.");
}

namespace {

// An empty shortcut counts as unusable, so callers can hand over whatever a lookup returned
// without testing it first.
bool UseRangeCheckUsable(Ref<IShortcut> shortcut) {
    return shortcut && shortcut->IsUseable(UseableIn::Both);
}

}  // namespace

void UseRangeCheck::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Runs after the base has loaded the stored fields, so a flat `abilityID` replaces the id held
    // by `ability`. With `abilityID` 12 and `abilityLevel` 3 in the data, the ability ends up as
    // 12 at level 3. The level is read only when the id is present.
    if (auto older = data->Find<int>("abilityID")) {
        ability->abilityID = *older;
        data->Get("abilityLevel", ability->level);
    }
}

// Finding what measures

UseRangeCheck::Reach UseRangeCheck::Resolve(Ref<Combatant> user, bool fromSlotOwner) const {
    // The state starts as Fails, so a `type` that matches no case leaves the user out of range.
    Reach reach;
    reach.from = user;
    // A missing or unusable shortcut gives PassOver rather than Fails. CheckGetUsers depends on
    // the difference: a user passed over is added under neither filter, while a failing one is
    // listed among those out of range.
    auto fromShortcut = [&](Ref<IShortcut> shortcut) {
        reach.settings = UseRangeCheckUsable(shortcut) ? TargetSettings::Get(shortcut) : Ref<TargetSettings>();
        reach.shortcut = shortcut;
        reach.state = reach.settings ? ReachState::Found : ReachState::PassOver;
    };
    switch (type) {
        case UseRangeOriginType::Attack:
            fromShortcut(attack ? Ref<IShortcut>(attack->GetAttack(user)) : Ref<IShortcut>());
            break;
        case UseRangeOriginType::CounterAttack:
            fromShortcut(user->Abilities()->GetCounterAttack());
            break;
        case UseRangeOriginType::ClassAbility:
            fromShortcut(user->Abilities()->GetClassAbility());
            break;
        case UseRangeOriginType::Ability:
            // The user's own ability comes first because it also supplies the shortcut that the
            // range test takes as its variable source. The fallback fills in settings alone and
            // leaves the shortcut empty.
            if (auto own = user->Abilities()->Get(ability->abilityID, ability->level)) {
                reach.shortcut = own;
                reach.settings = TargetSettings::Get(own);
            } else {
                ability->GetTargetSettings(reach.settings);
            }
            reach.state = reach.settings ? ReachState::Found : ReachState::Fails;
            break;
        case UseRangeOriginType::Item:
            // A stack the user owns is taken without a usability test here; the item's definition
            // has to pass one. With neither, the settings stay empty and the state becomes Fails.
            if (auto stack = user->Inventory()->Items()->Get(itemID)) {
                reach.shortcut = stack;
                reach.settings = TargetSettings::Get(stack);
            } else if (auto definition = Qarn::Items()->Get(itemID); definition->IsUseable(UseableIn::Both)) {
                reach.settings = definition->targetSettings;
            }
            reach.state = reach.settings ? ReachState::Found : ReachState::Fails;
            break;
        case UseRangeOriginType::ShortcutSlot: {
            Ref<Combatant> owner;
            fromShortcut(slot ? slot->GetShortcut(user, owner) : Ref<IShortcut>());
            // The slot lookup can report an owner other than the user. The list forms then measure
            // from that owner, though CheckGetUsers still lists the user; the single check keeps
            // measuring from the user.
            if (fromSlotOwner && owner) {
                reach.from = owner;
            }
            break;
        }
        case UseRangeOriginType::BattleRangeTemplate:
            // A template with no range fails the user instead of reaching everything.
            reach.range = Qarn::BattleRangeTemplates()->Get(templateID)->range;
            reach.state = reach.range ? ReachState::Found : ReachState::Fails;
            break;
        case UseRangeOriginType::Custom:
            reach.range = range;
            reach.state = range ? ReachState::Found : ReachState::Fails;
            break;
    }
    return reach;
}

bool UseRangeCheck::CombatantInReach(const Reach& reach, Ref<Combatant> target) const {
    if (!target) {
        return false;
    }
    // A range of its own decides alone, so `onlyCanTarget` has no effect with a template or custom
    // range.
    if (reach.range) {
        return reach.range->InRange(reach.from, target);
    }
    return reach.settings->InUseRange(reach.from, target, As<IVariableSource>(reach.shortcut)) &&
           (!onlyCanTarget || reach.settings->CanTarget(reach.from, target));
}

// Cells are tested by distance rules alone; `onlyCanTarget` is not consulted for them.
bool UseRangeCheck::CellInReach(const Reach& reach, Ref<BattleGridCellComponent> cell) const {
    if (!cell) {
        return false;
    }
    if (reach.range) {
        return reach.range->CellInRange(reach.from, cell);
    }
    return reach.settings->CellInUseRange(reach.from, cell, As<IVariableSource>(reach.shortcut));
}

bool UseRangeCheck::ObjectInReach(const Reach& reach, Ref<WorldObject> target) const {
    if (!target) {
        return false;
    }
    // A combatant is measured as one even on a grid. Other objects are measured through their
    // cell, so without a grid they are out of reach.
    if (auto combatant = ComponentHelper::GetCombatant(target)) {
        return CombatantInReach(reach, combatant);
    }
    if (!Qarn::Battle()->Grid()) {
        return false;
    }
    return CellInReach(reach, BattleGridHelper::GetCell(target));
}

// The checks

bool UseRangeCheck::Check(Ref<Combatant> user, Ref<Combatant> target) {
    if (!user || !target) {
        return false;
    }
    const auto reach = Resolve(user, /*fromSlotOwner=*/false);
    // PassOver and Fails both come out as false here; the distinction matters in CheckGetUsers.
    return reach.state == ReachState::Found && CombatantInReach(reach, target);
}

bool UseRangeCheck::Check(const List<Ref<Combatant>>& users, const List<Ref<WorldObject>>& targets) {
    for (auto user : users) {
        if (!user) {
            continue;
        }
        // Resolved outside the inner loop because the result does not depend on the target: 3
        // users and 4 targets take at most 3 lookups and 12 tests.
        const auto reach = Resolve(user, /*fromSlotOwner=*/true);
        if (reach.state != ReachState::Found) {
            continue;
        }
        for (auto target : targets) {
            if (ObjectInReach(reach, target)) {
                return true;
            }
        }
    }
    return false;
}

bool UseRangeCheck::CheckGetUsers(const List<Ref<Combatant>>& users, Ref<WorldObject> target,
                                  List<Ref<Combatant>>& userList, bool filterInRange) {
    // Leaves `userList` untouched even when the users out of range are asked for.
    if (!target) {
        return false;
    }
    bool any = false;
    for (auto user : users) {
        if (!user) {
            continue;
        }
        const auto reach = Resolve(user, /*fromSlotOwner=*/true);
        if (reach.state == ReachState::PassOver) {
            continue;
        }
        const bool reached = reach.state == ReachState::Found && ObjectInReach(reach, target);
        if (reached) {
            any = true;
        }
        // If A reaches the target and B does not, the list gains A with `filterInRange` and B
        // without it. The return value is true both times, since it reports whether anyone reached
        // the target. Entries already in `userList` stay.
        if (reached == filterInRange) {
            userList.AddUnique(user);
        }
    }
    return any;
}

std::string UseRangeCheck::GetInfoText() const {
    switch (type) {
        case UseRangeOriginType::Ability:
            return ability->GetInfoText();
        case UseRangeOriginType::Item:
            return Qarn::Items()->Get(itemID)->GetName();
        case UseRangeOriginType::ShortcutSlot:
            return slot ? slot->GetInfoText() : std::string();
        case UseRangeOriginType::BattleRangeTemplate:
            return Qarn::BattleRangeTemplates()->Get(templateID)->name;
        case UseRangeOriginType::Attack:
            return "Attack";
        case UseRangeOriginType::CounterAttack:
            return "CounterAttack";
        case UseRangeOriginType::ClassAbility:
            return "ClassAbility";
        case UseRangeOriginType::Custom:
            return "Custom";
    }
    return {};
}

}  // namespace QarnFramework
