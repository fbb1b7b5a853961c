/*
 * Implements the battle AI steps that judge combatants by status, turn, action bar, attributes and
 * battle statistics, and registers their stored fields with a description of their keys. A step
 * reads the user and the found targets from the shared BattleAICall, changes those found targets,
 * and sets `currentStep` to the next step of the walk. Each Execute here returns an empty action,
 * so a step steers the walk and never acts itself. The checks hand a test to CheckTargets, the
 * picks supply ReadValue to the one selection in BaseAIPickStep, and CompareStatusValueStep
 * handles the found targets on its own.
 */
#include "framework/battle/ai/steps/status_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/found_targets.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_values.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/attribute_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(BaseAITargetCheckStep, BaseAICheckStep) {
    // Registered once for the steps derived from this one; they list just the fields they add, so
    // a new shared field belongs here.
    QARN_STORED(foundType, targetType, dontAddTargets, targetExcludeSelf, targetExcludeFoundTargets);
    Meaning::TargetCheckKeys<Self>(builder);
}

QARN_CLASS(CheckStatusStep, BaseAITargetCheckStep) {
    QARN_STORED(forceKnowledge, needed, req);
    // Covers `forceKnowledge`, which therefore has no QARN_MEANS of its own in the steps that make
    // this call.
    Meaning::KnowledgeKey<Self>(builder);
    QARN_MEANS(needed, "Whether a combatant must meet all of `req` or only one to pass.");
    QARN_MEANS(req, "The status requirements a combatant is tested against.");
}

QARN_CLASS(CheckTurnStep, BaseAITargetCheckStep) {
    QARN_STORED(everyTurn, turn, check);
    QARN_MEANS(everyTurn,
               "A combatant passes every `turn` turns of its own (on turns 0, `turn`, twice `turn` and so on); off, "
               "its turn number is tested by `check`.");
    QARN_MEANS(turn, "How many turns apart `everyTurn` passes; 0 passes only on turn 0.");
    QARN_MEANS(check, "Without `everyTurn`, the test of the combatant's turn number.");
}

QARN_CLASS(CheckTurnValueStep, BaseAITargetCheckStep) {
    QARN_STORED(useAverage, onlyBattle, check);
    QARN_MEANS(useAverage, "Tests the average turn value of the combatant's group in place of its own.");
    QARN_MEANS(onlyBattle, "With `useAverage`, only the group's members in battle count.");
    QARN_MEANS(check, "The test of the turn value.");
}

QARN_CLASS(CheckActionBarStep, BaseAITargetCheckStep) {
    QARN_STORED(usedActionBar, useAverage, onlyBattle, check);
    QARN_MEANS(usedActionBar, "Tests the part of the action bar already used; off, the action bar itself.");
    QARN_MEANS(useAverage, "Tests the average of the combatant's group in place of its own.");
    QARN_MEANS(onlyBattle, "With `useAverage`, only the group's members in battle count.");
    QARN_MEANS(check, "The test of the value.");
}

// Derives from BaseAIStep and not from BaseAITargetCheckStep, so the target fields are declared
// and stored again here. A change to the shared check fields does not reach this step.
QARN_CLASS(CompareStatusValueStep, BaseAIStep) {
    QARN_STORED(foundType, targetType, dontAddTargets, targetExcludeSelf, targetExcludeFoundTargets, forceKnowledge,
                useFailedNext, nextFail);
    // The id is stored together with the kind of data it refers to, here and for the two other
    // status value ids below.
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(checkType);
    QARN_STORED_WITH(statusID2, Id(QarnDataType::StatusValue));
    QARN_STORED(checkIn, usePercentValue, percentValue, checkOther);
    QARN_STORED_WITH(targetStatusID, Id(QarnDataType::StatusValue));
    Meaning::TargetListKeys<Self>(builder);
    Meaning::KnowledgeKey<Self>(builder);
    QARN_MEANS(foundType,
               "What happens to the targets found so far: Keep keeps them, Check keeps only those that pass (or, on "
               "the failed way, those that fail), Clear drops them, CheckKeep keeps them all; the combatants of "
               "`targetType` that pass are added.");
    QARN_MEANS(dontAddTargets, "Combatants that pass are not added to the found targets.");
    QARN_MEANS(useFailedNext,
               "The walk goes on to `nextFail` when no combatant passes, adding those that fail; off, it always goes "
               "on to `next`.");
    QARN_MEANS(nextFail, "The step the walk goes on to when no combatant passes, with `useFailedNext`.");
    QARN_MEANS(statusID,
               "The user's status value that a combatant's value is compared with; also the combatant's value "
               "compared, without `checkOther`.");
    QARN_MEANS(checkType,
               "How a combatant's value is compared with the user's: equal, less, greater, or within the range up to "
               "the user's `statusID2`, and so on.");
    QARN_MEANS(statusID2, "With a range `checkType`, the user's status value that is the upper end of the range.");
    QARN_MEANS(checkIn,
               "Compares the values themselves, or each as a percentage of the way from its minimum to its maximum.");
    QARN_MEANS(usePercentValue,
               "With the Percent `checkIn`, compares a combatant's value with `percentValue` percent of the user's in "
               "place of comparing their percentages.");
    QARN_MEANS(percentValue,
               "The percent of the user's value, with `usePercentValue`, worked out for the user and the combatant.");
    QARN_MEANS(checkOther, "Compares the combatant's `targetStatusID` in place of its `statusID`.");
    QARN_MEANS(targetStatusID, "The combatant's status value compared, with `checkOther`.");
}

