/*
 * Plays keys against the log part and checks which types, logs and texts its boxes list, and how
 * older saved data maps onto its settings. Level 0 is the type box, level 1 the log box and level
 * 2 the text box; BoxOf gives nothing for a level that has no box at the moment. SetUp starts the
 * journal with the diary and the letter learned, and most tests then configure a part and open it
 * with the menu key. The last test loads data into a part without opening it.
 */
#include "framework/menu/parts/log_menu_part.h"

#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/menu/parts/journal_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::LogMenuPart;

class LogMenuPartTest : public JournalPartsTest {
protected:
    void SetUp() override { StartJournal(); }
};

// Return on a type with sub types first lists that type again together with them, and a second
// Return there moves on to the logs. Cancel undoes this one step at a time: from the logs to the
// types, from the sub types to the roots, and from the roots out of the screen.
TEST_F(LogMenuPartTest, KeysWalkDownTheTypeTreeToALetterAndCancelClimbsBackAndCloses) {
    auto part = Make<LogMenuPart>();
    part->useTextTitle = true;
    part->textTitle = {"About %n"};
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Books"}) << "the notes hold no learned log";
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Diary"}) << "the letters lie below";
    // The diary has two texts, but StartJournal learns just text 0, so "Rain again" stays out.
    EXPECT_EQ(Message(part->BoxOf(2)), "Dear diary") << "only the learned text";
    EXPECT_EQ(Name(part->BoxOf(2)), "About Diary");

    Keys("0 press Return");
    EXPECT_EQ(part->ParentType(), kBooks);
    // The extra parentheses keep the comma in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Books", "Letters"})) << "the books hold the diary themselves";
    Keys("0 press Down\n+0.3s press Return");
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Letter"});
    EXPECT_EQ(Message(part->BoxOf(2)), "Come home");

    Keys("0 press RightControl");
    EXPECT_TRUE(part->BoxOf(0)->Focused());
    Keys("0 press RightControl");
    // A parent of -1 means that the root types are listed.
    EXPECT_EQ(part->ParentType(), -1);
    EXPECT_EQ(part->SelectionOf(0), 0) << "the books are selected again";
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Books"});
    Keys("0 press RightControl");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
    EXPECT_TRUE(part->IsClosed());
}

TEST_F(LogMenuPartTest, TheTypeListShowsEmptyTypesAndTheAllEntryAsSet) {
    struct Case {
        const char* what;
        bool showEmpty, activeEmpty, addAll, allFirst;
        List<std::string> types;
    };
    // The notes are the empty type, since their one log, the memo, is not learned; Shown puts an
    // inactive choice in parentheses. The flag allFirst matters only together with addAll, so the
    // first three rows show no "All" although it is set.
    const Case cases[] = {
        {"plain", false, false, false, true, {"Books"}},
        {"empty types inactive", true, false, false, true, {"Books", "(Notes)"}},
        {"empty types active", true, true, false, true, {"Books", "Notes"}},
        {"all first", false, false, true, true, {"All", "Books"}},
        {"all last", false, false, true, false, {"Books", "All"}},
    };
    for (const auto& c : cases) {
        auto part = Make<LogMenuPart>();
        part->showEmptyTypes = c.showEmpty;
        part->activeEmptyTypes = c.activeEmpty;
        part->addAllTypeChoice = c.addAll;
        part->allTypeChoiceFirst = c.allFirst;
        part->allTypeButton = Make<ContentButton>("All");
        OpenByKey(part);
        EXPECT_EQ(Shown(part->BoxOf(0)), c.types) << c.what;
        // The screen has to be closed and settled before the next case, because OpenByKey expects
        // the key press to open it.
        Screen()->Close();
        Settle();
    }
}

TEST_F(LogMenuPartTest, TheAllEntryAndMergedSubTypesListTheLettersWithoutDescending) {
    auto part = Make<LogMenuPart>();
    part->mergeSubTypes = true;
    part->addAllTypeChoice = true;
    part->allTypeButton = Make<ContentButton>("All");
    part->backButton->type = AddButtonType::Last;
    OpenByKey(part);
    ASSERT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"All", "Books"}));
    // The merged books take in the letters, and the unlearned memo is missing even under "All".
    // Both type choices therefore give the same list.
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Diary", "Letter", "Back"}));
    Keys("0 press Down\n+0.3s press Return");
    EXPECT_EQ(part->ParentType(), -1) << "a merged type is never entered";
    EXPECT_TRUE(part->BoxOf(1)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Diary", "Letter", "Back"}));
    // From the diary, two steps down pass the letter and reach "Back" at index 2.
    Keys("0 press Down\n+0.3s press Down\n+0.3s press Return");
    EXPECT_TRUE(part->BoxOf(0)->Focused()) << "the back entry cancels";
}

