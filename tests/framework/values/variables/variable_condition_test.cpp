/*
 * Checks how conditions over stored game variables are decided and how number checks are rebuilt
 * from older data. The condition tests build entries with Entry, group them with Condition and run
 * them against a VariableHandler, where an entry looks its key up and compares what it finds with
 * its own settings. The number tests call ValueCheck directly and pass a null Combatant, as their
 * operands are plain numbers. Upgraded checks are judged by the type they end with and by numbers
 * on both sides of their limits.
 */
#include "framework/values/variables/variable_condition.h"

#include "framework/core/data/data_object.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {
namespace {

// Fills in the operands of several kinds at once, so that the type alone decides which of them is
// compared. With this setup a number passes below 10 and a text passes when it is "open".
Ref<CheckGameVariable> Entry(const std::string& key, GameVariableType type, bool isValid) {
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>(key);
    entry->variable->type = type;
    entry->variable->isValid = isValid;
    entry->variable->stringValue = Make<StringValue>("open");
    entry->variable->check = Make<ValueCheck>(10.0f);
    entry->variable->check->type = ValueCheckType::IsLess;
    entry->variable->vector3Value = Make<Vector3Value>();
    return entry;
}

Ref<VariableCondition> Condition(Needed needed, List<Ref<CheckGameVariable>> entries) {
    auto condition = Make<VariableCondition>();
    condition->needed = needed;
    condition->gameVariable = entries;
    return condition;
}

TEST(VariableConditionTest, AnEmptyConditionHoldsEvenWithoutAStore) {
    // With no entries there is nothing to look up, so the null store does not matter.
    EXPECT_TRUE(Condition(Needed::All, {})->CheckVariables(Ref<VariableHandler>()));
    // The entry asks for a flag that is not set, which would hold against an empty store. Against
    // a null store the condition fails all the same, so having no store is not treated like having
    // an empty one.
    EXPECT_FALSE(
        Condition(Needed::All, {Entry("a", GameVariableType::Bool, false)})->CheckVariables(Ref<VariableHandler>()));
}

TEST(VariableConditionTest, EachKindTestsItsVariableAndIsNotNegates) {
    auto store = Make<VariableHandler>();
    struct Case {
        GameVariableType type;
        bool isValid;
        bool holds;
    };
    // Nothing is stored: a missing flag or text is not there, a missing number is 0 and a missing vector is zero.
    for (auto [type, isValid, holds] :
         {Case{GameVariableType::Bool, false, true}, Case{GameVariableType::Bool, true, false},
          Case{GameVariableType::String, false, true}, Case{GameVariableType::Float, true, true},
          Case{GameVariableType::Vector3, true, true}, Case{static_cast<GameVariableType>(9), false, false}}) {
        // Type 9 lies outside the enum and fails even with isValid false, so its failure is not
        // negated into a success as it is for a missing flag.
        EXPECT_EQ(Entry("x", type, isValid)->Check(store), holds) << EnumName(type) << " " << isValid;
    }
    // One key can hold a text, a number and a flag side by side; these three calls do not
    // overwrite each other.
    store->Set("x", std::string("open"));
    store->Set("x", 12.0f);
    store->Set("x", false);
    EXPECT_TRUE(Entry("x", GameVariableType::String, true)->Check(store));
    // 12 is not below the limit of 10, whereas the missing number above was read as 0 and passed.
    EXPECT_FALSE(Entry("x", GameVariableType::Float, true)->Check(store));
    // A flag stored as false satisfies isValid false just as a missing flag does.
    EXPECT_TRUE(Entry("x", GameVariableType::Bool, false)->Check(store));
}

TEST(VariableConditionTest, AllStopsAtTheFirstFailureAndOneAtTheFirstSuccess) {
    auto store = Make<VariableHandler>();
    store->Set("door", true);
    auto yes = Entry("door", GameVariableType::Bool, true);
    auto no = Entry("door", GameVariableType::Bool, false);
    // The first entry passes and the second fails, so a result taken from the first alone would be
    // wrong. The next line turns this round for Needed::One.
    EXPECT_FALSE(Condition(Needed::All, {yes, no})->CheckVariables(store));
    EXPECT_TRUE(Condition(Needed::One, {no, yes})->CheckVariables(store));
    EXPECT_FALSE(Condition(Needed::One, {no, no})->CheckVariables(store));

    // An entry of type Conditions hands the decision to its inner condition and needs no key of
    // its own. The inner entry leaves isValid at its default, under which a flag that is true
    // passes.
    auto nested = Make<CheckGameVariable>();
    nested->conditionType = GameVariableCheckType::Conditions;
    nested->condition = Make<SimpleVariableCondition>();
    auto inner = Make<SimpleCheckGameVariable>();
    inner->key = Make<StringValue>("door");
    inner->type = GameVariableType::Bool;
    nested->condition->gameVariable.Add(inner);
    EXPECT_TRUE(nested->Check(store));
}

TEST(ValueCheckTest, IntegerChecksTruncateTheirOperands) {
    // Against an integer the limit 2.9 counts as 2, so 1 passes and 2 does not. Against a float it
    // stays 2.9, and 2.5 passes.
    auto check = Make<ValueCheck>(2.9f);
    check->type = ValueCheckType::IsLess;
    EXPECT_TRUE(check->Check(1, Ref<Combatant>()));
    EXPECT_FALSE(check->Check(2, Ref<Combatant>()));
    EXPECT_TRUE(check->Check(2.5f, Ref<Combatant>()));
    check->type = ValueCheckType::RangeInclusive;
    check->value2 = Make<FloatValue>(5.0f);
    // The offset of 2 moves both ends of the range: 2 to 5 becomes 4 to 7, so 7 is just inside and
    // 8 is outside.
    EXPECT_TRUE(check->CheckOffset(7, 2, {}, {}));
    EXPECT_FALSE(check->CheckOffset(8, 2, {}, {}));
    // The text shows the operands as they were set, 2.9 and not the truncated 2.
    EXPECT_EQ(check->GetInfoText(), "RangeInclusive 2.9 ~ 5");
}

TEST(ValueCheckTest, OlderChecksReadTheirNumbering) {
    auto older = Make<DataObject>();
    older->Set("floatCheck", 4);  // the older RangeInclusive
    // In this layout each bound is an object of its own with the number under "value", unlike the
    // flat layout further down.
    auto low = Make<DataObject>();
    low->Set("value", 1.0f);
    auto high = Make<DataObject>();
    high->Set("value", 3.0f);
    older->Set("floatValue", low);
    older->Set("floatValue2", high);
    auto check = Make<ValueCheck>();
    check->UpgradeFloatValue(older, "floatCheck", "floatValue", "floatValue2");
    EXPECT_EQ(check->type, ValueCheckType::RangeInclusive);
    // 3.0 is the upper end itself and passes, which tells the inclusive range from the exclusive
    // one.
    EXPECT_TRUE(check->Check(3.0f, Ref<Combatant>()));
    EXPECT_FALSE(check->Check(3.5f, Ref<Combatant>()));

    auto flat = Make<DataObject>();
    flat->Set("check", 3);  // the older NotEqual
    flat->Set("value", 7);
    auto simple = Make<ValueCheck>();
    // UpgradeInt takes the operand as a plain number straight from the given key, with no object
    // around it.
    simple->UpgradeInt(flat, "check", "value");
    EXPECT_EQ(simple->type, ValueCheckType::NotEqual);
    EXPECT_FALSE(simple->Check(7, Ref<Combatant>()));

    auto unchanged = Make<ValueCheck>();
    // Data without the keys leaves the check at the type it was made with.
    unchanged->UpgradeInt(Make<DataObject>(), "check", "value");
    EXPECT_EQ(unchanged->type, ValueCheckType::IsEqual);
}

TEST(ValueCheckTest, TheTwoOlderNumberingsDifferFromTheFourthNumberOn) {
    struct Case {
        int old;
        // Chooses the numbering: true reads the number with UpgradeOldTypeVariable, false with
        // UpgradeOldType.
        bool variable;
        ValueCheckType type;
    };
    for (auto [old, variable, type] : {
             Case{1, false, ValueCheckType::IsLess},
             Case{3, false, ValueCheckType::NotEqual},
             // The first numbering has no fifth type: the check keeps its own.
             Case{4, false, ValueCheckType::IsGreaterEqual},
             Case{4, true, ValueCheckType::RangeInclusive},
             Case{6, true, ValueCheckType::Approximately},
             Case{7, true, ValueCheckType::IsGreaterEqual},
             Case{-1, true, ValueCheckType::IsGreaterEqual},
         }) {
        auto data = Make<DataObject>();
        data->Set("check", old);
        // Starts from a type that shows when nothing was changed. The rows that expect
        // IsGreaterEqual are the ones whose number their numbering does not know: 4 in the first,
        // 7 and -1 in the second.
        ValueCheckType changed = ValueCheckType::IsGreaterEqual;
        if (variable) {
            ValueCheck::UpgradeOldTypeVariable(data, "check", changed);
        } else {
            ValueCheck::UpgradeOldType(data, "check", changed);
        }
        EXPECT_EQ(changed, type) << old << (variable ? " of a variable" : "");
    }
    // A flat range reads its upper end as a float too; other types leave it absent.
    auto flat = Make<DataObject>();
    flat->Set("check", 5);  // the older RangeExclusive
    flat->Set("low", 1.0f);
    flat->Set("high", 3.0f);
    auto range = Make<ValueCheck>();
    // Number 5 is a range here, so UpgradeFloat reads the longer numbering, the one with the range
    // types.
    range->UpgradeFloat(flat, "check", "low", "high");
    EXPECT_EQ(range->type, ValueCheckType::RangeExclusive);
    EXPECT_TRUE(range->Check(2.0f, Ref<Combatant>()));
    EXPECT_FALSE(range->Check(3.0f, Ref<Combatant>()));
    auto above = Make<DataObject>();
    above->Set("check", 2);  // the older IsGreater
    above->Set("low", 1.0f);
    above->Set("high", 3.0f);
    auto greater = Make<ValueCheck>();
    greater->UpgradeFloat(above, "check", "low", "high");
    // The data does hold a "high" of 3, but a plain comparison has one operand, so it is not taken
    // over.
    EXPECT_TRUE(greater->value2.IsNull());
    EXPECT_TRUE(greater->Check(1.5f, Ref<Combatant>()));
    // An absent upper end counts as 0, and an offset moves it as well.
    greater->type = ValueCheckType::RangeInclusive;
    greater->value = Make<FloatValue>(-2.0f);
    // The range runs from -2 to 0, and the offset of 1 makes it -1 to 1. So 1.0 passes and 1.5
    // fails, while without the offset 1.0 already lies above the end at 0.
    EXPECT_TRUE(greater->CheckOffset(1.0f, 1.0f, {}, {}));
    EXPECT_FALSE(greater->CheckOffset(1.5f, 1.0f, {}, {}));
    EXPECT_FALSE(greater->CheckOffset(1.0f, 0.0f, {}, {}));
    EXPECT_EQ(greater->GetInfoText(), "RangeInclusive -2 ~ 0");
}

TEST(VariableConditionTest, OlderEntriesKeepTheirCheckFlat) {
    auto data = Make<DataObject>();
    data->Set("isValid", true);
    data->Set("type", 2);        // a number
    data->Set("floatCheck", 1);  // the older IsLess
    auto limit = Make<DataObject>();
    limit->Set("value", 5.0f);
    data->Set("floatValue", limit);
    auto entry = Make<CheckGameVariable>();
    // The type, isValid and the check lie directly in the entry's data, and SetData has to carry
    // them into the entry's variable. The data names no key, so the test sets one afterwards.
    entry->SetData(data);
    entry->key = Make<StringValue>("hp");
    auto store = Make<VariableHandler>();
    store->Set("hp", 4.0f);
    EXPECT_TRUE(entry->Check(store));
    store->Set("hp", 6.0f);
    EXPECT_FALSE(entry->Check(store));
}

TEST(VariableConditionTest, AStoredEntryReadsBackWithItsCheck) {
    auto store = Make<VariableHandler>();
    store->Set("x", std::string("open"));
    // No number is stored under "x", so the number check reads 0, which is below 10. All three
    // kinds therefore hold, and a copy that lost its key or operand would tend to show.
    store->Set("x", true);
    for (auto type : {GameVariableType::Bool, GameVariableType::String, GameVariableType::Float}) {
        auto stored = Entry("x", type, /*isValid=*/true);
        auto read = Make<CheckGameVariable>();
        read->SetData(stored->GetData());
        EXPECT_EQ(read->variable->type, type) << EnumName(type);
        // Comparing the outcomes covers the key, isValid and the operand of the kind together,
        // without naming each field.
        EXPECT_EQ(read->Check(store), stored->Check(store)) << EnumName(type);
    }
}

}  // namespace
}  // namespace QarnFramework