// The base of the pick steps has no `nextFail` and no `dontAddTargets`: a pick has a single way
// on, and what it picks is added to the found targets.
QARN_CLASS(BaseAIPickStep, BaseAIStep) {
    QARN_STORED(foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets);
    Meaning::TargetPickKeys<Self>(builder);
}

QARN_CLASS(GetStatusValueStep, BaseAIPickStep) {
    QARN_STORED(forceKnowledge);
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(getHighest, allMatching);
    Meaning::KnowledgeKey<Self>(builder);
    QARN_MEANS(statusID, "The status value whose current value is compared.");
    QARN_MEANS(getHighest, "Picks the combatant with the highest value; off, the lowest.");
    QARN_MEANS(allMatching, "Picks every combatant that shares the best value; off, only the first.");
}

QARN_CLASS(GetAttackAttributeStep, BaseAIPickStep) {
    QARN_STORED(forceKnowledge, attackAttribute, getHighest, allMatching);
    Meaning::KnowledgeKey<Self>(builder);
    QARN_MEANS(attackAttribute, "The attack attribute whose value is compared.");
    QARN_MEANS(getHighest, "Picks the combatant with the highest value; off, the lowest.");
    QARN_MEANS(allMatching, "Picks every combatant that shares the best value; off, only the first.");
}

QARN_CLASS(GetDefenceAttributeStep, BaseAIPickStep) {
    QARN_STORED(forceKnowledge, defenceAttribute, getHighest, allMatching);
    Meaning::KnowledgeKey<Self>(builder);
    QARN_MEANS(defenceAttribute, "The defence attribute whose value is compared.");
    QARN_MEANS(getHighest, "Picks the combatant with the highest value; off, the lowest.");
    QARN_MEANS(allMatching, "Picks every combatant that shares the best value; off, only the first.");
}

// There is no knowledge key here because ReadValue of this step does not ask what the user knows;
// the statistics of an unknown combatant are compared like those of a known one.
QARN_CLASS(GetBattleStatisticStep, BaseAIPickStep) {
    QARN_STORED(statisticKey, valueSource, useTotalChange, getHighest, allMatching);
    QARN_MEANS(statisticKey, "The battle statistic compared, by its key.");
    QARN_MEANS(
        valueSource,
        "Which count of the statistic is compared: the decrease received or given, or the increase received or given.");
    QARN_MEANS(useTotalChange, "Compares the combatant's totals; off, only what passed between it and the user.");
    QARN_MEANS(getHighest, "Picks the combatant with the highest value; off, the lowest.");
    QARN_MEANS(allMatching, "Picks every combatant that shares the best value; off, only the first.");
}

namespace {

// Tells whether a second bound is needed. For the other check types Compare passes 0 as the second
// value and does not look up `statusID2`.
bool StatusStepIsRange(ValueCheckType type) {
    return type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive;
}

// The turn, turn value and action bar checks build the same opening words themselves, so a change
// of wording here has to be repeated in them.
std::string StatusStepFoundText(BattleAITargetType targetType, FoundTargets foundType) {
    return EnumName(targetType) + ", " + EnumName(foundType) + " found";
}

}  // namespace

// Checks

std::string BaseAITargetCheckStep::GetNodeDetails() {
    return StatusStepFoundText(targetType, foundType);
}

