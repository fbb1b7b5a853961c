/*
 * Checks that items and money are conserved while they move between an inventory, worn equipment,
 * a chest, a shop and the scene. Operate carries out one random operation and changes the expected
 * holdings only by what it brings in, takes out or converts. Count then adds up the real holdings
 * from all those places, and the two must agree after every operation. Build prepares the project
 * and calls Arrive, which opens the chest and the shop; a save and load closes them with Leave
 * first and opens them again afterwards.
 */
#include <random>

#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/data/data_object.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/items/trade/item_collector.h"
#include "framework/items/trade/shop_layout_parts.h"
#include "framework/items/trade/shop_screen_test.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {
namespace {

// Item IDs run from 0 to 2, and the same number serves as the index of the sword's counter behind
// them.
constexpr int kKinds = 3;  // potion, ether, stone
// A save and load comes once in 1800 operations on average, so this many give about 55 of them,
// above the 40 that the run asks for at its end.
constexpr int kOperations = 100000;

/// Every unit of every kind and every coin, wherever it is: in the inventory, worn, in the chest, in the shop's
/// limited offers or lying in the scene.
struct Holdings {
    std::array<long long, kKinds + 1> units{};  ///< The last is the sword.
    // Wider than the int at which the inventory's money saturates, so adding to it cannot
    // overflow.
    long long money = 0;

    bool operator==(const Holdings&) const = default;
};

// GoogleTest prints both sides with this when a comparison of holdings fails.
std::ostream& operator<<(std::ostream& out, const Holdings& held) {
    out << "money " << held.money << ", units";
    for (auto units : held.units) {
        out << " " << units;
    }
    return out;
}

/// A seeded run of random trades, crafts, drops, boxes, equipment and saves, after each of which nothing has appeared
/// or vanished that the operation does not account for.
class ConservationTest : public ShopTest {
protected:
    // Made once by the first Arrive and kept through later saves and loads.
    Ref<ItemCollector> chest;
    // Leave closes the screen but keeps the reference, as Count still reads the shop's stock from
    // it afterwards.
    Ref<ShopScreen> open;
    // A fixed seed makes a failing run repeat with the same standard library. An added or removed
    // draw shifts all the draws after it.
    std::mt19937 random{20261229};
    Holdings expected;
    // Keyed by the name that Operate returns.
    std::map<std::string, int> ran;

    // Gives 0 to below - 1. The bound must be at least 1, since a distribution from 0 to -1 is not
    // allowed, so callers test a list for being empty before they draw an index from it.
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    void Build() {
        auto parts = Make<EquipmentPartsSettings>();
        parts->data = {Make<EquipmentPart>()};
        SetData(SettingsKind::EquipmentPartsSettings, parts);
        auto sword = Make<Weapon>();
        auto onHand = Make<EquipableOn>();
        // These three lists run parallel to the equipment parts, so with one part each has one
        // entry.
        onHand->equipPart = {true};
        onHand->blockPart = {false};
        onHand->blockViewer = {false};
        sword->partSet = {onHand};
        sword->level = {Make<EquipmentLevel>()};
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        auto recipe = Make<CraftingRecipe>();
        auto needs = Make<ItemGain>();
        // Two of item 0 make one of item 1; the craft operation books the same numbers into the
        // expected holdings and has to change with the recipe.
        needs->id = 0;
        needs->quantityValue = Make<FloatValue>(2.0f);
        auto makes = Make<ItemGain>();
        makes->id = 1;
        makes->quantityValue = Make<FloatValue>(1.0f);
        recipe->ingredient = {needs};
        recipe->outcome = {makes};
        auto recipes = Make<CraftingRecipesSettings>();
        recipes->data = {recipe};
        SetData(SettingsKind::CraftingRecipesSettings, recipes);

        inventorySettings->limit = true;
        inventorySettings->blockAdd = true;
        // Small enough that a long run meets a full inventory, where adds, purchases and taking
        // off the sword can be refused.
        inventorySettings->limitValue = Make<FloatValue>(40.0f);
        inventorySettings->itemCollection->show = false;
        auto takeAll = inventorySettings->itemBoxCollection;
        // With All on both sides, a choice or a drop asks for the whole stack.
        takeAll->takeQuantity->type = QuantityType::All;
        takeAll->receiveDrops = true;
        takeAll->dropQuantity = Make<QuantityCall>();
        takeAll->dropQuantity->type = QuantityType::All;

        // A stock of -1 is unlimited. Count leaves such an offer out, and buying from it counts as
        // units coming from outside.
        shop->item = {Offer(0, 20), Offer(2, -1), Offer(1, 3, 0)};
        // The shop's stock and the goods sold to it belong to the holdings, so they have to
        // survive a save and load.
        shop->saveShop = true;
        shop->saveSold = true;
        shop->useInventoryAddType = true;
        // The same screen serves many trades in a row, so it must stay open after each of them.
        layout->buyAutoClose = false;
        layout->sellAutoClose = false;
        // Unsorted, the list shows entries in the order of the stock. The trade operation relies
        // on this when it uses the index of a choice to find its entry.
        layout->listPart->contentSorter->sorting = AdvancedContentSorter::Type::None;
        Scenes::Define("Town");
        StartShop();
        Scenes::LoadNow("Town");
        auto available = Qarn::Classes()->Get(0)->equipment;
        available->equipPart = {true};
        available->weapon = {true};
        // The sword cannot be sold, so in this run it is either in the inventory or worn.
        Qarn::Weapons()->Get(0)->price->sellable = false;
        Arrive();
    }

