/*
 * Walks the two bestiary menu parts with simulated keys and checks which numbered boxes are open,
 * which one has the focus and what they list. In the area part, box 0 holds the area types, 1 the
 * areas, 2 the entries and 3 the entry's page; in the type part, 0 holds the combatant types, 1
 * the entries and 2 the page. A test sets the part's display options first and then opens it with
 * OpenByKey. Return accepts and goes a level deeper, RightControl goes a level back, so a key
 * script reads as a path down and up through the boxes.
 */
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/menu/parts/bestiary_area_menu_part.h"
#include "framework/menu/parts/bestiary_type_menu_part.h"
#include "framework/menu/parts/journal_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::BestiaryAreaMenuPart;
using Menu::Parts::BestiaryTypeMenuPart;

// Keeps no part of its own: a test makes the one it needs, while the screen, the areas and the
// known combatants come from the journal fixture started in SetUp.
class BestiaryMenuPartsTest : public JournalPartsTest {
protected:
    void SetUp() override { StartJournal(); }

    /// The name of the combatant whose page a box shows; "" for the empty page.
    static std::string PageOf(Ref<GUIBox> box) {
        // Each step falls back to an empty reference, so a missing box, a box without a bestiary
        // page and a page without a combatant all end in "" instead of a null access.
        auto page = box ? As<BestiaryHUDContent>(box->Content()) : Ref<BestiaryHUDContent>();
        auto combatant = page ? page->Combatant() : Ref<Combatant>();
        return combatant ? combatant->GetName() : std::string();
    }

    // Registers E and Q as new input keys and points the part at them; call it before the part is
    // opened.
    void AddEntryKeys(Ref<Menu::Parts::BestiaryMenuPart> part) {
        auto keys = Qarn::InputKeys();
        keys->data.Add(Make<InputKey>("Next entry", KeyCode::E, KeyCode::None, InputHandling::Down));
        keys->data.Add(Make<InputKey>("Previous entry", KeyCode::Q, KeyCode::None, InputHandling::Down));
        part->useEntryNavigationKeys = true;
        // The part refers to keys by index. Both were just appended, next before previous, so with
        // 6 keys in the table afterwards they are 4 and 5.
        part->nextEntryKey = keys->data.Count() - 2;
        part->prevEntryKey = keys->data.Count() - 1;
    }
};

TEST_F(BestiaryMenuPartsTest, KeysWalkFromAnAreaTypeThroughItsAreasToTheBatsPage) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->useTitleBestiary = true;
    // The %n gives way to the name of the selected area, so the same setting yields "Met in Cave"
    // and later "Met in Forest".
    part->titleBestiary = {"Met in %n"};
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Wilds"}) << "nothing known was met in the graves";
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Cave", "Forest"}));
    EXPECT_EQ(Shown(part->BoxOf(2)), List<std::string>{"Bat"}) << "the ghost is not known";
    EXPECT_EQ(Name(part->BoxOf(2)), "Met in Cave");
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Bat");

    // Return moves the focus from the types to the areas, and Down selects the forest at index 1.
    // Box 2 follows the selection while the focus is still on the areas.
    Keys("0 press Return\n+0.3s press Down");
    ASSERT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(2)), (List<std::string>{"Bat", "Wolf"}));
    EXPECT_EQ(Name(part->BoxOf(2)), "Met in Forest");
    Keys("0 press Return\n+0.3s press Down");
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Wolf");
    Keys("0 press Return");
    EXPECT_TRUE(part->BoxOf(3)->Focused());
    // The first press leads from the page to the entries, the second from the entries to the
    // areas.
    Keys("0 press RightControl\n+0.3s press RightControl");
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(part->SelectionOf(1), 1) << "the cave stays selected";
    // From the areas it takes one press to reach the types and one more to close the screen, since
    // nothing lies above them.
    Keys("0 press RightControl\n+0.3s press RightControl");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
}

TEST_F(BestiaryMenuPartsTest, AnEntryTurnsTheListIntoItsPageAndBackWithOneBoxAtATime) {
    auto part = Make<BestiaryAreaMenuPart>();
    // Without a type box the areas are the first level. One lets the entries replace the areas in
    // a box of their own, and Same turns the entry box itself into the page.
    part->typeDisplay = MenuTypeDisplay::None;
    part->displayBestiary = MenuBoxDisplay::One;
    part->displayEntry = MenuBoxDisplay::Same;
    OpenByKey(part);
    EXPECT_FALSE(part->BoxOf(2)) << "the entries wait for an area to be chosen";
    Keys("0 press Down\n+0.3s press Return");
    EXPECT_FALSE(part->BoxOf(1));
    ASSERT_TRUE(part->BoxOf(2) && part->BoxOf(2)->Focused());
    Keys("0 press Down\n+0.3s press Return");
    // Kept to compare identities: after going back, the entry list must sit in this very box, not
    // in a new one that looks the same.
    auto window = part->BoxOf(3);
    EXPECT_FALSE(part->BoxOf(2));
    EXPECT_EQ(PageOf(window), "Wolf");
    Keys("0 press RightControl");
    EXPECT_EQ(part->BoxOf(2), window);
    EXPECT_EQ(Shown(window), (List<std::string>{"Bat", "Wolf"}));
    EXPECT_EQ(part->SelectionOf(2), 1);
    Keys("0 press RightControl");
    EXPECT_TRUE(part->BoxOf(1) && part->BoxOf(1)->Focused()) << "the areas come back when the entries have gone";
    EXPECT_FALSE(part->BoxOf(2));
}

