/*
 * Decides whether an equipped piece of AI takes part and, if so, which action it gives, what it
 * forbids, whom it targets and how it changes the move AI. CheckRequirements is the gate in front
 * of these decisions for both kinds. A behaviour asks its battle AIs in order, while a ruleset
 * walks one list of mixed rules once per question and heeds only the types that matter to it.
 * Since the gate draws a chance at every call, the same ruleset may take part in one question and
 * stay out of the next. Move AI changes happen either in GetAction or in ChangeMoveAI, as
 * `moveAIChangeOnUse` says.
 */
#include "framework/battle/ai/ai_definition.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_rule.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/move_ai/move_ai_change.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/text/text_code.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(AIDefinition, KnowledgeDefinition) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AIType));
    QARN_STORED(useQuantity, chanceValue, moveAIChangeOnUse, moveAIChange, singleEquip, useEquipRequirements,
                autoUnequip, equipRequirement, useUserRequirements, userRequirement, ownNotifications,
                addedNotification, removedNotification, ownConsoleAdd, consoleAdd, ownConsoleRemove, consoleRemove);
    QARN_MEANS(typeID, "Its AI type, under which menus, shops and the inventory list it.");
    QARN_MEANS(useQuantity, "The inventory holds it in a quantity; off, it is held once or not at all.");
    QARN_MEANS(chanceValue, "The chance, worked out for the user, that it takes part each time the AI decides.");
    QARN_MEANS(
        moveAIChangeOnUse,
        "The move AI changes by `moveAIChange` only when it gives an action; off, whenever its requirements hold.");
    QARN_MEANS(moveAIChange, "The move AI change made.");
    QARN_MEANS(singleEquip, "A combatant can put it into one of its slots only once.");
    QARN_MEANS(useEquipRequirements, "A combatant must meet `equipRequirement` to put it into a slot.");
    QARN_MEANS(autoUnequip,
               "With `useEquipRequirements`, it leaves its slot by itself when the combatant no longer meets the "
               "requirement.");
    QARN_MEANS(equipRequirement, "What a combatant must meet to hold it in a slot, with `useEquipRequirements`.");
    QARN_MEANS(useUserRequirements, "It takes part only while the user meets `userRequirement`.");
    QARN_MEANS(userRequirement, "What the user must meet, with `useUserRequirements`.");
    QARN_MEANS(ownNotifications,
               "Shows `addedNotification` and `removedNotification` in place of the inventory settings' notices.");
    QARN_MEANS(addedNotification, "The notice shown when it is gained, with `ownNotifications`.");
    QARN_MEANS(removedNotification, "The notice shown when it is lost, with `ownNotifications`.");
    QARN_MEANS(ownConsoleAdd,
               "Writes `consoleAdd` into the console when it is gained, in place of the inventory settings' line.");
    QARN_MEANS(consoleAdd, "The console line for a gain, with `ownConsoleAdd`.");
    QARN_MEANS(ownConsoleRemove, "Writes `consoleRemove` when it is lost, in place of the inventory settings' line.");
    QARN_MEANS(consoleRemove, "The console line for a loss, with `ownConsoleRemove`.");
}

QARN_CLASS(AIBehaviour, AIDefinition) {
    QARN_STORED(battleAI);
    QARN_MEANS(battleAI,
               "The battle AIs asked in order for the holder's action while the behaviour is in a slot; the first "
               "action given is taken.");
}

QARN_CLASS(AIRuleset, AIDefinition) {
    QARN_STORED(rule);
    QARN_MEANS(
        rule,
        "The ruleset's rules, in order: actions to take, battle AIs to ask, blocks, targets and move AI changes.");
}

int AIDefinition::ItemTypeID() {
    // `typeID` must name an existing AI type, because the record found is read at once.
    return Qarn::AITypes()->Get(typeID)->itemTypeID;
}

Ref<IContentSimple> AIDefinition::GetTypeContent() {
    return Qarn::AITypes()->Get(typeID);
}

bool AIDefinition::CheckRequirements(Ref<Combatant> user) {
    // The chance is drawn first, so a failed draw skips the requirement. The user stands in both
    // roles of the formula.
    const float chance = chanceValue->GetValue(user, user);
    if (!Qarn::GameSettings()->CheckRandom(chance)) {
        return false;
    }
    return !useUserRequirements || userRequirement->Check(user);
}

