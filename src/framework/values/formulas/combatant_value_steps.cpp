/*
 * Implements formula steps that read a number from a combatant, its group, its inventory or
 * selected equipment and join it to the formula's running result, store it in a variable, or test
 * it to choose the way on. The registration blocks list the stored fields and their help texts.
 * Most steps resolve an origin to a combatant, take a Reading through the helpers in the unnamed
 * namespace, then pass it to Combine and return the next node, while check steps reduce it to a
 * bool for Branch. An empty Reading means nothing could be read, which is kept apart from a
 * reading of 0.
 */
#include "framework/values/formulas/combatant_value_steps.h"

#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_search.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_step_meanings.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_kit.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework::Formulas::Steps {

// ReadingKeys goes with the formulaOperator and origin fields, and GroupKeys with wholeGroup,
// onlyBattle and multiValueType. A step that stores those fields takes their texts from there, so
// only the fields peculiar to the step are described in its own block.
QARN_CLASS(StatusValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, fromAllSelectedData);
    QARN_STORED_WITH(status, Id(QarnDataType::StatusValue));
    QARN_STORED(svOrigin, wholeGroup, onlyBattle, multiValueType);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::GroupKeys<Self>(builder);
    QARN_MEANS(fromAllSelectedData,
               "With `origin` Selected, reads every combatant of the selected data, not the first, and joins their "
               "values as `multiValueType` says; with none there, the number read is 0.");
    QARN_MEANS(status, "The status value read.");
    QARN_MEANS(svOrigin, "Which of its numbers is read: the base value, the current one, or the maximum.");
}

// The shared key texts cover the first end of the draw. The second end has the same set of fields
// under names ending in 2, which the shared texts do not reach, so they are described one by one
// here.
QARN_CLASS(RandomStatusValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, asInt, origin);
    QARN_STORED_WITH(status, Id(QarnDataType::StatusValue));
    QARN_STORED(svOrigin, wholeGroup, onlyBattle, multiValueType, origin2);
    QARN_STORED_WITH(status2, Id(QarnDataType::StatusValue));
    QARN_STORED(svOrigin2, wholeGroup2, onlyBattle2, multiValueType2);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::GroupKeys<Self>(builder);
    QARN_MEANS(asInt, "Cuts the drawn number to a whole one before it joins the formula's value.");
    QARN_MEANS(status, "The status value of `origin` that gives one end of the draw.");
    QARN_MEANS(svOrigin, "Which of that value's numbers is read: the base value, the current one, or the maximum.");
    QARN_MEANS(origin2,
               "The combatant whose value gives the other end of the draw; naming none, the step does nothing.");
    QARN_MEANS(status2, "The status value of `origin2` that gives the other end of the draw.");
    QARN_MEANS(svOrigin2, "Which of `status2`'s numbers is read: the base value, the current one, or the maximum.");
    QARN_MEANS(wholeGroup2,
               "The other end is read from every member of `origin2`'s group, joined as `multiValueType2`.");
    QARN_MEANS(onlyBattle2, "With `wholeGroup2`, only members taking part in the battle count; off, the whole group.");
    QARN_MEANS(multiValueType2, "With `wholeGroup2`, how the members' numbers become the other end of the draw.");
}

QARN_CLASS(AttackAttributeStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, attackAttribute);
    Meaning::ReadingKeys<Self>(builder);
    QARN_MEANS(attackAttribute,
               "The attack attribute and which of its sub-attributes is read (forecast in a preview).");
}

QARN_CLASS(DefenceAttributeStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, defenceAttribute);
    Meaning::ReadingKeys<Self>(builder);
    QARN_MEANS(defenceAttribute,
               "The defence attribute and which of its sub-attributes is read (forecast in a preview).");
}

// onlyBattle has an effect only together with useAverage, and only for a combatant that has a
// group; otherwise the combatant's own level is read and the flag is ignored.
QARN_CLASS(LevelStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useClass, useMax, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(useClass, "Reads the level of the combatant's class; off, its own level.");
    QARN_MEANS(useMax, "Reads the highest level it can reach instead of the level it has.");
}

QARN_CLASS(TurnStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
}

// A check step stores a check in place of a formulaOperator: it leaves the formula's value alone
// and only decides where the formula goes on.
QARN_CLASS(CheckTurnStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, useAverage, onlyBattle, check);
    Meaning::CheckReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
}

QARN_CLASS(TurnValueStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
}

QARN_CLASS(CheckTurnValueStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, useAverage, onlyBattle, check);
    Meaning::CheckReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
}

