/*
 * Holds the formula steps that shape the running value, branch by chance or difficulty, or write
 * notes and log lines. A step's `Calculate` gets the call, which carries the user, the target and
 * the value so far, and returns the index of the step to go on with. Rounding, limiting and the
 * absolute value leave their arithmetic to `Work`; the branching steps leave the value alone and
 * only choose an exit. The `SetData` overrides run the base version first and then read values
 * that are stored in a different form.
 */
#include "framework/values/formulas/base_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/difficulty.h"
#include "framework/settings/game_settings.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/step_kit.h"
#include "framework/values/formulas/step_work.h"
#include "framework/values/formulas/variable_steps.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(ChanceFormulaNextNode, BaseData) {
    QARN_STORED(minimum, maximum, next);
    QARN_MEANS(minimum, "The lowest drawn number that takes this branch, itself included.");
    QARN_MEANS(maximum, "The highest drawn number that takes this branch, itself included.");
    QARN_MEANS(next, "The step that follows when the draw falls within this branch, the first in the list that fits.");
}

// Both ends count, so with branches 0 to 50 and 50 to 100 a draw of 50 fits both and the fork
// takes the earlier one. A draw of 50.5 fits neither 0 to 50 nor 51 to 100. A minimum above the
// maximum holds no number.
bool ChanceFormulaNextNode::Contains(float chance, FormulaCall& call) {
    return minimum->GetValue(call) <= chance && maximum->GetValue(call) >= chance;
}

std::string ChanceFormulaNextNode::GetInfoText() {
    return minimum->GetInfoText() + " - " + maximum->GetInfoText();
}

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

QARN_CLASS(RoundingStep, BaseFormulaStep) {
    QARN_STORED(rounding, doSum);
    QARN_MEANS(rounding, "How the formula's value is rounded: not at all, up, down, or to the nearest whole number.");
    QARN_MEANS(doSum,
               "After rounding, the value becomes the sum of every whole number from 1 up to it (4 gives 10); not "
               "with `rounding` None.");
}

QARN_CLASS(LimitValueStep, BaseFormulaStep) {
    QARN_STORED(useMin, minValue, useMax, maxValue);
    QARN_MEANS(useMin, "The formula's value is raised to `minValue` when lower.");
    QARN_MEANS(minValue, "With `useMin`, the lowest the value may be at this step.");
    QARN_MEANS(useMax, "The formula's value is lowered to `maxValue` when higher, after `useMin`.");
    QARN_MEANS(maxValue, "With `useMax`, the highest the value may be at this step.");
}

QARN_CLASS(AbsoluteValueStep, BaseFormulaStep) {}

QARN_CLASS(RandomStep, BaseFormulaStep) {
    QARN_STORED(random);
    QARN_MEANS(random,
               "The steps one of which follows, each as likely; an empty list ends the formula. This step's own "
               "`next` is not used.");
}

QARN_CLASS(CommentStep, BaseFormulaStep) {
    QARN_STORED(comment);
    QARN_MEANS(comment, "A note for whoever reads the formula; the step changes nothing and goes on at `next`.");
}

QARN_CLASS(DebugStep, BaseFormulaStep) {
    QARN_STORED(type, format, text, variableOrigin);
    QARN_MEANS(type, "Whether the line goes to the log as information, a warning or an error.");
    QARN_MEANS(format, "How the formula's value is written where `text` has a %, as a number format such as 0.00.");
    QARN_MEANS(text,
               "The line written: %un is the user's name, %tn the target's, % the formula's value, and the text "
               "codes of variables read those of `variableOrigin`.");
    QARN_MEANS(variableOrigin,
               "Whose variables the variable codes in `text` read; the first holder where there are several.");
}

QARN_CLASS(CheckChanceStep, BaseFormulaCheckStep) {
    QARN_STORED(chance);
    QARN_MEANS(chance,
               "The chance, in the game settings' random range, of going on at `next`; otherwise the step goes on at "
               "`nextFail`.");
}

QARN_CLASS(ChanceForkStep, BaseFormulaStep) {
    QARN_STORED(range);
    QARN_MEANS(range,
               "The branches: a number is drawn in the game settings' random range and the first branch it falls in "
               "gives the next step; none fits, `next`.");
}

QARN_CLASS(CheckDifficultyStep, BaseFormulaCheckStep) {
    QARN_STORED(difficultyCheck);
    QARN_MEANS(difficultyCheck,
               "The test of the game's difficulty that leads on to `next`; failing it, to `nextFail`.");
}