// Behaviours

std::string AIBehaviour::GetIconTextCode() {
    // For an ID of 7 this gives the behaviour prefix followed by `7#`.
    return std::string(TextCode::AIBehaviourIcon) + std::to_string(RealID()) + "#";
}

std::string AIBehaviour::FormatQuantity(int value) {
    return FormatNumber(value, ownNumberFormat
                                   ? quantityFormat
                                   : Qarn::TextDisplaySettings()->numberFormatting->aiBehaviourQuantityFormat);
}

bool AIBehaviour::CanEquip(Ref<Combatant> user) {
    // Refuses a second copy before the requirement is looked at; without `singleEquip` the same
    // behaviour may fill several slots.
    if (singleEquip && user->AI()->IsAIBehaviourEquipped(RealID())) {
        return false;
    }
    return !useEquipRequirements || equipRequirement->Check(user);
}

Ref<BaseAction> AIBehaviour::GetAction(Ref<BattleAICall> call) {
    // Drawn once for the whole behaviour, not once for each battle AI in it.
    if (!CheckRequirements(call->User())) {
        return {};
    }
    for (auto selection : battleAI) {
        if (auto action = selection->GetAction(call)) {
            // Runs only once an action is found, so a behaviour that gives nothing leaves the move
            // AI alone. The change's own result does not affect the action.
            if (moveAIChangeOnUse) {
                moveAIChange->Change(call->User());
            }
            return action;
        }
    }
    return {};
}

bool AIBehaviour::ChangeMoveAI(Ref<Combatant> user) {
    // The flag is tested first: when the change belongs to GetAction, no chance is drawn here.
    // True means that the move AI really was changed.
    return !moveAIChangeOnUse && CheckRequirements(user) && moveAIChange->Change(user);
}

// Rulesets

std::string AIRuleset::GetIconTextCode() {
    return std::string(TextCode::AIRulesetIcon) + std::to_string(RealID()) + "#";
}

std::string AIRuleset::FormatQuantity(int value) {
    return FormatNumber(value, ownNumberFormat
                                   ? quantityFormat
                                   : Qarn::TextDisplaySettings()->numberFormatting->aiRulesetQuantityFormat);
}

bool AIRuleset::CanEquip(Ref<Combatant> user) {
    // Looks among the equipped rulesets only, so a behaviour with the same ID does not get in the
    // way.
    if (singleEquip && user->AI()->IsAIRulesetEquipped(RealID())) {
        return false;
    }
    return !useEquipRequirements || equipRequirement->Check(user);
}

// The order matters: the gate and the target requirements come first, then the search for an
// action, then its targets, and the move AI last. An early return therefore leaves the move AI
// unchanged.
Ref<BaseAction> AIRuleset::GetAction(Ref<BattleAICall> call) {
    auto user = call->User();
    if (!CheckRequirements(user) || !CheckTargetRequirements(user, call->Allies(), call->Enemies())) {
        return {};
    }
    auto action = FindRuleAction(call);
    if (!action) {
        return {};
    }
    // Runs after FindRuleAction so that rules bound to this ruleset can replace the targets set
    // there. The first rule that succeeds ends the walk; if none does, the action keeps the
    // targets it came with.
    for (auto entry : rule) {
        if (entry->type == AIRuleType::Target && entry->target && entry->target->bindToRuleset &&
            entry->target->SetActionTargets(action, user, call->Allies(), call->Enemies())) {
            break;
        }
    }
    if (moveAIChangeOnUse) {
        moveAIChange->Change(user);
    }
    // Comes in addition to the ruleset's own change above, whatever that one returned. Among the
    // rules, only the first change that succeeds is made.
    for (auto entry : rule) {
        if (entry->type == AIRuleType::MoveAI && entry->moveAI && entry->moveAI->moveAIChangeOnUse &&
            entry->moveAI->moveAIChange->Change(user)) {
            break;
        }
    }
    return action;
}

