/*
 * Tests the inventory part of a menu against the inventory of a member: a test sets fields on the
 * part, opens it for Ann, calls the handlers for choices, selections, cancels, focus and drops,
 * and reads back the types, the listed items and the boxes. Changes made to the data while the
 * part is open are checked after Refresh(), and boxes get Settle() to open or close. The loops
 * that open a part close it again before the next case.
 */
#include "framework/menu/parts/inventory_menu_part.h"

#include "framework/battle/targeting/target_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Menu::Parts::InventoryMenuPart;

// The expected lists follow from Ann's stock: the potions belong to the type Potions, the ethers
// to Herbs, which sits below Potions, and the dagger to Arms. Ben is given nothing here, so a test
// that needs him hands him what it wants to see moved.
class InventoryMenuPartTest : public MenuPartsTest {
protected:
    // Listed() reads whatever part is stored here, so the loops that need a new part replace this
    // field and do not use a local.
    Ref<InventoryMenuPart> part = Make<InventoryMenuPart>();
    Ref<Combatant> ann;
    Ref<Combatant> ben;

    void SetUp() override {
        // Sorting by ID puts Potions before Arms, and the tests choose types by that position. A
        // part made later in a test needs the setting again.
        part->typeSorter->sorting = TypeSorter::Type::ID;
        StartParts();
        ann = Member("Ann");
        ben = Member("Ben");
        Give(ann, Make<ItemShortcut>(kPotion, 3));
        Give(ann, Make<ItemShortcut>(kEther, 2));
        Give(ann, Arm(kDagger));
    }

    /// The listed shortcuts, by name and quantity.
    List<std::string> Listed() {
        return part->Items().Map([](Ref<IShortcut> shortcut) {
            return shortcut ? shortcut->GetName() + " " + std::to_string(shortcut->Quantity()) : std::string("back");
        });
    }
};

TEST_F(InventoryMenuPartTest, EachTypeDisplayListsItsOwnContent) {
    struct Case {
        MenuTypeDisplay display;
        List<int> types;
        List<std::string> typeBox, items;
    };
    // Only the type box works in levels, so there Herbs stays out of the types until Potions is
    // entered; the other displays are flat and count it as a type of its own. Merged lists the
    // items of all types together, while Tabs and None start with the first type and so list just
    // the potions.
    for (auto [display, types, typeBox, items] :
         {Case{MenuTypeDisplay::GUIBox, {kPotions, kArms}, {"Potions", "Arms"}, {"Potion 3"}},
          Case{MenuTypeDisplay::Merged, {kPotions, kArms, kHerbs}, {}, {"Dagger 1", "Ether 2", "Potion 3"}},
          Case{MenuTypeDisplay::Tabs, {kPotions, kArms, kHerbs}, {}, {"Potion 3"}},
          Case{MenuTypeDisplay::None, {kPotions, kArms, kHerbs}, {}, {"Potion 3"}}}) {
        part = Make<InventoryMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeDisplay = display;
        Open(part, ann);
        EXPECT_EQ(part->ItemTypes(), types) << static_cast<int>(display);
        EXPECT_EQ(Shown(part->TypeBox()), typeBox) << static_cast<int>(display);
        EXPECT_EQ(Listed(), items) << static_cast<int>(display);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(InventoryMenuPartTest, ATypeWithSubTypesIsEnteredAndLeftOneLevelAtATime) {
    part->display = MenuBoxDisplay::Multi;
    Open(part, ann);
    part->ChoiceSelected(0, part->TypeBox());  // potions hold herbs
    EXPECT_EQ(part->CurrentParentType(), kPotions);
    // The entered type heads its own sublevel, so the items directly in it stay within reach:
    // entry 0 is Potions, entry 1 is Herbs with the two ethers.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "Herbs"}));
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Listed(), List<std::string>{"Ether 2"});

    part->Canceled(part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), -1);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "Arms"}));
    part->ChoiceSelected(0, part->TypeBox());
    // CurrentType() is a position in the shown list and not a type id: 1 is Herbs on this level,
    // but Arms on the level above.
    EXPECT_EQ(part->CurrentType(), 1) << "the entry last selected on that level comes back";
}

