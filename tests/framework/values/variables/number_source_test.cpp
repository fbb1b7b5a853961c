/*
 * Checks that a plain value, a battle AI value and a formula value read the same sources of
 * numbers, each with its own arithmetic. A table gives the source, the rounding, the offset and
 * the three expected results; each row is copied into all three kinds of number, which are then
 * evaluated and asked for their info text. Game time, frame time, clock, preferences and random
 * draws are fixed beforehand, so the results can be compared exactly.
 */
#include "engine/scene/clock.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using NumberSourceTest = FrameworkTest;

/// One source of a number, and what each of the three kinds of number reads from it: a plain value, the battle AI's
/// and a formula's. A formula's number is never rounded, and it adds a calendar clock's offset after the clock is cut
/// to a float, where the others add it first.
struct Case {
    NumberValueType kind;
    // Applies to the plain and the AI number; the formula's is left unrounded.
    Rounding rounding;
    float offset;
    float plain, ai, formula;
    std::string text;
    // Differs from `text` for a game variable, where the formula also names the scope.
    std::string formulaText;
    std::string name = "";
    bool isInt = false;
};

// Sets the fields that all three classes share. The kind is left to the caller because a formula's
// number has an enum of its own, and so is the rounding.
template <class Number>
void Describe(Number& number, const Case& source) {
    number.name = source.name;
    number.isInt = source.isInt;
    number.offset = source.offset;
    number.isUTC = true;
    number.id = 0;
    number.initialValue = 1.5f;
    // For a random number this is the lower end, 1, and `value2` the upper end, 5. For the kind
    // Value it is the number itself.
    number.value = source.kind == NumberValueType::Value ? 2.5f : 1.0f;
    number.value2 = 5.0f;
}

// DeltaTime is matched by name. The others are cast by number, so they must have equal numbers in
// both enums; an unknown number such as 40 passes through unchanged.
FormulaFloatType FormulaKind(NumberValueType kind) {
    return kind == NumberValueType::DeltaTime ? FormulaFloatType::DeltaTime : static_cast<FormulaFloatType>(kind);
}

