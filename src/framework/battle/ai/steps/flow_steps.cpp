/*
 * Steers the walk through a battle AI graph: sub-graphs, random and variable forks, checks,
 * variable changes, logging and the clearing of selected data. `Execute` writes the step to visit
 * next into `currentStep` and returns an empty action; only a nested battle AI can hand back a
 * real one. Checks choose between `next` and `nextFail`, while forks start from `next` and let the
 * first matching entry replace it. State that outlives a step, such as the found targets and
 * selected data, travels in the shared `BattleAICall`, so the order of steps in a graph matters.
 * Several `SetData` methods also read an older layout, after the base class has loaded the current
 * one.
 */
#include "framework/battle/ai/steps/flow_steps.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/found_targets.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework::AI::Steps {

QARN_CLASS(BattleAIStep, BaseAIStep) {
    QARN_STORED_WITH(id, Id(QarnDataType::BattleAI));
    QARN_MEANS(id, "The battle AI run here; its action is taken if it yields one, else the walk goes on to `next`.");
}

QARN_CLASS(ChanceForkStep, BaseAIStep) {
    QARN_STORED(range);
    QARN_MEANS(range,
               "Ways on by a random draw in the game's random range: the first whose range holds the draw is taken, "
               "and `next` when none does.");
}

QARN_CLASS(RandomStep, BaseAIStep) {
    QARN_STORED(random);
    QARN_MEANS(random,
               "Steps of which the walk goes on to one drawn at random, each as likely; with none, the walk ends.");
}

QARN_CLASS(CheckChanceStep, BaseAICheckStep) {
    QARN_STORED(chance);
    QARN_MEANS(chance, "The chance of success, in the game's random range, worked out for the user.");
}

QARN_CLASS(CommentStep, BaseAIStep) {
    QARN_STORED(comment);
    QARN_MEANS(comment, "A note for whoever reads the graph; the walk passes straight on.");
}

QARN_CLASS(DebugStep, BaseAIStep) {
    QARN_STORED(type, text, variableOrigin);
    QARN_MEANS(type, "Whether `text` goes to the log as information, a warning or an error.");
    QARN_MEANS(text,
               "The line logged: `%un` gives the user's name, `%tn` the found targets' names, and the variable codes "
               "read from `variableOrigin`.");
    QARN_MEANS(variableOrigin, "The variables whose values the text's variable codes give.");
}

QARN_CLASS(GameVariableForkStep, BaseAIStep) {
    QARN_STORED(key, condition);
    QARN_MEANS(key, "The game variable tested; always one of the game's own variables.");
    QARN_MEANS(condition,
               "Ways on by the variable's value: the first condition met is taken, and `next` when none is.");
}

QARN_CLASS(CheckGameVariablesStep, BaseAICheckStep) {
    QARN_STORED(variableOrigin, condition);
    QARN_MEANS(variableOrigin, "Whose variables are tested; with several stores, each must pass.");
    QARN_MEANS(condition, "The variable conditions tested.");
}

QARN_CLASS(ChangeGameVariablesStep, BaseAIStep) {
    QARN_STORED(variableOrigin, change);
    QARN_MEANS(variableOrigin, "Whose variables are changed; with several stores, each is.");
    QARN_MEANS(change, "The variable changes made.");
}

QARN_CLASS(CheckObjectVariablesStep, BaseAICheckStep) {
    QARN_STORED(foundType, targetType, dontAddTargets, targetExcludeSelf, targetExcludeFoundTargets, condition);
    // These shared keys are described in one place for the steps that check combatants, so only
    // `condition` is described here.
    Meaning::TargetCheckKeys<Self>(builder);
    QARN_MEANS(condition, "The variable conditions a combatant's own variables must meet to pass.");
}

QARN_CLASS(GetObjectVariableStep, BaseAIStep) {
    QARN_STORED(foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets, key, getHighest,
                variableMustExist);
    Meaning::TargetPickKeys<Self>(builder);
    QARN_MEANS(key, "The number variable of each combatant compared.");
    QARN_MEANS(getHighest, "Picks the combatant with the highest value; off, the lowest.");
    QARN_MEANS(variableMustExist, "Passes over combatants that have no such variable; off, a missing one counts as 0.");
}

QARN_CLASS(CheckDifficultyStep, BaseAICheckStep) {
    QARN_STORED(difficultyCheck);
    QARN_MEANS(difficultyCheck, "The test of the game's difficulty that the step passes on.");
}

