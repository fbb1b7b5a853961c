/*
 * Turns inventory, durability and crafting events into player-facing texts by replacing the %
 * codes in configured patterns. Each `Show` returns early without its subject, then hands
 * `Announce` the queue from the inventory settings, a function that fills in a text, and the
 * subject as portrait content. Durability notices and console lines share `ReplaceDurability`, so
 * the same codes work in both. A missing user is allowed throughout and leaves the user codes
 * empty.
 */
#include "framework/items/inventory/inventory_notification.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

// The notification classes add no stored fields of their own here; they differ in their `Show` and
// the codes it knows.
QARN_CLASS(InventoryNotification, BaseNotification) {}

QARN_CLASS(DurabilityNotification, BaseNotification) {}

QARN_CLASS(CraftingNotification, BaseNotification) {}

QARN_CLASS(ConsoleTextDurability, BaseConsoleText) {
    QARN_STORED(absoluteChange);
    QARN_MEANS(absoluteChange, "A loss of durability is written without its minus sign.");
}

namespace {

// Read from the settings at each call, so a changed queue setting holds from the next notice on.
NotificationQueueType InventoryQueue() {
    return Qarn::InventorySettings()->notifications->queue;
}

// Gives an empty name for null, so a code for an absent user vanishes from the text instead of
// staying in it.
std::string NameOf(Ref<IContentSimple> content) {
    return content ? content->GetName() : std::string();
}

/// The codes of a durability text: the change, the maximum and the current durability, each with 2, 1 and 0 decimals.
std::string ReplaceDurability(const std::string& text, Ref<IContentSimple> user, Ref<EquipShortcut> equip,
                              float change) {
    // The user may be null, but `equip` is used unchecked from here on; both callers return early
    // when it is null.
    auto userName = NameOf(user);
    auto userDescription = user ? user->GetDescription() : std::string();
    auto userIcon = user ? user->GetIconTextCode() : std::string();
    auto name = equip->GetName();
    auto description = equip->GetDescription();
    auto icon = equip->GetIconTextCode();
    std::string numbers[9];
    // This order fixes the meaning of the slots in `numbers`: 0 to 2 hold the change, 3 to 5 the
    // maximum, 6 to 8 the current durability.
    float values[3] = {change, equip->MaxDurability(), equip->Durability()};
    const char* patterns[3] = {"0.00", "0.0", "0"};
    for (int value = 0; value < 3; ++value) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            // Three slots for each value, from most to fewest decimals. The current durability
            // (value 2) with one decimal (pattern 1) lands in slot 2 * 3 + 1 = 7, which the code
            // "%1" reads below.
            numbers[value * 3 + pattern] = FormatNumber(values[value], patterns[pattern]);
        }
    }
    // Longer codes must stand before their own beginnings. Were "%c" listed before "%c2", the text
    // "%c2" would become the change without decimals followed by a stray 2. For the same reason
    // the bare "%" stands last, after "%2" and "%1".
    return Text::Replace(text, {{"%un", userName},
                                {"%ud", userDescription},
                                {"%ui", userIcon},
                                {"%n", name},
                                {"%d", description},
                                {"%i", icon},
                                {"%c2", numbers[0]},
                                {"%c1", numbers[1]},
                                {"%c", numbers[2]},
                                {"%m2", numbers[3]},
                                {"%m1", numbers[4]},
                                {"%m", numbers[5]},
                                {"%2", numbers[6]},
                                {"%1", numbers[7]},
                                {"%", numbers[8]}});
}

}  // namespace

