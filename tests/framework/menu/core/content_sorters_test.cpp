#include "framework/menu/core/content_sorters.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {
namespace {

/// Four items: Dagger (type 1, price 30), apple (type 0, price 10), Cake (type 1, price 10) and Bread (type 0, 20).
class ContentSortersTest : public ItemsTest {
protected:
    void SetUp() override {
        struct Entry {
            const char* name;
            int type;
            float price;
        };
        for (auto [name, type, price] :
             {Entry{"Dagger", 1, 30}, Entry{"apple", 0, 10}, Entry{"Cake", 1, 10}, Entry{"Bread", 0, 20}}) {
            auto item = AddItem(InventoryAddType::AutoStack);
            item->SetLanguageName(name);
            item->itemType = type;
            item->price->buyPriceValue = Make<FloatValue>(price);
        }
        auto types = Make<ItemTypesSettings>();
        types->data = {Make<ItemType>(), Make<ItemType>()};
        types->data[0]->SetLanguageName("Food");
        types->data[1]->SetLanguageName("Arms");
        SetData(SettingsKind::ItemTypesSettings, types);
        StartItems();
        for (int id = 0; id < 4; id++) {
            list.Add(Make<ItemShortcut>(id, 1));
        }
    }

    static List<std::string> Names(const List<Ref<ItemShortcut>>& sorted) {
        return sorted.Map([](Ref<ItemShortcut> entry) { return entry->GetName(); });
    }

    List<Ref<ItemShortcut>> list;
};

TEST_F(ContentSortersTest, EachKindOrdersTheListItsWayAndInvertTurnsItRound) {
    using Kind = AdvancedContentSorter::Type;
    struct Case {
        Kind kind;
        bool invert;
        List<std::string> order;
    };
    for (const auto& [kind, invert, order] : {
             Case{Kind::None, false, {"Dagger", "apple", "Cake", "Bread"}},
             Case{Kind::None, true, {"Bread", "Cake", "apple", "Dagger"}},
             Case{Kind::Name, false, {"apple", "Bread", "Cake", "Dagger"}},
             Case{Kind::Name, true, {"Dagger", "Cake", "Bread", "apple"}},
             Case{Kind::ID, true, {"Bread", "Cake", "apple", "Dagger"}},
             Case{Kind::Type, false, {"apple", "Bread", "Dagger", "Cake"}},
             Case{Kind::TypeID, false, {"apple", "Bread", "Dagger", "Cake"}},
             Case{Kind::TypeName, false, {"apple", "Bread", "Cake", "Dagger"}},
             Case{Kind::BuyPrice, false, {"apple", "Cake", "Bread", "Dagger"}},
             Case{Kind::BuyPrice, true, {"Dagger", "Bread", "apple", "Cake"}},
         }) {
        auto sorter = Make<AdvancedContentSorter>();
        sorter->sorting = kind;
        sorter->invert = invert;
        auto sorted = list;
        sorter->Sort(Ref<Combatant>(), sorted);
        EXPECT_EQ(Names(sorted), order) << static_cast<int>(kind) << " " << invert;
    }

    // The journal sorter knows the content kinds; without a key it only turns the list round.
    auto journal = Make<ContentSorter>();
    journal->sorting = ContentSorter::Type::None;
    journal->invert = true;
    auto sorted = list;
    journal->Sort(sorted);
    EXPECT_EQ(Names(sorted), (List<std::string>{"Bread", "Cake", "apple", "Dagger"}));
    journal->sorting = ContentSorter::Type::Name;
    journal->Sort(sorted);
    EXPECT_EQ(Names(sorted), (List<std::string>{"Dagger", "Cake", "Bread", "apple"}));
}

TEST_F(ContentSortersTest, AKindThatTheElementsLackLeavesTheListAlone) {
    List<Ref<AbilityShortcut>> abilities{Make<AbilityShortcut>(2, 1, AbilityState::Learned),
                                         Make<AbilityShortcut>(0, 1, AbilityState::Learned)};
    auto sorter = Make<AdvancedContentSorter>();
    for (auto kind : {AdvancedContentSorter::Type::InventorySpace, AdvancedContentSorter::Type::Added}) {
        sorter->sorting = kind;
        auto sorted = abilities;
        sorter->Sort(Ref<Combatant>(), sorted);
        EXPECT_EQ(sorted, abilities) << static_cast<int>(kind);
    }
}

TEST_F(ContentSortersTest, TypeIdsSortByTheirRegistrysNames) {
    struct Case {
        TypeSorter::Type kind;
        bool invert;
        List<int> order;
    };
    for (const auto& [kind, invert, order] : {
             Case{TypeSorter::Type::Name, false, {1, 0}},
             Case{TypeSorter::Type::ID, false, {0, 1}},
             Case{TypeSorter::Type::ID, true, {1, 0}},
             Case{TypeSorter::Type::None, false, {0, 1}},
             Case{TypeSorter::Type::None, true, {1, 0}},
         }) {
        List<int> ids{0, 1};
        auto sorter = Make<TypeSorter>(kind);
        sorter->invert = invert;
        sorter->Sort(ids, QarnDataType::ItemType);
        EXPECT_EQ(ids, order) << static_cast<int>(kind) << " " << invert;
    }
}

TEST_F(ContentSortersTest, SortOptionsStartAsTheDefaultAndReadTheirOlderKey) {
    auto option = Make<SortOption>();
    EXPECT_EQ(option->name.GetOr(0), "Default");
    EXPECT_TRUE(option->isDefault);
    auto data = Make<DataObject>();
    data->Set("changeSortingKeyID", 3);
    auto options = Make<SortingOptionSettings>();
    options->SetData(data);
    EXPECT_EQ(options->changeSortingKey, 3);
    int current = 0;
    options->sortOption.Clear();
    EXPECT_FALSE(options->ChangeSorting(current));
    EXPECT_EQ(current, 0);
}

}  // namespace
}  // namespace QarnFramework