QARN_CLASS(ActionBarStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, usedActionBar, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(usedActionBar,
               "Reads the part of the action bar that the actions chosen take instead of what it holds.");
}

QARN_CLASS(CheckActionBarStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, usedActionBar, useAverage, onlyBattle, check);
    Meaning::CheckReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(usedActionBar,
               "Tests the part of the action bar that the actions chosen take instead of what it holds.");
}

QARN_CLASS(ActionTimeStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useMax, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(useMax, "Reads the most action time the combatant has had instead of the time left.");
}

QARN_CLASS(CheckActionTimeStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, useMax, useAverage, onlyBattle, check);
    Meaning::CheckReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(useMax, "Tests the most action time the combatant has had instead of the time left.");
}

QARN_CLASS(MoveRangeStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useMax, useAverage, onlyBattle);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(useMax,
               "Reads the whole move range a turn gives instead of what is left; outside a grid battle the "
               "step reads nothing.");
}

QARN_CLASS(CheckMoveRangeStep, BaseFormulaCheckStep) {
    QARN_STORED(origin, useMax, useAverage, onlyBattle, check);
    Meaning::CheckReadingKeys<Self>(builder);
    Meaning::AverageKeys<Self>(builder);
    QARN_MEANS(useMax,
               "Tests the whole move range a turn gives instead of what is left; outside a grid battle the "
               "test fails.");
}

QARN_CLASS(InventorySpaceStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, useMax);
    Meaning::ReadingKeys<Self>(builder);
    QARN_MEANS(useMax, "Reads the inventory's whole space instead of the space its contents take.");
}

QARN_CLASS(InventoryQuantityStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, type);
    // The registry that itemID points into depends on the type field, which is named here as a
    // string, so renaming that field means changing this string too. The same id names another
    // thing once the type changes.
    QARN_STORED_WITH(itemID, IdBy("type"));
    Meaning::ReadingKeys<Self>(builder);
    QARN_MEANS(type, "The kind of thing counted in the inventory: an item, weapon, armour, currency or the like.");
    QARN_MEANS(itemID, "The id of the thing counted, of the kind `type` gives; for a currency, the money held.");
}

// This step has no origin: its equipment comes straight from the selected data. That is why it
// uses OperatorKey and not ReadingKeys, which would describe an origin as well.
QARN_CLASS(EquipmentDurabilityStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, useMaxDurability, selectedData, useFirst);
    Meaning::OperatorKey<Self>(builder);
    QARN_MEANS(useMaxDurability, "Reads the most durability the equipment can have instead of what it has left.");
    QARN_MEANS(selectedData,
               "The selected data whose equipment is read; equipment that does not use durability is left out.");
    QARN_MEANS(useFirst, "Reads only the first equipment that uses durability; off, the sum over all of them.");
}

QARN_CLASS(BattleStatisticStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, wholeGroup, onlyBattle, multiValueType, statisticKey, valueSource,
                useTotalChange, changeOrigin);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::GroupKeys<Self>(builder);
    QARN_MEANS(statisticKey,
               "The key under which the battle settings' statistics count a status value's changes; nothing is read "
               "unless they keep statistics.");
    QARN_MEANS(valueSource, "Which change is read: the decrease or increase the combatant received, or gave.");
    QARN_MEANS(useTotalChange,
               "Reads the total change; off, only the change between the combatant and `changeOrigin`, which needs "
               "the battle settings to keep statistics per combatant.");
    QARN_MEANS(changeOrigin,
               "With `useTotalChange` off, the other combatant of the change; without a record for it, the total "
               "is read.");
}

QARN_CLASS(CombatantCountStep, BaseFormulaStep) {
    QARN_STORED(formulaOperator, origin, checkRange, checkPosition, range, position, search);
    Meaning::ReadingKeys<Self>(builder);
    Meaning::CountSearchKeys<Self>(builder);
}

// The count goes to a variable through floatOperator and there is no formulaOperator, so the
// operator and origin get their own texts here and only the search fields use the shared ones.
QARN_CLASS(StoreCombatantCountStep, BaseFormulaStep) {
    QARN_STORED(variableOrigin, key, floatOperator, origin, checkRange, checkPosition, range, position, search);
    QARN_MEANS(variableOrigin, "Where the count is stored; the formula's value is left as it was.");
    QARN_MEANS(key, "The key of the number variable the count is stored under.");
    QARN_MEANS(floatOperator,
               "How the count joins the variable: added, subtracted, multiplied, or the like; Set replaces it.");
    QARN_MEANS(origin, "The combatant the search sees from; when it names none, nothing is stored.");
    Meaning::CountSearchKeys<Self>(builder);
}

