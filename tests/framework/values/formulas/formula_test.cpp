/*
 * Builds formulas in code and checks what they calculate, both in the real calculation and in the
 * preview. A formula is a graph: its steps lie in a list, each names the index of the step after
 * it, and an index outside the list ends the calculation with the current result. The helpers
 * below make number sources, steps and graphs, and the fixture runs them with two combatants.
 * Tests in which one formula reads another put both into Qarn::Formulas() after Start(), because a
 * source names its formula by index there. The tests of the limits also take the logged errors,
 * which have to name the formula and the setting.
 */
#include "framework/values/formulas/formula.h"

#include "engine/storage/input_limits.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/formulas/variable_steps.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"

using namespace QarnFramework;
using namespace QarnFramework::Formulas::Steps;

namespace QarnFramework {

/// A function that a game could give its formulas, which turns the comparison of a check while the check takes the
/// value that it compares with.
class CheckTurner : public Managed {
    QARN_DECLARE(CheckTurner);

public:
    // The function receives nothing but the call, so the check that it is to change has to be
    // reachable through a static. The test sets it before its runs and clears it afterwards.
    static inline Ref<FormulaValueCheck> turned;

    // Has a side effect as well as a result: the comparison is changed while the check is still
    // fetching its value, and 5 becomes the value to compare with.
    static float TurnToGreater(FormulaCallArgument /*call*/) {
        turned->type = ValueCheckType::IsGreater;
        return 5;
    }
};

// Makes the function known by name, so that a FunctionValueStep can find it through the texts
// "QarnFramework.CheckTurner" and "TurnToGreater".
QARN_CLASS(CheckTurner, Managed) {
    QARN_STATICS(TurnToGreater);
}

}  // namespace QarnFramework

namespace {

Ref<FormulaFloat> Fixed(float value) {
    return Make<FormulaFloat>(value);
}

// Sets the type alone. The caller adds what that type reads, such as the id of a formula or the
// name of a variable.
Ref<FormulaFloat> Source(FormulaFloatType type) {
    auto source = Make<FormulaFloat>();
    source->type = type;
    return source;
}

// Combines the running result with the value by the operator. Left at -1, next ends the
// calculation after this step.
Ref<ValueStep> Value(FormulaOperator op, Ref<FormulaFloat> value, int next = -1) {
    auto step = Make<ValueStep>();
    step->formulaOperator = op;
    step->value = value;
    step->next = next;
    return step;
}

// Compares the running result with the value. Both exits are indexes into the list given to Graph.
Ref<CheckFormulaValueStep> Check(ValueCheckType type, float value, int success, int failed) {
    auto step = Make<CheckFormulaValueStep>();
    step->check = Make<FormulaValueCheck>(value);
    step->check->type = type;
    step->next = success;
    step->nextFail = failed;
    return step;
}

// The position of a step in the list is the number by which the others refer to it. The formula
// holds references to the steps, so a test can still change a step after the graph is built.
Ref<Formula> Graph(std::initializer_list<Ref<Formulas::Steps::BaseFormulaStep>> steps, int start = 0) {
    auto formula = Make<Formula>("Test");
    formula->step = List<Ref<Formulas::Steps::BaseFormulaStep>>(steps);
    formula->startIndex = start;
    return formula;
}

// The test framework makes a new fixture for each test, so changes to the combatants do not reach
// the next one.
class FormulaTest : public FrameworkTest {
protected:
    Ref<Combatant> user = Make<Combatant>();
    Ref<Combatant> target = Make<Combatant>();