namespace {

// A missing combatant gives an empty name, so its code simply vanishes from a debug line.
std::string NameOf(Ref<Combatant> combatant) {
    return combatant.IsNull() ? std::string() : combatant->GetName();
}

}  // namespace

int RoundingStep::Calculate(FormulaCall& call) {
    // `RunningResult` wraps the call so that `Work` can change the formula's value; the index that
    // `Work` returns becomes the next step.
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string RoundingStep::GetNodeDetails() {
    return EnumName(rounding) + (doSum ? ", Sum" : "");
}

void LimitValueStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    // A plain number under `min` or `max` becomes a constant formula value. This follows the base
    // version, so the plain number replaces whatever was read for `minValue` or `maxValue`; the
    // switches `useMin` and `useMax` stay as read.
    if (auto min = data->Find<float>("min")) {
        minValue = Make<FormulaFloat>(*min);
    }
    if (auto max = data->Find<float>("max")) {
        maxValue = Make<FormulaFloat>(*max);
    }
}

int LimitValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

std::string LimitValueStep::GetNodeDetails() {
    // An unused limit is shown as X, so a step with only a maximum reads "X - " and then the
    // maximum.
    return (useMin ? minValue->GetInfoText() : "X") + " - " + (useMax ? maxValue->GetInfoText() : "X");
}

int AbsoluteValueStep::Calculate(FormulaCall& call) {
    RunningResult result(call);
    return Work(*this, result, /*preview=*/false);
}

int RandomStep::Calculate(FormulaCall& call) {
    // An empty list has to be caught before the draw, as there would be no index to pick.
    if (random.IsEmpty()) {
        return -1;
    }
    // The drawn index must stay below the count, so this relies on `Range` leaving out its upper
    // bound.
    return random[EngineWrapper::Range(0, random.Count())];
}

std::string RandomStep::GetNextName(int index) {
    return "Random " + ToString(index);
}

void RandomStep::SetNext(int index, int target) {
    // Setting an exit that does not exist is ignored; the list is not made longer for it.
    if (random.HasIndex(index)) {
        random[index] = target;
    }
}

void DebugStep::SetData(Ref<DataObject> data) {
    BaseFormulaStep::SetData(data);
    // An int under this key means that the origin's fields lie among the step's own, so the origin
    // reads them from the same data object.
    if (data->Contains<int>("variableOrigin")) {
        variableOrigin->SetData(data);
    }
}

// The step has no preview version, so `CalculatePreview` ends up here and writes the line as well.
int DebugStep::Calculate(FormulaCall& call) {
    const std::string line = GetText(call);
    switch (type) {
        case DebugType::Log:
            LogInfo(line);
            break;
        case DebugType::Warning:
            LogWarning(line);
            break;
        case DebugType::Error:
            LogError(line);
            break;
    }
    return next;
}

std::string DebugStep::GetText(FormulaCall& call) {
    // The two names must be filled in before the lone %, which would otherwise eat the first
    // character of their codes. With user Ann, a value of 12.5 and the format 0.00, "%un: %"
    // becomes "Ann: 12.50"; in the other order it would start with "12.50un".
    std::string line = Text::Replace(text, "%un", NameOf(call.user));
    line = Text::Replace(line, "%tn", NameOf(call.target));
    line = Text::Replace(line, "%", FormatNumber(call.result, format));
    // Variable codes come last, so the text that they bring in is not searched for % codes.
    return TextHelper::ReplaceSpecials(line, variableOrigin->GetFirst(call));
}

int CheckChanceStep::Calculate(FormulaCall& call) {
    // A preview makes a draw of its own here, so it can take another exit than the real
    // calculation.
    return Branch(Qarn::GameSettings()->CheckRandom(chance->GetValue(call)));
}

std::string CheckChanceStep::GetNodeDetails() {
    return chance->GetInfoText();
}

int ChanceForkStep::Calculate(FormulaCall& call) {
    // Drawn once, before the loop, so that all branches are held against the same number; a new
    // draw for each would change their odds.
    const float chance = Qarn::GameSettings()->GetRandom();
    for (auto entry : range) {
        if (entry->Contains(chance, call)) {
            return entry->next;
        }
    }
    return next;
}

int CheckDifficultyStep::Calculate(FormulaCall&) {
    // Depends on the state of the game alone, so the call goes unused.
    return Branch(difficultyCheck->Check());
}

std::string CheckDifficultyStep::GetNodeDetails() {
    return difficultyCheck->ToString();
}

}  // namespace QarnFramework::Formulas::Steps