namespace {

// An empty reading fails the check without running it. The two cases must stay apart: a check for
// "less than 1" would pass on a reading of 0, but must not pass when there was no combatant to
// read from.
bool Passes(Ref<FormulaValueCheck> check, FormulaCall& call, Reading number) {
    return number && check->Check(*number, call);
}

// Works as Passes does, but turns the number into an int before the check sees it, so that turns
// are compared as whole numbers.
bool PassesAsInt(Ref<FormulaValueCheck> check, FormulaCall& call, Reading number) {
    return number && check->Check(ToInt(*number), call);
}

// A step without an origin reads from the user of the call. An origin that is set but finds nobody
// still gives null, so callers have to test the result before using it.
Ref<Combatant> CombatantOf(Ref<FormulaStatusOrigin> origin, FormulaCall& call) {
    return origin.IsNull() ? call.user : origin->GetCombatant(call);
}

// Expects a combatant that is not null. One without a group stands as its own single member, and
// onlyBattle is not applied to it, so it is returned even when it takes no part in the battle.
List<Ref<Combatant>> MembersOf(Ref<Combatant> combatant, bool onlyBattle) {
    if (!combatant->HasGroup()) {
        return {combatant};
    }
    auto group = combatant->Group();
    return onlyBattle ? group->GetBattle() : group->GetGroup();
}

// A combatant that is null or gives no reading for the status value adds nothing to the list, not
// a 0. With readings of 10, 20 and none, the list holds two numbers, so an average over it is 15
// and not 10.
void AddStatusReading(List<float>& values, Ref<Combatant> combatant, int status, StatusValueOrigin origin,
                      bool preview) {
    if (combatant.IsNull()) {
        return;
    }
    if (auto number = StatusReading(*combatant, status, origin, preview)) {
        values.Add(*number);
    }
}

// The list may hold null entries, which are skipped while collecting. When no member gives a
// number the result is 0, and GetMultiValue is never called with an empty list.
float GroupStatus(const List<Ref<Combatant>>& list, int status, StatusValueOrigin origin, MultiFloatValueUse use,
                  bool preview) {
    List<float> values;
    for (auto member : list) {
        AddStatusReading(values, member, status, origin, preview);
    }
    return values.IsEmpty() ? 0.0f : ValueHelper::GetMultiValue(values, use);
}

/// The status value of one combatant, or combined over its group.
float StatusOf(Ref<Combatant> combatant, int status, StatusValueOrigin origin, bool wholeGroup, bool onlyBattle,
               MultiFloatValueUse use, bool preview) {
    // Expects a combatant that is not null. With wholeGroup off, onlyBattle and use have no
    // effect, and a missing status value counts as 0, just as a group without any readings does.
    if (wholeGroup) {
        return GroupStatus(MembersOf(combatant, onlyBattle), status, origin, use, preview);
    }
    return StatusReading(*combatant, status, origin, preview).value_or(0.0f);
}

// Gives a null reference for a combatant without a group, which the readings below use to fall
// back from a group average to the combatant's own number.
Ref<Group> GroupOf(Ref<Combatant> combatant) {
    return combatant->HasGroup() ? combatant->Group() : Ref<Group>();
}

// An average needs both useAverage and a group. Without a group the combatant's own turn is read
// even though an average was asked for, so the step still gets a number. The readings for turn
// value, action bar, action time, move range and level follow the same rule.
Reading TurnReading(Ref<Combatant> combatant, bool useAverage, bool onlyBattle) {
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        return static_cast<float>(onlyBattle ? group->AverageBattleTurn() : group->AverageTurn());
    }
    return static_cast<float>(combatant->Battle()->Turn());
}

// Differs from TurnReading in reading the turn value, which is passed on as it is, without a cast
// from a turn count.
Reading TurnValueReading(Ref<Combatant> combatant, bool useAverage, bool onlyBattle) {
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        return onlyBattle ? group->AverageBattleTurnValue() : group->AverageTurnValue();
    }
    return combatant->Battle()->TurnValue();
}

// Two choices combine here: used picks between the part taken by chosen actions and what the bar
// holds, and onlyBattle picks which members the average covers. Without an average, only the first
// choice counts.
Reading ActionBarReading(Ref<Combatant> combatant, bool used, bool useAverage, bool onlyBattle) {
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        if (used) {
            return onlyBattle ? group->AverageBattleUsedActionBar() : group->AverageUsedActionBar();
        }
        return onlyBattle ? group->AverageBattleActionBar() : group->AverageActionBar();
    }
    return used ? combatant->Battle()->UsedActionBar() : combatant->Battle()->ActionBar();
}

