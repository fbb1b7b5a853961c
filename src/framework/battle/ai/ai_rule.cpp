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
}

QARN_CLASS(AIRuleBlockItem, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED(blockAllItems, blockAllItemTypes);
}

QARN_CLASS(AIRuleAction, BaseData) {
    QARN_STORED(actionSettings, blockBattleCamera);
}

QARN_CLASS(AIRuleBattleAI, BaseData) {
    QARN_STORED(battleAI);
}

QARN_CLASS(AIRuleTarget, BaseData) {
    QARN_STORED(bindToRuleset, targetType, memberSelection, useTargetRequirements, isUseRequirement, targetRequirement);
}

QARN_CLASS(AIRuleMoveAI, BaseData) {
    QARN_STORED(moveAIChangeOnUse, moveAIChange);
}

QARN_CLASS(AIRule, BaseData) {
    QARN_STORED(type, action, battleAI, blockAbility, blockItem, target, moveAI);
}

Ref<BaseAction> AIRuleAction::GetAction(Ref<Combatant> combatant) {
    return actionSettings->GetAction(combatant, /*checkTime=*/false, /*checkUseCosts=*/true, /*checkCanUse=*/true,
                                     blockBattleCamera);
}

namespace {

/// With everything blocked the list names what stays allowed; otherwise what is blocked.
bool AIRuleListAllows(bool blockAll, const List<int>& listed, int id) {
    return blockAll ? listed.Contains(id) : !listed.Contains(id);
}

}  // namespace

bool AIRuleBlockAbility::CanUse(int id) {
    if (blockAllAbilities) {
        return abilityID.Contains(id);
    }
    if (abilityID.Contains(id)) {
        return false;
    }
    return AIRuleListAllows(blockAllAbilityTypes, abilityTypeID, Qarn::Abilities()->Get(id)->TypeID());
}

bool AIRuleBlockItem::CanUse(int id) {
    if (blockAllItems) {
        return itemID.Contains(id);
    }
    if (itemID.Contains(id)) {
        return false;
    }
    return AIRuleListAllows(blockAllItemTypes, itemTypeID, Qarn::Items()->Get(id)->TypeID());
}

bool AIRuleTarget::CheckTargetRequirement(Ref<Combatant> target) {
    return !useTargetRequirements || targetRequirement->Check(target);
}

bool AIRuleTarget::CheckRequirements(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                     const List<Ref<Combatant>>& enemies) {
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
        case AIRuleTargetType::MemberTarget: {
            auto member = memberSelection->GetBattleGroupMember(user);
            return member && anyPasses(member->Battle()->LastTargets());
        }
        case AIRuleTargetType::TargetingMember: {
            auto member = memberSelection->GetBattleGroupMember(user);
            return member && enemies.Any([this, member](const Ref<Combatant>& enemy) {
                return enemy && enemy->Battle()->LastTargets().Contains(member) && CheckTargetRequirement(enemy);
            });
        }
    }
    return false;
}

bool AIRuleTarget::SetActionTargets(Ref<BaseAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                    const List<Ref<Combatant>>& enemies) {
    auto targetSettings = TargetSettings::Get(action->Shortcut());
    if (!targetSettings) {
        return false;
    }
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
        if (candidate && CheckTargetRequirement(candidate) && targetSettings->CanTarget(user, candidate)) {
            taken.Add(candidate);
        }
    }
    return !taken.IsEmpty() && targetSettings->SetTargets(As<TargetRangeAction>(action), user, taken);
}

}  // namespace QarnFramework
