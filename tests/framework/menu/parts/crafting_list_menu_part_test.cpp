/*
 * Checks the part that shows a combatant's crafting list below its back, create and clear buttons.
 * Putting items on the list takes them out of the inventory, and they return when an entry is
 * chosen, the list is cleared or the part is left; creating uses them up instead. The tests
 * therefore compare two counts, Items for the inventory and OnList for the list. Choices are
 * mostly made by calling ChoiceSelected with an index into the box, and Settle lets the box catch
 * up before its content is read.
 */
#include "framework/menu/parts/crafting_list_menu_part.h"

#include "framework/core/access/inventory_access_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/menu_screen_parts_test.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {
namespace {

using Menu::Parts::CraftingListMenuPart;

/// A crafting list box of a back, a create and a clear button above the list's entries.
class CraftingListMenuPartTest : public CraftingPartsTest {
protected:
    Ref<CraftingListMenuPart> part = Make<CraftingListMenuPart>();

    void SetUp() override {
        // The base set-up comes first, since ann and the item data used below belong to the base
        // fixture.
        CraftingPartsTest::SetUp();
        // The order here fixes the choice indices the tests use: 0 back, 1 create, 2 clear, and
        // from 3 on whatever the Items placeholder expands to.
        part->button = {ItemOf(CraftingListMenuItemType::Back, ""), ItemOf(CraftingListMenuItemType::Create, "Create"),
                        ItemOf(CraftingListMenuItemType::Clear, "Clear"), ItemOf(CraftingListMenuItemType::Items, "")};
        // Ann starts with 5 potions, and the counts in the tests add up to that: 2 on the list
        // leave 3 in the inventory.
        Give(ann, Make<ItemShortcut>(kPotion, 5));
    }

    // Builds one box item with a content for each language, as the button texts are kept per
    // language.
    static Ref<CraftingListMenuItem> ItemOf(CraftingListMenuItemType type, const std::string& name) {
        auto item = Make<CraftingListMenuItem>();
        item->type = type;
        for (const auto& text : PerLanguage(name)) {
            item->button.Add(Make<TextImageDescriptionContent>(text));
        }
        return item;
    }

    static void PutOnList(Ref<Combatant> combatant, int item, int quantity) {
        // Goes through the inventory access instead of the list itself, so the items are really
        // taken out of the inventory: 5 listed potions leave 0.
        Qarn::Access()->Inventory()->AddToCraftingList(combatant, Make<ItemShortcut>(item, quantity));
    }

    static int OnList(Ref<Combatant> combatant, int item) {
        int count = 0;
        for (auto entry : combatant->Inventory()->Crafting()->GetCraftingItemList()) {
            // IDs are only unique within a kind, so the entry must also be an item. Quantities are
            // added up, so entries of 2 and 3 potions count as 5.
            count += entry->ID() == item && Is<ItemShortcut>(entry) ? entry->Quantity() : 0;
        }
        return count;
    }
};

TEST_F(CraftingListMenuPartTest, TheButtonsStandBeforeTheListAndAnEntryGoesBackWhole) {
    OpenByKey(part);
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"Back", "Create", "Clear"}))
        << "the back button is the menu settings' own, and an empty list adds nothing";
    PutOnList(ann, kPotion, 5);
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 0);
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"Back", "Create", "Clear", "Potion"}));
    // Buttons have negative actions and list entries their index in the list, so the potion at
    // choice 3 is action 0.
    EXPECT_EQ(part->Actions(), (List<int>{-1, -2, -3, 0}));

    part->ChoiceSelected(3, part->Box());
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 5);
    EXPECT_EQ(OnList(ann, kPotion), 0);
    EXPECT_EQ(Shown(part->Box()), (List<std::string>{"Back", "Create", "Clear"}));
}

TEST_F(CraftingListMenuPartTest, CreateCraftsWhatTheListMatchesAndClearGivesTheListBack) {
    OpenByKey(part);
    PutOnList(ann, kPotion, 2);
    // The buttons stand before the entries, so index 1 is Create whether or not the box has
    // already been rebuilt for the new entry.
    part->ChoiceSelected(1, part->Box());
    Settle();
    EXPECT_EQ(Items(ann, kEther), 1) << "two potions make the mix";
    EXPECT_EQ(Items(ann, kPotion), 3);
    EXPECT_TRUE(ann->Inventory()->Crafting()->Contains(kMix, 1)) << "a recipe crafted with is learned";

    // Crafting left 3 potions. Listing them empties the inventory, so the 3 found after Clear can
    // only have come back from the list.
    PutOnList(ann, kPotion, 3);
    part->ChoiceSelected(2, part->Box());
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 3);
    EXPECT_EQ(OnList(ann, kPotion), 0);
    EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);
}