// useMax is settled before onlyBattle, so the maximum is averaged over the same members as the
// time left would be.
Reading ActionTimeReading(Ref<Combatant> combatant, bool useMax, bool useAverage, bool onlyBattle) {
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        if (useMax) {
            return onlyBattle ? group->AverageBattleActionTimeMax() : group->AverageActionTimeMax();
        }
        return onlyBattle ? group->AverageBattleActionTime() : group->AverageActionTime();
    }
    return useMax ? combatant->Battle()->ActionTimeMax() : combatant->Battle()->ActionTime();
}

/// Only a battle on a grid has move ranges.
Reading MoveRangeReading(Ref<Combatant> combatant, bool useMax, bool useAverage, bool onlyBattle) {
    if (Qarn::Battle()->Grid().IsNull()) {
        // Returns an empty reading and not 0, so that a move range check fails outside a grid
        // battle even if its condition would accept 0. The grid is tested before the group, so
        // averages are covered too.
        return std::nullopt;
    }
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        if (useMax) {
            return onlyBattle ? group->AverageBattleGridMoveRangeMax() : group->AverageGridMoveRangeMax();
        }
        return onlyBattle ? group->AverageBattleGridMoveRange() : group->AverageGridMoveRange();
    }
    return useMax ? combatant->Battle()->GridMoveRangeMax() : combatant->Battle()->GridMoveRange();
}

// The flags are resolved in the order average, class, maximum. For example, useAverage, useClass
// and onlyBattle without useMax read AverageBattleClassLevel; the same flags on a combatant
// without a group read the level of its own class.
Reading LevelReading(Ref<Combatant> combatant, bool useClass, bool useMax, bool useAverage, bool onlyBattle) {
    auto group = GroupOf(combatant);
    if (useAverage && group) {
        if (useClass) {
            if (useMax) {
                return static_cast<float>(onlyBattle ? group->AverageBattleMaxClassLevel()
                                                     : group->AverageMaxClassLevel());
            }
            return static_cast<float>(onlyBattle ? group->AverageBattleClassLevel() : group->AverageClassLevel());
        }
        if (useMax) {
            return static_cast<float>(onlyBattle ? group->AverageBattleMaxLevel() : group->AverageMaxLevel());
        }
        return static_cast<float>(onlyBattle ? group->AverageBattleLevel() : group->AverageLevel());
    }
    if (useClass) {
        return static_cast<float>(useMax ? combatant->Class()->MaxLevel() : combatant->Class()->Level());
    }
    return static_cast<float>(useMax ? combatant->Status()->MaxLevel() : combatant->Status()->Level());
}

/// Runs a reading for the origin's combatant; without one it reads nothing.
std::string ItemName(ItemDropType type, int id) {
    switch (type) {
        case ItemDropType::Item:
            return Qarn::Items()->GetName(id);
        case ItemDropType::Weapon:
            return Qarn::Weapons()->GetName(id);
        case ItemDropType::Armor:
            return Qarn::Armors()->GetName(id);
        case ItemDropType::Currency:
            return Qarn::Currencies()->GetName(id);
        case ItemDropType::AIBehaviour:
            return Qarn::AIBehaviours()->GetName(id);
        case ItemDropType::AIRuleset:
            return Qarn::AIRulesets()->GetName(id);
        case ItemDropType::CraftingRecipe:
            return Qarn::CraftingRecipes()->GetName(id);
    }
    // Reached only for a type that has no case above. The name is then empty, and the node text of
    // the quantity step ends after its colon.
    return {};
}

// Resolves the origin once and calls read only with a combatant that is not null, so the lambdas
// passed in need no null test of their own. They may return a plain float or a Reading; both end
// up as a Reading, and a missing combatant gives an empty one.
template <class Read>
Reading ReadFor(Ref<FormulaStatusOrigin> origin, FormulaCall& call, Read read) {
    auto combatant = CombatantOf(origin, call);
    return combatant.IsNull() ? Reading() : read(combatant);
}

// Builds the common start of the node texts, the operator's name followed by the origin. It ends
// without a space, so whatever is appended has to bring its own.
std::string Named(FormulaOperator op, Ref<FormulaStatusOrigin> origin) {
    return EnumName(op) + " " + origin->GetInfoText();
}

// The reading passed in must start with a space, since none is added: " Turn" becomes " Avg. Turn"
// with useAverage on and stays " Turn" with it off.
std::string Reads(bool useAverage, const std::string& reading) {
    return (useAverage ? " Avg." : "") + reading;
}