// With both hand-overs Same, the types, the logs and the text follow one another in one window, the text box's.
TEST_F(LogMenuPartTest, OneWindowShowsTypesThenLogsThenTheTextAndStepsBack) {
    // Adds a second box setting for the ID 1 that guiBoxID3 uses below.
    Qarn::GUIBoxes()->data.Add(Make<GUIBoxSetting>());
    auto part = Make<LogMenuPart>();
    part->display = part->displayText = MenuBoxDisplay::Same;
    part->guiBoxID3 = 1;
    part->useTextTitle = true;
    part->textTitle = {"%n"};
    OpenByKey(part);
    // Opening the part carries the text box's ID over to the types and the logs, whose own IDs the
    // test never sets.
    EXPECT_EQ(part->guiBoxID, 1);
    EXPECT_EQ(part->guiBoxID2, 1);
    // Kept to compare identity: each later level must return this very box, not a new one with the
    // same contents.
    auto window = part->BoxOf(0);
    ASSERT_TRUE(window);
    EXPECT_FALSE(part->BoxOf(1) || part->BoxOf(2));
    // The first Return stays on level 0 and enters the books, the second moves to their logs and
    // the third to the diary's text.
    Keys("0 press Return");
    EXPECT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Books", "Letters"}));
    Keys("0 press Return");
    EXPECT_EQ(part->BoxOf(1), window);
    EXPECT_EQ(Shown(window), List<std::string>{"Diary"});
    Keys("0 press Return");
    EXPECT_EQ(part->BoxOf(2), window);
    EXPECT_EQ(Message(window), "Dear diary");
    EXPECT_EQ(Name(window), "Diary");
    Keys("0 press RightControl");
    EXPECT_EQ(part->BoxOf(1), window);
    EXPECT_EQ(Shown(window), List<std::string>{"Diary"});
    Keys("0 press RightControl");
    EXPECT_EQ(part->BoxOf(0), window);
    EXPECT_EQ(LiveCount<GUIBox>(), 1);
}

TEST_F(LogMenuPartTest, TypeKeysTurnTheTabsAndWrapAround) {
    Qarn::InputKeys()->data.Add(Make<InputKey>("Next", KeyCode::E, KeyCode::None, InputHandling::Down));
    Qarn::InputKeys()->data.Add(Make<InputKey>("Previous", KeyCode::Q, KeyCode::None, InputHandling::Down));
    auto part = Make<LogMenuPart>();
    part->typeDisplay = MenuTypeDisplay::Tabs;
    part->useTypeKeys = true;
    // The two keys were added last, so "Next" sits at Count() - 2 and "Previous" at Count() - 1.
    part->nextTypeKey = Qarn::InputKeys()->data.Count() - 2;
    part->prevTypeKey = Qarn::InputKeys()->data.Count() - 1;
    part->displayText = MenuBoxDisplay::One;
    OpenByKey(part);
    EXPECT_FALSE(part->BoxOf(0)) << "the types are tabs of the log box";
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Diary"});
    // The letters are a tab beside the books here, although they lie below them in the tree. With
    // the empty notes left out there are two tabs, so E goes from 0 to 1 and back to 0, and Q from
    // 0 wraps to 1.
    Keys("0 press E");
    EXPECT_EQ(part->SelectionOf(0), 1);
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Letter"});
    Keys("0 press E");
    EXPECT_EQ(part->SelectionOf(0), 0) << "past the last tab comes the first";
    Keys("0 press Q");
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Letter"});
    Keys("0 press Return");
    EXPECT_FALSE(part->BoxOf(1)) << "one box at a time: the text replaces the logs";
    EXPECT_EQ(Message(part->BoxOf(2)), "Come home");
    Keys("0 press RightControl");
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Letter"});
    EXPECT_TRUE(part->BoxOf(1)->Focused());
}

TEST_F(LogMenuPartTest, ALogSelectedUnderTheSelectionRuleLosesItsNewLayout) {
    auto marks = Qarn::InventorySettings()->markNewContent;
    marks->ownLog = true;
    marks->log = Make<MarkNewContent>();
    marks->log->markType = MarkNewContentType::FirstAdd;
    marks->log->unmarkType = UnmarkNewContentType::Selection;
    // Learned after the mark rules are set, so that the memo counts as new. The diary and the
    // letter were learned earlier by StartJournal and are listed without "New".
    Qarn::Game()->Logs()->Learn(2, /*showConsole=*/false);
    ASSERT_TRUE(Qarn::Game()->Logs()->GetEntry(2)->IsNewContent());
    auto part = Make<LogMenuPart>();
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->useNewLogsContentLayout = true;
    part->newLogContentLayout->type = ContentLayoutType::Custom;
    part->newLogContentLayout->text = {"New %n"};
    part->useNewTypeContentLayout = true;
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Diary", "Letter", "New Memo"}));
    // The merged list starts on the diary, so two steps down select the memo at index 2. Selecting
    // it is enough to clear the mark; no Return is played.
    Keys("0 press Down\n+0.3s press Down");
    EXPECT_FALSE(Qarn::Game()->Logs()->GetEntry(2)->IsNewContent());
    EXPECT_EQ(Shown(part->BoxOf(1)), (List<std::string>{"Diary", "Letter", "Memo"}));
}

TEST_F(LogMenuPartTest, OlderDataSaysHowTypesShowAndWhereTheBackEntriesGo) {
    struct Case {
        bool showTypeBox, mergeTypes, typeTabs;
        MenuTypeDisplay display;
    };
    // The old flags can overlap, and the first two rows fix which one wins: showTypeBox beats
    // mergeTypes, and mergeTypes beats typeTabs. With none of them set, the types are not shown.
    for (auto [showTypeBox, mergeTypes, typeTabs, display] :
         {Case{true, true, false, MenuTypeDisplay::GUIBox}, Case{false, true, true, MenuTypeDisplay::Merged},
          Case{false, false, true, MenuTypeDisplay::Tabs}, Case{false, false, false, MenuTypeDisplay::None}}) {
        auto data = Make<DataObject>();
        data->Set("showTypeBox", showTypeBox);
        data->Set("mergeTypes", mergeTypes);
        data->Set("typeTabs", typeTabs);
        data->Set("addBackType", true);
        data->Set("backFirstType", true);
        // Nothing is stored here about the position of this back entry, and it then goes last,
        // while backFirstType puts the one for the types first.
        data->Set("addBack", true);
        auto part = Make<LogMenuPart>();
        part->SetData(data);
        EXPECT_EQ(part->typeDisplay, display);
        EXPECT_TRUE(part->typeBackButton->First());
        EXPECT_TRUE(part->backButton->Last());
    }
}

}  // namespace
}  // namespace QarnFramework
