/*
 * Sets up a small items project for slot tests and offers short ways to make combatants, slot
 * ranges and inventory content. The constructor only fills settings objects; StartSlots registers
 * them and starts the project. Changes to the settings therefore come before StartSlots, and calls
 * to Member after it.
 */
#pragma once

#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"
#include "framework/items/slots/shortcut_settings.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

/// The abilities project with a potion, an ether, a rock that is useable nowhere, a sword and one currency, and
/// shortcut settings that each test adjusts before `StartSlots`.
class SlotsTest : public AbilitiesTest {
protected:
    // These are places in the item list, so they must follow the order in which the constructor
    // fills it.
    static constexpr int kPotion = 0;
    static constexpr int kEther = 1;
    static constexpr int kRock = 2;

    Ref<ShortcutSettings> slotSettings = Make<ShortcutSettings>();
    Ref<ItemsSettings> items = Make<ItemsSettings>();

    SlotsTest() {
        items->data = {Make<Item>(), Make<Item>(), Make<Item>()};
        items->data[kRock]->useableIn = UseableIn::None;
    }

    // Everything is registered before StartProject, which runs last.
    void StartSlots() {
        SetData(SettingsKind::ItemsSettings, items);
        auto currencies = Make<CurrenciesSettings>();
        currencies->data = {Make<Currency>()};
        SetData(SettingsKind::CurrenciesSettings, currencies);
        auto weapons = Make<WeaponsSettings>();
        auto sword = Make<Weapon>();
        // Three levels let a test hold the sword at level 2 and still ask for a level above it.
        sword->level = {Make<EquipmentLevel>(), Make<EquipmentLevel>(), Make<EquipmentLevel>()};
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        SetData(SettingsKind::ShortcutSettings, slotSettings);
        StartProject();
    }

    /// A fully initialised member of a group of its own.
    static Ref<Combatant> Member(Ref<Group> group = Make<Group>()) {
        // The default argument is evaluated at each call, so two calls without a group give two
        // groups; members that are to share one must be passed the same group.
        auto combatant = Qarn::Combatants()->Create(0, group, /*showNotification=*/false, /*showConsole=*/false);
        combatant->Init();
        return combatant;
    }

    static Ref<AutoShortcutSlots> Range(int start, int end) {
        // Other switches keep their defaults; a test for group slots sets isGroupShortcut on the
        // result.
        auto range = Make<AutoShortcutSlots>();
        range->startIndex = start;
        range->endIndex = end;
        return range;
    }

    static void Give(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
        // A test that depends on what listeners do with the change calls Tick afterwards.
        combatant->Inventory()->Add(shortcut, false, false, false);
    }

    /// The inventory's deferred change notice, which a combatant's tick gives.
    static void Tick(Ref<Combatant> combatant) { combatant->Inventory()->FireChanged(); }

    // This is the list in use at the time of the call, so it should be asked for again after a
    // change of list.
    static Ref<CombatantShortcutList> Slots(Ref<Combatant> combatant) { return combatant->Shortcuts()->Current(); }
};

}  // namespace QarnFramework
