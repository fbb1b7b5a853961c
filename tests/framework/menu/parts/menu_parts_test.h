/*
 * Builds a small project of items, types, equipment parts and weapons for the tests of menu parts,
 * and offers helpers to fill and inspect it. A derived fixture calls StartParts once, then makes
 * members and gives them things. Open shows a part on the fixture's own screen, and Settle runs
 * frames until its boxes have caught up. Shown, Wears, Items and WeaponTotal then turn the outcome
 * into plain values to compare.
 */
#pragma once

#include "engine/gui/display_content.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/combatants/status/random_bonuses.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/type_browser_menu_part.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/random_values.h"

namespace QarnFramework {

/// Potions and ethers (herbs, a sub type of potions), a two-handed sword and a dagger (arms), three equipment parts
/// (two hands and a head) and a player group to which each test adds its members.
class MenuPartsTest : public ItemsTest {
protected:
    // These are positions in separate lists, so equal numbers do not clash: kPotion, kPotions and
    // kSword are all 0. An id alone does not tell an item from a weapon.
    static constexpr int kPotion = 0;
    static constexpr int kEther = 1;
    static constexpr int kPotions = 0;
    static constexpr int kArms = 1;
    static constexpr int kHerbs = 2;
    static constexpr int kSword = 0;  ///< Takes both hands.
    static constexpr int kDagger = 1;
    static constexpr int kStrength = 0;  ///< Each weapon adds 5.

    // Members are initialized in the order of their declaration, so the potion is added first and
    // the ether second, in line with kPotion and kEther.
    Ref<Item> potion = AddItem(InventoryAddType::AutoStack);
    Ref<Item> ether = AddItem(InventoryAddType::AutoStack);
    // Open and Settle work on this screen. Fixtures that open a screen of the registry do not go
    // through it.
    Ref<MenuScreen> screen = Make<MenuScreen>();
    // Has to be filled before StartParts, which appends these values to the list; the first one
    // gets the id 1.
    List<Ref<StatusValueSetting>> moreValues;  ///< After strength.

    // Hands over the settings before StartItems and changes what needs a started project after it.
    // Members can be made only once this has run.
    void StartParts() {
        // Each member gets an inventory of its own, so Items and WeaponTotal can tell who owns
        // what.
        inventorySettings->type = CombatantScope::Individual;
        potion->itemType = kPotions;
        potion->SetLanguageName("Potion");
        ether->itemType = kHerbs;
        ether->SetLanguageName("Ether");
        auto types = Make<ItemTypesSettings>();
        types->data = {Make<ItemType>(), Make<ItemType>(), Make<ItemType>()};
        types->data[kPotions]->SetLanguageName("Potions");
        types->data[kArms]->SetLanguageName("Arms");
        types->data[kHerbs]->SetLanguageName("Herbs");
        // Herbs are listed below potions and not beside them, so ethers are reached through the
        // potions.
        types->data[kHerbs]->isSubType = true;
        types->data[kHerbs]->parentTypeID = kPotions;
        SetData(SettingsKind::ItemTypesSettings, types);
        auto values = Make<StatusValuesSettings>();
        values->data = {Make<StatusValueSetting>("Strength")};
        values->data.AddRange(moreValues);
        SetData(SettingsKind::StatusValuesSettings, values);
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>(), Make<EquipmentPart>(), Make<EquipmentPart>()};
        for (int part : {0, 1, 2}) {
            parts->data[part]->SetLanguageName(List<std::string>{"Main hand", "Off hand", "Top"}[part]);
        }
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto weapons = Make<WeaponsSettings>();
        // The order gives the ids kSword and kDagger. The flags stand for main hand, off hand and
        // top, in this order.
        weapons->data = {Weapon("Sword", {true, true, false}), Weapon("Dagger", {true, false, false})};
        SetData(SettingsKind::WeaponsSettings, weapons);
        StartItems();
        // A combatant handler that is already there is kept, along with whatever it holds.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        auto available = Qarn::Classes()->Get(0)->equipment;
        // One flag for each of the three parts and the two weapons; a part or weapon added above
        // needs a flag here too.
        available->equipPart = {true, true, true};
        available->weapon = {true, true};
        TestLog::TakeWarnings();
    }

    // Inside this class the name Weapon means this function, so the type has to be written with
    // its namespace.
    static Ref<QarnFramework::Weapon> Weapon(const std::string& name, const List<bool>& parts) {
        auto weapon = Make<QarnFramework::Weapon>();
        weapon->SetLanguageName(name);
        weapon->itemType = kArms;
        auto on = Make<EquipableOn>();
        // The sword's flags {true, true, false} count 2 and make it Multi, which takes all its
        // parts at once; the dagger's count 1 and make it Single.
        on->equipType = parts.CountIf([](bool part) { return part; }) > 1 ? EquipType::Multi : EquipType::Single;
        on->equipPart = parts;
        on->blockPart = {false, false, false};
        on->blockViewer = {false, false, false};
        weapon->partSet = {on};
        auto level = Make<EquipmentLevel>();
        auto strength = Make<RandomStatusValueBonus>();
        strength->statusID = kStrength;
        // Equal limits leave the random bonus no choice, so each weapon adds exactly 5.
        strength->bonus->min = 5;
        strength->bonus->max = 5;
        level->svBonusAddPrevious = false;
        level->randomSVBonus = {strength};
        weapon->level = {level};
        return weapon;
    }

