/*
 * Defines what can be bought in a combatant's development: leaves that teach an ability or raise a
 * status value, and the costs they ask for. Learning runs in a fixed order: costs and requirements
 * are checked, finish variables are set, costs are paid, the gain is applied and the status is
 * marked for a reset. Costs are worked out from the combatant on each call, so checks, payment,
 * texts and previews use its present state. The SetData methods also accept other keys for some
 * fields and turn them into the present ones.
 */
#include "framework/combatants/abilities/development_leaf.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/ability_proxy_shortcut.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

// One price of a leaf. CheckCosts only tests it, Consume takes it and Refund gives it back. With
// `consume` off it acts as a mere condition: the test still applies, but nothing is taken,
// refunded, listed or previewed.
QARN_CLASS(LearnCost, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(type, consume, costValue, item, showFlyingText, showConsole);
    QARN_MEANS(statusID, "With the Status Value `type`, the learner's status value paid from.");
    QARN_MEANS(type, "What is paid: points of the status value `statusID`, or the items of `item`.");
    QARN_MEANS(consume,
               "The cost is paid when learning; off, it must only be affordable, and nothing is taken or shown as a "
               "cost.");
    QARN_MEANS(costValue,
               "With the Status Value `type`, the points paid, worked out for the learner; the value must stay at or "
               "above its lowest after paying.");
    QARN_MEANS(item, "With the Item `type`, the things the learner's inventory must hold and gives up.");
    QARN_MEANS(showFlyingText, "Paying (or a refund) shows the status value's or the items' flying texts.");
    QARN_MEANS(showConsole, "Paying (or a refund) writes the status value's or the items' console lines.");
}

// Common part of all leaves: naming, requirements, costs and finish variables. The derived Learn
// methods call CanLearn before ConsumeCosts, and then apply their own gain.
QARN_CLASS(DevelopmentLeaf, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(shortName, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(ownName, ownShortName, ownDescription, finishVariableOrigin, finishVariables, costsNeeded, learnCost,
                learnRequirements);
    QARN_MEANS(ownName, "Menus name the leaf by `name` in place of its ability's or status value's own name.");
    QARN_MEANS(name, "The leaf's name in each language, with `ownName`.");
    QARN_MEANS(ownShortName,
               "Menus give the leaf `shortName` (or its name, when that is empty) in place of its ability's or status "
               "value's short name.");
    QARN_MEANS(shortName, "The leaf's short name in each language, with `ownShortName`.");
    QARN_MEANS(ownDescription,
               "Menus describe the leaf by `description` in place of its ability's or status value's own "
               "description.");
    QARN_MEANS(description, "The leaf's description in each language, with `ownDescription`.");
    QARN_MEANS(finishVariableOrigin,
               "Whose variables `finishVariables` changes when the leaf is learnt: the game's, the learner's, or "
               "both.");
    QARN_MEANS(finishVariables, "Variable changes made when the leaf is learnt, before its costs are paid.");
    QARN_MEANS(costsNeeded,
               "All: every one of `learnCost` must be affordable, and all are paid; One: any one must be, and the "
               "first affordable one is paid.");
    QARN_MEANS(learnCost, "What learning the leaf costs the learner: status values or items.");
    QARN_MEANS(learnRequirements, "What the learner must meet for the leaf to be learnt.");
}

// Raises a status value. Learn keeps no record of the purchase in the leaf, so each successful
// call raises the value again.
QARN_CLASS(StatusValueLeaf, DevelopmentLeaf) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(costDescription, Per(QarnDataType::Language));
    QARN_STORED_WITH(reqDescription, Per(QarnDataType::Language));
    QARN_STORED(change, showFlyingText, showConsole, ownCostDescription, ownReqDescription);
    QARN_MEANS(statusID, "The status value raised.");
    QARN_MEANS(change, "How much the value's base rises when it is bought.");
    QARN_MEANS(showFlyingText, "The rise shows a flying text.");
    QARN_MEANS(showConsole, "The rise is written into the console.");
    QARN_MEANS(ownCostDescription,
               "While its costs cannot be paid, the upgrade menu shows `costDescription` in place of the value's "
               "description.");
    QARN_MEANS(costDescription, "The description while the costs cannot be paid, with `ownCostDescription`.");
    QARN_MEANS(
        ownReqDescription,
        "While its requirements fail, the upgrade menu shows `reqDescription` in place of the value's description.");
    QARN_MEANS(reqDescription, "The description while the requirements fail, with `ownReqDescription`.");
}