    /// Brings the leader of the group into the scene and opens the chest and the shop for it.
    void Arrive() {
        // Fetched on every call, because after a load the leader may be another object than
        // before.
        leader = Qarn::Game()->ActiveGroup()->Leader();
        if (!leader->Object()->WorldObject()) {
            leader->Object()->SetWorldObjectSimple(NewObject("Player"));
        }
        // No reset here: a sword worn when the game was saved has to be still worn when the
        // holdings are counted after the load.
        leader->Equipment()->CheckAvailableParts(/*reset=*/false);
        if (!chest) {
            chest = NewObject("Chest")->AddComponent<ItemCollector>();
            chest->collectionType = CollectionType::Box;
            chest->startType = EventStartType::Interact;
            chest->useMoveToInteraction = false;
            // The stored box is found under this ID, which Count uses too.
            chest->boxID = "chest";
            chest->useSpaceLimit = true;
            // Less than the inventory holds, so a stack given to the chest may fit only in part.
            chest->spaceLimit = 12;
            // Lets the new collector start before it is interacted with.
            Step();
        }
        chest->Interact();
        Step(30);
        // Taken before the shop opens, as the focus then moves to the shop.
        chestBox = Qarn::GUI()->Focus();
        open = Qarn::Access()->Inventory()->OpenShop(starter, 0, "market", -1);
        Step(30);
        TestLog::TakeWarnings();
    }

    void Leave() {
        open->Close();
        Qarn::InventorySettings()->itemBoxCollection->Close();
        // Closing takes some frames, and a save or the end of the test should come after it is
        // done.
        Step(30);
    }

    // Set by Arrive and valid until Leave closes the box.
    Ref<GUIBox> chestBox;

    long long Money() { return leader->Inventory()->GetMoney(0); }

    // Reads the places themselves and not the expected values, so a unit that an operation loses
    // or doubles shows up as a difference.
    Holdings Count() {
        Holdings held;
        held.money = Money();
        auto inventory = leader->Inventory();
        for (int id = 0; id < kKinds; ++id) {
            held.units[id] += inventory->Items()->GetCount(id);
        }
        held.units[kKinds] += inventory->Weapons()->GetCount(0);
        // A worn sword is not counted by the weapons in the inventory, so it is added here.
        if (auto worn = leader->Equipment()->Item(0)->Equipment()) {
            held.units[kKinds] += 1;
        }
        // There may be no stored box, and then the chest adds nothing.
        if (auto box = Qarn::Game()->Scene()->GetItemBox("chest")) {
            for (auto entry : box->Items()->Items()) {
                Tally(held, entry);
            }
        }
        for (auto entry : open ? open->Stock() : List<Ref<ShopWrapperShortcut>>()) {
            // Leaves out sold-out entries and unlimited ones, whose quantity is -1.
            if (entry->Quantity() >= 1) {
                Tally(held, entry->Shortcut());
            }
        }
        for (auto collector : Scenes::FindComponents<ItemCollector>()) {
            // The chest's content has already been counted from the stored box and would be
            // counted twice here.
            if (collector != chest) {
                for (auto entry : collector->ItemList()) {
                    Tally(held, entry);
                }
            }
        }
        return held;
    }

