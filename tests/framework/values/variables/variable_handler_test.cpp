/*
 * Tests the store of game variables, which keeps texts, numbers, flags and vectors under string
 * keys, each kind apart from the others. ChangeLog subscribes to a store and writes down its
 * callbacks, so tests can compare both their number and their order. Several tests read a number,
 * let additions or removals move it in memory, and then change and read it again, since a position
 * found earlier must not be used once it is out of date. NumberSource wraps an optional store for
 * the sorting test, where a source may have no variables at all.
 */
#include "framework/values/variables/variable_handler.h"

#include "framework/values/variables/variable_source.h"

namespace QarnFramework {
namespace {

/// Records the callbacks of a store in the order they come.
class ChangeLog : public Managed {
    QARN_DECLARE(ChangeLog);

public:
    // One text for each callback: the kind and the key, or just "changed" for the general one.
    List<std::string> calls;

    // Call this after a test has filled its store, or the filling is logged too. The general
    // callback is subscribed first yet is logged after the one of its kind, so the order seen
    // comes from the store and not from the order of these lines.
    void Watch(Ref<VariableHandler> store) {
        store->Changed() += QARN_BIND(this, OnChanged);
        store->StringChanged() += QARN_BIND(this, OnString);
        store->FloatChanged() += QARN_BIND(this, OnFloat);
        store->BoolChanged() += QARN_BIND(this, OnBool);
        store->Vector3Changed() += QARN_BIND(this, OnVector);
    }
    void OnChanged() { calls.Add("changed"); }
    void OnString(Ref<VariableHandler>, const std::string& key) { calls.Add("string " + key); }
    void OnFloat(Ref<VariableHandler>, const std::string& key) { calls.Add("float " + key); }
    void OnBool(Ref<VariableHandler>, const std::string& key) { calls.Add("bool " + key); }
    void OnVector(Ref<VariableHandler>, const std::string& key) { calls.Add("vector " + key); }
};

QARN_CLASS(ChangeLog, Managed) {}

/// Something that may carry a store, with one number in it.
class NumberSource : public Managed, public virtual IVariableSource {
    QARN_DECLARE(NumberSource);

public:
    std::string name;
    Ref<VariableHandler> store;