// The tests passed in are lambdas that capture locals of the calling Execute by reference, so
// `test` must not be kept beyond this call.
void BaseAITargetCheckStep::CheckTargets(int& currentStep, Ref<BattleAICall> call,
                                         FunctionRef<bool(Ref<Combatant>)> test) {
    const bool any = AIFoundTargets::Check(call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets,
                                           dontAddTargets, test);
    // One passing combatant is enough for `next`, however many others failed; with none, the walk
    // goes on at `nextFail`.
    currentStep = any ? next : nextFail;
}

Ref<BaseAction> CheckStatusStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckTargets(currentStep, call, [&](Ref<Combatant> combatant) {
        // Decided for each combatant, so a single list can mix both kinds of test: where the
        // knowledge rule applies, the requirements are checked against the bestiary, elsewhere
        // against the combatant itself. Both use the same `req` and `needed`.
        return AIFoundTargets::KnowledgeApplies(user, combatant, forceKnowledge)
                   ? StatusRequirement::CheckBestiary(combatant, req, needed)
                   : StatusRequirement::Check(combatant, req, needed);
    });
    return {};
}

// Older data held the check's type and value as plain ints. They were read into the check only where it is not used
// (every turn); here they are read whatever the mode, so that the check works where it is used.
void CheckTurnStep::SetData(Ref<DataObject> data) {
    // The base class reads the data first, so that the upgrade below works on the check as it was
    // loaded.
    BaseAITargetCheckStep::SetData(data);
    check->UpgradeInt(data, "check", "turn");
}

Ref<BaseAction> CheckTurnStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckTargets(currentStep, call, [&](Ref<Combatant> combatant) {
        // This is the combatant's own turn number, not the user's, so combatants in one list can
        // be on different turns.
        const int number = combatant->Battle()->Turn();
        if (everyTurn) {
            // Zero is handled apart because a remainder by 0 is undefined. With `turn` 3, the
            // numbers 0, 3 and 6 pass, while 7 leaves 1 and fails.
            return turn == 0 ? number == 0 : Remainder(number, turn) == 0;
        }
        return check->Check(number, call, user, combatant);
    });
    return {};
}

std::string CheckTurnStep::GetNodeDetails() {
    std::string text = EnumName(targetType) + ", " + EnumName(foundType) + " found: ";
    if (everyTurn) {
        // A `turn` of 1 gets its own wording, so the text reads "Every turn", while 4 gives "Every
        // 4 turns".
        return text + (turn == 1 ? "Every turn" : "Every " + std::to_string(turn) + " turns");
    }
    return text + check->GetInfoText() + " " + std::to_string(turn);
}

void CheckTurnValueStep::SetData(Ref<DataObject> data) {
    BaseAITargetCheckStep::SetData(data);
    // The keys `turn` and `turn2` match no field of this step; they are handed to the check, after
    // the normal read, to bring older data into it.
    check->UpgradeAIFloat(data, "check", "turn", "turn2");
}

Ref<BaseAction> CheckTurnValueStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckTargets(currentStep, call, [&](Ref<Combatant> combatant) {
        float value = combatant->Battle()->TurnValue();
        if (useAverage) {
            // The group is the combatant's own, so an enemy is measured by the average of its side
            // and not of the user's. Members of one group share the same average here. Without
            // `useAverage`, `onlyBattle` has no effect.
            auto group = combatant->Group();
            value = onlyBattle ? group->AverageBattleTurnValue() : group->AverageTurnValue();
        }
        return check->Check(value, call, user, combatant);
    });
    return {};
}

std::string CheckTurnValueStep::GetNodeDetails() {
    return EnumName(targetType) + ", " + EnumName(foundType) + " found: " + check->GetInfoText();
}

void CheckActionBarStep::SetData(Ref<DataObject> data) {
    BaseAITargetCheckStep::SetData(data);
    // Uses the same older keys as CheckTurnValueStep, `turn` and `turn2`, although the value
    // tested here is the action bar.
    check->UpgradeAIFloat(data, "check", "turn", "turn2");
}

Ref<BaseAction> CheckActionBarStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    CheckTargets(currentStep, call, [&](Ref<Combatant> combatant) {
        // The three switches choose one of six numbers: the used part or the bar itself, each as
        // the combatant's own value, the average of its group, or the average of the group's
        // members in battle.
        float value = usedActionBar ? combatant->Battle()->UsedActionBar() : combatant->Battle()->ActionBar();
        if (useAverage) {
            auto group = combatant->Group();
            if (usedActionBar) {
                value = onlyBattle ? group->AverageBattleUsedActionBar() : group->AverageUsedActionBar();
            } else {
                value = onlyBattle ? group->AverageBattleActionBar() : group->AverageActionBar();
            }
        }
        return check->Check(value, call, user, combatant);
    });
    return {};
}

