/*
 * Declares the definition of a kind of money and the interfaces through which other systems reach
 * it as content with a type ID, an icon code and a portrait. Its settings are public fields with
 * defaults in place, covering dropping, a quantity limit, number format, model, notices and
 * console lines, and `SetData` is the hook that takes them from project data.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/content.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A kind of money.
class Currency : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(Currency);

public:
    int itemType = 0;
    bool dropable = false;
    bool limitQuantity = false;
    bool limitQuantityOnlyPlayer = false;
    Ref<FloatValue> quantityLimit;
    bool ownNumberFormat = false;
    std::string quantityFormat = "0";
    // Starts as a default object, whereas the notification and console references below start
    // null.
    Ref<ItemModelSettings> modelSettings = MakeDefault();

    bool ownNotifications = false;
    Ref<InventoryNotification> addedNotification;
    Ref<InventoryNotification> removedNotification;
    bool ownConsoleAdd = false;
    Ref<ConsoleTextInventory> consoleAdd;
    bool ownConsoleRemove = false;
    Ref<ConsoleTextInventory> consoleRemove;
    bool ownConsoleSet = false;
    Ref<ConsoleTextInventory> consoleSet;
    List<Ref<TypeModelViewPortrait>> portrait;

    void SetData(Ref<DataObject> data) override;

    int TypeID() override { return itemType; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetIconTextCode() override;
    // The text is empty whichever combatant is passed.
    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    Ref<IPortrait> GetPortrait(int typeID) override;
    std::string FormatQuantity(int value);
    /// -1 for no limit.
    int GetQuantityLimit(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
