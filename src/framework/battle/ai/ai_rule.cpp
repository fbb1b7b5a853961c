/*
 * Holds the settings of AI rules and the checks behind them: whether an ability or item may be
 * used, whether a target rule can be met, and whom an action is aimed at. The block rules answer
 * `CanUse` from an ID list first and a type list second. `AIRuleTarget` works in two steps:
 * `CheckRequirements` sees whether a fitting combatant exists, `SetActionTargets` later fills an
 * action, and both judge combatants through `CheckTargetRequirement`. The methods keep nothing
 * between calls; answers follow from the settings, the lists passed in and the combatants' last
 * targets.
 */
#include "framework/battle/ai/ai_rule.h"

#include "framework/battle/actions/action_selection.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/target_range_action.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group_member_selection.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

QARN_CLASS(AIRuleBlockAbility, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED(blockAllAbilities, blockAllAbilityTypes);
    QARN_MEANS(blockAllAbilities, "Every ability is blocked but those in `abilityID`.");
    QARN_MEANS(abilityID, "The abilities blocked; with `blockAllAbilities`, the only ones allowed.");
    QARN_MEANS(blockAllAbilityTypes, "Every ability type is blocked but those in `abilityTypeID`.");
    QARN_MEANS(abilityTypeID, "The ability types blocked; with `blockAllAbilityTypes`, the only ones allowed.");
}

QARN_CLASS(AIRuleBlockItem, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(blockAllItems, blockAllItemTypes);
    QARN_MEANS(blockAllItems, "Every item is blocked but those in `itemID`.");
    QARN_MEANS(itemID, "The items blocked; with `blockAllItems`, the only ones allowed.");
    QARN_MEANS(blockAllItemTypes, "Every item type is blocked but those in `itemTypeID`.");
    QARN_MEANS(itemTypeID, "The item types blocked; with `blockAllItemTypes`, the only ones allowed.");
}

QARN_CLASS(AIRuleAction, BaseData) {
    QARN_STORED(actionSettings, blockBattleCamera);
    QARN_MEANS(actionSettings, "The action given: an attack, an ability, an item or a command.");
    QARN_MEANS(blockBattleCamera, "The battle camera stays where it is for the action.");
}

QARN_CLASS(AIRuleBattleAI, BaseData) {
    QARN_STORED(battleAI);
    QARN_MEANS(battleAI, "The battle AIs asked in order; the first action that can be used is taken.");
}

QARN_CLASS(AIRuleTarget, BaseData) {
    QARN_STORED(bindToRuleset, targetType, memberSelection, useTargetRequirements, isUseRequirement, targetRequirement);
    QARN_MEANS(bindToRuleset,
               "The targets are picked for the ruleset's own actions only; off, for any action the AI takes while the "
               "ruleset holds.");
    QARN_MEANS(targetType,
               "Whom it picks: the user, allies, enemies, anyone, the last targets of `memberSelection`, or the "
               "enemies that target that member.");
    QARN_MEANS(memberSelection, "The group member of those `targetType`s.");
    QARN_MEANS(useTargetRequirements, "A target must meet `targetRequirement`.");
    QARN_MEANS(isUseRequirement,
               "With `useTargetRequirements`, the ruleset gives no action unless some combatant meets it.");
    QARN_MEANS(targetRequirement, "What a target must meet, with `useTargetRequirements`.");
}

QARN_CLASS(AIRuleMoveAI, BaseData) {
    QARN_STORED(moveAIChangeOnUse, moveAIChange);
    QARN_MEANS(moveAIChangeOnUse,
               "The move AI changes only when the ruleset gives an action; off, whenever its requirements hold.");
    QARN_MEANS(moveAIChange, "The move AI change made.");
}

QARN_CLASS(AIRule, BaseData) {
    QARN_STORED(type, action, battleAI, blockAbility, blockItem, target, moveAI);
    QARN_MEANS(type,
               "What the rule does: gives an action, asks battle AIs, blocks attacks, counter attacks, abilities or "
               "items, picks targets, or changes the move AI.");
    QARN_MEANS(action,
               "The action the rule gives, for the action `type`; the first rule whose action can be used wins.");
    QARN_MEANS(battleAI, "The battle AIs asked for an action, for the battle AI `type`.");
    QARN_MEANS(blockAbility, "The abilities the AI may not use, for that `type`.");
    QARN_MEANS(blockItem, "The items the AI may not use, for that `type`.");
    QARN_MEANS(target, "How targets are picked or checked, for the target `type`.");
    QARN_MEANS(moveAI, "The move AI change, for the move AI `type`.");
}

// The costs and the usability are checked, the time is not, so an action is not held back here for
// lack of time.
Ref<BaseAction> AIRuleAction::GetAction(Ref<Combatant> combatant) {
    return actionSettings->GetAction(combatant, /*checkTime=*/false, /*checkUseCosts=*/true, /*checkCanUse=*/true,
                                     blockBattleCamera);
}

namespace {

/// With everything blocked the list names what stays allowed; otherwise what is blocked.
bool AIRuleListAllows(bool blockAll, const List<int>& listed, int id) {
    // An empty list counts too: with everything blocked it allows nothing, otherwise it allows
    // everything.
    return blockAll ? listed.Contains(id) : !listed.Contains(id);
}

}  // namespace