    static void Tally(Holdings& held, Ref<IShortcut> entry) {
        // The bound keeps the index off the sword's counter. Money is not tallied, since the
        // operations put no coins into the chest or the scene and Count reads them from the
        // inventory.
        if (Is<ItemShortcut>(entry) && entry->ID() < kKinds) {
            held.units[entry->ID()] += entry->Quantity();
        } else if (Is<EquipShortcut>(entry)) {
            held.units[kKinds] += entry->Quantity();
        }
    }

    std::string Operate(int kind) {
        auto inventory = leader->Inventory();
        // The item and the quantity, 1 to 6, are drawn for every kind of operation, also for those
        // that use neither.
        const int id = Pick(kKinds);
        const int quantity = 1 + Pick(6);
        const int held = inventory->Items()->GetCount(id);
        switch (kind) {
            case 0: {  // add from outside
                // Asked before the add, which changes the answer. What is really added must match
                // it, and only that goes into the expected units.
                const int allowed = inventory->GetAllowedQuantity(Make<ItemShortcut>(id, quantity), quantity);
                inventory->AddAccess(Make<ItemShortcut>(id, quantity), false, false, true);
                const int added = inventory->Items()->GetCount(id) - held;
                EXPECT_EQ(added, allowed) << "an add of " << quantity;
                expected.units[id] += added;
                return "add";
            }
            case 1: {  // remove to outside
                // The quantity may exceed what is held: of 5 asked with 2 held, 2 go.
                inventory->RemoveAccess(Make<ItemShortcut>(id, quantity), quantity, false, false);
                const int removed = held - inventory->Items()->GetCount(id);
                EXPECT_EQ(removed, std::min(held, quantity));
                expected.units[id] -= removed;
                return "remove";
            }
            case 2: {  // money from and to outside, near the edge now and then
                const bool huge = Pick(20) == 0;
                // One amount in twenty lies within 99 of the largest int, so that adding it
                // reaches or nears the limit at which money saturates.
                const int amount = huge ? std::numeric_limits<int>::max() - Pick(100) : Pick(60);
                const long long before = Money();
                if (Pick(3) == 0) {
                    inventory->SubMoneyAccess(0, amount, false, false);
                    // A subtraction may take less than asked, as when too little is held, but not
                    // more, and it must not add money.
                    EXPECT_LE(before - Money(), amount);
                    EXPECT_GE(before - Money(), 0);
                } else {
                    inventory->AddMoneyAccess(0, amount, false, false);
                    EXPECT_EQ(Money(), std::min<long long>(before + amount, std::numeric_limits<int>::max()))
                        << "money saturates";
                    if (huge) {  // Back to where a sale cannot overflow.
                        // A huge amount leaves at least the largest int less 99, so the difference
                        // is positive and 500 coins remain.
                        inventory->SubMoneyAccess(0, Money() - 500, false, false);
                    }
                }
                // The net change is booked, so coins cut off at the limit and those taken back
                // above are both accounted for.
                expected.money += Money() - before;
                return "money";
            }
            case 3: {  // drop into the scene, or pick up what lies there
                auto lying = Scenes::FindComponents<ItemCollector>().Filter(
                    [this](Ref<ItemCollector> collector) { return collector != chest; });
                // With one to three picks lying about a coin toss decides, and with more than
                // three one is always picked up, which keeps the scene from filling.
                if (!lying.IsEmpty() && (lying.Count() > 3 || Pick(2) == 0)) {
                    lying[0]->StartEvent(leader->Object()->WorldObject());
                    Step();
                    return "pick up";
                }
                if (auto entry = inventory->Items()->GetAll().Find([id](auto e) { return e->ID() == id; })) {
                    // The stack may be smaller than the drawn quantity. Nothing is booked for a
                    // drop or a pick up, since the units only change place.
                    inventory->DropAccess(entry, std::min(quantity, entry->Quantity()), false, false);
                }
                return "drop";
            }
            case 4: {  // the chest: give a stack, or take one
                auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
                auto box = chestBox;
                auto choices = As<DialogueContent>(box->Content())->Choice().value_or(List<Ref<ChoiceContent>>());
                if (Pick(2) == 0) {
                    auto stacks = inventory->Items()->GetAll();
                    if (!stacks.IsEmpty()) {
                        auto given = stacks[Pick(stacks.Count())];
                        GUIBoxAudioType sound = GUIBoxAudioType::None;
                        // A full chest takes only part of the stack or none of it. The sum stays
                        // the same in each case, so no expected value changes here.
                        dialogue->ChoiceDropped(0, box, Make<DragInfo>(given->GetDrag(leader), box, 0), sound);
                    }
                    return "give to chest";
                }
                if (!choices.IsEmpty()) {
                    dialogue->ChoiceSelected(Pick(choices.Count()), box);
                }
                return "take from chest";
            }
            case 5: {  // wear the sword, or take it off
                // A worn sword is taken off, one in the inventory is put on, and a new one is made
                // only when there is neither, so the run has at most one sword.
                if (leader->Equipment()->Item(0)->Equipment()) {
                    leader->Equipment()->Unequip(0, leader, /*reset=*/true, /*force=*/false);
                    return "unequip";
                } else if (auto sword = As<EquipShortcut>(inventory->Weapons()->GetAll().GetOr(0))) {
                    leader->Equipment()->Equip(0, sword, leader, leader, /*reset=*/true);
                    return "equip";
                } else {
                    const int before = inventory->Weapons()->GetCount(0);
                    inventory->AddAccess(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1), false, false, true);
                    const int added = inventory->Weapons()->GetCount(0) - before;
                    // A full inventory refuses the sword, which is why 0 is accepted too.
                    EXPECT_TRUE(added == 0 || added == 1);
                    expected.units[kKinds] += added;
                }
                return "add sword";
            }
            case 6: {  // craft an ether from two potions
                // The recipe reports its outcome through a callback, which writes into this shared
                // list. If nothing was reported when CreateItem returns, the operation counts as
                // no craft.
                auto made = Make<SharedList<bool>>();
                Qarn::CraftingRecipes()->Get(0)->CreateItem(
                    leader, Bind(
                                leader, [](Ref<SharedList<bool>> into, bool created) { into->Add(created); }, made));
                if (!made->IsEmpty() && (*made)[0]) {
                    expected.units[0] -= 2;
                    expected.units[1] += 1;
                    return "craft";
                }
                return "no craft";
            }
            case 7:
            case 8: {  // buy or sell through the shop's list
                const bool buying = kind == 7;
                // The lists as the next frame would show them after the last change.
                if (open->Mode() != (buying ? ShopMode::Buy : ShopMode::Sell)) {
                    open->ShowMode(buying ? ShopMode::Buy : ShopMode::Sell);
                } else {
                    open->ShowItems();
                }
                auto list = open->ListBox();
                auto shown = As<DialogueContent>(list->Content())->Choice().value_or(List<Ref<ChoiceContent>>());
                if (shown.IsEmpty()) {
                    return "nothing to trade";
                }
                // Both quantities are drawn anew for each trade, so single units and whole stacks
                // both occur.
                Qarn::ShopLayouts()->Get(0)->buyQuantity->type = Pick(2) ? QuantityType::One : QuantityType::All;
                Qarn::ShopLayouts()->Get(0)->sellQuantity->type = Pick(2) ? QuantityType::One : QuantityType::All;
                const int index = Pick(shown.Count());
                auto entries = buying ? open->Stock() : open->GetSellable();
                // The list may show more choices than there are entries, and an index beyond the
                // entries trades nothing.
                auto entry = entries.HasIndex(index) ? entries[index] : nullptr;
                if (!entry) {
                    return "no entry";
                }
                // Price, stock and kind are read before the choice, since the trade may change or
                // remove the entry.
                const int price = buying ? std::max(0, entry->BuyPrice(leader)) : entry->SellPrice(leader);
                const bool unlimited = entry->Quantity() == -1;
                const int which = entry->IsWeapon() ? kKinds : entry->ID();
                const int inInventory =
                    which == kKinds ? inventory->Weapons()->GetCount(0) : inventory->Items()->GetCount(which);
                open->ChoiceSelected(index, list);
                const int nowHeld =
                    which == kKinds ? inventory->Weapons()->GetCount(0) : inventory->Items()->GetCount(which);
                // Counted as positive in both directions, and 0 when the trade was refused.
                const int moved = buying ? nowHeld - inInventory : inInventory - nowHeld;
                EXPECT_GE(moved, 0);
                // Three units from a stock of 20 leave 17 there and add 3 to the inventory, so the
                // sum holds; three from an unlimited offer are new and are booked. Sold units have
                // to turn up in the shop's stock and need no booking.
                if (buying && unlimited) {
                    expected.units[which] += moved;
                }
                // The factor of type long long makes the whole product long long. Three units
                // bought at 10 give -30.
                expected.money += (buying ? -1LL : 1LL) * price * moved;
                if (moved == 0) {
                    return "no trade";
                }
                return buying ? "buy" : "sell";
            }
            default: {  // save and load
                Leave();
                // Counted after closing, so that anything the closing itself moves is not blamed
                // on the load.
                const auto before = Count();
                auto game = Qarn::Game();
                auto saved = game->SaveGame();
                auto groups = game->PlayerHandler()->SaveGame();
                // The live state is emptied first, so whatever is counted afterwards must have
                // come out of the save.
                leader->Inventory()->Clear();
                game->Scene()->Clear();
                game->LoadGame(saved);
                game->PlayerHandler()->LoadGame(groups);
                Step();
                // Comes before the count, which needs the new leader and the reopened shop.
                Arrive();
                EXPECT_EQ(Count(), before) << "a save and a load";
                return "save and load";
            }
        }
    }
};