    /// A member of the player's group.
    static Ref<Combatant> Member(const std::string& name) {
        // The combatant goes into the active group at once, so the order of the calls is the order
        // of the members.
        auto combatant = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                                    /*showConsole=*/false);
        combatant->SetRenameableName(name);
        combatant->Status()->Init(1);
        // Comes after the class has been given its parts in StartParts, as it is the check for
        // which parts the combatant can use.
        combatant->Equipment()->CheckAvailableParts(/*reset=*/false);
        return combatant;
    }

    // Adds without notifications, console texts or new content marks, so nothing but the inventory
    // changes for the test.
    static void Give(Ref<Combatant> combatant, Ref<IShortcut> shortcut) {
        combatant->Inventory()->Add(shortcut, /*showNotification=*/false, /*showConsole=*/false,
                                    /*markNewContent=*/false);
    }

    // Makes a new shortcut on each call, so two members are never handed the same one.
    static Ref<EquipShortcut> Arm(int weapon) { return Make<EquipShortcut>(EquipSet::Weapon, weapon, 1, 1); }

    /// Puts a weapon on `part` from nowhere, and answers what is worn there.
    static Ref<EquipShortcut> Wear(Ref<Combatant> combatant, int weapon, int part) {
        combatant->Equipment()->Equip(part, Arm(weapon), Ref<Combatant>(), combatant, /*reset=*/true);
        // Read back from the slot, so the caller sees what is really worn and not just what was
        // asked for.
        return combatant->Equipment()->Item(part)->Equipment();
    }

    static bool Wears(Ref<Combatant> combatant, int weapon) {
        // Equipped is asked first, as an empty slot may have no equipment to take an id from.
        return combatant->Equipment()->Parts().Any(
            [&](const Ref<EquipPartSlot>& slot) { return slot->Equipped() && slot->Equipment()->ID() == weapon; });
    }

    /// Weapons of a kind among the members: in their inventories and worn.
    static int WeaponTotal(const List<Ref<Combatant>>& members, int weapon) {
        int total = 0;
        for (auto member : members) {
            total += member->Inventory()->Weapons()->GetCount(weapon, -1);
            // A two-handed weapon counts once: only the slot that holds it is equipped, not the
            // one linked to it. Ben wearing the sword gives 0 + 1 = 1.
            total += member->Equipment()->Parts().CountIf(
                [&](const Ref<EquipPartSlot>& slot) { return slot->Equipped() && slot->Equipment()->ID() == weapon; });
        }
        return total;
    }

    static int Items(Ref<Combatant> combatant, int item) { return combatant->Inventory()->Items()->GetCount(item); }

    /// Shows `part` on the screen for `user`, and waits for its boxes to open.
    void Open(Ref<Menu::Parts::TypeBrowserMenuPart> part, Ref<Combatant> user) {
        // The user is set before the part is shown, since the part lists what this user has.
        screen->SetCombatant(user);
        // Replaces the parts of an earlier call, so Settle refreshes only the part shown last.
        screen->part = {part};
        part->SetScreen(screen);
        part->Show(screen);
        Settle();
    }

    /// Lets boxes open, close and refresh.
    void Settle() {
        // A fixed number of frames keeps the wait the same in each run. The parts of the fixture's
        // screen are refreshed here by hand when they ask for it.
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            for (auto part : screen->part) {
                if (part->ShouldRefresh()) {
                    part->Refresh();
                }
            }
        }
        // Warnings are dropped here, so a test that is about a warning has to look for it before
        // it settles.
        TestLog::TakeWarnings();
    }

    /// The texts of a box's choices, inactive ones in brackets.
    static List<std::string> Shown(Ref<GUIBox> box) {
        List<std::string> texts;
        // No box, other content and content without choices all give an empty list, so a test that
        // expects one cannot tell these apart.
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (content && content->Choice()) {
            for (auto choice : *content->Choice()) {
                auto shown = choice->Content();
                const std::string text = shown ? shown->text : std::string();
                // An inactive "Potion" reads "(Potion)", and an inactive choice without content
                // reads "()".
                texts.Add(choice->Active() ? text : "(" + text + ")");
            }
        }
        return texts;
    }

    /// A drag of the entry at `index` of a part's box, as the box would start it.
    static Ref<DragInfo> DragOf(Ref<Menu::Parts::TypeBrowserMenuPart> part, Ref<GUIBox> box, int index) {
        // The box must be showing choices and `index` must be one of them; neither is checked
        // here.
        auto content = As<DialogueContent>(box->Content());
        auto choice = (*content->Choice())[index];
        // The part itself is the origin and the choice's data is what gets dragged, which is what
        // the part is given back on a drop.
        return Make<DragInfo>(Ref<IDragOrigin>(part), choice->Data(), box, index);
    }
};

}  // namespace QarnFramework