// Teaches an ability. Whether it is already learnt is asked of the ability selection with
// `isGroupAbility`, not stored in the leaf.
QARN_CLASS(AbilityLeaf, DevelopmentLeaf) {
    QARN_STORED(ability, isGroupAbility, showNotification, showConsole);
    QARN_MEANS(ability, "The ability and level the leaf teaches.");
    QARN_MEANS(isGroupAbility,
               "The ability is learnt by the learner's group rather than the learner; the leaf counts as learnt when "
               "the group knows it.");
    QARN_MEANS(showNotification, "Learning the ability shows the notification of a learnt ability.");
    QARN_MEANS(showConsole, "Learning the ability writes the console's line for it.");
}

// Costs

void LearnCost::SetData(Ref<DataObject> data) {
    // The base reads the stored fields first, so that the keys handled below can override them.
    BaseData::SetData(data);
    if (auto cost = data->Find<int>("cost")) {
        // A plain whole number under `cost` becomes a constant value: 5 turns into a FloatValue of
        // 5.0.
        costValue = Make<FloatValue>(static_cast<float>(*cost));
    }
    if (auto shown = data->Find<bool>("showNotification")) {
        showFlyingText = *shown;
    }
}

bool LearnCost::Check(Ref<Combatant> combatant, const List<Ref<LearnCost>>& cost, Needed needed) {
    if (cost.IsEmpty()) {
        // No costs means free in both modes. Without this, One would ask for any match in an empty
        // list and refuse.
        return true;
    }
    const auto affordable = [&](const Ref<LearnCost>& entry) { return entry->CheckCosts(combatant); };
    return needed == Needed::All ? cost.All(affordable) : cost.Any(affordable);
}

// The points as a whole number, 0 without a `costValue`. Payment, refund, text and preview all use
// it, so they agree for the same state of the combatant.
int LearnCost::Amount(Ref<Combatant> combatant) {
    return costValue ? ToInt(costValue->GetValue(combatant, combatant)) : 0;
}

bool LearnCost::CheckCosts(Ref<Combatant> combatant) {
    switch (type) {
        case LearnCostType::StatusValue: {
            auto value = combatant->Status()->Get(statusID);
            const float cost = costValue ? costValue->GetValue(combatant, combatant) : 0;
            // Only the points above the minimum can be spent: at 12 with a minimum of 2, a cost of
            // 10 passes and 11 fails. A combatant without the status value can't pay, even if the
            // cost is 0.
            return value && cost <= static_cast<float>(value->GetValue() - value->GetMinValue());
        }
        case LearnCostType::Item:
            return item && item->Has(combatant->Inventory(), combatant, combatant);
    }
    return false;
}

// Takes the cost and tells whether it was handled as a payment; with `consume` off it returns
// false. It doesn't test a status value's points itself, so callers must have checked the costs
// before.
bool LearnCost::Consume(Ref<Combatant> combatant) {
    if (!consume) {
        return false;
    }
    switch (type) {
        case LearnCostType::StatusValue:
            // The amount is negated here, as ChangeStatusValue adds what it is given.
            ChangeStatusValue(combatant, -Amount(combatant));
            return true;
        case LearnCostType::Item:
            return item && item->Remove(combatant->Inventory(), combatant, combatant, /*useChance=*/false,
                                        showFlyingText, showConsole);
    }
    return false;
}

// Mirrors Consume with the opposite sign. The amount is worked out anew rather than remembered
// from the payment, so it follows the combatant's state at the time of the refund.
void LearnCost::Refund(Ref<Combatant> combatant) {
    if (!consume) {
        return;
    }
    if (type == LearnCostType::StatusValue) {
        ChangeStatusValue(combatant, Amount(combatant));
    } else if (type == LearnCostType::Item && item) {
        item->Add(combatant->Inventory(), combatant, combatant, /*useChance=*/false, showFlyingText, showConsole);
    }
}

