/*
 * Checks how event values get their numbers and texts, how their checks compare, how older data
 * layouts are read, and which variable store an origin reaches. The value tests fill the game
 * time, the preferences and the variables, then ask a value for its result within an empty event.
 * The layout tests need no started game, since they pass a data object to SetData or an upgrade
 * call and look at the fields. The origin tests change a number through the origin and read it
 * back from the store itself.
 */
#include "framework/events/values/event_values.h"

#include "engine/scene/world_object.h"
#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/event_probes.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using EventValuesTest = EventTest;

// The constant fills both bounds, so a random draw between them can only give that constant. The
// offset of 0.4 is large enough to alter a rounded result wherever it is wrongly applied.
Ref<EventFloat> Source(NumberValueType type, Rounding rounding, float constant = 0) {
    auto value = Make<EventFloat>(constant);
    value->value2 = constant;
    value->type = type;
    value->rounding = rounding;
    value->name = "number";
    value->offset = 0.4F;
    return value;
}

TEST_F(EventValuesTest, AValueIsRoundedUnlessItIsAConstantEvenWhenDrawnAndAPreferenceIgnoresTheOffset) {
    struct Case {
        NumberValueType type;
        Rounding rounding;
        float expected;
    };
    Start();
    // Plus the offset of 0.4 this makes 2.5, which Round takes to 2 and Ceil to 3.
    Qarn::Game()->SetGameTime(2.1F);
    // Without the offset, 2.5 rounds to 2; with it, 2.9 would round to 3. The row without rounding
    // shows the same thing by staying at 2.5.
    Engine::Preferences::SetFloat("number", 2.5F);
    Qarn::Game()->Variables()->Set("number", 2.5F);
    auto event = Graph({});
    // The constant stays at 2.5 although Round is asked for. The random rows draw 2.5 and then
    // round it, to 2 and to 3. The Formula row expects a plain 0, with no offset added.
    for (auto [type, rounding, expected] :
         {Case{NumberValueType::Value, Rounding::Round, 2.5F}, Case{NumberValueType::GameTime, Rounding::Round, 2},
          Case{NumberValueType::GameTime, Rounding::Ceil, 3},
          Case{NumberValueType::PreferenceStore, Rounding::None, 2.5F},
          Case{NumberValueType::PreferenceStore, Rounding::Round, 2},
          Case{NumberValueType::GameVariable, Rounding::Floor, 2}, Case{NumberValueType::Formula, Rounding::None, 0},
          Case{NumberValueType::Random, Rounding::Round, 2}, Case{NumberValueType::Random, Rounding::Ceil, 3}}) {
        EXPECT_FLOAT_EQ(Source(type, rounding, 2.5F)->GetValue(event), expected) << EnumName(type);
    }
}

TEST_F(EventValuesTest, AWholeNumberFromAVariableIsTruncatedTowardZero) {
    Start();
    auto event = Graph({});
    auto whole = Make<EventInteger>();
    whole->type = NumberValueType::GameVariable;
    whole->name = "number";
    // The negative number tells truncation from rounding down, which would give -3.
    for (auto [stored, expected] : {std::pair{2.7F, 2}, std::pair{-2.7F, -2}}) {
        Qarn::Game()->Variables()->Set("number", stored);
        EXPECT_EQ(whole->GetValue(event), expected) << stored;
    }
}

TEST_F(EventValuesTest, ATextFromSelectedDataThatIsNotThereIsEmpty) {
    Start();
    auto text = Make<EventString>();
    auto data = Make<DataObject>();
    data->Set("type", static_cast<int>(StringValueType::GameVariable));
    data->Set("origin", static_cast<int>(VariableOrigin::Selected));
    data->Set("value", "name");
    text->SetData(data);
    // The data holds no entry for this origin, yet it is there once the data has been read.
    EXPECT_TRUE(text->selectedDataOrigin);
    // The event has no selected data, and that gives an empty text rather than a failure.
    EXPECT_EQ(text->GetValue(Graph({})), "");
}

TEST_F(EventValuesTest, AWholeNumberCheckTruncatesItsBounds) {
    Start();
    auto check = Make<EventValueCheck>();
    check->value = Make<EventFloat>(2.9F);
    // The type of the argument picks the overload. The whole number 2 is compared with 2.9 cut to
    // 2 and matches, while 2.0F is compared with 2.9 itself and does not.
    EXPECT_TRUE(check->Check(2, Graph({})));
    EXPECT_FALSE(check->Check(2.0F, Graph({})));
}

TEST_F(EventValuesTest, OlderCheckLayoutsAreMappedAndGetASecondValueOnlyForARange) {
    struct Case {
        int stored;
        ValueCheckType type;
        bool twoValues;
        bool hasSecond;
    };
    // The stored number alone does not decide about the second value: 4 becomes a range and keeps
    // it, while 2 becomes IsGreater and drops it even though the data has one.
    for (auto [stored, type, twoValues, hasSecond] :
         {Case{4, ValueCheckType::RangeInclusive, true, true}, Case{2, ValueCheckType::IsGreater, true, false},
          Case{3, ValueCheckType::NotEqual, false, false}, Case{1, ValueCheckType::IsLess, false, false}}) {
        auto data = Make<DataObject>();
        data->Set("check", stored);
        auto bound = Make<DataObject>();
        bound->Set("value", 7);
        data->Set("bound", bound);
        // Both bounds are in the data in each case. What varies is whether the call below names
        // the second one; an empty name stands for a layout without it.
        data->Set("bound2", bound);
        auto check = Make<EventValueCheck>();
        check->UpgradeEventInteger(data, "check", "bound", twoValues ? "bound2" : "");
        EXPECT_EQ(check->type, type) << stored;
        EXPECT_EQ(check->value->value, 7) << stored;
        EXPECT_EQ(!check->value2.IsNull(), hasSecond) << stored;
    }
}

