#pragma once

#include "framework/core/data/data_object.h"
#include "framework/core/project/data_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

/// A project with a few items and currencies, to which each test adds what it needs before `StartItems`.
class ItemsTest : public FrameworkTest {
protected:
    Ref<QarnFramework::InventorySettings> inventorySettings = Make<QarnFramework::InventorySettings>();
    Ref<QarnFramework::ItemsSettings> items = Make<QarnFramework::ItemsSettings>();
    Ref<QarnFramework::CurrenciesSettings> currencies = Make<QarnFramework::CurrenciesSettings>();

    /// An item that stacks to `stackLimit` (below 1 for none) and takes `space` per unit.
    Ref<QarnFramework::Item> AddItem(QarnFramework::InventoryAddType addType, int stackLimit = -1, float space = 1) {
        auto item = Make<QarnFramework::Item>();
        item->overrideInventoryAddType = true;
        item->inventoryAddType = addType;
        item->ownStackLimitQuantity = true;
        item->limitStackQuantity = stackLimit >= 1;
        item->stackQuantityLimit = stackLimit;
        item->inventorySpace = space;
        items->data.Add(item);
        return item;
    }

    void AddCurrency() { currencies->data.Add(Make<QarnFramework::Currency>()); }

    void StartItems() {
        SetData(QarnFramework::SettingsKind::InventorySettings, inventorySettings);
        SetData(QarnFramework::SettingsKind::ItemsSettings, items);
        SetData(QarnFramework::SettingsKind::CurrenciesSettings, currencies);
        Start();
    }

    /// A stack as its save, its variables, its new mark and its GUID give it, to tell two stacks apart by.
    template <class Stack>
    static std::string StackState(Ref<Stack> stack) {
        auto saved = stack->SaveGame()->ToXML("stack");
        saved += stack->HasVariables() ? stack->Variables()->GetCopyData()->ToXML("variables") : "no variables";
        return saved + " new " + std::to_string(stack->IsNewContent()) + " " + stack->GUID();
    }

    /// That the stack's own copy of `quantity` (all of it below 0) is the one its save and load give, as `state`
    /// describes them both, and that a change to the copy's variables sets off in it what it sets off in the loaded
    /// one, and nothing in the stack.
    template <class Stack, class State>
    static void ExpectCopyIsSaveAndLoad(Ref<Stack> stack, int quantity, State state, const std::string& what) {
        const int held = stack->Quantity();
        auto reference = As<Stack>(stack->QarnFramework::StackShortcut::GetCopy(quantity));
        auto copy = As<Stack>(stack->GetCopy(quantity));
        ASSERT_TRUE(copy) << what;
        EXPECT_NE(copy, stack) << what;
        EXPECT_EQ(state(copy), state(reference)) << what;
        EXPECT_EQ(copy->Quantity(), quantity < 0 ? held : quantity) << what;

        const std::string original = state(stack);
        copy->Variables()->Set("touched", 1.0f);
        reference->Variables()->Set("touched", 1.0f);
        EXPECT_EQ(state(copy), state(reference)) << what;
        EXPECT_EQ(state(stack), original) << what;
    }
};