// Sets found to tell "no combatant to search from" apart from "searched and found nobody". Both
// give an empty list, but callers must leave their target alone in the first case and use the
// count 0 in the second.
List<Ref<Combatant>> CountSearch(FormulaCall& call, Ref<FormulaStatusOrigin> origin, bool checkRange,
                                 bool checkPosition, Ref<Range> range, Ref<Vector3Value> position,
                                 Ref<SearchCombatantSettings> search, bool& found) {
    auto combatant = CombatantOf(origin, call);
    found = !combatant.IsNull();
    if (!found) {
        return {};
    }
    // With checkRange off, the search gets a null range and the position is ignored, even if
    // checkPosition is on.
    if (!checkRange) {
        return search->Search(combatant, Ref<IRange>());
    }
    // The position replaces the combatant as the place searched from only when one is set;
    // otherwise the search falls back to the combatant itself. The combatant is passed in both
    // cases.
    if (checkPosition && position) {
        return search->Search(position->GetValue(), combatant, range);
    }
    return search->Search(combatant, range);
}

}  // namespace

// StatusValueStep

void StatusValueStep::SetData(Ref<DataObject> data) {
    // The base class takes its data first; then status is filled from the key "id", which differs
    // from the field's own name.
    BaseFormulaStep::SetData(data);
    data->Get("id", status);
}

// Calculate and CalculatePreview differ only in the preview flag they pass to Work, so a change to
// the reading belongs in RunLookedUp, where both kinds are handled.
int StatusValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

int StatusValueStep::CalculatePreview(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/true);
}

int StatusValueStep::RunLookedUp(FormulaCall& call, bool preview) {
    // Reading every selected combatant is a case of its own, because origin->GetCombatant gives a
    // single one. With any other origin, fromAllSelectedData has no effect.
    if (origin->origin == StatusOrigin::Selected && fromAllSelectedData) {
        List<Ref<Combatant>> list;
        // An origin without selected data counts as an empty selection, so the step goes on to
        // read 0 instead of following a null reference.
        auto selected = origin->selectedData.IsNull()
                            ? List<Ref<Combatant>>()
                            : SelectedDataHelper::GetCombatants(origin->selectedData->GetSelectedData(call));
        for (auto combatant : selected) {
            if (combatant.IsNull()) {
                continue;
            }
            if (wholeGroup) {
                // Each selected combatant adds its whole group, and members are not filtered for
                // repeats. If two members of one group with values 10 and 20 are both selected,
                // the list yields 10, 20, 10, 20, and adding them up gives 60.
                list.AddRange(MembersOf(combatant, onlyBattle));
            } else {
                list.Add(combatant);
            }
        }
        // Runs even when the list is empty, with 0 as the number, so a Set operator then makes the
        // formula's value 0. This differs from the single combatant below, where finding nobody
        // leaves the value as it was.
        Combine(call, formulaOperator, preview ? GetGroupValuePreview(list) : GetGroupValue(list));
        return next;
    }
    auto combatant = origin->GetCombatant(call);
    if (combatant.IsNull()) {
        return next;
    }
    // The combatant exists here, so something is always joined: a status value that gives no
    // reading counts as 0.
    Combine(call, formulaOperator,
            wholeGroup ? StatusOf(combatant, status, svOrigin, wholeGroup, onlyBattle, multiValueType, preview)
                       : StatusReading(*combatant, status, svOrigin, preview).value_or(0.0f));
    return next;
}

// Takes the finished list of combatants; wholeGroup and onlyBattle are not looked at here, so the
// caller must have applied them already.
float StatusValueStep::GetGroupValue(const List<Ref<Combatant>>& list) {
    return GroupStatus(list, status, svOrigin, multiValueType, /*preview=*/false);
}

float StatusValueStep::GetGroupValuePreview(const List<Ref<Combatant>>& list) {
    return GroupStatus(list, status, svOrigin, multiValueType, /*preview=*/true);
}

std::string StatusValueStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + " " + EnumName(svOrigin) + " " + Qarn::StatusValues()->GetName(status);
}

// RandomStatusValueStep

void RandomStatusValueStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    data->Get("id", status);
    data->Get("id2", status2);
}

int RandomStatusValueStep::Calculate(FormulaCall& call) {
    return Run(call, /*preview=*/false);
}

int RandomStatusValueStep::CalculatePreview(FormulaCall& call) {
    return Run(call, /*preview=*/true);
}