TEST_F(EventValuesTest, OlderLayoutsReadPlainNumbersAsConstants) {
    auto data = Make<DataObject>();
    // Plain numbers stand where the present layout has an object for an event value.
    data->Set("quantity", 3);
    data->Set("chance", 25.0F);
    auto gain = Make<EventItemGain>();
    gain->SetData(data);
    EXPECT_EQ(gain->quantityValue->value, 3);
    EXPECT_EQ(gain->chanceValue->value, 25);

    auto wait = Make<Events::Steps::WaitStep>();
    // The same data object is filled further for each reader, so every reader also meets keys that
    // are not its own and has to pass over them.
    data->Set("random", true);
    data->Set("time", 3.0F);
    data->Set("time2", 1.0F);
    wait->SetData(data);
    // The first time is the larger one. The two are kept in the order given, not sorted.
    EXPECT_EQ(wait->time->value, 3);
    EXPECT_EQ(wait->time2->value, 1);

    auto formula = Make<EventFloat>();
    // The three ids go to different places: the first to the user, the second to the target and
    // the third to the formula.
    data->Set("id", 1);
    data->Set("id2", 2);
    data->Set("id3", 4);
    formula->SetData(data);
    EXPECT_EQ(formula->userObject->aID, 1);
    EXPECT_EQ(formula->targetObject->aID, 2);
    EXPECT_EQ(formula->formulaID, 4);

    auto origin = Make<EventVariableOrigin>();
    // A fresh object, free of the keys gathered above. With useObject false, the plain text is
    // taken as the object's id.
    auto flat = Make<DataObject>();
    flat->Set("origin", static_cast<int>(VariableOrigin::Object));
    flat->Set("useObject", false);
    flat->Set("objectID", "chest");
    origin->SetData(flat);
    EXPECT_EQ(origin->objectID->value, "chest");
}

TEST_F(EventValuesTest, AStoreSharedByTwoSelectedObjectsIsListedOnceAndChangedTwice) {
    Start();
    auto event = Graph({});
    List<Ref<WorldObject>> chests;
    for (const char* name : {"left", "right"}) {
        auto chest = NewObject(name);
        // The same id on both objects gives them one store between them.
        chest->AddComponent<ObjectVariablesComponent>()->objectID = "shared";
        chests.Add(chest);
    }
    event->ChangeFoundObjects("chests", chests, ListChangeType::Set);
    auto origin = Make<EventVariableOrigin>();
    origin->origin = VariableOrigin::Object;
    origin->fromObject = Make<EventObjectSetting>();
    origin->fromObject->type = EventObjectType::FoundObjects;
    origin->fromObject->objectKey = Make<EventString>("chests");
    // The list is by store, so two objects with one store count once.
    EXPECT_EQ(origin->GetMulti(event).Count(), 1);
    // The change is made once per object, so the shared number goes from 0 to 2. The length of the
    // list above does not tell how often a change is applied.
    origin->ChangeFloat(event, "opened", 1, FormulaOperator::Add);
    EXPECT_EQ(origin->GetFirst(event)->GetFloat("opened"), 2);
}

TEST_F(EventValuesTest, AnEventsOwnOriginAndTheGamesChangeAndReadOnlyTheirOwnStore) {
    Start();
    auto event = Graph({});
    const auto made = [](VariableOrigin where) {
        auto origin = Make<EventVariableOrigin>();
        origin->origin = where;
        return origin;
    };
    auto local = made(VariableOrigin::Local);
    auto global = made(VariableOrigin::Global);
    // The event's store is made at its first change.
    local->ChangeFloat(event, "count", 2, FormulaOperator::Add);
    // The order matters: 0 + 2 = 2, then 2 * 3 = 6. Multiplying first would leave 2.
    local->ChangeFloat(event, "count", 3, FormulaOperator::Multiply);
    // The same key in the game's store goes from 0 to -5, so a mix-up of the two stores would show
    // in either number.
    global->ChangeFloat(event, "count", 5, FormulaOperator::Sub);
    EXPECT_EQ(local->GetFirst(event), event->Variables());
    EXPECT_EQ(global->GetFirst(event), Qarn::Game()->Variables());
    EXPECT_EQ(event->Variables()->GetFloat("count"), 6);
    EXPECT_EQ(Qarn::Game()->Variables()->GetFloat("count"), -5);
    // A store put in later is the one changed.
    auto replaced = Make<VariableHandler>();
    event->SetVariables(replaced);
    local->ChangeFloat(event, "count", 1, FormulaOperator::Add);
    // 1 and not 7: the origin asks the event for its store at each call and does not hold on to
    // the earlier one.
    EXPECT_EQ(local->GetFirst(event)->GetFloat("count"), 1);
    EXPECT_EQ(replaced->GetFloat("count"), 1);
}

}  // namespace
}  // namespace QarnFramework