TEST_F(InventoryMenuPartTest, TheAllTypesEntryListsEverythingAndOnlyAtTheStartLevel) {
    part->addAllTypeChoice = true;
    part->allTypeButton = Make<ContentButton>("All");
    part->typeBackButton->type = AddButtonType::Last;
    Open(part, ann);
    // The part opens on entry 0, here All, so the items of all types are listed. All also moves
    // Potions from 0 to 1, which is why 1 is chosen below; the sublevel drops All but keeps Back.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"All", "Potions", "Arms", "Back"}));
    EXPECT_EQ(Listed(), (List<std::string>{"Dagger 1", "Ether 2", "Potion 3"}));

    part->ChoiceSelected(1, part->TypeBox());
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "Herbs", "Back"}));
}

TEST_F(InventoryMenuPartTest, EmptyTypesAreListedInactiveUnlessTheyStayActive) {
    part->showEmptyTypes = true;
    ann->Inventory()->Clear();
    Give(ann, Make<ItemShortcut>(kPotion, 1));
    Open(part, ann);
    // Shown() puts an inactive entry in parentheses. Arms has nothing left, since only a potion
    // was given back after the clearing.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "(Arms)"}));
}

// With the default action Use, what cannot be used in the field or aims at enemies is inactive (equipment is put on),
// and a hidden item is never listed.
TEST_F(InventoryMenuPartTest, UseEntriesAreActiveOnlyForWhatTheFieldAllows) {
    auto onlyInBattle = Qarn::Items()->Get(kPotion);
    onlyInBattle->useableIn = UseableIn::Battle;
    // Both items are aimed at allies, so the battle-only setting is the one thing that holds the
    // potion back, and the ether stays active beside it.
    onlyInBattle->targetSettings->targetType = TargetType::Ally;
    Qarn::Items()->Get(kEther)->targetSettings->targetType = TargetType::Ally;
    auto hidden = AddItem(InventoryAddType::AutoStack);
    Qarn::Items()->data.Add(hidden);
    hidden->hidden = true;
    hidden->SetLanguageName("Secret");
    // The new item was added as the last record, so Count() - 1 is its id. Ann really holds one,
    // which leaves the hidden flag as the reason it is not listed.
    Give(ann, Make<ItemShortcut>(Qarn::Items()->Count() - 1, 1));
    part->typeDisplay = MenuTypeDisplay::Merged;
    Open(part, ann);
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Dagger", "Ether", "(Potion)"}));
    EXPECT_EQ(Listed(), (List<std::string>{"Dagger 1", "Ether 2", "Potion 3"}));

    Qarn::Items()->Get(kEther)->targetSettings->targetType = TargetType::Enemy;
    part->Refresh();
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Dagger", "(Ether)", "(Potion)"}));
}

/// Traced, an entry that shows inactive says why, with the first reason of the item's own use test; a cause is told
/// once, until the entry shows active or inactive for another.
TEST_F(InventoryMenuPartTest, TheTraceSaysWhyAUseEntryShowsInactive) {
    auto potion = Qarn::Items()->Get(kPotion);
    potion->useableIn = UseableIn::Battle;
    potion->targetSettings->targetType = TargetType::Ally;
    auto ether = Qarn::Items()->Get(kEther);
    ether->targetSettings->targetType = TargetType::Enemy;
    part->typeDisplay = MenuTypeDisplay::Merged;
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    // Opening tells two causes in list order, Ether and then Potion; the active dagger adds no
    // line. The refresh after it finds the same causes and adds nothing.
    Open(part, ann);
    part->Refresh();
    ether->targetSettings->targetType = TargetType::Ally;
    auto herbs = Make<ItemCost>();
    herbs->id = kPotion;
    // Nine potions are asked for and Ann holds three, so the ether, by now aimed at allies, is
    // inactive for another reason and gets the third line. The potion turning active later adds
    // none.
    herbs->quantityValue = Make<FloatValue>(9.0F);
    ether->itemConsume = {herbs};
    part->Refresh();
    potion->useableIn = UseableIn::Both;
    part->Refresh();
    // The trace is switched through a static call and not on the part, so it is turned off here
    // and does not run on into other tests.
    PlayTrace::Set(false, false);
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Dagger", "(Ether)", "Potion"}));

    const std::string of =
        "trace menu \"" + (part->Screen() ? part->Screen()->name : std::string()) + "\" for \"Ann\": ";
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{
                                        of + "\"Ether\" shows inactive, since it is aimed at enemies",
                                        of + "\"Potion\" shows inactive, since it is not usable in the field",
                                        of + "\"Ether\" shows inactive, since the items it consumes are not held",
                                    }));
}

