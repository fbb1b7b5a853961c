#pragma once

#include "framework/core/project/data_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/settings/registries/item_registries.h"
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
};