// A normal value pays from its base first, so that the next recalculation keeps the payment.
void LearnCost::ChangeStatusValue(Ref<Combatant> combatant, int change) {
    auto value = combatant->Status()->Get(statusID);
    if (!value) {
        return;
    }
    // Other kinds of value change only through the access call below. For a normal one, paying 5
    // with a base of 20 leaves a base of 15 and also takes 5 from the current value.
    if (value->IsNormal()) {
        value->AddBaseValue(change);
    }
    // The death and level-up checks are switched off, so that paying or refunding doesn't set them
    // off from here.
    value->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                          /*ignoreBarrier=*/false, showFlyingText, showConsole, {});
}

// Adds this cost to `text` rather than replacing it, so that several costs can be joined into one
// string.
void LearnCost::GetCostString(std::string& text, Ref<Combatant> combatant) {
    if (!consume) {
        return;
    }
    auto display = Qarn::TextDisplaySettings()->useCostDisplay;
    if (type == LearnCostType::Item && item) {
        // An item without a quantity value is shown with quantity 0.
        const int quantity = item->quantityValue ? ToInt(item->quantityValue->GetValue(combatant, combatant)) : 0;
        display->AddItem(text, item->id, quantity, item->type);
    } else if (type == LearnCostType::StatusValue) {
        // The amount is passed as a positive number; `isAdd` being false marks it as a cost.
        display->AddStatusValue(text, statusID, Amount(combatant), /*isAdd=*/false);
    }
}

// Only status value costs that would really be taken show up in the preview, and only if the
// preview already has an entry for the value. The test looks at `minValue` alone, so `maxValue`
// must have the same indices.
void LearnCost::GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview) {
    if (!consume || type != LearnCostType::StatusValue || !preview ||
        !preview->statusValue->minValue.HasIndex(statusID)) {
        return;
    }
    const int cost = Amount(combatant);
    // Both ends move by the same cost, so the width of the range stays: 10 to 15 with a cost of 4
    // becomes 6 to 11.
    preview->statusValue->minValue[statusID] -= cost;
    preview->statusValue->maxValue[statusID] -= cost;
}

// Leaves

void DevelopmentLeaf::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Requirements are built from the flat layout only when both keys are there; otherwise those
    // read by the base stay.
    if (data->Contains(DataKind::Int, "needed") && data->ContainsArray<DataObject>("learnRequirement")) {
        learnRequirements = SimpleCombatantRequirement::FromFlatData(data);
    }
    // Only a true flag has an effect. A false or missing one leaves the origin as loaded.
    if (data->GetOr("finishUserVariables", false)) {
        finishVariableOrigin = UserVariableOrigin::Object;
    }
}

bool DevelopmentLeaf::CanLearn(Ref<Combatant> combatant) {
    return CheckCosts(combatant) && CheckRequirements(combatant);
}

// Without a combatant the costs count as payable, while CheckRequirements fails, so CanLearn is
// still false for null.
bool DevelopmentLeaf::CheckCosts(Ref<Combatant> combatant) {
    return !combatant || LearnCost::Check(combatant, learnCost, costsNeeded);
}

bool DevelopmentLeaf::CheckRequirements(Ref<Combatant> combatant) {
    return combatant && learnRequirements->Check(combatant);
}

