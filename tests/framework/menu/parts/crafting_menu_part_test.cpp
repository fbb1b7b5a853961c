/*
 * Exercises the crafting part, which leads from recipe types through recipes to a create box, with
 * display options deciding which of these boxes exist and whether they share a window. The tests
 * call the part's choice, selection and cancel handlers directly and then compare the boxes, their
 * listed names and the inventory. Options are set before OpenByKey, because they shape the boxes
 * being opened. In the listed names, parentheses mark a choice that is inactive.
 */
#include "framework/menu/parts/crafting_menu_part.h"

#include "framework/menu/parts/menu_screen_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::CraftingMenuPart;

class CraftingMenuPartTest : public CraftingPartsTest {
protected:
    Ref<CraftingMenuPart> part = Make<CraftingMenuPart>();

    void SetUp() override {
        CraftingPartsTest::SetUp();
        // Sorting by ID gives the types a fixed order, so the choice indices in the tests stay
        // valid.
        part->typeSorter->sorting = TypeSorter::Type::ID;
        // Gives the recipe and create boxes GUI box settings of their own, so a test can tell
        // whose settings a shared box uses.
        part->guiBoxID2 = 1;
        part->guiBoxID3 = 2;
        // A recipe has to be known to be listed, so ann learns all three up front.
        for (int recipe : {kMix, kTonic, kHammer}) {
            Learn(ann, recipe);
        }
    }

    static void Hold(Ref<Combatant> combatant, int item, int quantity) {
        // Clears first, so the quantity is the exact amount held and not an addition; with 0 the
        // items simply stay empty.
        combatant->Inventory()->Items()->Clear();
        if (quantity > 0) {
            Give(combatant, Make<ItemShortcut>(item, quantity));
        }
    }
};

TEST_F(CraftingMenuPartTest, ATypeWithSubTypesOpensThemAndCancellingGoesBackALevelThenClosesTheScreen) {
    OpenByKey(part);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Brews", "Smithing"}));
    EXPECT_EQ(Shown(part->ContentBox()), List<std::string>{"Mix"}) << "a type lists its own recipes only";
    // Only moving the selection already changes the recipe list; accepting, as below, is what
    // opens the sub types.
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Shown(part->ContentBox()), List<std::string>{"Hammer"});

    part->ChoiceSelected(0, part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), kBrews);
    // The parent comes first among its own sub types, so the recipes that belong to it directly
    // can still be reached on this level.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Brews", "Tonics"}));
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Shown(part->ContentBox()), List<std::string>{"Tonic"});

    part->Canceled(part->TypeBox());
    // -1 means the top level with no parent type, from where the next cancel has no level to go
    // back to and closes the screen.
    EXPECT_EQ(part->CurrentParentType(), -1);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Brews", "Smithing"}));
    EXPECT_EQ(part->CurrentType(), 0) << "the type last chosen on that level is selected again";
    part->Canceled(part->TypeBox());
    Settle();
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
    EXPECT_TRUE(part->IsClosed());
}

// With every display set to one box, the create box's GUI box serves all three levels.
TEST_F(CraftingMenuPartTest, OneBoxTravelsFromTypesToRecipesToTheCreateBoxAndBack) {
    // Enough potions for the hammer, so the OK button of the create box can be expected to be
    // active further down.
    Hold(ann, kPotion, 5);
    part->display = MenuBoxDisplay::Same;
    part->displayText = MenuBoxDisplay::Same;
    OpenByKey(part);
    // Compared by identity at each level: the box must change its content and its role, not be
    // replaced by another one.
    auto box = part->TypeBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Settings(), Qarn::GUIBoxes()->Get(2));
    EXPECT_FALSE(part->ContentBox());

    part->ChoiceSelected(1, box);
    Settle();
    EXPECT_EQ(part->ContentBox(), box);
    EXPECT_FALSE(part->TypeBox());
    EXPECT_EQ(Shown(box), List<std::string>{"Hammer"});

    part->ChoiceSelected(0, box);
    Settle();
    EXPECT_EQ(part->CreateBox(), box);
    EXPECT_FALSE(part->ContentBox());
    EXPECT_EQ(Shown(box), List<std::string>{});
    EXPECT_NE(Message(box).find("Potion"), std::string::npos) << Message(box);
    EXPECT_TRUE(part->ShowOKButton(box));
    EXPECT_TRUE(part->IsOKButtonActive(box));

    // Two cancels undo the two choices and end on the types with the screen still open.
    part->Canceled(box);
    Settle();
    EXPECT_EQ(part->ContentBox(), box);
    part->Canceled(box);
    Settle();
    EXPECT_EQ(part->TypeBox(), box);
    EXPECT_EQ(Shown(box), (List<std::string>{"Brews", "Smithing"}));
    EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);
}

