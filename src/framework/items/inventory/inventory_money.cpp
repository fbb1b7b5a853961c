/*
 * Keeps an inventory's currency balances in `money`, by currency ID. Adding, taking and setting
 * follow one path: read the old balance, pass the new one through `ClampMoney`, store it, then
 * report through notification, console and `FireChanged`. The store comes before the reports, so
 * whoever reacts to them reads the new balance. `FireChanged` and the notification work from the
 * signed difference between new and old balance, which can be smaller than the amount asked for.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

namespace {

/// Sums without wrapping, so that a full purse stays full instead of turning negative.
int AddWithoutWrapping(int a, int b) {
    // Widening one operand makes the addition itself run in 64 bits; two ints would overflow
    // before the clamp could act. So 2147483647 + 1 gives 2147483647.
    auto sum = std::int64_t{a} + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Money

int Inventory::GetMoney(int id) {
    return money.GetOr(id, 0);
}

Ref<MoneyShortcut> Inventory::GetMoneyShortcut(int id) {
    return Make<MoneyShortcut>(id, GetMoney(id));
}

// Units of all currencies together, not the number of currencies; the total stops at the largest
// int.
int Inventory::MoneyCount() {
    int count = 0;
    for (auto [id, quantity] : money) {
        count = AddWithoutWrapping(count, quantity);
    }
    return count;
}

// Asking for less than 1 succeeds even for a currency that was never held.
bool Inventory::HasEnoughMoney(int id, int quantity) {
    return quantity < 1 || (money.Contains(id) && money.Get(id) >= quantity);
}

// Gives the balance that may be stored. Below zero becomes 0, and a limit of 0 or more caps the
// rest: with a limit of 999, 1200 becomes 999. A negative limit, also used for an unknown
// currency, means no cap.
int Inventory::ClampMoney(int id, int held) {
    if (held < 0) {
        held = 0;
    }
    auto currency = Qarn::Currencies()->Get(id);
    int limit = currency ? currency->GetQuantityLimit(GetOwner()) : -1;
    return limit >= 0 && held > limit ? limit : held;
}

void Inventory::AddMoney(int id, int quantity, bool showNotification, bool showConsole) {
    if (quantity < 0) {
        // The sign is turned, so adding -20 takes 20 away.
        SubMoneyAccess(id, -quantity, showNotification, showConsole);
        return;
    }
    int before = GetMoney(id);
    // True for a currency never held and for one spent down to 0, since `GetMoney` gives 0 for
    // both.
    bool wasEmpty = before == 0;
    int held = ClampMoney(id, AddWithoutWrapping(before, quantity));
    money.Set(id, held);
    // What really arrived: holding 950 with a limit of 999, adding 100 stores 999 and gives a
    // change of 49.
    int change = held - before;
    auto shortcut = Make<MoneyShortcut>(id, change);
    if (wasEmpty) {
        AutoAddShortcut(shortcut);
    }
    ShowMoneyNotification(id, change, showNotification);
    if (quantity > 0 && showConsole) {
        PrintMoneyConsole(id, quantity, MoneyConsole::Add);
    }
    FireChanged(ItemDropType::Currency, id, -1, change, {}, showNotification, showConsole);
}

void Inventory::SubMoney(int id, int quantity, bool showNotification, bool showConsole) {
    if (quantity < 0) {
        AddMoneyAccess(id, -quantity, showNotification, showConsole);
        return;
    }
    int before = GetMoney(id);
    // No more is taken than is there: with 30 held, taking 50 becomes 30, and the change is -30.
    // With nothing held it becomes 0, which also keeps the console silent.
    quantity = std::min(quantity, before);
    int held = ClampMoney(id, before - quantity);
    money.Set(id, held);
    int change = held - before;
    ShowMoneyNotification(id, change, showNotification);
    if (quantity > 0 && showConsole) {
        PrintMoneyConsole(id, quantity, MoneyConsole::Remove);
    }
    FireChanged(ItemDropType::Currency, id, -1, change, {}, showNotification, showConsole);
}

void Inventory::SetMoney(int id, int quantity, bool showNotification, bool showConsole) {
    int before = GetMoney(id);
    int held = ClampMoney(id, quantity);
    money.Set(id, held);
    int change = held - before;
    ShowMoneyNotification(id, change, showNotification);
    // Prints the balance as stored after clamping, not a difference, and does so even when nothing
    // changed.
    if (showConsole) {
        PrintMoneyConsole(id, held, MoneyConsole::Set);
    }
    FireChanged(ItemDropType::Currency, id, -1, change, {}, showNotification, showConsole);
}

// Brings balances back under limits that may have dropped since they were stored. It raises no
// notification, console line or change event.
void Inventory::CheckMoneyQuantityLimits() {
    int count = Qarn::Currencies()->Count();
    for (int id = 0; id < count; ++id) {
        // Without this check, each currency never held would gain an entry of 0.
        if (money.Contains(id)) {
            money.Set(id, ClampMoney(id, money.Get(id)));
        }
    }
}

void Inventory::ShowMoneyNotification(int id, int change, bool showNotification) {
    if (!showNotifications || !showNotification || change == 0) {
        return;
    }
    auto currency = Qarn::Currencies()->Get(id);
    auto defaults = Qarn::InventorySettings()->notifications;
    Ref<InventoryNotification> notification;
    if (change > 0) {
        // A currency with its own notifications never falls back to the defaults: if its own one
        // is unset, nothing is shown.
        notification = currency && currency->ownNotifications ? currency->addedNotification : defaults->currencyAdded;
    } else {
        notification =
            currency && currency->ownNotifications ? currency->removedNotification : defaults->currencyRemoved;
    }
    // The sign has already picked the notification, so the text gets the bare amount: -30 is shown
    // as 30.
    int shown = change > 0 ? change : -change;
    if (notification) {
        notification->Show(GetOwner(), Make<MoneyShortcut>(id, shown), shown);
    }
}

void Inventory::PrintMoneyConsole(int id, int amount, MoneyConsole line) {
    auto console = Qarn::ConsoleSettings();
    if (!console->displayInventory || !IsPlayerOwned()) {
        return;
    }
    auto currency = Qarn::Currencies()->Get(id);
    if (!currency) {
        return;
    }
    Ref<ConsoleTextInventory> text;
    switch (line) {
        case MoneyConsole::Add:
            text = currency->ownConsoleAdd ? currency->consoleAdd : console->inventoryAddCurrency;
            break;
        case MoneyConsole::Remove:
            text = currency->ownConsoleRemove ? currency->consoleRemove : console->inventoryRemoveCurrency;
            break;
        case MoneyConsole::Set:
            text = currency->ownConsoleSet ? currency->consoleSet : console->inventorySetCurrency;
            break;
    }
    if (!text) {
        return;
    }
    // The single owner comes first; only an inventory without one prints for its group, leaving
    // out empty member slots.
    if (owner) {
        text->Print(owner, currency, currency->FormatQuantity(amount));
    } else if (group) {
        text->Print(group->GetGroup().Filter([](Ref<Combatant> member) { return !member.IsNull(); }), currency,
                    currency->FormatQuantity(amount));
    }
}

}  // namespace QarnFramework