Ref<BaseAction> AIRuleset::FindRuleAction(Ref<BattleAICall> call) {
    auto user = call->User();
    auto ai = user->AI();
    // Action rules and battle AI rules compete in one list, so their order in `rule` is their
    // priority. An action that the user's AI may not use is dropped and the search goes on, so a
    // blocked first rule does not silence the later ones.
    for (auto entry : rule) {
        if (entry->type == AIRuleType::Action && entry->action) {
            auto action = entry->action->GetAction(user);
            if (action && ai->CanUseAction(action)) {
                // An action rule's action gets its targets here, with the last targets of the
                // user's battle passed along. An action from a battle AI is returned below without
                // this step.
                ai->SetActionTargets(action, user->Battle()->LastTargets(), call->Allies(), call->Enemies());
                return action;
            }
        } else if (entry->type == AIRuleType::BattleAI && entry->battleAI) {
            for (auto selection : entry->battleAI->battleAI) {
                auto action = selection->GetAction(call);
                if (action && ai->CanUseAction(action)) {
                    return action;
                }
            }
        }
    }
    return {};
}

bool AIRuleset::ChangeMoveAI(Ref<Combatant> user) {
    if (!CheckRequirements(user)) {
        return false;
    }
    // Unlike in GetAction, the first change that succeeds ends the method, so the rules are tried
    // only if the ruleset's own change is left for use or does nothing.
    if (!moveAIChangeOnUse && moveAIChange->Change(user)) {
        return true;
    }
    for (auto entry : rule) {
        // Takes just the rules whose change does not wait for an action; the others are handled in
        // GetAction.
        if (entry->type == AIRuleType::MoveAI && entry->moveAI && !entry->moveAI->moveAIChangeOnUse &&
            entry->moveAI->moveAIChange->Change(user)) {
            return true;
        }
    }
    return false;
}

bool AIRuleset::CheckTargetRequirements(Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                        const List<Ref<Combatant>>& enemies) {
    for (auto entry : rule) {
        // A target rule can hold back the whole ruleset only if it has both flags,
        // `useTargetRequirements` and `isUseRequirement`. One failing rule is enough, and a
        // ruleset without such rules passes.
        if (entry->type == AIRuleType::Target && entry->target && entry->target->useTargetRequirements &&
            entry->target->isUseRequirement && !entry->target->CheckRequirements(user, allies, enemies)) {
            return false;
        }
    }
    return true;
}

bool AIRuleset::SetActionTargets(Ref<BaseAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& allies,
                                 const List<Ref<Combatant>>& enemies) {
    if (!CheckRequirements(user)) {
        return false;
    }
    for (auto entry : rule) {
        // The counterpart of the walk in GetAction: bound rules serve the ruleset's own actions
        // there, and unbound ones serve whatever action is passed in here. The first rule that
        // sets targets wins.
        if (entry->type == AIRuleType::Target && entry->target && !entry->target->bindToRuleset &&
            entry->target->SetActionTargets(action, user, allies, enemies)) {
            return true;
        }
    }
    return false;
}

// Each use test draws the chance anew: a ruleset that does not take part allows everything.

bool AIRuleset::CanUseAbility(Ref<Combatant> user, int abilityID) {
    if (!CheckRequirements(user)) {
        return true;
    }
    // One refusal is enough: if the first block rule allows ability 3 and the second does not, the
    // answer is false. A block rule without its `blockAbility` data is passed over.
    for (auto entry : rule) {
        if (entry->type == AIRuleType::BlockAbility && entry->blockAbility && !entry->blockAbility->CanUse(abilityID)) {
            return false;
        }
    }
    return true;
}

bool AIRuleset::CanUseAttack(Ref<Combatant> user) {
    // A block rule for attacks carries no ID to compare, so its mere presence forbids the attack.
    return !CheckRequirements(user) ||
           !rule.Any([](const Ref<AIRule>& entry) { return entry->type == AIRuleType::BlockAttack; });
}

bool AIRuleset::CanUseCounterAttack(Ref<Combatant> user) {
    // Counter attacks have a rule type of their own; blocking attacks does not block them, nor the
    // other way round.
    return !CheckRequirements(user) ||
           !rule.Any([](const Ref<AIRule>& entry) { return entry->type == AIRuleType::BlockCounterAttack; });
}

bool AIRuleset::CanUseItem(Ref<Combatant> user, int itemID) {
    if (!CheckRequirements(user)) {
        return true;
    }
    // Works as for abilities, but on item IDs and the item block rules alone.
    for (auto entry : rule) {
        if (entry->type == AIRuleType::BlockItem && entry->blockItem && !entry->blockItem->CanUse(itemID)) {
            return false;
        }
    }
    return true;
}

}  // namespace QarnFramework