std::string CheckActionBarStep::GetNodeDetails() {
    return EnumName(targetType) + ", " + EnumName(foundType) + " found: " + check->GetInfoText();
}

// Comparing with the user

void CompareStatusValueStep::SetData(Ref<DataObject> data) {
    // The normal read comes first; otherwise it could overwrite the type that the next line takes
    // from the older `check` key.
    BaseAIStep::SetData(data);
    ValueCheck::UpgradeOldType(data, "check", checkType);
}

// Has three outcomes: true, false, and empty for a combatant whose values the user may not know.
// Callers must keep empty apart from false, since a hidden combatant neither passes nor fails.
std::optional<bool> CompareStatusValueStep::Compare(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    auto user = call->User();
    if (AIFoundTargets::KnowledgeApplies(user, combatant, forceKnowledge) &&
        !AIFoundTargets::StatusValuesKnown(combatant)) {
        return std::nullopt;
    }
    // `checkOther` changes the combatant's side alone; the user's side stays `statusID`. This
    // allows comparing two different status values, one of each combatant.
    auto own = combatant->Status()->Get(checkOther ? targetStatusID : statusID);
    auto first = user->Status()->Get(statusID);
    const bool range = StatusStepIsRange(checkType);
    // Compares the plain values and returns before `usePercentValue` is looked at, so that setting
    // does nothing in this mode.
    if (checkIn == ValueSetter::Value) {
        const int second = range ? user->Status()->Get(statusID2)->GetValue() : 0;
        return ValueHelper::CheckValue(own->GetValue(), first->GetValue(), second, checkType);
    }
    if (usePercentValue) {
        // Worked out again for each combatant, as the value may depend on it. With 50 percent and
        // a user's value of 80, the bound is 40, so a combatant with 30 is less and one with 45 is
        // greater. A range scales its upper end by the same percent.
        const float percent = percentValue->GetValue(call, user, combatant) / 100.0f;
        const float second = range ? percent * static_cast<float>(user->Status()->Get(statusID2)->GetValue()) : 0.0f;
        return ValueHelper::CheckValue(static_cast<float>(own->GetValue()),
                                       percent * static_cast<float>(first->GetValue()), second, checkType);
    }
    // Each side is measured on its own scale. With minimums of 0, a user at 40 of 80 stands at 50
    // percent and a combatant at 60 of 200 at 30 percent, so the combatant counts as less although
    // its plain value is higher.
    const float second = range ? user->Status()->Get(statusID2)->Percent() : 0.0f;
    return ValueHelper::CheckValue(own->Percent(), first->Percent(), second, checkType);
}

bool CompareStatusValueStep::Collect(Ref<BattleAICall> call, const List<Ref<Combatant>>& source,
                                     List<Ref<Combatant>>& destination, bool wanted) {
    bool any = false;
    // Loops over a copy because Execute also passes the found targets as both source and
    // destination, and adding to a list while walking it would upset the loop.
    for (auto combatant : List<Ref<Combatant>>(source)) {
        if (!combatant) {
            continue;
        }
        auto result = Compare(call, combatant);
        // An empty result matches neither value of `wanted`, so hidden combatants are left out
        // when collecting those that fail as well as those that pass.
        if (result && *result == wanted) {
            // Set before `dontAddTargets` is looked at, so the answer is right even when nothing
            // is added.
            any = true;
            if (!dontAddTargets) {
                AIFoundTargets::Add(destination, combatant);
            }
        }
    }
    return any;
}