QARN_CLASS(SelectedDataCountStep, BaseAICheckStep) {
    QARN_STORED(selectedData, check);
    QARN_MEANS(selectedData, "The selected data whose entries are counted.");
    QARN_MEANS(check, "The test of the count, which the step passes on.");
}

QARN_CLASS(ClearSelectedDataStep, BaseAIStep) {
    QARN_STORED(all, selectedKey, selectedDataOrigin);
    QARN_MEANS(all, "Clears every key of the selected data; off, only `selectedKey`.");
    QARN_MEANS(selectedKey, "The key cleared, without `all`.");
    QARN_MEANS(selectedDataOrigin, "Whose selected data is cleared.");
}

namespace {

/// Older steps kept the variable origin's fields on the step itself.
void FlowStepUpgradeOrigin(Ref<DataObject> data, Ref<AIVariableOrigin> origin) {
    // An integer `origin` on the step's own data marks the older layout, and the origin then loads
    // itself from that same data. Callers run this after the base `SetData`, so the older fields
    // have the last word. Null data, or data without that key, leaves the origin as the base
    // loaded it.
    if (data && data->Contains(DataKind::Int, "origin")) {
        origin->SetData(data);
    }
}

}  // namespace

// Sub-graphs

Ref<BaseAction> BattleAIStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The way on is set before the nested AI runs, so it holds on each return path. An empty
    // result then simply continues this graph at `next`.
    currentStep = next;
    auto graphs = Qarn::BattleAIs();
    // An `id` below 0 or past the last battle AI counts as no sub-graph: the step yields no action
    // and the walk goes on.
    if (id < 0 || id >= graphs->Count()) {
        return {};
    }
    // The nested AI gets the same call, so it works with the same user and call state as this
    // graph. It does not get `currentStep`, so it cannot move this walk's position.
    return graphs->Get(id)->GetAction(call);
}

std::string BattleAIStep::GetNodeDetails() {
    return Qarn::BattleAIs()->GetName(id);
}

// Random forks

Ref<BaseAction> ChanceForkStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    // Drawn once, before the loop, so that all ranges are held against the same number. A draw per
    // entry would change the odds of the later ones.
    const float chance = Qarn::GameSettings()->GetRandom();
    auto user = call->User();
    for (auto entry : range) {
        // Order settles overlaps. With ranges 0 to 30 and 20 to 60, a draw of 25 takes the first,
        // 45 takes the second, and 80 leaves `next` in place. The user is passed for both
        // combatant arguments, as this step has no target of its own.
        if (entry->Contains(call, chance, user, user)) {
            currentStep = entry->next;
            break;
        }
    }
    return {};
}

// With no exits there is nowhere to go: the graph ends.
Ref<BaseAction> RandomStep::Execute(int& currentStep, Ref<BattleAICall> /*call*/) {
    // The draw picks an index, not a step, so a step listed twice is twice as likely: with 4, 7,
    // 7, index 0 leads to step 4 and indexes 1 and 2 to step 7. The empty case is tested first
    // because there would be no entry to read. `next` is not used here.
    currentStep = random.IsEmpty() ? -1 : random[EngineWrapper::Range(0, random.Count())];
    return {};
}

std::string RandomStep::GetNextName(int index) {
    return "Random " + std::to_string(index);
}

int RandomStep::GetNext(int index) {
    // An index outside the list reads as -1, the same value that ends the walk, so asking for an
    // exit that does not exist gives "no step" and not a bad access.
    return index >= 0 && index < random.Count() ? random[index] : -1;
}

void RandomStep::SetNext(int index, int value) {
    // Only existing entries can be changed; an index outside the list is ignored and the list does
    // not grow.
    if (index >= 0 && index < random.Count()) {
        random[index] = value;
    }
}

Ref<BaseAction> CheckChanceStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // `chance` is worked out anew at each visit, so a value that depends on the user can differ
    // from one decision to the next.
    currentStep = Qarn::GameSettings()->CheckRandom(chance->GetValue(call, user, user)) ? next : nextFail;
    return {};
}

std::string CheckChanceStep::GetNodeDetails() {
    return chance->GetInfoText();
}

Ref<BaseAction> CommentStep::Execute(int& currentStep, Ref<BattleAICall> /*call*/) {
    currentStep = next;
    return {};
}

// The log

void DebugStep::SetData(Ref<DataObject> data) {
    BaseAIStep::SetData(data);
    FlowStepUpgradeOrigin(data, variableOrigin);
}