TEST_F(InventoryMenuPartTest, OverrideTypesListOnlyThoseHeldAndClearingThemRestoresTheList) {
    part->typeSorter->sorting = TypeSorter::Type::ID;
    Open(part, ann);
    auto manager = Make<InventoryMenuPart>();
    EXPECT_TRUE(part->SetOverrideType(manager, {kArms, kHerbs}, /*focus=*/false));
    EXPECT_TRUE(part->ShouldRefresh());
    part->Refresh();
    EXPECT_EQ(part->ItemTypes(), List<int>{kArms}) << "herbs sit below potions, not at the top";
    // Setting the override asked for a refresh by itself. Clearing it with refresh false does not,
    // so the test rebuilds the list by hand.
    part->ClearOverrides(/*refresh=*/false);
    EXPECT_FALSE(part->ShouldRefresh());
    part->Refresh();
    EXPECT_EQ(part->ItemTypes(), (List<int>{kPotions, kArms}));
}

// How the type box and the item box hand over: the boxes that exist after opening, choosing Arms and cancelling in
// the item box; a star marks the focus.
TEST_F(InventoryMenuPartTest, TheBoxDisplaysHandOverBetweenTypesAndItems) {
    struct Case {
        MenuBoxDisplay display;
        std::string opened, chosen, canceled;
    };
    // Looks up the part at each call, so it follows the new part of each case. A box that does not
    // exist is left out of the text.
    auto boxes = [this] {
        std::string shown;
        for (auto [box, name] : {std::pair{part->TypeBox(), "types"}, std::pair{part->ContentBox(), "items"}}) {
            if (box) {
                shown += std::string(shown.empty() ? "" : " ") + name + (box->Focused() ? "*" : "");
            }
        }
        return shown;
    };
    // Same and One show one box at a time. Multi shows both from the start and moves just the
    // focus, and Sequence adds the item box on a choice and removes it on cancel.
    for (auto [display, opened, chosen, canceled] :
         {Case{MenuBoxDisplay::Same, "types*", "items*", "types*"},
          Case{MenuBoxDisplay::One, "types*", "items*", "types*"},
          Case{MenuBoxDisplay::Multi, "types* items", "types items*", "types* items"},
          Case{MenuBoxDisplay::Sequence, "types*", "types items*", "types*"}}) {
        part = Make<InventoryMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->display = display;
        Open(part, ann);
        EXPECT_EQ(boxes(), opened) << static_cast<int>(display);
        part->ChoiceSelected(1, part->TypeBox());
        Settle();
        EXPECT_EQ(boxes(), chosen) << static_cast<int>(display);
        EXPECT_EQ(Listed(), List<std::string>{"Dagger 1"});
        part->Canceled(part->ContentBox());
        Settle();
        EXPECT_EQ(boxes(), canceled) << static_cast<int>(display);
        EXPECT_EQ(part->CurrentType(), 1);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

// Only the item box losing the focus takes the selection's preview away, and taking it again brings the preview back.
TEST_F(InventoryMenuPartTest, OnlyTheItemBoxLosingTheFocusClearsTheSelectionPreview) {
    Open(part, ann);
    part->ChoiceSelected(1, part->TypeBox());
    Settle();
    ASSERT_TRUE(part->ContentBox()->Focused());
    part->SelectionChanged(0, part->ContentBox());
    auto tooltip = Qarn::GUI()->Tooltip();
    ASSERT_TRUE(tooltip->Preview());
    // The focus reports are made by hand, so the part has to go by the box passed in. The preview
    // they act on was set by SelectionChanged() above.
    part->FocusLost(part->TypeBox());
    EXPECT_TRUE(tooltip->Preview()) << "the type box's report leaves it";
    part->FocusLost(part->ContentBox());
    EXPECT_FALSE(tooltip->Preview());
    part->FocusGained(part->ContentBox());
    EXPECT_TRUE(tooltip->Preview());
}

// Without a type box the keys step through the types; the all-types entry survives a rebuild only when it is first,
// since the shown type is kept only while it is a real type.
TEST_F(InventoryMenuPartTest, TypeKeysStepThroughTheTypesWithoutATypeBox) {
    Qarn::InputKeys()->data.Add(Make<InputKey>("Next type", KeyCode::E, KeyCode::None, InputHandling::Down));
    for (bool allFirst : {false, true}) {
        part = Make<InventoryMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeDisplay = MenuTypeDisplay::None;
        part->addAllTypeChoice = true;
        part->allTypeChoiceFirst = allFirst;
        part->useTypeKeys = true;
        part->nextTypeKey = Qarn::InputKeys()->data.Count() - 1;
        // One key serves both directions, and the expected lists show that the step forward wins:
        // a step back from All would end on Herbs and list the ethers, not the potions.
        part->prevTypeKey = part->nextTypeKey;
        Open(part, ann);
        EXPECT_EQ(Listed().Count(), allFirst ? 3 : 1) << "all first " << allFirst;
        // With All last the order is Potions, Arms, Herbs, All, so three presses reach it; with
        // All first, one press leaves it for Potions.
        for (int press = 0; press < (allFirst ? 1 : 3); ++press) {
            PlayInput("0 press E\n+3 move 0 0");
        }
        const List<std::string> expected =
            allFirst ? List<std::string>{"Potion 3"} : List<std::string>{"Dagger 1", "Ether 2", "Potion 3"};
        EXPECT_EQ(Listed(), expected) << "all first " << allFirst;
        if (!allFirst) {
            part->Refresh();
            EXPECT_EQ(Listed(), (List<std::string>{"Potion 3"})) << "a rebuild leaves the all-types entry at the end";
        }
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

// Of a stack dragged over from another member, what does not fit stays with its owner.
TEST_F(InventoryMenuPartTest, ADroppedStackMovesAsFarAsItFits) {
    auto limited = Qarn::Items()->Get(kPotion);
    limited->ownLimitQuantity = true;
    limited->limitQuantity = true;
    limited->quantityLimit = 4;
    // Ann has 3 of at most 4 potions, so one of Ben's three fits: she ends with 4 and he with 2,
    // six in all as before.
    Give(ben, Make<ItemShortcut>(kPotion, 3));
    part->typeDisplay = MenuTypeDisplay::Merged;
    Open(part, ann);
    auto bens = ben->Inventory()->Items()->Get(kPotion);
    ASSERT_TRUE(bens);

    GUIBoxAudioType audio = GUIBoxAudioType::None;
    part->ChoiceDropped(0, part->ContentBox(), Make<DragInfo>(bens->GetDrag(ben), part->ContentBox(), 0), audio);
    EXPECT_EQ(Items(ann, kPotion), 4);
    EXPECT_EQ(Items(ben, kPotion), 2);
}

// A worn piece comes off its owner and over; one that may not come off stays on, and nothing is made twice.
TEST_F(InventoryMenuPartTest, AWornPieceDroppedOnTheListMovesOnlyWhenItMayComeOff) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    for (bool locked : {false, true}) {
        ann->Inventory()->Clear();
        ben->Inventory()->Clear();
        Give(ben, Arm(kSword));  // a spare
        auto worn = Wear(ben, kSword, 0);
        // Locked only after the sword is on, so the lock bears on taking it off and not on wearing
        // it.
        ben->Equipment()->Item(0)->SetLocked(locked);
        Open(part, ann);

        GUIBoxAudioType audio = GUIBoxAudioType::None;
        part->ChoiceDropped(0, part->ContentBox(), Make<DragInfo>(worn->GetDrag(ben), part->ContentBox(), 0), audio);
        // The spare and the worn sword make two; three would mean a copy and one a loss. Wears()
        // below tells whether it was the worn one that moved.
        EXPECT_EQ(WeaponTotal({ann, ben}, kSword), 2) << "locked " << locked;
        EXPECT_EQ(Wears(ben, kSword), locked);
        EXPECT_EQ(ann->Inventory()->Weapons()->GetCount(kSword, -1), locked ? 0 : 1);
        ben->Equipment()->Item(0)->SetLocked(false);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(InventoryMenuPartTest, ItFollowsTheInventoryOfItsUserOnly) {
    auto change = [](Ref<Combatant> member) {
        member->Inventory()->MarkFireChanged();
        member->Inventory()->FireChanged();
    };
    Open(part, ann);
    change(ben);
    EXPECT_FALSE(part->ShouldRefresh());
    change(ann);
    EXPECT_TRUE(part->ShouldRefresh());
    // Refreshing clears the request, so the next EXPECT_FALSE answers for later changes and not
    // for this one.
    part->Refresh();

    screen->SetCombatant(ben);  // a closed screen leaves telling its parts to the caller
    // The argument is the user being left, so that the part stops listening to Ann; the new user
    // is the one set on the screen above.
    part->ChangeCombatant(ann);
    part->Refresh();
    change(ann);
    EXPECT_FALSE(part->ShouldRefresh()) << "the old user's inventory is no longer heard";
    change(ben);
    EXPECT_TRUE(part->ShouldRefresh());
    part->Refresh();
    part->Close(/*closeImmediately=*/true);
    change(ben);
    EXPECT_FALSE(part->ShouldRefresh());
}

TEST_F(InventoryMenuPartTest, OlderDataIsUpgraded) {
    struct Case {
        bool showTypeBox, mergeTypes, typeTabs;
        MenuTypeDisplay display;
    };
    // The first flag that is true decides, in the order type box, merge, tabs: showTypeBox and
    // mergeTypes together give GUIBox, and no flag at all gives None.
    for (auto [showTypeBox, mergeTypes, typeTabs, display] :
         {Case{true, true, false, MenuTypeDisplay::GUIBox}, Case{false, true, true, MenuTypeDisplay::Merged},
          Case{false, false, true, MenuTypeDisplay::Tabs}, Case{false, false, false, MenuTypeDisplay::None}}) {
        auto data = Make<DataObject>();
        data->Set("showTypeBox", showTypeBox);
        data->Set("mergeTypes", mergeTypes);
        data->Set("typeTabs", typeTabs);
        data->Set("enableDoubleClick", true);
        // Two old flags become one button type, the first for whether there is a button and the
        // second for where: true and false give Last, true and true give First.
        data->Set("addBackType", true);
        data->Set("backFirstType", false);
        data->Set("addBack", true);
        data->Set("backFirst", true);
        data->Set("defaultAction", static_cast<int>(MenuActionType::Drop));
        data->Set("addMoney", true);
        auto read = Make<InventoryMenuPart>();
        read->SetData(data);
        EXPECT_EQ(read->typeDisplay, display);
        EXPECT_TRUE(read->enableClick);
        EXPECT_EQ(read->typeBackButton->type, AddButtonType::Last);
        EXPECT_EQ(read->backButton->type, AddButtonType::First);
        EXPECT_EQ(read->defaultAction->type, MenuActionType::Drop);
        EXPECT_TRUE(read->inventoryAccess->addMoney);
    }
}

}  // namespace
}  // namespace QarnFramework