// Both combatants are resolved before anything is read or drawn, so if either is missing, the
// formula's value stays as it was and no random number is used up.
int RandomStatusValueStep::Run(FormulaCall& call, bool preview) {
    auto first = CombatantOf(origin, call);
    if (first.IsNull()) {
        return next;
    }
    auto second = CombatantOf(origin2, call);
    if (second.IsNull()) {
        return next;
    }
    // Each end has its own group settings, so one may be a single combatant's value and the other
    // a combined group value. An end without a reading is 0: with 12 on one side and nothing on
    // the other, the draw is between 12 and 0.
    const float a = StatusOf(first, status, svOrigin, wholeGroup, onlyBattle, multiValueType, preview);
    const float b = StatusOf(second, status2, svOrigin2, wholeGroup2, onlyBattle2, multiValueType2, preview);
    // The draw itself is always made in fractions; asInt is applied to its result afterwards, so
    // the ends are not made whole before the draw.
    float number = StepKit::RandomBetween(a, b, /*asInt=*/false);
    if (asInt) {
        number = static_cast<float>(ToInt(number));
    }
    ValueHelper::UseOperator(call.result, number, formulaOperator);
    return next;
}

std::string RandomStatusValueStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + " " + ToString(status) + " ~ " + origin2->GetInfoText() + " " +
           ToString(status2);
}

// Attributes

void AttackAttributeStep::SetData(Ref<DataObject> data) {
    // The indices are written into the attackAttribute object, not into the step: "id" gives the
    // attribute and "id2" its sub-attribute. The object must therefore exist by the time the base
    // class is done.
    BaseFormulaStep::SetData(data);
    data->Get("id", attackAttribute->index);
    data->Get("id2", attackAttribute->subIndex);
}

int AttackAttributeStep::Calculate(FormulaCall& call) {
    return Run(call, /*preview=*/false);
}

int AttackAttributeStep::CalculatePreview(FormulaCall& call) {
    return Run(call, /*preview=*/true);
}

// The attribute is looked up by index on the combatant's status, and the sub-attribute is chosen
// only when its value is read. The preview flag changes which value is taken, not which attribute.
int AttackAttributeStep::Run(FormulaCall& call, bool preview) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                auto attribute = combatant->Status()->GetAttackAttribute(attackAttribute->index);
                return preview ? attribute->GetPreviewValue(attackAttribute->subIndex)
                               : attribute->GetValue(attackAttribute->subIndex);
            }));
    return next;
}

std::string AttackAttributeStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + " Attack Attribute " + ToString(attackAttribute->index) + "/" +
           ToString(attackAttribute->subIndex);
}

void DefenceAttributeStep::SetData(Ref<DataObject> data) {
    // Uses the same two keys as the attack step, here for the defence attribute and its
    // sub-attribute.
    BaseFormulaStep::SetData(data);
    data->Get("id", defenceAttribute->index);
    data->Get("id2", defenceAttribute->subIndex);
}

int DefenceAttributeStep::Calculate(FormulaCall& call) {
    return Run(call, /*preview=*/false);
}

int DefenceAttributeStep::CalculatePreview(FormulaCall& call) {
    return Run(call, /*preview=*/true);
}

// Mirrors AttackAttributeStep::Run with the defence attributes, so a change to how one resolves
// its attribute or preview usually concerns the other as well.
int DefenceAttributeStep::Run(FormulaCall& call, bool preview) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                auto attribute = combatant->Status()->GetDefenceAttribute(defenceAttribute->index);
                return preview ? attribute->GetPreviewValue(defenceAttribute->subIndex)
                               : attribute->GetValue(defenceAttribute->subIndex);
            }));
    return next;
}

std::string DefenceAttributeStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + " Defence Attribute " + ToString(defenceAttribute->index) + "/" +
           ToString(defenceAttribute->subIndex);
}

// Level and battle readings

int LevelStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return LevelReading(combatant, useClass, useMax, useAverage, onlyBattle);
            }));
    return next;
}

std::string LevelStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + (useAverage ? " Avg. " : " ") + (useMax ? "Max " : "") +
           (useClass ? "Class Level" : "Level");
}

int TurnStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return TurnReading(combatant, useAverage, onlyBattle);
            }));
    return next;
}

std::string TurnStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + Reads(useAverage, " Turn");
}

void CheckTurnStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    // Hands the check the keys "check", "turn" and "turn2". All five check steps in this group
    // pass the same three names, so data for an action bar or move range check also carries its
    // numbers under "turn".
    check->UpgradeFormulaFloat(data, "check", "turn", "turn2");
}

int CheckTurnStep::Calculate(FormulaCall& call) {
    // Uses PassesAsInt where the other checks use Passes, because turns are counted in whole
    // numbers. Without a combatant the reading is empty and Branch gets false.
    return Branch(PassesAsInt(check, call, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                                  return TurnReading(combatant, useAverage, onlyBattle);
                              })));
}

