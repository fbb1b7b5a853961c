/*
 * Tests a store that maps string keys to lists of objects, and the helper that builds such stores
 * and filters their contents. Change carries out each edit, taking a single object or a list plus
 * the kind of change, and Get, GetCount and ContainsKey show the outcome. A store can also be
 * constructed with its first key and object, and must then act like an empty store to which that
 * object was added. Several tests hold on to a list from Get to show whether later changes reach
 * that same list or leave it alone.
 */
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

TEST(SelectedDataTest, ListsStandForTheirElementsAndRemovalTakesOneOccurrence) {
    auto data = Make<SelectedDataHandler>();
    auto a = Make<VariableHandler>();
    auto b = Make<VariableHandler>();
    data->Change("key", List<Ref<Managed>>{a, b, a}, ListChangeType::Set);
    EXPECT_EQ(data->GetCount("key"), 3);
    // Removal takes the first match: {a, b, a} becomes {b, a}.
    data->Change("key", Ref<Managed>(a), ListChangeType::Remove);
    EXPECT_EQ(data->Get("key")->Items(), (List<Ref<Managed>>{b, a}));
    // A null object is stored like any other, so the key then has one element rather than none.
    data->Change("key", Ref<Managed>(), ListChangeType::Set);
    EXPECT_EQ(data->GetCount("key"), 1);

    // In a store that was changed before, removing under an unknown key leaves that key with an
    // empty list. The fresh store at the end of this test gets no key from the same call.
    data->Change("other", Ref<Managed>(a), ListChangeType::Remove);
    EXPECT_TRUE(data->ContainsKey("other"));
    EXPECT_EQ(data->GetCount("other"), 0);
    data->Change("other", Ref<Managed>(), ListChangeType::Clear);
    EXPECT_FALSE(data->ContainsKey("other"));
    EXPECT_TRUE(data->Get("other").IsNull());

    // The key's own list handed back: set keeps it, remove takes every element.
    auto own = Make<SelectedDataHandler>();
    own->Change("key", List<Ref<Managed>>{a, b}, ListChangeType::Set);
    own->Change("key", own->Get("key")->Items(), ListChangeType::Set);
    EXPECT_EQ(own->Get("key")->Items(), (List<Ref<Managed>>{a, b}));
    // Erasing a while walking this same list would move b to index 0 and step over it, leaving a
    // count of 1.
    own->Change("key", own->Get("key")->Items(), ListChangeType::Remove);
    EXPECT_EQ(own->GetCount("key"), 0);

    auto fresh = Make<SelectedDataHandler>();
    fresh->Change("key", Ref<Managed>(a), ListChangeType::Remove);
    EXPECT_FALSE(fresh->ContainsKey("key"));
    EXPECT_EQ(fresh->Count(), 0);
}

TEST(SelectedDataTest, AStoreMadeForAnObjectHoldsWhatAddingItWouldAndListsOfItsOwn) {
    auto a = Make<VariableHandler>();
    auto b = Make<VariableHandler>();
    auto shared = Make<SharedList<Ref<Managed>>>(List<Ref<Managed>>{a, b});
    // The three cases are a single object, a list that stands for its elements, and null, which
    // also makes an entry.
    for (const Ref<Managed>& object : {Ref<Managed>(a), Ref<Managed>(shared), Ref<Managed>()}) {
        auto made = Make<SelectedDataHandler>("key", object);
        auto added = Make<SelectedDataHandler>();
        added->Change("key", object, ListChangeType::Add);
        EXPECT_EQ(made->Get("key")->Items(), added->Get("key")->Items());
        EXPECT_EQ(made->Count(), 1);
        // Having been added to, the store keeps a key that a removal names.
        made->Change("other", Ref<Managed>(a), ListChangeType::Remove);
        EXPECT_TRUE(made->ContainsKey("other"));
    }

    auto made = Make<SelectedDataHandler>("key", Ref<Managed>(shared));
    made->Change("key", Ref<Managed>(a), ListChangeType::Remove);
    EXPECT_EQ(made->Get("key")->Items(), (List<Ref<Managed>>{b}));
    // The constructor took the elements, not the list itself: removing a from the store leaves the
    // caller's list with both.
    EXPECT_EQ(shared->Count(), 2);
}

TEST(SelectedDataTest, AStoreMadeForAnObjectKeepsItsListThroughLaterChangesAndClears) {
    auto a = Make<VariableHandler>();
    auto b = Make<VariableHandler>();
    auto made = Make<SelectedDataHandler>("key", Ref<Managed>(a));
    const auto list = made->Get("key");
    // Looking up a missing key must not create it; the count of 2 after the next change relies on
    // that.
    EXPECT_TRUE(made->Get("other").IsNull());
    EXPECT_FALSE(made->ContainsKey("other"));
    EXPECT_EQ(made->GetCount("other"), 0);

    // A change under another key keeps the first key's list, which the next change of that key then grows.
    made->Change("other", Ref<Managed>(b), ListChangeType::Add);
    EXPECT_EQ(made->Count(), 2);
    made->Change("key", Ref<Managed>(b), ListChangeType::Add);
    // The list fetched at the start is still the one in the store, so its holder sees b arrive
    // without asking again.
    EXPECT_EQ(made->Get("key"), list);
    EXPECT_EQ(list->Items(), (List<Ref<Managed>>{a, b}));
    made->Change("key", Ref<Managed>(), ListChangeType::Clear);
    EXPECT_FALSE(made->ContainsKey("key"));
    EXPECT_TRUE(made->ContainsKey("other"));
    EXPECT_EQ(made->Count(), 1);

    // Clearing a store that was never changed leaves it empty; what is set afterwards is a list of its own.
    auto cleared = Make<SelectedDataHandler>("key", Ref<Managed>(a));
    const auto before = cleared->Get("key");
    cleared->Clear();
    EXPECT_EQ(cleared->Count(), 0);
    EXPECT_FALSE(cleared->ContainsKey("key"));
    cleared->Change("key", Ref<Managed>(b), ListChangeType::Add);
    EXPECT_EQ(cleared->Get("key")->Items(), (List<Ref<Managed>>{b}));
    // Clear lets go of the old list without emptying it, so whoever fetched it earlier still finds
    // a in it.
    EXPECT_EQ(before->Items(), (List<Ref<Managed>>{a}));
}

TEST(SelectedDataTest, FiltersPickVariableStoresAndSkipNone) {
    auto store = Make<VariableHandler>();
    List<Ref<Managed>> data = {Ref<Managed>(), store, Make<SelectedDataHandler>()};
    // Both the null and the object of another type are passed over; just the variable store is
    // left.
    EXPECT_EQ(SelectedDataHelper::GetVariableHandlers(data), (List<Ref<VariableHandler>>{store}));
    // Unlike the constructor, which stores a null under its key, the helper returns no store at
    // all for a null object.
    EXPECT_TRUE(SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>()).IsNull());
    EXPECT_EQ(SelectedDataHelper::CreateSelectedData("k", Ref<Managed>(store))->GetCount("k"), 1);
}

}  // namespace
}  // namespace QarnFramework
