/*
 * Holds the tooltip switches as stored data and decides whether one tooltip may show. `Check`
 * first unwraps a preview to the content behind it, then runs the property checks and last the
 * variable conditions, and the first failure ends it. `Meets` turns each three-way setting into a
 * yes or no, with the small helpers telling whether the object has the property.
 * `GetUsedVariableHandler` picks the variables that the conditions are tested against.
 */
#include "framework/gui/boxes/tooltip_settings.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(TooltipSettings, BaseData) {
    QARN_STORED(selectionTooltip, previewTooltip, blockedFocusLock, playerActionTooltip, allyActionTooltip,
                enemyActionTooltip, noCounterTooltips);
    QARN_MEANS(selectionTooltip,
               "The selected choice of the focused box shows its tooltip, without the pointer over it.");
    QARN_MEANS(previewTooltip, "A preview of what a selection would change shows as the tooltip.");
    QARN_MEANS(blockedFocusLock,
               "While the focus is blocked, tooltips show for the box holding the focus and no other.");
    QARN_MEANS(playerActionTooltip,
               "In battle, the action that a player-controlled combatant carries out shows its tooltip.");
    QARN_MEANS(allyActionTooltip,
               "In battle, the action that an ally who is not player-controlled carries out shows its tooltip.");
    QARN_MEANS(enemyActionTooltip, "In battle, the action that an enemy carries out shows its tooltip.");
    QARN_MEANS(noCounterTooltips, "With `playerActionTooltip`, counter attacks show no tooltip.");
}

QARN_CLASS(TooltipRequirement, BaseData) {
    QARN_STORED(hasEquipDurability, isPassiveAbility, hasAbilityUseCount, hasReuse, useTooltipVariables, condition);
    QARN_MEANS(hasEquipDurability,
               "The tooltip shows only for equipment with durability, only for what has none, or either.");
    QARN_MEANS(isPassiveAbility, "The tooltip shows only for passive abilities, only for what is not one, or either.");
    QARN_MEANS(
        hasAbilityUseCount,
        "The tooltip shows only for abilities with a limited number of uses, only for what has none, or either.");
    QARN_MEANS(hasReuse, "The tooltip shows only for what has a reuse time, only for what has none, or either.");
    QARN_MEANS(useTooltipVariables,
               "`condition` checks the variables of what the tooltip shows; off, the game's variables.");
    QARN_MEANS(condition, "Conditions on variables that must hold for the tooltip to show.");
}

namespace {

/// Whether a property that the object has or lacks meets what the requirement asks of it.
bool Meets(Consider wanted, bool has) {
    // `Ignore` passes at once; otherwise the wish and the fact must agree. With `No` and `has`
    // false, false == false passes; with `Yes` and `has` false, true == false fails.
    return wanted == Consider::Ignore || (wanted == Consider::Yes) == has;
}

bool HasDurability(Ref<Managed> object) {
    auto equipment = As<EquipShortcut>(object);
    // A durability of -1 counts as having none. What is not equipment has none either, so a
    // requirement of `No` lets abilities and items through.
    return equipment && equipment->Durability() != -1;
}

bool HasReuse(Ref<Managed> object) {
    auto reuse = As<IReuseTime>(object);
    // The call asks whether the reuse time is of the kind `None`, so its answer is negated.
    return reuse && !reuse->IsReuseTime(EndAfter::None);
}

}  // namespace

bool TooltipRequirement::Check(Ref<IContentSimple> tooltip) {
    // A preview stands for the content that it previews.
    Ref<Managed> tested = As<Managed>(tooltip);
    if (auto preview = As<PreviewSelection>(tooltip)) {
        tested = As<Managed>(preview->Content());
    }
    if (!Meets(hasEquipDurability, HasDurability(tested))) {
        return false;
    }
    // The ability is looked up only when one of the two settings needs it. What is no ability
    // counts as neither passive nor limited in uses: it fails a `Yes` and passes a `No`.
    if (isPassiveAbility != Consider::Ignore || hasAbilityUseCount != Consider::Ignore) {
        auto ability = AbilityShortcut::GetAbilityShortcut(tested);
        if (!Meets(isPassiveAbility, ability && ability->IsPassive()) ||
            !Meets(hasAbilityUseCount, ability && ability->HasUseCount())) {
            return false;
        }
    }
    if (!Meets(hasReuse, HasReuse(tested))) {
        return false;
    }
    // Without conditions the tooltip passes before a handler is fetched, so a missing handler
    // matters only when there is something to check.
    if (!condition->Has()) {
        return true;
    }
    auto handler = GetUsedVariableHandler(tested);
    // Conditions that have no variables to be tested on fail, and the tooltip stays hidden.
    return handler && condition->CheckVariables(handler);
}

Ref<VariableHandler> TooltipRequirement::GetUsedVariableHandler(Ref<Managed> tooltip) const {
    // `Check` passes the unwrapped content here, so for a preview these are the variables of the
    // previewed thing.
    return useTooltipVariables ? VariableHandler::GetHandler(As<IContentSimple>(tooltip)) : Qarn::Game()->Variables();
}

}  // namespace QarnFramework
