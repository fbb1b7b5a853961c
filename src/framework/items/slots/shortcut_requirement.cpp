/*
 * Decides whether a shortcut meets a configured requirement. Check first applies the variable
 * conditions, then requires the shortcut to be of the chosen kind, and last compares its
 * properties with the Yes, No or Ignore settings for that kind. Every part must hold, and settings
 * that do not belong to the chosen kind are not looked at.
 */
#include "framework/items/slots/shortcut_requirement.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

QARN_CLASS(ShortcutRequirement, BaseData) {
    QARN_STORED(type, isPassiveAbility, hasAbilityUseCount, hasReuse, hasEquipDurability, useShortcutVariables,
                variableCondition);
    QARN_MEANS(type,
               "The kind the shortcut must be: an ability, an item, a weapon, an armour or money; any other kind "
               "fails.");
    QARN_MEANS(isPassiveAbility,
               "With the Ability `type`: Yes needs a passive ability, No one that is not, Ignore either.");
    QARN_MEANS(hasAbilityUseCount,
               "With the Ability `type`: Yes needs an ability with a limited number of uses, No one without, Ignore "
               "either.");
    QARN_MEANS(hasReuse,
               "With the Ability and Item `type`s: Yes needs a shortcut with a reuse wait, No one without, Ignore "
               "either.");
    QARN_MEANS(hasEquipDurability,
               "With the Weapon and Armor `type`s: Yes needs equipment with durability, No one without, Ignore "
               "either.");
    QARN_MEANS(useShortcutVariables,
               "`variableCondition` tests the shortcut's own variables, and fails for one that has none; off, the "
               "game's variables.");
    QARN_MEANS(variableCondition, "Variable conditions the shortcut must also meet; none, nothing more is tested.");
}

namespace {

/// `Yes` wants the property, `No` its absence, `Ignore` either.
bool RequirementConsiders(Consider consider, bool has) {
    // With Yes the left side of the comparison is true, so `has` must be true; with No it is
    // false, so `has` must be false. No with `has` true gives false == true and fails.
    return consider == Consider::Ignore || (consider == Consider::Yes) == has;
}

}  // namespace

// A requirement whose type is None fails for every shortcut, even if its variable conditions hold.
bool ShortcutRequirement::Check(Ref<IShortcut> shortcut) {
    if (!CheckVariables(shortcut)) {
        return false;
    }
    switch (type) {
        case ShortcutRequirementType::Ability: {
            auto ability = As<AbilityShortcut>(shortcut);
            return ability && RequirementConsiders(isPassiveAbility, ability->IsPassive()) &&
                   RequirementConsiders(hasAbilityUseCount, ability->HasUseCount()) &&
                   RequirementConsiders(hasReuse, !ability->IsReuseTime(EndAfter::None));
        }
        case ShortcutRequirementType::Item: {
            auto item = As<ItemShortcut>(shortcut);
            return item && RequirementConsiders(hasReuse, !item->IsReuseTime(EndAfter::None));
        }
        case ShortcutRequirementType::Weapon:
        case ShortcutRequirementType::Armor: {
            auto equip = As<EquipShortcut>(shortcut);
            // Both kinds share one path, as they differ only in the equipment set that IsType is
            // asked for.
            auto kind = type == ShortcutRequirementType::Weapon ? EquipSet::Weapon : EquipSet::Armor;
            return equip && equip->IsType(kind) && CheckEquip(equip);
        }
        case ShortcutRequirementType::Currency:
            return Is<MoneyShortcut>(shortcut);
        case ShortcutRequirementType::None:
            break;
    }
    return false;
}

bool ShortcutRequirement::CheckVariables(Ref<IShortcut> shortcut) {
    // Without conditions the test passes at once, so a shortcut that has no variables is not
    // rejected even with `useShortcutVariables` on.
    if (!variableCondition || !variableCondition->Has()) {
        return true;
    }
    if (!useShortcutVariables) {
        return variableCondition->CheckVariables(Qarn::Game()->Variables());
    }
    auto source = As<IVariableSource>(shortcut);
    return source && source->HasVariables() && variableCondition->CheckVariables(source->Variables());
}

bool ShortcutRequirement::CheckEquip(Ref<EquipShortcut> equip) {
    // A durability of -1 counts as having none, while 0 still counts as having it: worn-out
    // equipment at 0 passes with Yes and fails with No.
    return RequirementConsiders(hasEquipDurability, equip->Durability() != -1);
}

}  // namespace QarnFramework