Ref<BaseAction> DebugStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    std::string names;
    for (auto combatant : call->FoundTargets()) {
        // Empty entries are passed over, so they neither get dereferenced nor leave a stray comma
        // in the list.
        if (combatant) {
            names += (names.empty() ? "" : ", ") + combatant->GetName();
        }
    }
    // With user Ada and found targets Bo and Cy, "%un sees %tn" becomes "Ada sees Bo, Cy". With no
    // found targets `%tn` becomes empty text.
    auto message = Text::Replace(Text::Replace(text, "%un", call->User()->GetName()), "%tn", names);
    // Variable codes are resolved last, over the whole line. They need one store of variables, so
    // only the first that the origin gives is used, even when it covers several.
    message = TextHelper::ReplaceSpecials(message, variableOrigin->GetFirst(call));
    switch (type) {
        case Formulas::Steps::DebugType::Warning:
            LogWarning(message);
            break;
        case Formulas::Steps::DebugType::Error:
            LogError(message);
            break;
        // Information is also the fallback for any type other than warning and error, so a message
        // is logged in every case.
        default:
            LogInfo(message);
            break;
    }
    return {};
}

// Game variables

Ref<BaseAction> GameVariableForkStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    currentStep = next;
    // The key is resolved once, so all conditions test the same variable.
    const auto name = key->GetValue(call);
    auto variables = Qarn::Game()->Variables();
    for (auto entry : condition) {
        // The first match wins, so stricter conditions belong earlier. With "above 10" before
        // "above 5", a value of 12 takes the first exit, 7 the second, and 3 goes to `next`.
        if (entry->Check(name, variables)) {
            currentStep = entry->next;
            break;
        }
    }
    return {};
}

std::string GameVariableForkStep::GetNodeDetails() {
    return key->GetInfoText();
}

void CheckGameVariablesStep::SetData(Ref<DataObject> data) {
    BaseAICheckStep::SetData(data);
    FlowStepUpgradeOrigin(data, variableOrigin);
}

Ref<BaseAction> CheckGameVariablesStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    List<Ref<VariableHandler>> handlers;
    if (variableOrigin->IsSingle()) {
        // A single origin may give no store. It is then left out, so the list stays empty and the
        // check below fails without touching a null handler.
        if (auto handler = variableOrigin->GetSingle(call)) {
            handlers.Add(handler);
        }
    } else {
        handlers = variableOrigin->GetMulti(call);
    }
    // Looks for a store that fails, not one that passes, since a single failure decides the
    // result. A negative index means that none failed.
    auto failing =
        handlers.FindIndex([this](const Ref<VariableHandler>& handler) { return !condition->CheckVariables(handler); });
    // The test for emptiness is needed because an empty list has no failing store either, and
    // would otherwise pass.
    const bool passed = !handlers.IsEmpty() && failing < 0;
    if (!passed && PlayTrace::AI()) {
        // The note is built only while AI tracing is on. Reading `handlers[failing]` is valid
        // here: the check did not pass and the list is not empty, so `failing` must be a real
        // index.
        call->TraceNote() = handlers.IsEmpty() ? "its variableOrigin gives no variables"
                                               : "its condition fails: " + condition->Failure(handlers[failing]);
    }
    currentStep = passed ? next : nextFail;
    return {};
}

std::string CheckGameVariablesStep::GetNodeDetails() {
    return variableOrigin->GetInfoText();
}

void ChangeGameVariablesStep::SetData(Ref<DataObject> data) {
    BaseAIStep::SetData(data);
    FlowStepUpgradeOrigin(data, variableOrigin);
}

Ref<BaseAction> ChangeGameVariablesStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    List<Ref<VariableHandler>> handlers;
    if (variableOrigin->IsSingle()) {
        if (auto handler = variableOrigin->GetSingle(call)) {
            handlers.Add(handler);
        }
    } else {
        handlers = variableOrigin->GetMulti(call);
    }
    for (auto handler : handlers) {
        // The call's variables and selected data go along with each store, so a change can draw on
        // them as well as on the store it writes to. With no stores nothing changes, and the walk
        // still goes to `next`.
        change->SetVariables(handler, call->Variables(), call->SelectedData());
    }
    currentStep = next;
    return {};
}

std::string ChangeGameVariablesStep::GetNodeDetails() {
    return variableOrigin->GetInfoText();
}

// Combatants' own variables

Ref<BaseAction> CheckObjectVariablesStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    // The predicate tests each combatant's own variables, not the game's. Gathering the
    // combatants, and recording them as found unless `dontAddTargets` is set, is left to the
    // shared helper.
    const bool any = AIFoundTargets::Check(
        call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets, dontAddTargets,
        [this](Ref<Combatant> combatant) { return condition->CheckVariables(combatant->Variables()); });
    currentStep = any ? next : nextFail;
    return {};
}