std::string CheckTurnStep::GetNodeDetails() {
    return origin->GetInfoText() + ": " + check->GetInfoText();
}

int TurnValueStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return TurnValueReading(combatant, useAverage, onlyBattle);
            }));
    return next;
}

std::string TurnValueStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + Reads(useAverage, " Turn Value");
}

void CheckTurnValueStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    check->UpgradeFormulaFloat(data, "check", "turn", "turn2");
}

int CheckTurnValueStep::Calculate(FormulaCall& call) {
    // The turn value is compared with its fraction kept, unlike the turn in CheckTurnStep.
    return Branch(Passes(check, call, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                             return TurnValueReading(combatant, useAverage, onlyBattle);
                         })));
}

std::string CheckTurnValueStep::GetNodeDetails() {
    return origin->GetInfoText() + ": " + check->GetInfoText();
}

int ActionBarStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return ActionBarReading(combatant, usedActionBar, useAverage, onlyBattle);
            }));
    return next;
}

std::string ActionBarStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + Reads(useAverage, usedActionBar ? " Used Action Bar" : " Action Bar");
}

void CheckActionBarStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    check->UpgradeFormulaFloat(data, "check", "turn", "turn2");
}

int CheckActionBarStep::Calculate(FormulaCall& call) {
    // The check sees the same number that ActionBarStep would join to the formula with equal
    // settings, since both go through ActionBarReading.
    return Branch(Passes(check, call, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                             return ActionBarReading(combatant, usedActionBar, useAverage, onlyBattle);
                         })));
}

std::string CheckActionBarStep::GetNodeDetails() {
    return origin->GetInfoText() + ": " + check->GetInfoText();
}

int ActionTimeStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return ActionTimeReading(combatant, useMax, useAverage, onlyBattle);
            }));
    return next;
}

std::string ActionTimeStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + Reads(useAverage, " Action Time") + (useMax ? " Max" : "");
}

void CheckActionTimeStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    check->UpgradeFormulaFloat(data, "check", "turn", "turn2");
}

int CheckActionTimeStep::Calculate(FormulaCall& call) {
    return Branch(Passes(check, call, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                             return ActionTimeReading(combatant, useMax, useAverage, onlyBattle);
                         })));
}

std::string CheckActionTimeStep::GetNodeDetails() {
    return origin->GetInfoText() + ": " + check->GetInfoText();
}

int MoveRangeStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                return MoveRangeReading(combatant, useMax, useAverage, onlyBattle);
            }));
    return next;
}

std::string MoveRangeStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + Reads(useAverage, " Move Range") + (useMax ? " Max" : "");
}

void CheckMoveRangeStep::SetData(Ref<DataObject> data) {
    BaseFormulaCheckStep::SetData(data);
    check->UpgradeFormulaFloat(data, "check", "turn", "turn2");
}

int CheckMoveRangeStep::Calculate(FormulaCall& call) {
    // Branch gets false for two separate reasons besides a failed check: no combatant, or no grid
    // in the current battle.
    return Branch(Passes(check, call, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                             return MoveRangeReading(combatant, useMax, useAverage, onlyBattle);
                         })));
}

std::string CheckMoveRangeStep::GetNodeDetails() {
    return origin->GetInfoText() + ": " + check->GetInfoText();
}

// Inventory and equipment

int InventorySpaceStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) {
                auto inventory = combatant->Inventory();
                return useMax ? inventory->TotalSpace() : inventory->Space();
            }));
    return next;
}

std::string InventorySpaceStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + (useMax ? " Max Space" : " Space");
}

int InventoryQuantityStep::Calculate(FormulaCall& call) {
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) -> float {
                auto inventory = combatant->Inventory();
                // Money is kept apart from the item collections, so a currency has to be handled
                // before a collection is looked up by type.
                if (type == ItemDropType::Currency) {
                    return static_cast<float>(inventory->GetMoney(itemID));
                }
                auto collection = inventory->Collection(type);
                // An inventory without a collection for this type counts as holding 0, and that 0
                // is joined to the formula. Only a missing combatant gives no reading at all.
                return collection.IsNull() ? 0.0f : static_cast<float>(collection->GetCount(itemID));
            }));
    return next;
}

std::string InventoryQuantityStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + ": " + ItemName(type, itemID);
}

void EquipmentDurabilityStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    // Only when the step's own data has an entry "selectedKey" is that same data passed on to
    // selectedData, which then reads its settings from the step's level.
    if (data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
}