// Closing the screen, its box closing by itself and a change of user all empty the list into its owner's inventory.
TEST_F(CraftingListMenuPartTest, LeavingThePartGivesTheListBackToItsOwner) {
    auto ben = Member("Ben");
    Give(ben, Make<ItemShortcut>(kEther, 2));
    OpenByKey(part);
    PutOnList(ann, kPotion, 4);
    PutOnList(ben, kEther, 2);
    // Ann holds 1 potion and lists 4, so getting back to 5 shows that her list went to her and not
    // to the new user.
    Screen()->SetCombatant(ben);
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 5);
    EXPECT_EQ(Items(ben, kEther), 2) << "the new user's list is emptied too";

    PutOnList(ben, kEther, 2);
    Settle();
    // The box closes without the screen being told to, and the part must still empty the list and
    // count as closed.
    part->Box()->InitOut();
    Settle();
    EXPECT_EQ(Items(ben, kEther), 2);
    EXPECT_TRUE(part->IsClosed());

    Screen()->Close();
    Settle();
    OpenByKey(part);
    // Reopening starts with ann again although ben was the last user; the counts below rely on
    // that.
    ASSERT_EQ(Screen()->Combatant(), ann);
    PutOnList(ann, kPotion, 1);
    Screen()->Close();
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 5);
    EXPECT_TRUE(part->IsClosed());
}

// The keys of the entries act as accepting them would; a list entry's key does nothing.
TEST_F(CraftingListMenuPartTest, AnEntrysKeyCreatesOrClearsFromTheBox) {
    // Appends an input key and returns its index, which is what the button's keyID expects.
    auto key = [](const std::string& name, KeyCode code) {
        Qarn::InputKeys()->data.Add(Make<InputKey>(name, code, KeyCode::None, InputHandling::Down));
        return Qarn::InputKeys()->data.Count() - 1;
    };
    const int create = key("Create", KeyCode::C);
    const int clear = key("Clear", KeyCode::X);
    part->button[1]->useKey = true;
    part->button[1]->keyID = create;
    part->button[2]->useKey = true;
    part->button[2]->keyID = clear;
    OpenByKey(part);
    PutOnList(ann, kPotion, 2);
    PlayInput("0 press C\n+0.3s move 0 0");
    Settle();
    EXPECT_EQ(Items(ann, kEther), 1);
    EXPECT_EQ(Items(ann, kPotion), 3);
    // The create key used 2 of the 5 potions, so 3 are left to be listed and given back by the
    // clear key.
    PutOnList(ann, kPotion, 3);
    PlayInput("0 press X\n+0.3s move 0 0");
    Settle();
    EXPECT_EQ(OnList(ann, kPotion), 0);
    EXPECT_EQ(Items(ann, kPotion), 3);
    EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);
}

TEST_F(CraftingListMenuPartTest, CreatingClosesTheScreenWhenToldTo) {
    // Off by default, as the tests above rely on when they expect the screen to stay open after
    // creating.
    part->closeAfter = true;
    OpenByKey(part);
    PutOnList(ann, kPotion, 2);
    part->ChoiceSelected(1, part->Box());
    Settle();
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
    EXPECT_EQ(Items(ann, kEther), 1);
}

TEST_F(CraftingListMenuPartTest, ADropPutsTheChosenQuantityOnTheListOnlyWhenTheBoxTakesDrops) {
    for (bool receiveDrops : {false, true}) {
        part->receiveDrops = receiveDrops;
        part->addQuantity = Make<QuantityCall>();
        // All refers to the dragged quantity, not to what ann owns: of her 5 potions the 3 in the
        // drag are listed and 2 stay.
        part->addQuantity->type = QuantityType::All;
        OpenByKey(part);
        auto drag = Make<DragInfo>(Make<ShortcutHUDWrapper>(Make<ItemShortcut>(kPotion, 3), ann), part->Box(), 0);
        GUIBoxAudioType audio = GUIBoxAudioType::None;
        // Index -1 means the drop hits the box and none of its choices.
        part->ChoiceDropped(-1, part->Box(), drag, audio);
        EXPECT_EQ(OnList(ann, kPotion), receiveDrops ? 3 : 0) << receiveDrops;
        EXPECT_EQ(Items(ann, kPotion), receiveDrops ? 2 : 5) << receiveDrops;
        // Closing gives the list back, so the second round starts from 5 potions again.
        Screen()->Close();
        Settle();
        EXPECT_EQ(Items(ann, kPotion), 5) << receiveDrops;
    }
}

}  // namespace
}  // namespace QarnFramework