// The texts are worked out only for a notice that is shown, once for both its text and its title: one that only plays
// its sound needs none, and taking all from a box announces every entry it takes.
void InventoryNotification::Show(Ref<Combatant> user, Ref<IShortcut> shortcut, int quantity) {
    if (!shortcut) {
        return;
    }
    struct Texts {
        std::string name, shortName, description, icon, userName, userShortName, userDescription, userIcon, amount;
    };
    // Stays empty until the function below first runs, and then serves each later text of this
    // notice.
    std::optional<Texts> texts;
    // The function captures the locals and parameters by reference, so it may only be called while
    // `Show` is still running.
    Announce(
        NotificationKeys::Inventory, InventoryQueue(),
        [&](const std::string& text) {
            if (!texts) {
                texts = Texts{shortcut->GetName(),
                              shortcut->GetShortName(),
                              shortcut->GetDescription(),
                              shortcut->GetIconTextCode(),
                              NameOf(user),
                              user ? user->GetShortName() : std::string(),
                              user ? user->GetDescription() : std::string(),
                              user ? user->GetIconTextCode() : std::string(),
                              shortcut->FormatQuantity(quantity)};
            }
            // Codes are tried in this order at each place, so the longer user codes win over "%n" and the bare "%"
            // comes last.
            return Text::Replace(text, {{"%n", texts->name},
                                        {"%sn", texts->shortName},
                                        {"%d", texts->description},
                                        {"%i", texts->icon},
                                        {"%un", texts->userName},
                                        {"%usn", texts->userShortName},
                                        {"%ud", texts->userDescription},
                                        {"%ui", texts->userIcon},
                                        {"%", texts->amount}});
        },
        As<IPortraitContent>(shortcut));
}

// The change keeps its sign here: a loss reaches the text as a negative number, whatever
// `absoluteChange` says for console lines.
void DurabilityNotification::Show(Ref<Combatant> user, Ref<EquipShortcut> equip, float change) {
    if (!equip) {
        return;
    }
    Announce(
        NotificationKeys::Inventory, InventoryQueue(),
        [&](const std::string& text) { return ReplaceDurability(text, user, equip, change); },
        Ref<IPortraitContent>(equip));
}

// Checks `CanPrint` first, so that no text is built for a line that would not be printed.
void ConsoleTextDurability::Print(Ref<Combatant> combatant, Ref<EquipShortcut> equip, float change) {
    if (!equip || !CanPrint()) {
        return;
    }
    // With the option on, a change of -12.5 is written as 12.5; a gain is left as it is. Only the
    // local copy is turned, so the caller's value stays.
    if (absoluteChange && change < 0) {
        change = -change;
    }
    AddLine(ReplaceDurability(Pattern(), combatant, equip, change), List<Ref<Combatant>>{combatant});
}

// Unlike the inventory notice, this one gathers its texts up front, before `Announce` asks for
// any, so their cost falls on each call with a recipe.
void CraftingNotification::Show(Ref<Combatant> user, Ref<CraftingRecipe> recipe, int quantity) {
    if (!recipe) {
        return;
    }
    // The recipe stores only its type's ID; the type itself is looked up here to supply the "%t"
    // codes.
    auto type = Qarn::CraftingTypes()->Get(recipe->typeID);
    auto name = recipe->GetName();
    auto shortName = recipe->GetShortName();
    auto description = recipe->GetDescription();
    auto icon = recipe->GetIconTextCode();
    auto typeName = type->GetName();
    auto typeShortName = type->GetShortName();
    auto typeDescription = type->GetDescription();
    auto typeIcon = type->GetIconTextCode();
    auto userName = NameOf(user);
    auto userShortName = user ? user->GetShortName() : std::string();
    auto userDescription = user ? user->GetDescription() : std::string();
    auto userIcon = user ? user->GetIconTextCode() : std::string();
    // The recipe formats the quantity itself, and the result replaces the bare "%".
    auto amount = recipe->FormatQuantity(quantity);
    Announce(
        NotificationKeys::Inventory, InventoryQueue(),
        [&](const std::string& text) {
            // "%tn" and "%tsn" part at their third character, so neither can hide the other. Only
            // the bare "%" begins all the others and has to stay last: placed first, it would turn
            // "%n" into the amount followed by an n.
            return Text::Replace(text, {{"%n", name},
                                        {"%sn", shortName},
                                        {"%d", description},
                                        {"%i", icon},
                                        {"%tn", typeName},
                                        {"%tsn", typeShortName},
                                        {"%td", typeDescription},
                                        {"%ti", typeIcon},
                                        {"%un", userName},
                                        {"%usn", userShortName},
                                        {"%ud", userDescription},
                                        {"%ui", userIcon},
                                        {"%", amount}});
        },
        As<IPortraitContent>(recipe));
}

}  // namespace QarnFramework