Ref<BaseAction> CompareStatusValueStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // A reference to the list held by the call, so the changes made here are seen by the steps
    // that follow.
    auto& found = call->FoundTargets();
    // Must come before the target list is built: with `targetExcludeFoundTargets`, targets that
    // are being dropped would otherwise still count as found.
    if (foundType == FoundTargets::Clear) {
        found.Clear();
    }
    // Built before the found targets are filtered, so leaving out found targets goes by the list
    // as it was when the step began.
    auto list = BattleAI::GetTargetList(targetType, targetExcludeSelf, targetExcludeFoundTargets, call);
    const auto refill = [&](bool wanted) {
        // The copy has to be taken before the clearing, or Collect would have nothing left to
        // read.
        auto copy = found;
        found.Clear();
        Collect(call, copy, found, wanted);
    };
    // With a single way on, the answers of Collect are not needed, and the walk goes to `next`
    // even when no combatant passed.
    if (!useFailedNext) {
        if (foundType == FoundTargets::CheckKeep) {
            Collect(call, found, found, /*wanted=*/true);
        } else if (foundType == FoundTargets::Check) {
            refill(/*wanted=*/true);
        }
        Collect(call, list, found, /*wanted=*/true);
        currentStep = next;
        return {};
    }

    // The found targets decide the way only when the target list is empty and `foundType` is Check
    // or CheckKeep. Otherwise the list decides alone: if both of its combatants fail, the walk
    // takes `nextFail` even though a found target would pass.
    const bool withFound = foundType == FoundTargets::Check || foundType == FoundTargets::CheckKeep;
    // Holds the matches until the way is known, so that a failed check does not leave passing
    // combatants among the found targets.
    List<Ref<Combatant>> scratch;
    const bool passed = list.IsEmpty() && withFound ? Collect(call, found, scratch, /*wanted=*/true)
                                                    : Collect(call, list, scratch, /*wanted=*/true);
    // On the failed way the lists are gathered anew with the opposite result wanted. A list of
    // nothing but hidden combatants also ends here, and adds none of them.
    if (!passed) {
        if (foundType == FoundTargets::Check) {
            refill(/*wanted=*/false);
        }
        Collect(call, list, found, /*wanted=*/false);
        currentStep = nextFail;
        return {};
    }
    if (foundType == FoundTargets::Check) {
        refill(/*wanted=*/true);
    }
    if (!dontAddTargets) {
        // Adds the matches already gathered, without comparing a second time, and after the found
        // targets have been filtered.
        for (auto combatant : scratch) {
            AIFoundTargets::Add(found, combatant);
        }
    }
    currentStep = next;
    return {};
}

std::string CompareStatusValueStep::GetNodeDetails() {
    // Shows the status values and the kind of comparison; the upper end of a range and the percent
    // settings do not appear.
    std::string text = Qarn::StatusValues()->GetName(statusID) + " " + EnumName(checkType);
    if (checkOther) {
        text += " " + Qarn::StatusValues()->GetName(targetStatusID);
    }
    return text;
}

// Picks

Ref<BaseAction> BaseAIPickStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    const bool highest = GetHighest();
    // The best value is kept inside the callback, so if Select runs it on more than one list, each
    // run finds a best of its own.
    AIFoundTargets::Select(call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets,
                           [&](List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination) {
                               // Both loops below work on this copy, so adding to `destination`
                               // cannot change what they see, even if it is the same list as
                               // `source`.
                               const auto entries = source;
                               // Starts at the worst possible value, so the first finite value
                               // read replaces it in either direction.
                               double best = highest ? -std::numeric_limits<double>::infinity()
                                                     : std::numeric_limits<double>::infinity();
                               Ref<Combatant> first;
                               for (auto combatant : entries) {
                                   auto value = combatant ? ReadValue(call, combatant) : std::nullopt;
                                   // The comparison is strict, so a tie keeps the earlier
                                   // combatant. When the lowest of 30, 12 and 12 is sought, `best`
                                   // goes to 30 and then 12, and `first` stays at the first 12.
                                   if (value && (highest ? *value > best : *value < best)) {
                                       best = *value;
                                       first = combatant;
                                   }
                               }
                               // The list was empty, or no entry gave a value that could be
                               // compared; nothing is added.
                               if (!first) {
                                   return;
                               }
                               if (!AllMatching()) {
                                   AIFoundTargets::Add(destination, first);
                                   return;
                               }
                               // A second pass is needed because ties are known only once the best
                               // value is final. With 30, 12 and 12, both combatants at 12 are
                               // added in list order. The exact comparison relies on ReadValue
                               // giving the same number in both passes.
                               for (auto combatant : entries) {
                                   auto value = combatant ? ReadValue(call, combatant) : std::nullopt;
                                   if (value && *value == best) {
                                       AIFoundTargets::Add(destination, combatant);
                                   }
                               }
                           });
    // The walk goes on the same way whether or not a combatant was picked; a step after this one
    // has to cope with no found targets.
    currentStep = next;
    return {};
}