TEST_F(NumberSourceTest, EachKindOfNumberReadsEverySourceAsItsOwnArithmeticSays) {
    Start();
    auto adds = Make<Formula>("Adds");
    auto add = Make<Formulas::Steps::ValueStep>();
    add->formulaOperator = FormulaOperator::Add;
    add->value = Make<FormulaFloat>(2.6f);
    // No step follows, so the formula ends after adding 2.6.
    add->next = -1;
    adds->step = {add};
    adds->startIndex = 0;
    Qarn::Formulas()->data = {adds};
    Qarn::Game()->Variables()->Set("gold", 7.625f);
    Engine::Preferences::SetFloat("volume", 2.25f);
    Engine::Preferences::SetInt("count", 3);
    Qarn::Game()->SetGameTime(3.75f);
    Engine::Time::Advance(0.0625f);
    // Past the middle between two floats only when the offset is added in double: 80063.751 s into the day, and a
    // date just under the middle of 1700000000 and 1700000128.
    Engine::Clock::Simulate(1700000063.751);
    auto user = Make<Combatant>();
    auto target = Make<Combatant>();
    auto call = Make<BattleAICall>(user, List<Ref<Combatant>>(), List<Ref<Combatant>>(), false, false);

    using enum NumberValueType;
    const std::string date = "Real date/time + 0.5";
    // Floats near 80063 lie 0.0078125 apart. In double, 80063.751 + 0.0035 = 80063.7545 is past
    // the middle at 80063.75390625 and goes up to 80063.7578125; cut to a float first, it is
    // 80063.75, and the offset is too small to move it. The date, with steps of 128, goes the same
    // way. The Formula row starts at 1.5 and adds 2.6, which gives 4.1, or 4 when rounded.
    for (const auto& source : {
             Case{Value, Rounding::Round, 0, 2.5f, 2.5f, 2.5f, "2.5", "2.5"},
             Case{GameVariable, Rounding::Floor, 0, 7, 7, 7.625f, "gold", "gold(Global)", "gold"},
             Case{PreferenceStore, Rounding::Ceil, 0, 3, 3, 2.25f, "volume", "volume", "volume"},
             Case{PreferenceStore, Rounding::None, 0, 3, 3, 3, "count", "count", "count", true},
             Case{Formula, Rounding::Round, 0, 4, 4, 4.1f, "Adds", "Adds"},
             Case{GameTime, Rounding::Floor, 10, 13, 13, 13.75f, "Game time + 10", "Game time + 10"},
             Case{TimeOfDay, Rounding::None, 0.0035f, 80063.7578125f, 80063.7578125f, 80063.75f,
                  "Real time since midnight + 0.0035", "Real time since midnight + 0.0035"},
             Case{DateAndTime, Rounding::None, 0.5f, 1700000128, 1700000128, 1700000000, date, date},
             Case{Random, Rounding::Round, 0, 3, 3, 3.4f, "1~5", "1~5"},
             Case{DeltaTime, Rounding::Ceil, 0.25f, 1, 1, 0.3125f, "Delta time + 0.25", "Delta time + 0.25"},
             Case{static_cast<NumberValueType>(40), Rounding::Ceil, 0, 0, 0, 0, "odd", "odd", "odd"},
         }) {
        const auto kind = static_cast<int>(source.kind);
        auto plain = Make<FloatValue>();
        Describe(*plain, source);
        plain->type = source.kind;
        plain->rounding = source.rounding;
        auto ai = Make<AIFloat>();
        Describe(*ai, source);
        ai->type = source.kind;
        ai->rounding = source.rounding;
        auto inFormula = Make<FormulaFloat>();
        Describe(*inFormula, source);
        inFormula->type = FormulaKind(source.kind);
        FormulaCall formulaCall(1.5f, user, target);

        // One draw for each of the three reads, so that the random row gives all of them 1 + 0.6 *
        // 4 = 3.4, rounded to 3 for the plain and the AI number.
        Draws({0.6f, 0.6f, 0.6f});
        EXPECT_EQ(plain->GetValue(user, target), source.plain) << kind;
        EXPECT_EQ(ai->GetValue(call, user, target), source.ai) << kind;
        EXPECT_EQ(inFormula->GetValue(formulaCall), source.formula) << kind;
        EXPECT_EQ(plain->GetInfoText(), source.text) << kind;
        EXPECT_EQ(ai->GetInfoText(), source.text) << kind;
        EXPECT_EQ(inFormula->GetInfoText(), source.formulaText) << kind;
    }
    // The simulated time would otherwise stay in force for later tests.
    Engine::Clock::Reset();
}

TEST_F(NumberSourceTest, AFormulaNumberAloneReadsTheResultSoFarAndTheAIOneNeedsBothCombatantsForAFormula) {
    Start();
    // Without steps the formula gives back its starting value, so the AI number below returns its
    // `initialValue` of 2 when the formula runs.
    Qarn::Formulas()->data = {Make<Formula>("Nothing")};
    auto current = Make<FormulaFloat>();
    current->type = FormulaFloatType::CurrentValue;
    FormulaCall formulaCall(6.5f, Make<Combatant>(), Make<Combatant>());
    EXPECT_EQ(current->GetValue(formulaCall), 6.5f);
    EXPECT_EQ(current->GetInfoText(), "Current Formula Value");

    auto formula = Make<AIFloat>();
    formula->type = NumberValueType::Formula;
    formula->initialValue = 2;
    auto user = Make<Combatant>();
    auto call = Make<BattleAICall>(user, List<Ref<Combatant>>(), List<Ref<Combatant>>(), false, false);
    EXPECT_EQ(formula->GetValue(call, user, user), 2.0f);
    // With either combatant missing the formula is not run and the result is 0, not the starting
    // value of 2.
    EXPECT_EQ(formula->GetValue(call, user, {}), 0.0f);
    EXPECT_EQ(formula->GetValue(call, {}, user), 0.0f);
}

}  // namespace
}  // namespace QarnFramework