// How the recipe box and the create box hand over: the boxes after opening, choosing the hammer and cancelling in
// the create box.
TEST_F(CraftingMenuPartTest, TheRecipeAndCreateBoxesHandOverAsTheirDisplaySays) {
    struct Case {
        MenuBoxDisplay display;
        // The open boxes by name, with a star on the focused one. "recipes create*" means both are
        // open and the create box has the focus; a name left out means there is no such box.
        std::string opened, chosen, canceled;
    };
    for (auto [display, opened, chosen, canceled] :
         {Case{MenuBoxDisplay::Same, "recipes*", "create*", "recipes*"},
          Case{MenuBoxDisplay::One, "recipes*", "create*", "recipes*"},
          Case{MenuBoxDisplay::Multi, "recipes* create", "recipes create*", "recipes* create"},
          Case{MenuBoxDisplay::Sequence, "recipes*", "recipes create*", "recipes*"}}) {
        // A fresh part for each display, so nothing carries over; the settings SetUp made on the
        // old one have to be repeated here.
        part = Make<CraftingMenuPart>();
        part->typeDisplay = MenuTypeDisplay::Merged;
        part->guiBoxID2 = 1;
        part->guiBoxID3 = 2;
        part->displayText = display;
        // Reads the boxes anew on each call, since they come and go between the steps.
        auto boxes = [this] { return Boxes({{part->ContentBox(), "recipes"}, {part->CreateBox(), "create"}}); };
        OpenByKey(part);
        EXPECT_EQ(boxes(), opened) << static_cast<int>(display);
        part->ChoiceSelected(0, part->ContentBox());
        Settle();
        EXPECT_EQ(boxes(), chosen) << static_cast<int>(display);
        EXPECT_NE(Message(part->CreateBox()).find("Potion (5)"), std::string::npos) << static_cast<int>(display);
        part->Canceled(part->CreateBox());
        Settle();
        EXPECT_EQ(boxes(), canceled) << static_cast<int>(display);
        EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);
        // The screen is shared by the rounds and has to be closed before the next part can open on
        // it.
        Screen()->Close();
        Settle();
    }
}

// The create choice stays inactive until the ingredients are there; a recipe used up by crafting leaves the create
// box through its cancel path, back to the recipes.
TEST_F(CraftingMenuPartTest, TheCreateChoiceCraftsOnceAndARecipeUsedUpSendsTheCreateBoxBack) {
    // Set on the recipe's data and not on ann: crafting the mix once makes her lose the recipe.
    Qarn::CraftingRecipes()->Get(kMix)->consume = true;
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->displayText = MenuBoxDisplay::Sequence;
    part->useChoice = true;
    part->createButton = Make<ContentButton>("Create");
    part->textBackButton->type = AddButtonType::Last;
    OpenByKey(part);
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Hammer", "Mix", "Tonic"}));
    // Index 1 is Mix in the list just checked. Ann has no potions yet, so its create choice starts
    // out inactive.
    part->ChoiceSelected(1, part->ContentBox());
    Settle();
    auto create = part->CreateBox();
    ASSERT_TRUE(create);
    EXPECT_TRUE(create->Focused());
    EXPECT_EQ(Shown(create), (List<std::string>{"(Create)", "Back"}));
    EXPECT_FALSE(part->IsOKButtonActive(create));

    Hold(ann, kPotion, 2);
    Settle();
    EXPECT_EQ(Shown(create), (List<std::string>{"Create", "Back"})) << "the inventory's change refreshes the box";
    part->ChoiceSelected(0, create);
    // Checked before Settle on purpose: the box is locked only while crafting runs, and without
    // events that is over when ChoiceSelected returns.
    EXPECT_TRUE(create->controlable) << "crafting without events ends at once";
    EXPECT_EQ(Items(ann, kPotion), 0);
    EXPECT_EQ(Items(ann, kEther), 1);
    // Leaving the create box takes time, unlike the crafting itself, so the boxes are only
    // compared after this.
    Settle();
    EXPECT_FALSE(part->CreateBox());
    EXPECT_TRUE(part->ContentBox()->Focused());
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Hammer", "Tonic"}));
}