std::optional<double> GetStatusValueStep::ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    // Status values are known or hidden as a whole, with no id asked for. An empty result makes
    // the pick pass the combatant over, rather than treat it as having a value of 0.
    if (AIFoundTargets::KnowledgeApplies(call->User(), combatant, forceKnowledge) &&
        !AIFoundTargets::StatusValuesKnown(combatant)) {
        return std::nullopt;
    }
    return combatant->Status()->Get(statusID)->GetValue();
}

std::string GetStatusValueStep::GetNodeDetails() {
    return std::string(getHighest ? "Highest " : "Lowest ") + Qarn::StatusValues()->GetName(statusID);
}

void GetAttackAttributeStep::SetData(Ref<DataObject> data) {
    BaseAIPickStep::SetData(data);
    // Fills the selection from two separate keys after the normal read, which may have set the
    // selection itself.
    data->Get("attributeID", attackAttribute->index);
    data->Get("subID", attackAttribute->subIndex);
}

std::optional<double> GetAttackAttributeStep::ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    const int index = attackAttribute->index;
    const int subIndex = attackAttribute->subIndex;
    // Unlike status values, knowledge is asked for the exact attribute and sub-attribute, so a
    // combatant can take part in one pick and be passed over in another.
    if (AIFoundTargets::KnowledgeApplies(call->User(), combatant, forceKnowledge) &&
        !AIFoundTargets::AttributeKnown(combatant, /*attack=*/true, index, subIndex)) {
        return std::nullopt;
    }
    return combatant->Status()->GetAttackAttribute(index)->GetValue(subIndex);
}

std::string GetAttackAttributeStep::GetNodeDetails() {
    // The sub-attribute comes first and its attribute follows in brackets.
    return std::string(getHighest ? "Highest " : "Lowest ") +
           Qarn::AttackAttributes()->GetName(attackAttribute->index, attackAttribute->subIndex) + " (" +
           Qarn::AttackAttributes()->GetName(attackAttribute->index) + ")";
}

void GetDefenceAttributeStep::SetData(Ref<DataObject> data) {
    BaseAIPickStep::SetData(data);
    // The same two keys as in GetAttackAttributeStep, read here into the defence selection.
    data->Get("attributeID", defenceAttribute->index);
    data->Get("subID", defenceAttribute->subIndex);
}

std::optional<double> GetDefenceAttributeStep::ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    const int index = defenceAttribute->index;
    const int subIndex = defenceAttribute->subIndex;
    // The `attack` argument must stay false: the same pair of indexes can stand for something else
    // among the attack attributes, and the wrong knowledge would then be asked for.
    if (AIFoundTargets::KnowledgeApplies(call->User(), combatant, forceKnowledge) &&
        !AIFoundTargets::AttributeKnown(combatant, /*attack=*/false, index, subIndex)) {
        return std::nullopt;
    }
    return combatant->Status()->GetDefenceAttribute(index)->GetValue(subIndex);
}

std::string GetDefenceAttributeStep::GetNodeDetails() {
    return std::string(getHighest ? "Highest " : "Lowest ") +
           Qarn::DefenceAttributes()->GetName(defenceAttribute->index, defenceAttribute->subIndex) + " (" +
           Qarn::DefenceAttributes()->GetName(defenceAttribute->index) + ")";
}

// Statistics that are not kept give nothing to pick.
Ref<BaseAction> GetBattleStatisticStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // Both switches are tested before the pick because ReadValue relies on the counters it needs
    // being kept. Totals need the first alone; counts towards the user need `usePerCombatant` too.
    // Leaving early skips Select, so the found targets stay as they are, even with Clear.
    auto settings = Qarn::Battle()->Settings()->battleStatistics;
    if (!settings->useStatictics || (!useTotalChange && !settings->usePerCombatant)) {
        currentStep = next;
        return {};
    }
    return BaseAIPickStep::Execute(currentStep, call);
}

std::optional<double> GetBattleStatisticStep::ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) {
    auto values = combatant->Battle()->Statistic()->Get(statisticKey);
    // The counters belong to the combatant being judged; without `useTotalChange` they are
    // narrowed to what passed between it and the user, and `valueSource` then picks the direction.
    auto counters = useTotalChange ? values->Total() : values->PerCombatant(call->User());
    return counters->GetValue(valueSource);
}

std::string GetBattleStatisticStep::GetNodeDetails() {
    // Names which counters are compared as well as the direction, since the same statistic can
    // rank combatants differently in total and towards the user.
    return std::string(getHighest ? "Highest " : "Lowest ") + (useTotalChange ? "total change: " : "from user: ") +
           statisticKey + " " + EnumName(valueSource);
}

}  // namespace QarnFramework::AI::Steps