TEST_F(BestiaryMenuPartsTest, ATypeBoxClosedAnyWayHandsOverToTheAreasOneBoxAtATime) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->displayArea = MenuBoxDisplay::One;
    OpenByKey(part);
    ASSERT_TRUE(part->BoxOf(0));
    ASSERT_FALSE(part->BoxOf(1));
    // Closes the box directly instead of through a cancel key, so the part has to notice the
    // closing itself and open the areas afterwards.
    part->BoxOf(0)->InitOut(GUIBoxClosingBehaviour::None);
    Settle();
    EXPECT_FALSE(part->BoxOf(0));
    ASSERT_TRUE(part->BoxOf(1));
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Cave", "Forest"}));
}

TEST_F(BestiaryMenuPartsTest, FocusOnTheTypesSendsTheEntriesAwayAndTheirPageForGood) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->displayBestiary = MenuBoxDisplay::One;
    OpenByKey(part);
    Keys("0 press Return\n+0.3s press Return");
    ASSERT_FALSE(part->BoxOf(1));
    ASSERT_TRUE(part->BoxOf(2) && part->BoxOf(2)->Focused());
    ASSERT_TRUE(part->BoxOf(3));
    // Held on to before the focus changes, so the closing behaviour can still be read while the
    // box is on its way out.
    auto entries = part->BoxOf(2);
    // Two effects with different timing follow: the page is gone as soon as the focus moves, while
    // the entry box first closes and is only gone after Settle.
    part->BoxOf(0)->SetFocus();
    EXPECT_EQ(entries->closingBehaviour, GUIBoxClosingBehaviour::Root);
    EXPECT_FALSE(part->BoxOf(3)) << "the page is let go at once";
    Settle();
    EXPECT_FALSE(part->BoxOf(2));
    ASSERT_TRUE(part->BoxOf(1)) << "the areas come back beside the types";
    // The areas return because the entries made room, not because they were chosen, so they must
    // not take the focus from the types.
    EXPECT_FALSE(part->BoxOf(1)->Focused());
    EXPECT_TRUE(part->BoxOf(0)->Focused());
}

TEST_F(BestiaryMenuPartsTest, EntriesTurningBackIntoAreasLeaveThePageBesideThem) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->displayBestiary = MenuBoxDisplay::Same;
    OpenByKey(part);
    Keys("0 press Return\n+0.3s press Return");
    // With Same, areas and entries share one box, so this reference must come back as box 1 after
    // the cancel.
    auto window = part->BoxOf(2);
    ASSERT_TRUE(window && window->Focused());
    ASSERT_TRUE(part->BoxOf(3));
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Bat");
    Keys("0 press RightControl");
    EXPECT_EQ(part->BoxOf(1), window);
    EXPECT_TRUE(window->Focused());
    ASSERT_TRUE(part->BoxOf(3));
    EXPECT_TRUE(part->BoxOf(3)->IsOpened());
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Bat");
}

TEST_F(BestiaryMenuPartsTest, EntryKeysStepOverTheBackEntry) {
    auto part = Make<BestiaryAreaMenuPart>();
    part->bestiaryBackButton->type = AddButtonType::Last;
    AddEntryKeys(part);
    OpenByKey(part);
    Keys("0 press Return\n+0.3s press Down");
    ASSERT_EQ(Shown(part->BoxOf(2)), (List<std::string>{"Bat", "Wolf", "Back"}));
    part->BoxOf(3)->SetFocus();
    // The list is Bat 0, Wolf 1, Back 2. E goes from 0 to 1, and the next E skips 2, which has no
    // page, and wraps to 0.
    Keys("0 press E");
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Wolf");
    Keys("0 press E");
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Bat") << "past the back entry";
    // Backwards from Bat at 0 the step wraps to Back at 2, skips it too and lands on Wolf at 1.
    Keys("0 press Q");
    EXPECT_EQ(PageOf(part->BoxOf(3)), "Wolf");
}

