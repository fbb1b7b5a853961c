#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/events/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

/// What the definitions of items and equipment share: how they stack, weigh, trade and announce themselves.
class GoodsDefinition : public BaseLanguageData, public virtual IContent {
    QARN_DECLARE(GoodsDefinition);

public:
    int itemType = 0;
    bool dropable = false;
    bool stealable = false;
    float sympathyChange = 0;

    float inventorySpace = 1;
    bool inventorySpacePerStack = false;
    bool ownLimitQuantity = false;
    bool limitQuantity = false;
    int quantityLimit = 99;
    bool ownStackLimitQuantity = false;
    bool limitStackQuantity = false;
    int stackQuantityLimit = 99;
    bool overrideInventoryAddType = false;
    InventoryAddType inventoryAddType = InventoryAddType::Add;

    bool ownSelection = false;
    int selectionID = 0;
    bool ownNumberFormat = false;
    std::string quantityFormat = "0";
    Ref<PriceSettings> price = MakeDefault();

    bool ownNotifications = false;
    Ref<InventoryNotification> addedNotification;
    Ref<InventoryNotification> removedNotification;
    bool ownConsoleAdd = false;
    Ref<ConsoleTextInventory> consoleAdd;
    bool ownConsoleRemove = false;
    Ref<ConsoleTextInventory> consoleRemove;

    List<Ref<TypeModelViewPortrait>> portrait;
    List<Ref<KeyEventSetting>> customEvent;

    void SetData(Ref<DataObject> data) override;

    int TypeID() override { return itemType; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    /// The most units that one inventory may hold; -1 for no limit.
    int QuantityLimit();
    /// The most units in one stack; -1 for no limit.
    int StackLimit();
    virtual std::string FormatQuantity(int value) = 0;
    Ref<KeyEventSetting> GetCustomEvent(const std::string& eventKey);
};

}  // namespace QarnFramework