// Sets the finish variables and then pays. It checks nothing beforehand, so it belongs after a
// successful CanLearn and needs a combatant that isn't null.
void DevelopmentLeaf::ConsumeCosts(Ref<Combatant> combatant) {
    auto game = Qarn::Game();
    // The two tests each exclude one origin, so the setting for both passes both of them. The
    // game's variables are skipped while there is no game.
    if (finishVariableOrigin != UserVariableOrigin::Object && game) {
        finishVariables->SetVariables(game->Variables());
    }
    if (finishVariableOrigin != UserVariableOrigin::Global) {
        finishVariables->SetVariables(combatant->Variables());
    }
    if (costsNeeded == Needed::One) {
        // The search ends at the first entry that can be afforded and reports a payment: if A is
        // too dear and B and C are not, B is paid and C is left alone. An entry with `consume` off
        // reports false, so the search goes on past it.
        learnCost.Any(
            [&](const Ref<LearnCost>& cost) { return cost->CheckCosts(combatant) && cost->Consume(combatant); });
        return;
    }
    for (auto cost : learnCost) {
        cost->Consume(combatant);
    }
}

// Joins the texts of all costs in list order, whether `costsNeeded` asks for all of them or one.
std::string DevelopmentLeaf::GetCostString(Ref<Combatant> combatant) {
    std::string text;
    for (auto cost : learnCost) {
        cost->GetCostString(text, combatant);
    }
    return text;
}

void DevelopmentLeaf::GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview) {
    for (auto cost : learnCost) {
        // Costs on the same status value add up in the preview: 4 and 3 lower its range by 7.
        cost->GetCostPreview(combatant, preview);
    }
}

void AbilityLeaf::SetData(Ref<DataObject> data) {
    DevelopmentLeaf::SetData(data);
    // A plain `abilityID` replaces the selection with a new one, at level 1 when no level is
    // given.
    if (auto id = data->Find<int>("abilityID")) {
        ability = Make<AbilitySelection>();
        ability->abilityID = *id;
        ability->level = data->GetOr("abilityLevel", 1);
    }
}

void AbilityLeaf::Learn(Ref<Combatant> combatant) {
    // Checked again here, so a call that doesn't meet the terms changes nothing. This also stops a
    // null combatant.
    if (!CanLearn(combatant)) {
        return;
    }
    ConsumeCosts(combatant);
    ability->Learn(combatant, isGroupAbility, showNotification, showConsole);
    // Comes after the costs and the ability, so that the reset takes both into account.
    combatant->Status()->MarkResetStatus();
}

// A learnt ability is shown as itself; until then the leaf's own shortcut stands in for it.
Ref<IShortcut> AbilityLeaf::GetShortcut(Ref<Combatant> combatant, UpgradeDisplayType /*displayType*/) {
    if (ability->HasLearned(combatant, isGroupAbility)) {
        return ability->GetAbility(combatant);
    }
    return Make<AbilityLeafShortcut>(Ref<AbilityLeaf>(this));
}

void AbilityLeaf::GetAbilityType(int parentType, List<int>& list, UseableIn useIn) {
    ability->AddAbilityType(parentType, list, useIn);
}

void StatusValueLeaf::SetData(Ref<DataObject> data) {
    DevelopmentLeaf::SetData(data);
    // Here `showNotification` feeds `showFlyingText`. AbilityLeaf has a stored field of that very
    // name, so this conversion must stay in this class and not move to DevelopmentLeaf.
    if (auto shown = data->Find<bool>("showNotification")) {
        showFlyingText = *shown;
    }
}

void StatusValueLeaf::Learn(Ref<Combatant> combatant) {
    if (!CanLearn(combatant)) {
        return;
    }
    // Paid before the rise, so the points gained can't help to pay for themselves.
    ConsumeCosts(combatant);
    if (auto value = combatant->Status()->Get(statusID)) {
        // Base and current value both rise: a change of 3 turns a base of 10 into 13 and adds 3 to
        // the current value.
        value->AddBaseValue(change);
        value->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                              /*ignoreBarrier=*/false, showFlyingText, showConsole, {});
    }
    combatant->Status()->MarkResetStatus();
}

// Gives the same kind of shortcut before and after a purchase, as the leaf has no learnt state.
// The display type is handed on to it.
Ref<IShortcut> StatusValueLeaf::GetShortcut(Ref<Combatant> combatant, UpgradeDisplayType displayType) {
    return Make<StatusValueLeafShortcut>(Ref<StatusValueLeaf>(this), combatant->Status()->Get(statusID), displayType);
}

}  // namespace QarnFramework