std::string CheckObjectVariablesStep::GetNodeDetails() {
    return EnumName(targetType) + ", " + EnumName(foundType) + " found";
}

Ref<BaseAction> GetObjectVariableStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    const auto name = key->GetValue(call);
    AIFoundTargets::Select(call, foundType, targetType, targetExcludeSelf, targetExcludeFoundTargets,
                           [&](List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination) {
                               // Starting from the opposite extreme lets the first ordinary value
                               // win, negative ones included; starting from 0 would lose a highest
                               // value of -3.
                               float best = getHighest ? std::numeric_limits<float>::lowest()
                                                       : std::numeric_limits<float>::max();
                               Ref<Combatant> winner;
                               for (auto combatant : List<Ref<Combatant>>(source)) {
                                   if (!combatant) {
                                       continue;
                                   }
                                   auto variables = combatant->Variables();
                                   // This matters most when values are negative. If one combatant
                                   // holds -3 and another lacks the variable, the highest is the
                                   // second one's 0 with the flag off, but -3 with it on.
                                   if (variableMustExist && !variables->GetFloatKeys().Contains(name)) {
                                       continue;
                                   }
                                   const float value = variables->GetFloat(name);
                                   // The comparison is strict, so the earliest of equals stays:
                                   // with 4, 9, 9 and `getHighest`, the second combatant wins.
                                   if (getHighest ? value > best : value < best) {
                                       best = value;
                                       winner = combatant;
                                   }
                               }
                               // Runs once, after the loop, so at most one combatant is added for
                               // each source list. `winner` is still empty if the list held nobody
                               // or all were passed over.
                               AIFoundTargets::Add(destination, winner);
                           });
    // The walk goes to `next` whether or not a combatant was picked; a graph that cares has to
    // check the found targets in a later step.
    currentStep = next;
    return {};
}

std::string GetObjectVariableStep::GetNodeDetails() {
    return (getHighest ? "Highest " : "Lowest ") + key->GetInfoText();
}

// Difficulty and selected data

void CheckDifficultyStep::SetData(Ref<DataObject> data) {
    BaseAICheckStep::SetData(data);
    // An integer `id` on the step's own data marks the older layout, where the difficulty test's
    // fields sat on the step itself; the test then reads them from there.
    if (data && data->Contains(DataKind::Int, "id")) {
        difficultyCheck->SetData(data);
    }
}

Ref<BaseAction> CheckDifficultyStep::Execute(int& currentStep, Ref<BattleAICall> /*call*/) {
    currentStep = difficultyCheck->Check() ? next : nextFail;
    return {};
}

std::string CheckDifficultyStep::GetNodeDetails() {
    return difficultyCheck->ToString();
}

void SelectedDataCountStep::SetData(Ref<DataObject> data) {
    BaseAICheckStep::SetData(data);
    // Unlike the other upgrades, the ones below use `data` directly, so null has to leave early.
    if (!data) {
        return;
    }
    // Carries the older check, kept as a kind and two values under these three keys, over into the
    // `check` object.
    check->UpgradeAIFloat(data, "check", "checkValue", "checkValue2");
    // A `selectedKey` directly on the step marks the older layout, so the selected data reads its
    // fields from the step's data.
    if (data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
}

Ref<BaseAction> SelectedDataCountStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    auto user = call->User();
    // The count is the value tested, while the call and user are there for working out the numbers
    // it is compared with.
    currentStep = check->Check(selectedData->GetCount(call), call, user, user) ? next : nextFail;
    return {};
}

std::string SelectedDataCountStep::GetNodeDetails() {
    return selectedData->GetInfoText() + " " + check->GetInfoText();
}

Ref<BaseAction> ClearSelectedDataStep::Execute(int& currentStep, Ref<BattleAICall> call) {
    if (all) {
        selectedDataOrigin->Clear(call);
    } else {
        // The key is resolved only on this path, so `selectedKey` has no effect while `all` is
        // set.
        selectedDataOrigin->Clear(call, selectedKey->GetValue(call));
    }
    currentStep = next;
    return {};
}

std::string ClearSelectedDataStep::GetNodeDetails() {
    return selectedDataOrigin->GetInfoText() + ": " + (all ? std::string("All") : selectedKey->GetInfoText());
}

}  // namespace QarnFramework::AI::Steps