// Taken off into an inventory that refused it, a piece used to vanish.
TEST_F(ConservationTest, APieceTakenOffIntoAFullInventoryStaysWorn) {
    Build();
    auto inventory = leader->Inventory();
    inventory->AddAccess(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1), false, false, false);
    auto equipment = leader->Equipment();
    ASSERT_TRUE(equipment->Equip(0, As<EquipShortcut>(inventory->Weapons()->GetAll()[0]), leader, leader,
                                 /*reset=*/true));
    // The worn sword takes no space, so 40 stones fill the limit of 40 exactly.
    inventory->AddAccess(Make<ItemShortcut>(2, 40), false, false, false);
    ASSERT_EQ(inventory->Space(), inventory->TotalSpace()) << "full";

    // Without force, a piece that the inventory cannot take stays on.
    equipment->Unequip(0, leader, /*reset=*/true, /*force=*/false);
    EXPECT_TRUE(equipment->Item(0)->Equipped());
    EXPECT_EQ(inventory->Weapons()->GetCount(0), 0);

    // One stone less makes room for the sword, and the same call now succeeds.
    inventory->RemoveAccess(Make<ItemShortcut>(2, 1), 1, false, false);
    equipment->Unequip(0, leader, /*reset=*/true, /*force=*/false);
    EXPECT_FALSE(equipment->Item(0)->Equipped());
    EXPECT_EQ(inventory->Weapons()->GetCount(0), 1);
    Leave();
}

