/*
 * Tests the configurable value records together with the state they read: game time, clock,
 * preferences, game variables and condition templates. A record holds a type that selects its
 * source, and GetValue, Check or SetVariables resolves it when called, so each test sets up the
 * source first. The template tests build lists of conditions that refer to each other by index and
 * check where the nesting limit ends them. Clock and limits are reached through static calls and
 * outlive a test, so the tests that change them directly put them back.
 */
#include "engine/scene/clock.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/value_templates.h"
#include "framework/values/variables/bool_value.h"
#include "framework/values/variables/float_fader.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"
#include "support/framework_test.h"
#include "support/limit_settings.h"

namespace QarnFramework {
namespace {

using ValueRecordsTest = FrameworkTest;

Ref<FloatValue> Number(NumberValueType type, float offset, Rounding rounding) {
    auto value = Make<FloatValue>();
    value->type = type;
    value->offset = offset;
    value->rounding = rounding;
    return value;
}

/// Counts the changes of one kind of variable.
class Counter : public Managed {
    QARN_DECLARE(Counter);

public:
    int count = 0;

    // The parameters are there to fit the change event; just the number of calls matters.
    void OnKey(Ref<VariableHandler>, const std::string&) { ++count; }
};

QARN_CLASS(Counter, Managed) {}

TEST_F(ValueRecordsTest, FixedValuesAreNeverRoundedButTimesAreOffsetAndRounded) {
    Start();
    auto fixed = Make<FloatValue>(2.5f);
    fixed->rounding = Rounding::Round;
    // Rounding is set but has no effect on a fixed value, which would otherwise become 2.
    EXPECT_EQ(fixed->GetValue({}), 2.5f);
    Qarn::Game()->SetGameTime(3.7f);
    EXPECT_EQ(Number(NumberValueType::GameTime, 10, Rounding::Floor)->GetValue({}), 13.0f);
    // An unknown type gives plain 0: the offset of 10 is not added either.
    EXPECT_EQ(Number(static_cast<NumberValueType>(40), 10, Rounding::None)->GetValue({}), 0.0f);
    EXPECT_EQ(Number(NumberValueType::GameTime, 10, Rounding::None)->GetInfoText(), "Game time + 10");
}

TEST_F(ValueRecordsTest, ClockTimesAreReadOnTheLocalOrTheUniversalClock) {
    Start();
    // 01:00 universal time on the second day, two hours ahead on the local clock.
    Engine::Clock::Simulate(90000, 7200);
    // The local time is 03:00, which is 10800 seconds into the day, plus the offset of 10.
    EXPECT_EQ(Number(NumberValueType::TimeOfDay, 10, Rounding::Floor)->GetValue({}), 10810.0f);
    auto date = Number(NumberValueType::DateAndTime, 100, Rounding::Floor);
    // Local time adds the two hours: 90000 + 7200 + 100. With isUTC the 7200 drops out.
    EXPECT_EQ(date->GetValue({}), 97300.0f);
    date->isUTC = true;
    EXPECT_EQ(date->GetValue({}), 90100.0f);
    // Without this, later tests in the same process would keep reading the simulated time. The
    // EXPECT checks above do not end the test when they fail, so this line is still reached.
    Engine::Clock::Reset();
}

TEST_F(ValueRecordsTest, PreferencesAreReadByKind) {
    Start();
    Engine::Preferences::SetInt("count", -1);
    Engine::Preferences::SetFloat("volume", 0.25f);
    Engine::Preferences::SetString("name", "Ann");
    auto flag = Make<BoolValue>();
    flag->type = BoolValueType::PreferenceStore;
    flag->key = "count";
    // A stored -1 reads as false and 2 as true, so the flag is not simply a test for nonzero.
    EXPECT_FALSE(flag->GetValue());
    Engine::Preferences::SetInt("count", 2);
    EXPECT_TRUE(flag->GetValue());
    auto number = Number(NumberValueType::PreferenceStore, 0, Rounding::None);
    number->name = "volume";
    EXPECT_EQ(number->GetValue({}), 0.25f);
    number->name = "count";
    // The name alone does not tell how the preference was stored; this switches the read from the
    // float kind to the int kind.
    number->isInt = true;
    EXPECT_EQ(number->GetValue({}), 2.0f);
    auto text = Make<StringValue>("name");
    text->type = StringValueType::PreferenceStore;
    EXPECT_EQ(text->GetValue(), "Ann");
    EXPECT_EQ(text->GetInfoText(), "name (PreferenceStore)");
}

TEST_F(ValueRecordsTest, AFaderEasesToItsEndAndStops) {
    auto fader = Make<FloatFader>(EaseType::Linear, 2.0f);
    fader->Start(0, 10);
    float value = 0;
    // Each step of 0.5 is a quarter of the duration of 2, and so moves a quarter of the way from 0
    // to 10. Fading has to hold before each step, including the one that arrives.
    for (float expected : {2.5f, 5.0f, 7.5f, 10.0f}) {
        EXPECT_TRUE(fader->Fading());
        fader->Fade(value, 0.5f);
        EXPECT_FLOAT_EQ(value, expected);
    }
    EXPECT_FALSE(fader->Fading());
}

TEST_F(ValueRecordsTest, AMissingTemplateIsNamedAndFallsBackToTheFirst) {
    Start();
    auto templates = Qarn::VariableConditionTemplates();
    EXPECT_EQ(templates->GetName(7), "VariableConditionTemplate(7) not found");
    // The lookup must not come back empty for the bad index; the first template takes its place
    // and passes on an empty store.
    EXPECT_TRUE(templates->Get(7)->Check(Make<VariableHandler>()));
}

TEST_F(ValueRecordsTest, ATemplateThatNamesItselfFailsWithAnError) {
    Start();
    auto loop = Make<VariableConditionTemplate>("Loop");
    auto entry = Make<CheckGameVariable>();
    entry->conditionType = GameVariableCheckType::Template;
    // Templates are named by index. The added one lands right after the first, at 1, so its entry
    // leads back to itself.
    entry->templateID = 1;
    loop->condition->gameVariable.Add(entry);
    Qarn::VariableConditionTemplates()->data.Add(loop);

    EXPECT_FALSE(entry->Check(Make<VariableHandler>()));
    EXPECT_TRUE(TestLog::TakeError("(Loop)"));
}

// A template that names itself in two places, one of which is needed, went down both at each of its 64 levels.
TEST_F(ValueRecordsTest, ATemplateThatNamesItselfTwiceFailsOnceWithAnError) {
    Start();
    const Engine::InputLimits before = Engine::Limits();
    // At each level both entries lead back to the template. If a failure did not end the whole
    // check, 12 levels would mean up to 2^12 = 4096 paths, each free to log an error.
    Engine::Limits().templateDepth = 12;
    auto twice = Make<VariableConditionTemplate>("Twice");
    // With one entry needed, a failed first entry does not settle the result, so the second would
    // be tried as well.
    twice->condition->needed = Needed::One;
    for (int place = 0; place < 2; ++place) {
        auto entry = Make<CheckGameVariable>();
        entry->conditionType = GameVariableCheckType::Template;
        entry->templateID = 1;
        twice->condition->gameVariable.Add(entry);
    }
    Qarn::VariableConditionTemplates()->data.Add(twice);
    // The second round shows that a failed check leaves nothing behind: the next one fails afresh
    // and again logs exactly one error.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(twice->condition->gameVariable[0]->Check(Make<VariableHandler>()));
        EXPECT_EQ(TestLog::TakeErrors().Count(), 1);
    }
    Engine::Limits() = before;
}

// Templates that name one another go as deep as the setting `templateDepth`, held within the stack; the one past it
// fails with an error that names the limit.
TEST_F(ValueRecordsTest, TemplatesNestAsDeepAsTheSettingAllowsAndNoDeeper) {
    Start();
    auto templates = Qarn::VariableConditionTemplates();
    const auto naming = [](int templateID) {
        auto entry = Make<CheckGameVariable>();
        entry->conditionType = GameVariableCheckType::Template;
        entry->templateID = templateID;
        return entry;
    };
    // Template k names template k + 1, and the last, which names none, passes: a chain of n starts at `last` + 1 - n.
    const int last = Engine::kMostTemplateDepth + 1;
    // Just the template at index 0 stays, so the one added for k lands at index k and the
    // reference to k + 1 meets its target.
    templates->data.RemoveRange(1, templates->data.Count() - 1);
    for (int k = 1; k < last; ++k) {
        auto link = Make<VariableConditionTemplate>("Link " + ToString(k));
        link->condition->gameVariable.Add(naming(k + 1));
        templates->data.Add(link);
    }
    templates->data.Add(Make<VariableConditionTemplate>("Last"));
    ForEachSetting(
        &Engine::InputLimits::templateDepth, {3, 64, Engine::kMostTemplateDepth, Engine::kMostTemplateDepth * 1000},
        [&](int setting) {
            // A setting above the maximum counts as the maximum, and the error has to name this
            // held value.
            const int depth = std::min(setting, Engine::kMostTemplateDepth);
            // For a depth of 3 the chain is last - 2, last - 1, last, and passes. Starting one
            // earlier makes four, and the fourth, the one called Last, is refused. As last is one
            // more than the maximum depth, even the longest failing chain starts at index 1.
            EXPECT_TRUE(naming(last + 1 - depth)->Check(Make<VariableHandler>()));
            EXPECT_FALSE(naming(last - depth)->Check(Make<VariableHandler>()));
            EXPECT_TRUE(TestLog::TakeError("Variable condition template " + ToString(last) +
                                           " (Last) is nested more than " + ToString(depth) + " deep (templateDepth)"));
        });
}

TEST_F(ValueRecordsTest, ASetterAppliesItsChangesInOrderAndALaterOneSeesAnEarlier) {
    Start();
    auto change = [](const std::string& key, FormulaOperator op, Ref<FloatValue> value) {
        auto entry = Make<ChangeGameVariable>();
        entry->key = Make<StringValue>(key);
        entry->type = GameVariableType::Float;
        entry->floatOperator = op;
        entry->floatValue = value;
        return entry;
    };
    auto fromA = Make<FloatValue>();
    fromA->type = NumberValueType::GameVariable;
    fromA->name = "a";
    auto gone = Make<ChangeGameVariable>();
    gone->key = Make<StringValue>("text");
    gone->remove = true;
    auto setter = Make<VariableSetter>();
    // The order matters: b copies a, which gets its 2 just before. Resolving the values before
    // applying the changes would leave b without that 2.
    setter->gameVariable = {change("a", FormulaOperator::Set, Make<FloatValue>(2.0f)),
                            change("b", FormulaOperator::Set, fromA),
                            change("c", FormulaOperator::Divide, Make<FloatValue>(0.0f)), gone};
    auto variables = Qarn::Game()->Variables();
    variables->Set("text", std::string("kept until removed"));
    auto counter = Make<Counter>();
    variables->FloatChanged() += QARN_BIND(counter, OnKey);
    setter->SetVariables();
    EXPECT_EQ(variables->GetFloat("b"), 2.0f);
    EXPECT_TRUE(variables->ContainsFloat("c")) << "a division by 0 still makes the number";
    EXPECT_EQ(variables->GetFloat("c"), 0.0f);
    // The three number changes raise one event each, including the division that leaves c at 0.
    // Removing the text does not count, as it is no float.
    EXPECT_EQ(counter->count, 3);
    EXPECT_FALSE(variables->ContainsString("text"));
    setter->SetVariables({});  // Without a store nothing happens.
    EXPECT_EQ(counter->count, 3);
}

}  // namespace
}  // namespace QarnFramework