TEST_F(BestiaryMenuPartsTest, ViewingAnAreaClearsTheNewMarksForThatAreaOnly) {
    auto marks = Qarn::InventorySettings()->markNewContent;
    marks->ownBestiary = true;
    marks->bestiary = Make<MarkNewContent>();
    marks->bestiary->markType = MarkNewContentType::FirstAdd;
    marks->bestiary->unmarkType = UnmarkNewContentType::View;
    auto bestiary = Qarn::Game()->Bestiary();
    // The combatant is found by its place from the end of the table, so adding another one after
    // it in the fixture would change which entry this is.
    auto bat = bestiary->GetEntry(Qarn::Combatants()->data.Count() - 2, 0, 1, 1);
    ASSERT_TRUE(bat);
    bat->SetIsNewContent(true);
    ASSERT_EQ(bat->NewAreaIDs(), (List<int>{kForest, kCave}));
    auto part = Make<BestiaryAreaMenuPart>();
    OpenByKey(part);
    // The cave is selected on the way but keeps its mark; the forest is the area whose entries
    // receive the focus.
    Keys("0 press Return\n+0.3s press Down\n+0.3s press Return");
    ASSERT_TRUE(part->BoxOf(2)->Focused());
    EXPECT_EQ(bat->NewAreaIDs(), List<int>{kCave}) << "the forest was viewed";
    // The entry as a whole counts as new for as long as one of its areas is still marked.
    EXPECT_TRUE(bat->IsNewContent());
}

TEST_F(BestiaryMenuPartsTest, TheTypePartListsKnownEntriesByCombatantTypeWithAnOKButton) {
    auto part = Make<BestiaryTypeMenuPart>();
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Beasts"}) << "no undead is known";
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Wolf"});
    EXPECT_EQ(PageOf(part->BoxOf(2)), "Wolf");
    EXPECT_TRUE(part->ShowOKButton(part->BoxOf(2)));
    EXPECT_FALSE(part->ShowCancelButton(part->BoxOf(2)));
    EXPECT_FALSE(part->ShowOKButton(part->BoxOf(1)));
    // The first Return stays within the types and opens a deeper level, where Down picks the type
    // that holds the bat; the second Return reaches the entries.
    Keys("0 press Return\n+0.3s press Down\n+0.3s press Return");
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Bat"});
    EXPECT_EQ(PageOf(part->BoxOf(2)), "Bat");
    // Three cancels match the levels walked: from the entries to the inner types, to the outer
    // types, and out of the screen.
    Keys("0 press RightControl\n+0.3s press RightControl\n+0.3s press RightControl");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
}

TEST_F(BestiaryMenuPartsTest, PageKeysAndTheAcceptKeyTurnAnEntrysPagesAround) {
    auto keys = Qarn::InputKeys();
    keys->data.Add(Make<InputKey>("Next page", KeyCode::E, KeyCode::None, InputHandling::Down));
    keys->data.Add(Make<InputKey>("Previous page", KeyCode::Q, KeyCode::None, InputHandling::Down));
    auto part = Make<BestiaryTypeMenuPart>();
    auto page = [](const std::string& title) {
        auto shown = Make<CombatantPage>();
        shown->useTitle = true;
        shown->title = {title};
        return shown;
    };
    // Two pages are the smallest number that shows turning and wrapping: any turn moves between
    // index 0 and 1, and the %n in the titles tells whose page it is.
    part->entryInfo->page = {page("Looks of %n"), page("Habits of %n")};
    auto turns = part->entryInfo->pageKeys;
    turns->usePageKeys = turns->acceptNext = true;
    turns->nextPageKey = keys->data.Count() - 2;
    turns->prevPageKey = keys->data.Count() - 1;
    OpenByKey(part);
    // Two presses pass the type levels and the third moves from the entry to its page. A fourth
    // would already turn the page, because acceptNext is set.
    Keys("0 press Return\n+0.3s press Return\n+0.3s press Return");
    ASSERT_TRUE(part->BoxOf(2)->Focused());
    EXPECT_EQ(Name(part->BoxOf(2)), "Looks of Wolf");
    Keys("0 press E");
    EXPECT_EQ(part->SelectionOf(2), 1);
    EXPECT_EQ(Name(part->BoxOf(2)), "Habits of Wolf");
    Keys("0 press E");
    EXPECT_EQ(part->SelectionOf(2), 0) << "after the last page comes the first";
    // Going back from the first page wraps to the last one, index 1.
    Keys("0 press Q");
    EXPECT_EQ(part->SelectionOf(2), 1);
    Keys("0 press Return");
    EXPECT_EQ(part->SelectionOf(2), 0) << "accept turns to the next page";
    EXPECT_EQ(Name(part->BoxOf(2)), "Looks of Wolf");
}

TEST_F(BestiaryMenuPartsTest, WithoutAUserTheTypeBoxOpensEmpty) {
    auto part = Make<BestiaryTypeMenuPart>();
    Screen()->part = {part};
    // The user is taken away before Show, so the type box is built without a combatant from the
    // start. It must still open, with nothing listed.
    Screen()->SetCombatant({});
    part->SetScreen(Screen());
    part->Show(Screen());
    Settle();
    ASSERT_TRUE(part->BoxOf(0));
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>());
}

}  // namespace
}  // namespace QarnFramework
