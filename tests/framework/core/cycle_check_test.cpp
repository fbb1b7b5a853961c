#include "framework/core/startup/cycle_check.h"

#include "framework/core/qarn.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/steps/journal/log_steps.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// A formula that adds the results of the formulas it names.
Ref<Formula> Calling(const std::string& name, List<int> called) {
    auto formula = Make<Formula>(name);
    for (int index = 0; index < called.Count(); ++index) {
        auto value = Make<FormulaFloat>();
        value->type = FormulaFloatType::Formula;
        value->id = called[index];
        auto step = Make<Formulas::Steps::ValueStep>();
        step->value = value;
        step->next = index + 1 < called.Count() ? index + 1 : -1;
        formula->step.Add(step);
    }
    formula->startIndex = 0;
    return formula;
}

Ref<CustomTextCode> Code(const std::string& code, const std::string& value) {
    auto custom = Make<CustomTextCode>();
    custom->textCode = code;
    custom->value = {value};
    return custom;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int time = 0; time < times; ++time) {
        repeated += text;
    }
    return repeated;
}

using CycleCheckTest = FrameworkTest;

TEST_F(CycleCheckTest, EachRoundOfFormulasThatCallThemselvesIsSaidOnceAndAChainIsNot) {
    Start();
    // 0 and 1 call each other, 2 itself; 3 calls into the round of 0 without being in it; 4 calls 3 twice.
    Qarn::Formulas()->data = {Calling("Ping", {1}), Calling("Pong", {4, 0}), Calling("Mirror", {2}),
                              Calling("Lead", {0}), Calling("Leaf", {}),     Calling("Twice", {3, 3})};
    CycleCheck::Project();
    EXPECT_EQ(TestLog::TakeWarnings(),
              (List<std::string>{"formulas: formula 0 \"Ping\" calls itself without end through its values of type "
                                 "Formula: 0, 1, 0",
                                 "formulas: formula 2 \"Mirror\" calls itself without end through its values of type "
                                 "Formula: 2, 2"}));

    Qarn::Formulas()->data = {Calling("Leaf", {}), Calling("Twice", {0, 0}), Calling("Out", {7, -1})};
    CycleCheck::Project();
    EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty());
}

TEST_F(CycleCheckTest, ATextCodeThatGrowsPastAllUseThroughTheCodesAfterItIsSaid) {
    Start();
    // Each "#a" holds 300 "#b", each of which holds 300 "x": 90,000 letters. A code before the one it holds, or one
    // that holds itself, is replaced once and stays short.
    Qarn::TextCodes()->textCode = {Code("#greet", "Hi #hero"), Code("#hero", "Ann"), Code("#a", Repeated("#b", 300)),
                                   Code("#b", Repeated("x", 300)), Code("#self", Repeated("#self", 300))};
    CycleCheck::Project();
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{"textCodes: the text code \"#a\" would grow past 65536 bytes "
                                                         "as the codes after it, up to \"#b\", are replaced in it in "
                                                         "turn"});
}

TEST_F(CycleCheckTest, AnEventThatGoesRoundWithoutWaitingIsNamedWithItsStep) {
    Start();
    const auto instant = [](int next) {
        auto step = Make<Events::Steps::LearnLogTextStep>();
        step->next = next;
        return step;
    };
    auto wait = Make<Events::Steps::WaitStep>();
    wait->next = 3;
    auto event = Make<GameEvent>();
    // 1 and 2 go round; 3 comes back to itself through a wait, which ends each round.
    event->step = {instant(1), instant(2), instant(1), wait, instant(3)};
    CycleCheck::Event(*event);
    EXPECT_EQ(TestLog::TakeWarnings(),
              List<std::string>{"The event \"\" goes round from step 1 (Learn Log Text) back to it "
                                "without waiting, and never ends."});
}

}  // namespace
}  // namespace QarnFramework