    // Without a number the store stays null, and HasVariables then answers false.
    NumberSource(const std::string& name, std::optional<float> x) : name(name) {
        if (x) {
            store = Make<VariableHandler>();
            store->Set("x", *x);
        }
    }
    bool HasVariables() override { return !store.IsNull(); }
    Ref<VariableHandler> Variables() override { return store; }
};

QARN_CLASS(NumberSource, Managed) {
    QARN_HOLDS(store);
}

TEST(VariableHandlerTest, SettingRaisesCallbacksEvenWithoutChangeButNeverForTheEmptyKey) {
    auto store = Make<VariableHandler>();
    auto log = Make<ChangeLog>();
    log->Watch(store);
    // The empty key is refused outright: nothing is stored and not even the general callback
    // comes.
    store->Set("", 1.0f);
    EXPECT_TRUE(log->calls.IsEmpty());
    EXPECT_TRUE(store->IsEmpty());
    store->Set("hp", 1.0f);
    // Setting the same value again still raises both callbacks, so listeners cannot take a
    // callback as proof of a change.
    store->Set("hp", 1.0f);
    // SetSilent stores the value but adds nothing to the log.
    store->SetSilent("quiet", std::string("x"));
    EXPECT_EQ(log->calls, (List<std::string>{"float hp", "changed", "float hp", "changed"}));
    EXPECT_EQ(store->GetString("quiet"), "x");
}

TEST(VariableHandlerTest, RemovingRaisesOneCallbackPerKindAndThenTheGeneralOne) {
    auto store = Make<VariableHandler>();
    store->Set("key", std::string("text"));
    store->Set("key", 3.0f);
    auto log = Make<ChangeLog>();
    log->Watch(store);
    store->Remove("key");
    // No kind holds this key, so there is no callback of a kind, but the general one still comes.
    // It is the second "changed" in the list below.
    store->Remove("missing");
    EXPECT_EQ(log->calls, (List<std::string>{"string key", "float key", "changed", "changed"}));
    EXPECT_FALSE(store->ContainsString("key"));
    EXPECT_FALSE(store->ContainsFloat("key"));
}

TEST(VariableHandlerTest, KindsAreIndependentAndMissingValuesReadAsDefaults) {
    auto store = Make<VariableHandler>();
    store->Set("a", std::string("text"));
    store->Set("a", true);
    store->Set("a", 2.0f);
    store->Set("a", Vector3(1, 2, 3));
    EXPECT_EQ(store->GetString("a"), "text");
    EXPECT_TRUE(store->GetBool("a"));
    EXPECT_EQ(store->GetFloat("a"), 2.0f);
    EXPECT_EQ(store->GetVector3("a"), Vector3(1, 2, 3));
    EXPECT_EQ(store->GetFloat("b"), 0.0f);
    EXPECT_EQ(store->GetString("b"), "");
    // Check wants the number to be present, so a missing one fails even against 0. CheckFloat on
    // the next line reads it as 0 and passes.
    EXPECT_FALSE(store->Check("b", 0.0f));
    EXPECT_TRUE(store->CheckFloat("b", 0.0f, 0.0f, ValueCheckType::IsEqual));
    // The vector check compares a distance: the missing vector reads as zero, lies 0 away from
    // zero, and 0 is less than 1.
    EXPECT_TRUE(store->CheckVector3("b", Vector3(), 1.0f, 0.0f, ValueCheckType::IsLess));
}

TEST(VariableHandlerTest, ChangingAMissingNumberStartsFromZero) {
    auto store = Make<VariableHandler>();
    auto log = Make<ChangeLog>();
    log->Watch(store);
    store->ChangeFloat("gold", 5.0f, FormulaOperator::Add);
    // Dividing the starting 0 by 0 gives 0 and not NaN, and the result is stored, so the key
    // exists afterwards.
    store->ChangeFloat("lost", 0.0f, FormulaOperator::Divide);
    EXPECT_EQ(store->GetFloat("gold"), 5.0f);
    EXPECT_TRUE(store->ContainsFloat("lost"));
    EXPECT_EQ(store->GetFloat("lost"), 0.0f);
    // Two changes with two callbacks each, one for the number and one general.
    EXPECT_EQ(log->calls.Count(), 4);
}

TEST(VariableHandlerTest, ChangingANumberKeepsItsPlaceAndTellsOfItOnce) {
    auto store = Make<VariableHandler>();
    store->Set("a", 1.0f);
    store->Set("b", 2.0f);
    auto log = Make<ChangeLog>();
    log->Watch(store);
    // 1 times 3 is written where the 1 stood, so "a" stays ahead of "b" in the keys, and the
    // change is told once rather than as a removal and an addition.
    store->ChangeFloat("a", 3.0f, FormulaOperator::Multiply);
    store->ChangeFloat("", 3.0f, FormulaOperator::Add);
    EXPECT_EQ(store->GetFloatKeys(), (List<std::string>{"a", "b"}));
    EXPECT_EQ(store->GetFloat("a"), 3.0f);
    EXPECT_FALSE(store->ContainsFloat(""));
    EXPECT_EQ(log->calls, (List<std::string>{"float a", "changed"}));
}

TEST(VariableHandlerTest, ANumberReadAgainSeesEveryChangeOfTheStoreBetween) {
    auto store = Make<VariableHandler>();
    store->Set("count", 1.0f);
    // The same letters as "count" in reverse, so neither the length nor the set of letters tells
    // the two keys apart.
    store->Set("tnuoc", 7.0f);
    store->ChangeFloat("count", 1.0f, FormulaOperator::Add);
    // A key of the same length is another number.
    EXPECT_EQ(store->GetFloat("tnuoc"), 7.0f);
    EXPECT_EQ(store->GetFloat("count"), 2.0f);
    // Many new numbers move the old ones in memory.
    for (int i = 0; i < 100; ++i) {
        store->ChangeFloat("n" + ToString(i), static_cast<float>(i), FormulaOperator::Set);
    }
    // Continues from the 2 reached before the hundred additions; a change written to the old place
    // would be lost, and the next read would not give 3.
    store->ChangeFloat("count", 1.0f, FormulaOperator::Add);
    EXPECT_EQ(store->GetFloat("count"), 3.0f);
    EXPECT_EQ(store->GetFloat("n99"), 99.0f);
    // Removals, then an addition that closes their gaps, move them again.
    for (int i = 0; i < 100; ++i) {
        store->RemoveSilent("n" + ToString(i));
    }
    EXPECT_FALSE(store->ContainsFloat("n99"));
    EXPECT_EQ(store->GetFloat("count"), 3.0f);
    // This is the addition that closes the gaps. "count" is changed right after it, from 3 to 4,
    // and the keys must keep their order.
    store->SetSilent("late", 5.0f);
    store->ChangeFloat("count", 1.0f, FormulaOperator::Add);
    EXPECT_EQ(store->GetFloat("count"), 4.0f);
    EXPECT_EQ(store->GetFloat("late"), 5.0f);
    EXPECT_EQ(store->GetFloatKeys(), (List<std::string>{"count", "tnuoc", "late"}));
    // A removed number reads as zero and is started again from zero.
    EXPECT_EQ(store->GetFloat("count"), 4.0f);
    store->Remove("count");
    EXPECT_FALSE(store->ContainsFloat("count"));
    EXPECT_EQ(store->GetFloat("count"), 0.0f);
    // 4 was the value before the removal, so a match here would mean that the removed number is
    // still being read.
    EXPECT_FALSE(store->Check("count", 4.0f));
    store->ChangeFloat("count", 2.0f, FormulaOperator::Add);
    EXPECT_EQ(store->GetFloat("count"), 2.0f);
    // So after a clear, and after a copy is loaded over the store.
    auto copy = store->GetCopyData();
    store->Clear();
    EXPECT_EQ(store->GetFloat("count"), 0.0f);
    store->ChangeFloat("count", 9.0f, FormulaOperator::Set);
    EXPECT_EQ(store->GetFloat("count"), 9.0f);
    store->LoadCopyData(copy);
    EXPECT_EQ(store->GetFloat("count"), 2.0f);
    EXPECT_TRUE(store->Check("count", 2.0f));
}

TEST(VariableHandlerTest, ANumberReadBeforeOthersAreAddedIsChangedWhereItHasMoved) {
    using Add = void (*)(VariableHandler&, const std::string&, float);
    // One way of adding a number, with its name for the failure messages. Each way must cope with
    // numbers that move, so all of them run through the same steps.
    struct Case {
        const char* way;
        Add add;
    };
    const Case cases[] = {
        {"Set", [](VariableHandler& store, const std::string& key, float value) { store.Set(key, value); }},
        {"SetSilent", [](VariableHandler& store, const std::string& key, float value) { store.SetSilent(key, value); }},
        {"ChangeFloat", [](VariableHandler& store, const std::string& key,
                           float value) { store.ChangeFloat(key, value, FormulaOperator::Set); }},
    };
    // Adds "n0" to "n99", enough new numbers to make the storage grow.
    const auto fill = [](VariableHandler& store, Add add) {
        for (int i = 0; i < 100; ++i) {
            add(store, "n" + ToString(i), static_cast<float>(i));
        }
    };
    for (const auto& [way, add] : cases) {
        // The numbers' storage grows under the one just read.
        auto grown = Make<VariableHandler>();
        add(*grown, "count", 1.0f);
        // This read has to come before the filling: it finds "count" at the place that the
        // additions then make out of date.
        EXPECT_EQ(grown->GetFloat("count"), 1.0f) << way;
        fill(*grown, add);
        // Changes "count" with no read in between, so the change itself must find the new place. 1
        // plus 1 gives the 2 checked below.
        grown->ChangeFloat("count", 1.0f, FormulaOperator::Add);
        EXPECT_EQ(grown->GetFloat("n7"), 7.0f) << way;
        EXPECT_EQ(grown->GetFloat("count"), 2.0f) << way;

        // The number just read lies behind removed ones, and an addition closes the gaps.
        auto closed = Make<VariableHandler>();
        // Filled first, so that "count" comes after the hundred numbers that are about to be
        // removed.
        fill(*closed, add);
        add(*closed, "count", 1.0f);
        for (int i = 0; i < 100; ++i) {
            closed->RemoveSilent("n" + ToString(i));
        }
        // Read after the removals but before the next addition, while the gaps in front of "count"
        // are still open.
        EXPECT_EQ(closed->GetFloat("count"), 1.0f) << way;
        add(*closed, "late", 5.0f);
        closed->ChangeFloat("count", 1.0f, FormulaOperator::Add);
        EXPECT_EQ(closed->GetFloat("late"), 5.0f) << way;
        EXPECT_EQ(closed->GetFloat("count"), 2.0f) << way;
        // Closing the gaps keeps the order: "count" was there before "late".
        EXPECT_EQ(closed->GetFloatKeys(), (List<std::string>{"count", "late"})) << way;
    }
}

TEST(VariableHandlerTest, NumbersCombineOnlyOverTheStoresThatHoldThem) {
    // The second store lacks "x" and the last entry is null; both have to be passed over.
    List<Ref<VariableHandler>> stores = {Make<VariableHandler>(), Make<VariableHandler>(), Make<VariableHandler>(),
                                         Ref<VariableHandler>()};
    stores[0]->Set("x", 2.0f);
    stores[2]->Set("x", 6.0f);
    // (2 + 6) / 2 = 4. Counting the store without "x" as a 0 would give 8 / 3, and would make the
    // lowest value below 0 instead of 2.
    EXPECT_EQ(VariableHandler::GetMultiFloat("x", stores, MultiFloatValueUse::Average), 4.0f);
    EXPECT_EQ(VariableHandler::GetMultiFloat("x", stores, MultiFloatValueUse::Lowest), 2.0f);
    EXPECT_EQ(VariableHandler::GetMultiFloat("y", stores, MultiFloatValueUse::First), 0.0f);
    EXPECT_EQ(VariableHandler::GetMultiFloat("x", {}, MultiFloatValueUse::Add), 0.0f);
}

TEST(VariableHandlerTest, EqualityComparesEveryKindAndVectorsApproximately) {
    auto a = Make<VariableHandler>();
    auto b = Make<VariableHandler>();
    a->Set("v", Vector3(1, 2, 3));
    // Differs from the other vector by about a millionth in one part, which still counts as equal.
    b->Set("v", Vector3(1, 2, 3.000001f));
    EXPECT_TRUE(a->IsEqual(b));
    a->Set("n", std::numeric_limits<float>::quiet_NaN());
    b->Set("n", std::numeric_limits<float>::quiet_NaN());
    // NaN is not equal to itself, so two stores that hold the same NaN differ.
    EXPECT_FALSE(a->IsEqual(b));
    // Takes the NaN out of both stores again, so that the flag alone can make them differ.
    b->RemoveSilent("n");
    a->RemoveSilent("n");
    // A flag stored as false is not the same as no flag, although both read as false.
    b->Set("flag", false);
    EXPECT_FALSE(a->IsEqual(b));
}

TEST(VariableHandlerTest, VectorsChangeByOperatorNormalizeSafelyAndCheckTheirDistance) {
    auto store = Make<VariableHandler>();
    // A vector this short has no usable direction, so normalizing gives zero rather than a unit
    // vector.
    store->ChangeVector3("v", Vector3(0.000001f, 0, 0), Vector3Operator::Set, /*normalize=*/true);
    EXPECT_EQ(store->GetVector3("v"), Vector3());
    // The missing vector starts at zero, so the sum is (0, 3, 4) with length 5, normalized to (0,
    // 0.6, 0.8).
    store->ChangeVector3("w", Vector3(0, 3, 4), Vector3Operator::Add, /*normalize=*/true);
    EXPECT_NEAR(store->GetVector3("w").y, 0.6f, 1e-6f);
    // From z 0.8 to z 3.8 the distance is 3. The next check measures from the origin, where the
    // distance is 1 and so not below 0.5.
    EXPECT_TRUE(store->CheckVector3("w", Vector3(0, 0.6f, 3.8f), 3.0f, 0.0f, ValueCheckType::IsEqual));
    EXPECT_FALSE(store->CheckVector3("w", Vector3(), 0.5f, 0.0f, ValueCheckType::IsLess));
}

TEST(VariableHandlerTest, SourcesSortByANumberAndThoseWithoutVariablesComeLastEitherWay) {
    const auto a = Make<NumberSource>("a", std::nullopt);
    const auto b = Make<NumberSource>("b", 1.0f);
    const auto c = Make<NumberSource>("c", 3.0f);
    const auto nan = Make<NumberSource>("nan", std::numeric_limits<float>::quiet_NaN());
    struct Case {
        bool invert;
        List<std::string> order;
    };
    // NaN ranks below every number, which gives the sort a consistent order. Inverting turns round
    // "nan", "b" and "c" but leaves "a", which has no store, at the end.
    for (const auto& [invert, order] : {Case{false, {"nan", "b", "c", "a"}}, Case{true, {"c", "b", "nan", "a"}}}) {
        const FloatVariableSorter sorter{.variableKey = "x", .invert = invert};
        List<Ref<NumberSource>> sources{a, c, nan, b};
        sources.Sort([&](Ref<NumberSource> x, Ref<NumberSource> y) { return sorter.Compare(x, y); });
        List<std::string> names;
        for (auto source : sources) {
            names.Add(source->name);
        }
        EXPECT_EQ(names, order) << invert;
    }
    const FloatVariableSorter sorter{.variableKey = "x"};
    // A null source ranks like one without variables: behind "b" from either side, and level with
    // "a".
    EXPECT_EQ(sorter.Compare(Ref<IVariableSource>(), b), 1);
    EXPECT_EQ(sorter.Compare(b, Ref<IVariableSource>()), -1);
    EXPECT_EQ(sorter.Compare(a, Ref<IVariableSource>()), 0);
}

}  // namespace
}  // namespace QarnFramework