int EquipmentDurabilityStep::Calculate(FormulaCall& call) {
    float sum = 0.0f;
    for (auto equipment : SelectedDataHelper::GetEquipment(selectedData->GetSelectedData(call))) {
        // Equipment that does not use durability is skipped before useFirst is tested, so it never
        // counts as the first. With a piece without durability followed by pieces at 40 and 25,
        // useFirst gives 40 and the full sum is 65.
        if (!equipment->UseDurability()) {
            continue;
        }
        sum += useMaxDurability ? equipment->MaxDurability() : equipment->Durability();
        if (useFirst) {
            break;
        }
    }
    // The sum is joined even if no equipment was found, so it acts as 0: adding it changes
    // nothing, while Set or a multiplication makes the formula's value 0.
    ValueHelper::UseOperator(call.result, sum, formulaOperator);
    return next;
}

std::string EquipmentDurabilityStep::GetNodeDetails() {
    return EnumName(formulaOperator) + " " + selectedData->GetInfoText() + (useFirst ? " (First)" : " (All)");
}

// Battle statistics

int BattleStatisticStep::Calculate(FormulaCall& call) {
    auto settings = Qarn::Battle()->Settings()->battleStatistics;
    // Statistics have to be kept at all, and a change tied to another combatant also needs them
    // kept per combatant. If either is lacking, the step goes on without touching the formula's
    // value.
    if (!settings->useStatictics || !(useTotalChange || settings->usePerCombatant)) {
        return next;
    }
    // The whole || expression is the condition of the ?: here. A null source stands for "read the
    // total", which happens with useTotalChange on, with no changeOrigin set, or when changeOrigin
    // finds nobody.
    auto source = useTotalChange || changeOrigin.IsNull() ? Ref<Combatant>() : changeOrigin->GetCombatant(call);
    Combine(call, formulaOperator, ReadFor(origin, call, [&](Ref<Combatant> combatant) -> float {
                if (!wholeGroup) {
                    return Read(combatant, source);
                }
                List<float> values;
                // The source is resolved once and shared by all members, so each member's change
                // is measured against the same other combatant. Null members are left out, and a
                // list without values gives 0.
                for (auto member : MembersOf(combatant, onlyBattle)) {
                    if (member) {
                        values.Add(Read(member, source));
                    }
                }
                return values.IsEmpty() ? 0.0f : ValueHelper::GetMultiValue(values, multiValueType);
            }));
    return next;
}

// Expects a combatant that is not null, while source may be null. The record for the source is
// tried first, and the total takes its place when there is no source or no record for it.
float BattleStatisticStep::Read(Ref<Combatant> combatant, Ref<Combatant> source) {
    auto values = combatant->Battle()->Statistic()->Get(statisticKey);
    auto record = source.IsNull() ? Ref<ValueStatistic>() : values->PerCombatant(source);
    if (record.IsNull()) {
        record = values->Total();
    }
    // The setting is converted to the statistic's own enum by number, not by name, so both enums
    // must keep matching values; reordering one of them would silently read another kind of
    // change.
    return static_cast<float>(record->GetValue(static_cast<ValueStatistic::Source>(valueSource)));
}

std::string BattleStatisticStep::GetNodeDetails() {
    const std::string from =
        useTotalChange || changeOrigin.IsNull() ? " total change" : " from " + changeOrigin->GetInfoText();
    return Named(formulaOperator, origin) + from + ": " + statisticKey + " " + EnumName(valueSource);
}

// Combatant counts

int CombatantCountStep::Calculate(FormulaCall& call) {
    bool found = false;
    auto list = CountSearch(call, origin, checkRange, checkPosition, range, position, search, found);
    // A search that finds nobody still joins 0 to the formula. Only when there is no combatant to
    // search from is the value left unchanged.
    if (found) {
        ValueHelper::UseOperator(call.result, static_cast<float>(list.Count()), formulaOperator);
    }
    return next;
}

std::string CombatantCountStep::GetNodeDetails() {
    return Named(formulaOperator, origin) + " Count";
}

int StoreCombatantCountStep::Calculate(FormulaCall& call) {
    bool found = false;
    auto list = CountSearch(call, origin, checkRange, checkPosition, range, position, search, found);
    if (found) {
        // The key is evaluated and the variable changed only when the search could run. A count of
        // 0 is stored like any other, so with Set an older count in the variable is replaced by 0.
        variableOrigin->ChangeFloat(call, key->GetValue(call), static_cast<float>(list.Count()), floatOperator);
    }
    return next;
}

std::string StoreCombatantCountStep::GetNodeDetails() {
    return variableOrigin->GetInfoText() + ": " + key->GetInfoText() + " " + EnumName(floatOperator);
}

}  // namespace QarnFramework::Formulas::Steps
