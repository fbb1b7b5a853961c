#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Announces that something entered or left an inventory, or did not fit.
class InventoryNotification : public BaseNotification {
    QARN_DECLARE(InventoryNotification);

public:
    using BaseNotification::BaseNotification;

    void Show(Ref<Combatant> user, Ref<IShortcut> shortcut, int quantity);
};

/// Announces a change in the durability of a piece of equipment.
class DurabilityNotification : public BaseNotification {
    QARN_DECLARE(DurabilityNotification);

public:
    using BaseNotification::BaseNotification;

    void Show(Ref<Combatant> user, Ref<EquipShortcut> equip, float change);
};

/// Announces that a recipe was learned, forgotten, crafted or botched.
class CraftingNotification : public BaseNotification {
    QARN_DECLARE(CraftingNotification);

public:
    using BaseNotification::BaseNotification;

    void Show(Ref<Combatant> user, Ref<CraftingRecipe> recipe, int quantity);
};

/// The console line for a change in durability.
class ConsoleTextDurability : public BaseConsoleText {
    QARN_DECLARE(ConsoleTextDurability);

public:
    bool absoluteChange = false;

    using BaseConsoleText::BaseConsoleText;

    void Print(Ref<Combatant> combatant, Ref<EquipShortcut> equip, float change);
};

}  // namespace QarnFramework