    // Makes a new call for each run, so local variables stored in one run are not there in the
    // next.
    float Run(Ref<Formula> formula, float initial = 0) {
        return formula->Calculate(FormulaCall(initial, user, target));
    }
    float Preview(Ref<Formula> formula, float initial = 0) {
        return formula->CalculatePreview(FormulaCall(initial, user, target));
    }
};

// With both combatants the start value 5 is added to the initial 2, which gives 7. If either is
// missing the start value is skipped and the initial value comes back as it was.
TEST_F(FormulaTest, StartValueIsCombinedOnlyWithBothCombatants) {
    auto formula = Make<Formula>("Start");
    formula->startValue = Fixed(5);
    EXPECT_EQ(formula->Calculate(FormulaCall(2, user, target)), 7);
    EXPECT_EQ(formula->Calculate(FormulaCall(2, Ref<Combatant>(), target)), 2);
    EXPECT_EQ(formula->Calculate(FormulaCall(2, user, Ref<Combatant>())), 2);
}

TEST_F(FormulaTest, LimitsHoldInTheCalculationAndThePreview) {
    struct Case {
        bool useMin, useMax;
        float initial, expected;
    };
    for (auto [useMin, useMax, initial, expected] :
         {Case{true, true, 150, 100}, Case{false, true, 150, 100}, Case{true, true, -5, 0}, Case{true, false, 150, 150},
          Case{false, false, -5, -5}}) {
        // The minimum gets no value here, so the case that raises -5 to 0 rests on the default
        // minimum being 0.
        auto formula = Make<Formula>("Limits");
        formula->useMinValue = useMin;
        formula->useMaxValue = useMax;
        formula->maxValue = Fixed(100);
        EXPECT_EQ(Run(formula, initial), expected) << useMin << useMax << initial;
        // The preview once ignored the maximum while the minimum was on, and promised values past the cap.
        EXPECT_EQ(Preview(formula, initial), expected) << useMin << useMax << initial;
    }
}

TEST_F(FormulaTest, AGraphLoopsThroughACheckUntilAnExitLeavesTheSteps) {
    // 0: add 10; 1: below 100 goes back to 0, else to 2, which is past the end.
    auto formula = Graph({Value(FormulaOperator::Add, Fixed(10), 1), Check(ValueCheckType::IsLess, 100, 0, 2)});
    // The result goes 13, 23 and so on up to 93, which is below 100 and goes round once more. At
    // 103 the check fails and leads to index 2, which a list of two steps does not have.
    EXPECT_EQ(Run(formula, 3), 103);
    EXPECT_EQ(Preview(formula, 3), 103);
    // A start index outside the list means that no step runs at all, so the initial 3 comes back.
    formula->startIndex = -1;
    EXPECT_EQ(Run(formula, 3), 3);
}

TEST_F(FormulaTest, DisabledStepsPassOnAtTheirFirstExit) {
    auto check = Check(ValueCheckType::IsGreater, 1000, 1, 2);
    check->active = false;
    auto skipped = Value(FormulaOperator::Set, Fixed(99));
    auto random = Make<RandomStep>();
    // The exits differ in their effect: 2 leads to the disabled step and leaves the result alone,
    // while 3 would add 50. A result of 51 would show that the second one was taken.
    random->random = {2, 3};
    random->active = false;
    auto formula = Graph(
        {check, Value(FormulaOperator::Add, Fixed(1), 4), skipped, Value(FormulaOperator::Add, Fixed(50)), random});
    // The check would fail and lead to 2; disabled, it takes "Success" to 1, then 4, whose first entry is 2.
    skipped->active = false;
    // The 1 comes from step 1 alone. The step at index 2 is disabled as well, so its 99 is not
    // set, and its next of -1 ends the run.
    EXPECT_EQ(Run(formula, 0), 1);
}

TEST_F(FormulaTest, EachKindOfStepDisabledPassesOnWithoutItsWork) {
    // Each that works on the result would change -2.5 if it ran; a status reading needs combatants with values, which
    // these have not.
    auto random = Make<RandomValueStep>();
    random->formulaOperator = FormulaOperator::Set;
    // With equal bounds the random value is 50 whatever is drawn, so the enabled run has a certain
    // result.
    random->min = Fixed(50);
    random->max = Fixed(50);
    auto minimum = Make<MinimumValueStep>();
    minimum->formulaOperator = FormulaOperator::Set;
    minimum->min = Fixed(7);
    minimum->max = Fixed(8);
    auto maximum = Make<MaximumValueStep>();
    maximum->formulaOperator = FormulaOperator::Set;
    maximum->min = Fixed(7);
    maximum->max = Fixed(8);
    auto rounding = Make<RoundingStep>();
    rounding->rounding = Rounding::Floor;
    auto limit = Make<LimitValueStep>();
    limit->useMin = true;
    limit->minValue = Fixed(0);
    struct Case {
        Ref<BaseFormulaStep> step;
        bool changesWhenEnabled;
    };
    // The flag marks the steps that can show a difference. The comment step changes no result, and
    // the status value step is tried disabled only, since the combatants have no values for it to
    // read.
    for (auto [step, changes] :
         {Case{Value(FormulaOperator::Set, Fixed(99)), true}, Case{random, true}, Case{minimum, true},
          Case{maximum, true}, Case{Make<StatusValueStep>(), false}, Case{rounding, true}, Case{limit, true},
          Case{Make<AbsoluteValueStep>(), true}, Case{Make<CommentStep>(), false}}) {
        const std::string& kind = step->GetClassInfo().SimpleName();
        step->next = 1;
        step->active = false;
        // The step after it adds 1, so -1.5 shows two things: the disabled step left -2.5 alone,
        // and the graph still went on to its next step.
        EXPECT_EQ(Run(Graph({step, Value(FormulaOperator::Add, Fixed(1))}), -2.5f), -1.5f) << kind;
        // Guards the check above, which would also pass for a step that does nothing to -2.5 when
        // enabled. Floor, for example, gives -3 and then -2, and the absolute value gives 2.5 and
        // then 3.5.
        if (changes) {
            step->active = true;
            EXPECT_NE(Run(Graph({step, Value(FormulaOperator::Add, Fixed(1))}), -2.5f), -1.5f) << kind;
        }
    }
}

// Dividing 8 by 0 has to leave 8, because an infinite result would carry on through the steps that
// follow.
TEST_F(FormulaTest, OperatorsCombineNumbersAndDivisionByZeroChangesNothing) {
    struct Case {
        FormulaOperator op;
        float value, expected;
    };
    for (auto [op, value, expected] :
         {Case{FormulaOperator::Add, 3, 11}, Case{FormulaOperator::Sub, 3, 5}, Case{FormulaOperator::Multiply, 3, 24},
          Case{FormulaOperator::Divide, 2, 4}, Case{FormulaOperator::Divide, 0, 8}, Case{FormulaOperator::Set, 3, 3}}) {
        EXPECT_EQ(Run(Graph({Value(op, Fixed(value))}), 8), expected) << static_cast<int>(op);
    }
    // The current value squares the result.
    EXPECT_EQ(Run(Graph({Value(FormulaOperator::Multiply, Source(FormulaFloatType::CurrentValue))}), 7), 49);
}

TEST_F(FormulaTest, RoundingWithSumAddsUpToTheTruncatedResult) {
    struct Case {
        Rounding rounding;
        bool sum;
        float initial, expected;
    };
    // Floor turns 4.7 into 4, and the sum is 4 + 3 + 2 + 1 = 10. Without a rounding the sum is not
    // taken either and 4.7 stays. Round takes 2.5 to 2 and not to 3, so a half goes to the even
    // neighbour here.
    for (auto [rounding, sum, initial, expected] :
         {Case{Rounding::Floor, true, 4.7f, 10}, Case{Rounding::None, true, 4.7f, 4.7f},
          Case{Rounding::Round, false, 2.5f, 2}, Case{Rounding::Ceil, false, 2.1f, 3}}) {
        auto step = Make<RoundingStep>();
        step->rounding = rounding;
        step->doSum = sum;
        EXPECT_FLOAT_EQ(Run(Graph({step}), initial), expected) << static_cast<int>(rounding) << sum;
    }
}

TEST_F(FormulaTest, LimitAbsoluteAndRandomStepsShapeTheResult) {
    auto limit = Make<LimitValueStep>();
    // Neither bound is switched on yet, so the step must not touch the result.
    EXPECT_EQ(Run(Graph({limit}), -40), -40);
    limit->useMin = true;
    limit->minValue = Fixed(-10);
    limit->useMax = true;
    limit->maxValue = Fixed(10);
    EXPECT_EQ(Run(Graph({limit}), -40), -10);
    EXPECT_EQ(Run(Graph({Make<AbsoluteValueStep>()}), -3.5f), 3.5f);

    auto random = Make<RandomValueStep>();
    random->asInt = true;
    random->min = Fixed(5);
    random->max = Fixed(5);
    // With an exclusive upper bound the range from 5 to 5 holds no number, so equal bounds have to
    // give the bound itself.
    EXPECT_EQ(Run(Graph({random})), 5);

    // Int bounds are truncated, the upper one exclusive; float bounds in the wrong order are swapped.
    random->min = Fixed(1.9f);
    random->max = Fixed(4.2f);
    // Fixes the next draws at the two ends of the range. The bounds 1.9 and 4.2 become 1 and 4,
    // which leaves 1, 2 and 3: the lowest draw gives 1 and the highest gives 3.
    Draws({0, 1});
    EXPECT_EQ(Run(Graph({random})), 1);
    EXPECT_EQ(Run(Graph({random})), 3);
    random->asInt = false;
    random->min = Fixed(10);
    random->max = Fixed(2);
    // The lowest draw has to give the smaller bound, 2. If the bounds were used in the order
    // given, it would be 10.
    Draws({0});
    EXPECT_EQ(Run(Graph({random})), 2);
}

TEST_F(FormulaTest, AVariableCheckWithoutAStoreHoldsOnlyForAnEmptyCondition) {
    // An object origin without its combatant names no store.
    auto check = Make<CheckGameVariableStep>();
    check->variableOrigin->variableOrigin = VariableOrigin::Object;
    check->next = 1;
    check->nextFail = 2;
    // The two exits set different numbers, so the result tells which one was taken: 1 for success,
    // 2 for failure.
    auto formula = Graph({check, Value(FormulaOperator::Set, Fixed(1)), Value(FormulaOperator::Set, Fixed(2))});
    EXPECT_EQ(Run(formula), 1) << "an empty condition holds even without a store";
    // One entry is enough to make the condition need a store, and without a store it fails.
    check->condition->gameVariable.Add(Make<CheckGameVariable>());
    EXPECT_EQ(Run(formula), 2);
}

TEST_F(FormulaTest, AGraphThatNeverLeavesEndsWithAnErrorAndTheCurrentValue) {
    Start();
    // Its condition is empty and so holds, which sends it to step 0 each time.
    auto passing = Make<CheckGameVariableStep>();
    passing->next = 0;
    auto disabled = Value(FormulaOperator::Add, Fixed(100), 0);
    disabled->active = false;
    auto comment = Make<CommentStep>();
    // In the graph that uses it the comment stands at index 1 and leads on to the variable check
    // at index 2.
    comment->next = 2;
    struct Case {
        const char* name;
        Ref<Formula> formula;
        float result;
        bool endless;
    };
    // A graph ends after its millionth step.
    const std::vector<Case> cases = {
        {"a step that goes back to itself", Graph({Value(FormulaOperator::Add, Fixed(1), 0)}), 1'000'000, true},
        {"three steps in a row and back",
         Graph({Value(FormulaOperator::Add, Fixed(1), 1), Value(FormulaOperator::Add, Fixed(1), 2),
                Value(FormulaOperator::Add, Fixed(1), 0)}),
         1'000'000, true},
        {"a comment and a step run through its class",
         Graph({Value(FormulaOperator::Add, Fixed(1), 1), comment, passing}), 333'334, true},
        {"a disabled step", Graph({Value(FormulaOperator::Add, Fixed(1), 1), disabled}), 500'000, true},
        {"a first step outside the loop",
         Graph({Value(FormulaOperator::Add, Fixed(1), 1), Value(FormulaOperator::Add, Fixed(10), 0),
                Value(FormulaOperator::Add, Fixed(1000), 0)},
               2),
         5'500'990, true},
        {"a loop that leaves at its millionth step",
         Graph({Value(FormulaOperator::Add, Fixed(1), 1), Check(ValueCheckType::IsLess, 500'000, 0, 2)}), 500'000,
         false},
        {"a loop that would leave a step later",
         Graph({Value(FormulaOperator::Add, Fixed(1), 1), Check(ValueCheckType::IsLess, 500'001, 0, 2)}), 500'000,
         true},
    };
    for (const Case& test : cases) {
        // The name appears in the error text, which is how the lines below recognise the message
        // as this formula's.
        test.formula->name = "Endless";
        EXPECT_EQ(Run(test.formula), test.result) << test.name;
        // Taking the error also removes it, so the preview below has to log its own. For the loop
        // that leaves in time, no such error may be found.
        EXPECT_EQ(TestLog::TakeError("\"Endless\""), test.endless) << test.name;
        EXPECT_EQ(Preview(test.formula), test.result) << test.name;
        EXPECT_EQ(TestLog::TakeError("\"Endless\""), test.endless) << test.name;
    }
}

// A formula nests as deep as the setting `formulaDepth`, held within the stack; the one past it ends with an error that
// names the limit.
TEST_F(FormulaTest, AFormulaThatCallsItselfEndsWithAnErrorInsteadOfOverflowing) {
    Start();
    auto self = Source(FormulaFloatType::Formula);
    // The formula reads itself by index and not by reference, so it does not keep itself alive.
    // Index 0 is where it is placed in the registry below.
    self->id = 0;
    auto formula = Graph({Value(FormulaOperator::Add, self, 1), Value(FormulaOperator::Add, Fixed(1))});
    formula->name = "Mirror";
    Qarn::Formulas()->data = {formula};
    EXPECT_EQ(Engine::Limits().formulaDepth, 64);
    // The last setting lies far above what the stack allows and has to act like kMostFormulaDepth,
    // which is why the expected depth is the smaller of the two.
    ForEachSetting(&Engine::InputLimits::formulaDepth,
                   {3, 64, Engine::kMostFormulaDepth, Engine::kMostFormulaDepth * 1000}, [&](int setting) {
                       const int depth = std::min(setting, Engine::kMostFormulaDepth);
                       // The depth is given back whole, so that a calculation after the error nests as deep as the
                       // first.
                       for (int round = 0; round < 2; ++round) {
                           // Each level adds the result of the level below and then 1. At a depth
                           // of 3 the third level asks for a fourth, which is refused and returns
                           // its current value 0, so the levels give 1, 2 and 3. The result is
                           // therefore the number of levels that ran.
                           EXPECT_EQ(Run(formula), depth) << "round " << round;
                           // The whole list is compared, so the refused call has to be reported
                           // once and not again by each level on the way back.
                           EXPECT_EQ(TestLog::TakeErrors(),
                                     List<std::string>{
                                         "Formula 0 \"Mirror\" is nested more than " + ToString(depth) +
                                         " deep (formulaDepth); it refers to itself. It ends with the current value."})
                               << "round " << round;
                       }
                   });
    // A formula that does not nest has to run as usual after the errors and must not log one.
    EXPECT_EQ(Run(Graph({Value(FormulaOperator::Add, Fixed(1))})), 1);
    EXPECT_FALSE(TestLog::TakeError("is nested"));
}

// A graph takes as many steps as the setting `formulaSteps` allows, and ends with an error that names it.
TEST_F(FormulaTest, AGraphTakesAsManyStepsAsTheSettingAllows) {
    Start();
    auto formula = Graph({Value(FormulaOperator::Add, Fixed(1), 0)});
    formula->name = "Endless";
    ForEachSetting(&Engine::InputLimits::formulaSteps, {10, 1'000'000}, [&](int setting) {
        // The one step adds 1 and returns to itself, so the result counts the steps that ran.
        EXPECT_EQ(Run(formula), setting);
        EXPECT_EQ(
            TestLog::TakeErrors(),
            List<std::string>{"Formula 0 \"Endless\" ran more than " + ToString(setting) +
                              " steps without leaving its graph (formulaSteps). It ends with the current value."});
    });
}

// The steps of the formulas that a calculation runs one inside another count together: a graph whose every step reads
// another endless graph took the setting's steps in each of them, a million million at the default.
TEST_F(FormulaTest, TheStepsOfFormulasThatRunOneInsideAnotherCountTogether) {
    Start();
    auto inner = Graph({Value(FormulaOperator::Add, Fixed(1), 0)});
    inner->name = "Inner";
    auto reading = Source(FormulaFloatType::Formula);
    // Index 1 is the place of the inner graph in the registry data set below.
    reading->id = 1;
    auto outer = Graph({Value(FormulaOperator::Add, reading, 0)});
    outer->name = "Outer";
    Qarn::Formulas()->data = {outer, inner};
    ForEachSetting(&Engine::InputLimits::formulaSteps, {10, 1000}, [&](int setting) {
        // The inner graph takes all the steps but the outer's first, and each ends with the value it has.
        EXPECT_EQ(Run(outer), setting - 1);
        // The inner graph runs out first and so reports first. Both are called formula 0, although
        // the inner one stands at index 1, because assigning the data directly does not renumber
        // the entries.
        EXPECT_EQ(TestLog::TakeErrors(),
                  (List<std::string>{"Formula 0 \"Inner\" ran more than " + ToString(setting) +
                                         " steps without leaving its graph (formulaSteps). It ends with the current "
                                         "value.",
                                     "Formula 0 \"Outer\" ran more than " + ToString(setting) +
                                         " steps without leaving its graph (formulaSteps). It ends with the current "
                                         "value."}));
    });
}

// A formula file as a person writes it, of one formula that adds itself and one, stops at the setting too.
TEST_F(FormulaTest, AFormulaFileWrittenByHandThatAddsItselfStopsAtTheSetting) {
    const std::string key = FileKey(SettingsKind::FormulasSettings);
    // The text has to be set before Start() so that it goes through the loading of the project.
    // The value of the first step refers back to formula 0, the entry it is part of, and the
    // second step adds 1 and ends. This is the same shape as the formula built in code for the
    // depth test, so each level again adds 1 to the result.
    SetData(SettingsKind::FormulasSettings, "<" + key + R"(>
<_subarrays><data>
  <0 startIndex="0">
    <_string><name><![CDATA[Mirror]]></name></_string>
    <_subarrays><step>
      <0 formulaOperator="0" next="1">
        <_string><_type><![CDATA[ValueStep]]></_type></_string>
        <value type="3" id="0" />
      </0>
      <1 formulaOperator="0" next="-1">
        <_string><_type><![CDATA[ValueStep]]></_type></_string>
        <value><_float value="1" /></value>
      </1>
    </step></_subarrays>
  </0>
</data></_subarrays>
</)" + key + ">");
    Start();
    ForEachSetting(&Engine::InputLimits::formulaDepth, {3, 64}, [&](int setting) {
        // The result equals the number of levels, so a setting of 3 gives 3. The name in the error
        // shows that the formula's name was read from the file too.
        EXPECT_EQ(Run(Qarn::Formulas()->Get(0)), setting);
        EXPECT_EQ(TestLog::TakeErrors(),
                  List<std::string>{"Formula 0 \"Mirror\" is nested more than " + ToString(setting) +
                                    " deep (formulaDepth); it refers to itself. It ends with the current value."});
    });
}

TEST_F(FormulaTest, ACheckComparesByTheComparisonThatItHoldsOnceItHasTakenItsValues) {
    Start();
    // The check's value comes from formula 1, which turns "less" into "greater": 2.5 is not greater than 5, so the
    // failed check's 1000 is added.
    auto turn = Make<FunctionValueStep>();
    // The class is named with its namespace and a dot, and both texts have to match the
    // registration at the top.
    turn->className = "QarnFramework.CheckTurner";
    turn->functionName = "TurnToGreater";
    auto check = Check(ValueCheckType::IsLess, 0, 1, 2);
    // Replaces the fixed 0 given to Check, so that fetching the value runs formula 1 and with it
    // the function.
    check->check->value = Source(FormulaFloatType::Formula);
    check->check->value->id = 1;
    auto formula = Graph({check, Value(FormulaOperator::Add, Fixed(100)), Value(FormulaOperator::Add, Fixed(1000))});
    Qarn::Formulas()->data = {formula, Graph({turn})};
    // Refers to the check inside the graph itself, so the change takes effect in the middle of the
    // run.
    CheckTurner::turned = check->check;
    // Each run after the first goes through the form that the check was given for its comparison.
    for (int round = 0; round < 3; ++round) {
        for (bool preview : {false, true}) {
            // A run leaves the check at "greater", so it has to be set back each time or the later
            // runs would not see a change.
            check->check->type = ValueCheckType::IsLess;
            // If the comparison were read before the value, 2.5 would be less than 5 and the 100
            // would be added, giving 102.5.
            EXPECT_EQ(preview ? Preview(formula, 2.5f) : Run(formula, 2.5f), 1002.5f)
                << "round " << round << (preview ? ", previewed" : "");
            EXPECT_EQ(check->check->type, ValueCheckType::IsGreater);
        }
    }
    // A static outlives the test and would otherwise keep the check alive after it.
    CheckTurner::turned = nullptr;
}

TEST_F(FormulaTest, ANestedFormulaSharesTheLocalVariablesOfItsCaller) {
    // Formula 1 starts at 10, doubles and stores its result locally; formula 0 adds the formula and the variable.
    auto store = Make<StoreFormulaValueStep>();
    store->variableOrigin->variableOrigin = VariableOrigin::Local;
    store->key = Make<FormulaString>("stored");
    auto inner = Graph({Value(FormulaOperator::Multiply, Fixed(2), 1), store});

    auto nested = Source(FormulaFloatType::Formula);
    nested->id = 1;
    // The nested formula starts from this 10 and not from the result of its caller.
    nested->initialValue = 10;
    auto local = Source(FormulaFloatType::GameVariable);
    local->name = "stored";
    local->variableOrigin->variableOrigin = VariableOrigin::Local;
    // The order matters: the first step runs the nested formula, which stores the variable that
    // the second step reads.
    auto outer = Graph({Value(FormulaOperator::Add, nested, 1), Value(FormulaOperator::Add, local)});
    // The registry is built and converted to its base type in place, and handed over before
    // Start() so that the formulas go through the project's text and back.
    SetData(SettingsKind::FormulasSettings, [&] {
        auto registry = Make<FormulasSettings>();
        registry->data = {outer, inner};
        return Ref<BaseData>(registry);
    }());
    Start();

    // Read back from the project's text, the graph still calculates 1 + 20 + 20.
    auto loaded = Qarn::Formulas()->Get(0);
    ASSERT_EQ(loaded->step.Count(), 2);
    // The call is kept in a variable, because the local variables are read from it after the
    // calculation.
    FormulaCall call(1, user, target);
    // The nested formula doubles 10 to 20 and stores it. The outer one goes from 1 to 21 with the
    // result and to 41 with the variable.
    EXPECT_EQ(loaded->Calculate(call), 41);
    EXPECT_EQ(call.Variables()->GetFloat("stored"), 20);
    EXPECT_EQ(loaded->CalculatePreview(FormulaCall(1, user, target)), 41);
}

// The data holds the limits as plain numbers, while a formula keeps number sources. Loading has to
// turn 1 and 9 into fixed sources, and the run shows that the maximum then limits 20 to 9.
TEST_F(FormulaTest, OlderFixedLimitsLoadAsFixedSources) {
    auto data = Make<DataObject>();
    data->Set("minValue", 1.0f);
    data->Set("maxValue", 9.0f);
    data->Set("useMinValue", true);
    data->Set("useMaxValue", true);
    auto formula = Make<Formula>();
    formula->SetData(data);
    EXPECT_EQ(formula->minValue->value, 1);
    EXPECT_EQ(formula->maxValue->value, 9);
    EXPECT_EQ(Run(formula, 20), 9);
}

TEST_F(FormulaTest, ForkAndCheckExitsAreNamedAndSetByNumber) {
    auto fork = Make<ChanceForkStep>();
    fork->range.Add(Make<ChanceFormulaNextNode>());
    // Exit 0 is the failed one and the ranges follow from 1, so 2 is the range added above and the
    // count is 3 with the range that a new fork already has. Setting exit 5 must change nothing,
    // and asking for one that does not exist gives -1, which ends a graph.
    fork->SetNext(2, 7);
    fork->SetNext(0, 3);
    fork->SetNext(5, 9);
    EXPECT_EQ(fork->GetNextCount(), 3);
    EXPECT_EQ(fork->GetNext(0), 3);
    EXPECT_EQ(fork->GetNext(2), 7);
    EXPECT_EQ(fork->GetNext(-1), -1);
    EXPECT_EQ(fork->GetNextName(0), "Failed");
    // The number in the name is the index of the range, one less than that of the exit, and its
    // two bounds follow, both 0 here.
    EXPECT_EQ(fork->GetNextName(1), "0: 0 - 0");

    auto check = Check(ValueCheckType::IsEqual, 0, 4, 5);
    // A check counts the other way round from a fork: success is exit 0 and failure is exit 1.
    EXPECT_EQ(check->GetNextName(1), "Failed");
    EXPECT_EQ(check->GetNext(2), -1);
    EXPECT_EQ(Make<Formula>()->GetNextName(0), "Start");
}

}  // namespace