// The ability list outranks the type list. With `blockAllAbilities` off, `abilityID` {3},
// `blockAllAbilityTypes` on and `abilityTypeID` {2}, ability 3 is refused at once, ability 5 of
// type 2 is allowed and ability 6 of type 1 is refused.
bool AIRuleBlockAbility::CanUse(int id) {
    // Returns before the type settings are read, so an ability listed here is allowed even when
    // its type is blocked.
    if (blockAllAbilities) {
        return abilityID.Contains(id);
    }
    if (abilityID.Contains(id)) {
        return false;
    }
    // The type is looked up only for abilities the ID list has not settled. `id` must be one the
    // registry holds, as the entry's type is read straight away.
    return AIRuleListAllows(blockAllAbilityTypes, abilityTypeID, Qarn::Abilities()->Get(id)->TypeID());
}

// Same order as for abilities. With both flags off, `itemID` {4} and `itemTypeID` {1}, item 4 is
// refused by its ID, item 7 of type 1 by its type, and item 8 of type 0 is allowed.
bool AIRuleBlockItem::CanUse(int id) {
    if (blockAllItems) {
        return itemID.Contains(id);
    }
    if (itemID.Contains(id)) {
        return false;
    }
    return AIRuleListAllows(blockAllItemTypes, itemTypeID, Qarn::Items()->Get(id)->TypeID());
}

// Used by the check and by the pick, so both judge a combatant alike. While
// `useTargetRequirements` is off, everyone passes and `targetRequirement` is not touched.
bool AIRuleTarget::CheckTargetRequirement(Ref<Combatant> target) {
    return !useTargetRequirements || targetRequirement->Check(target);
}

// Tells whether a fitting combatant exists, without picking one. The action's own targeting limits
// are not looked at, so true here does not promise that `SetActionTargets` finds anyone.
// `isUseRequirement` is not read either; acting on it is up to the caller.
bool AIRuleTarget::CheckRequirements(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                     const List<Ref<Combatant>>& enemies) {
    // Null entries never pass. An empty list gives false even with the requirements off, when a
    // single combatant in it would be enough.
    const auto anyPasses = [this](const List<Ref<Combatant>>& list) {
        return list.Any(
            [this](const Ref<Combatant>& combatant) { return combatant && CheckTargetRequirement(combatant); });
    };
    switch (targetType) {
        case AIRuleTargetType::Self:
            return CheckTargetRequirement(user);
        case AIRuleTargetType::Ally:
            return anyPasses(allies);
        case AIRuleTargetType::Enemy:
            return anyPasses(enemies);
        case AIRuleTargetType::All:
            return anyPasses(allies) || anyPasses(enemies);
        // The member's last targets are used as they are and need not be in `allies` or `enemies`.
        // Without a member the answer is false.
        case AIRuleTargetType::MemberTarget: {
            auto member = memberSelection->GetBattleGroupMember(user);
            return member && anyPasses(member->Battle()->LastTargets());
        }
        // Looks from the other side: if enemy A last targeted the member and enemy B someone else,
        // only A is tested.
        case AIRuleTargetType::TargetingMember: {
            auto member = memberSelection->GetBattleGroupMember(user);
            return member && enemies.Any([this, member](const Ref<Combatant>& enemy) {
                return enemy && enemy->Battle()->LastTargets().Contains(member) && CheckTargetRequirement(enemy);
            });
        }
    }
    return false;
}

// True only when at least one candidate is left after filtering and `SetTargets` accepts the
// result.
bool AIRuleTarget::SetActionTargets(Ref<BaseAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                    const List<Ref<Combatant>>& enemies) {
    // Without target settings there is nothing to test the candidates against, so the action is
    // left as it is.
    auto targetSettings = TargetSettings::Get(action->Shortcut());
    if (!targetSettings) {
        return false;
    }
    // The cases below match those of `CheckRequirements`; a new target type needs a case in both,
    // or the check and the pick disagree.
    List<Ref<Combatant>> candidates;
    switch (targetType) {
        case AIRuleTargetType::Self:
            candidates.Add(user);
            break;
        case AIRuleTargetType::Ally:
            candidates = allies;
            break;
        case AIRuleTargetType::Enemy:
            candidates = enemies;
            break;
        case AIRuleTargetType::All:
            candidates = allies;
            candidates.AddRange(enemies);
            break;
        case AIRuleTargetType::MemberTarget:
            // Without a member the list stays empty, which ends in false below.
            if (auto member = memberSelection->GetBattleGroupMember(user)) {
                candidates = member->Battle()->LastTargets();
            }
            break;
        case AIRuleTargetType::TargetingMember:
            if (auto member = memberSelection->GetBattleGroupMember(user)) {
                for (auto enemy : enemies) {
                    if (enemy && enemy->Battle()->LastTargets().Contains(member)) {
                        candidates.Add(enemy);
                    }
                }
            }
            break;
    }
    List<Ref<Combatant>> taken;
    for (auto candidate : candidates) {
        // The null test has to come first, as the other two work on the combatant. From A, null, B
        // and C, where B fails the requirement and `CanTarget` refuses C, only A is taken.
        if (candidate && CheckTargetRequirement(candidate) && targetSettings->CanTarget(user, candidate)) {
            taken.Add(candidate);
        }
    }
    // Testing for an empty list first keeps `SetTargets` from being called with nobody.
    return !taken.IsEmpty() && targetSettings->SetTargets(As<TargetRangeAction>(action), user, taken);
}

}  // namespace QarnFramework