TEST_F(ConservationTest, NoUnitOrCoinAppearsOrVanishesInARandomRunOfEveryKindOfTransfer) {
    Build();
    // Six potions to start with are enough for three crafts.
    leader->Inventory()->AddAccess(Make<ItemShortcut>(0, 6), false, false, false);
    // Taken from a real count, so the shop's first stock is already part of it.
    expected = Count();
    for (int i = 0; i < kOperations; ++i) {
        const int roll = Pick(1800);
        // Rolls 0 to 1798 are spread over kinds 0 to 8 by their remainder, about 200 rolls each,
        // and roll 1799 alone is the slow save and load.
        const int kind = roll < 1799 ? roll % 9 : 9;
        const auto what = Operate(kind);
        // Keeps what stands before a comma; without one, find gives npos and the whole name is
        // kept.
        ++ran[what.substr(0, what.find(','))];
        const auto now = Count();
        // Stops at the first difference, so the message names the operation that caused it.
        ASSERT_EQ(now, expected) << "after operation " << i << ", " << what;
        TestLog::TakeWarnings();
    }
    // Each kind of transfer really happened, and often.
    for (const char* done : {"add", "remove", "money", "drop", "pick up", "give to chest", "take from chest", "equip",
                             "unequip", "craft", "buy", "sell", "save and load"}) {
        // A name that did not occur is created with 0 here and fails, so a kind of transfer that
        // silently stopped working is noticed.
        EXPECT_GE(ran[done], 40) << done;
    }
    Leave();
}

}  // namespace
}  // namespace QarnFramework