TEST_F(CraftingMenuPartTest, TheBackChoiceOfTheCreateBoxGoesBackWithoutCrafting) {
    // Exactly what the mix needs. Crafting would succeed, so 2 potions at the end prove that it
    // was not started.
    Hold(ann, kPotion, 2);
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->useChoice = true;
    part->textBackButton->type = AddButtonType::First;
    OpenByKey(part);
    part->SelectionChanged(1, part->ContentBox());
    part->ChoiceSelected(1, part->ContentBox());
    Settle();
    ASSERT_TRUE(part->CreateBox()->Focused());
    // The back button is set to First, so index 0 is Back and the create choice comes after it.
    part->ChoiceSelected(0, part->CreateBox());
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 2);
    EXPECT_TRUE(part->ContentBox()->Focused());
    EXPECT_TRUE(part->CreateBox()) << "with both boxes side by side the create box stays";
}

// In HUD mode the create box only shows the selected recipe, and accepting a recipe crafts it at once.
TEST_F(CraftingMenuPartTest, InHUDModeRecipesCraftOnAcceptAndOnlyThoseThatCanBeCreatedAreActive) {
    // With 2 potions only the mix can be made, so the other two recipes are listed as inactive.
    Hold(ann, kPotion, 2);
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->displayText = MenuBoxDisplay::One;
    part->createBoxMode = MenuDetailsBoxMode::HUD;
    OpenByKey(part);
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Hammer)", "Mix", "(Tonic)"}));
    // One would normally hold the create box back until a recipe is chosen; in HUD mode it is
    // there from the start, beside the recipes.
    ASSERT_TRUE(part->CreateBox());
    EXPECT_FALSE(part->CreateBox()->Controlable());
    EXPECT_FALSE(part->ShowOKButton(part->CreateBox()));

    part->ChoiceSelected(0, part->ContentBox());
    EXPECT_EQ(Items(ann, kPotion), 2) << "an inactive recipe is not crafted";
    part->ChoiceSelected(1, part->ContentBox());
    EXPECT_EQ(Items(ann, kEther), 1);
    Settle();
    // The mix has turned the 2 potions into an ether, so Mix becomes inactive and Tonic active.
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Hammer)", "(Mix)", "Tonic"}));
    EXPECT_TRUE(part->ContentBox()->controlable);
}

// A negative shown type, the all-types entry included, gives way to the list's first entry on every rebuild.
TEST_F(CraftingMenuPartTest, WithoutATypeBoxTheAllTypesEntryStaysShownOnlyWhileItComesFirst) {
    struct Case {
        bool first;
        // The expected type list, where -2 is the all-types entry. Without a type box the sub
        // types stand in the same list, as there is no level to step into.
        List<int> types;
        List<std::string> recipes;
    };
    // With -2 in front the first entry is again all types, so all three recipes show. With -2 at
    // the end the first entry is Brews, which leaves only its own Mix.
    for (auto [first, types, recipes] : {Case{true, {-2, kBrews, kTonics, kSmithing}, {"Hammer", "Mix", "Tonic"}},
                                         Case{false, {kBrews, kTonics, kSmithing, -2}, {"Mix"}}}) {
        part = Make<CraftingMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeDisplay = MenuTypeDisplay::None;
        part->addAllTypeChoice = true;
        part->allTypeChoiceFirst = first;
        OpenByKey(part);
        // Forces one more rebuild after opening, to see that the shown type holds and does not
        // just start out right.
        part->Refresh();
        EXPECT_EQ(part->TypeList(), types) << first;
        EXPECT_EQ(Shown(part->ContentBox()), recipes) << first;
        Screen()->Close();
        Settle();
    }
}

TEST_F(CraftingMenuPartTest, OlderKeysBecomeTheTypeDisplayTheBackButtonsAndTheInfoMode) {
    auto data = Make<DataObject>();
    // The tabs win here even though showTypeBox is off. For the back buttons, the add key decides
    // whether there is one and the first key only where it stands, so add with first gives First,
    // add without it Last, and no add None.
    data->Set("showTypeBox", false);
    data->Set("mergeTypes", false);
    data->Set("typeTabs", true);
    data->Set("addBackType", true);
    data->Set("backFirstType", true);
    data->Set("addBack", false);
    data->Set("backFirst", false);
    data->Set("addBackText", true);
    data->Set("backFirstText", false);
    data->Set("infoOnly", true);
    auto read = Make<CraftingMenuPart>();
    read->SetData(data);
    EXPECT_EQ(read->typeDisplay, MenuTypeDisplay::Tabs);
    EXPECT_EQ(read->typeBackButton->type, AddButtonType::First);
    EXPECT_EQ(read->backButton->type, AddButtonType::None);
    EXPECT_EQ(read->textBackButton->type, AddButtonType::Last);
    EXPECT_EQ(read->createBoxMode, MenuDetailsBoxMode::Info);
}

}  // namespace
}  // namespace QarnFramework
