/*
 * Tests the quest part of a menu screen, whose boxes 0, 1 and 2 show quest types, quests and the
 * information on the selected quest. Each test configures a part, opens the screen by its key and
 * compares the texts in the boxes. They cover the walk by keys through the three boxes, the limits
 * of the selection, the status filters and the choice of layout.
 */
#include "framework/menu/parts/quest_menu_part.h"

#include "framework/gui/choices/add_buttons.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/menu/parts/journal_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::QuestMenuPart;

class QuestMenuPartTest : public JournalPartsTest {
protected:
    void SetUp() override { StartJournal(); }

    // Looks the quest up in the game, so a test sees the state there and not what the part shows.
    static Ref<Quest> QuestOf(int id) { return Qarn::Game()->Quests()->GetQuest(id); }
};

TEST_F(QuestMenuPartTest, KeysOpenAnErrandAndTakeItUpFromItsInformation) {
    auto part = Make<QuestMenuPart>();
    // Lets the information box offer the two buttons below as choices; which one is shown depends
    // on the quest's state.
    part->useChoice = true;
    part->activateButton = Make<ContentButton>("Take up");
    part->inactivateButton = Make<ContentButton>("Put aside");
    OpenByKey(part);
    EXPECT_EQ(Shown(part->BoxOf(0)), List<std::string>{"Tasks"}) << "the duel is not in the log";
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Hunt"});
    EXPECT_EQ(Shown(part->BoxOf(2)), List<std::string>{"Put aside"}) << "the hunt is active";

    // Return on Tasks goes down a level, where Errands comes first. The second Return picks
    // Errands and the third picks Parcel, which moves the focus to the information.
    Keys("0 press Return");
    ASSERT_EQ(Shown(part->BoxOf(0)), (List<std::string>{"Errands", "Tasks"}));
    Keys("0 press Return");
    EXPECT_EQ(Shown(part->BoxOf(1)), List<std::string>{"Parcel"});
    Keys("0 press Return");
    ASSERT_TRUE(part->BoxOf(2)->Focused());
    EXPECT_EQ(Shown(part->BoxOf(2)), List<std::string>{"Take up"});
    Keys("0 press Return");
    EXPECT_TRUE(QuestOf(kParcel)->IsActive());
    EXPECT_EQ(Shown(part->BoxOf(2)), List<std::string>{"Put aside"}) << "the information is rebuilt";

    QuestOf(kParcel)->SetFinished(ann, false, false, false, false, false);
    // The quest was ended directly and not through the part, so the part is told to rebuild its
    // boxes.
    part->MarkRefresh();
    Settle();
    EXPECT_EQ(Shown(part->BoxOf(2)), List<std::string>()) << "an ended quest is left alone";
    Keys("0 press Return");
    EXPECT_TRUE(QuestOf(kParcel)->IsFinished());
    // Three presses undo the three steps taken above. The parent type is then -1, the top level,
    // and only a fourth press closes the screen.
    Keys("0 press RightControl\n+0.3s press RightControl\n+0.3s press RightControl");
    EXPECT_EQ(part->ParentType(), -1);
    Keys("0 press RightControl");
    EXPECT_EQ(Screen()->Status(), MenuStatus::Closed);
}

TEST_F(QuestMenuPartTest, ASelectionBelowTheFirstEntryComesToTheFirstEvenInAnEmptyList) {
    auto part = Make<QuestMenuPart>();
    part->typeDisplay = MenuTypeDisplay::Merged;
    // Neither active nor inactive quests are listed, which leaves the list empty.
    part->addActive = part->addInactive = false;
    OpenByKey(part);
    ASSERT_EQ(Shown(part->BoxOf(1)), List<std::string>());
    // With 0 entries the last index is -1, so a selection of 0 lies past it and is brought back to
    // -1. The next refresh finds -1 below the first entry and sets 0.
    EXPECT_EQ(part->SelectionOf(1), -1) << "past the end of an empty list";
    part->SelectionChanged(-1, part->BoxOf(1));
    part->Refresh();
    EXPECT_EQ(part->SelectionOf(1), 0) << "below the first entry";
}

TEST_F(QuestMenuPartTest, StatusFiltersAndTheirLayoutsDecideWhatIsListedAndHow) {
    struct Case {
        const char* what;
        bool addActive, useInactiveLayout;
        List<std::string> quests;
    };
    const Case cases[] = {
        {"all", true, false, {"Hunt", "Parcel"}},
        {"no active ones", false, false, {"Parcel"}},
        {"inactive ones laid out", true, true, {"Hunt", "(Parcel)"}},
    };
    for (const auto& c : cases) {
        auto part = Make<QuestMenuPart>();
        part->typeDisplay = MenuTypeDisplay::Merged;
        part->addActive = c.addActive;
        part->useInactiveLayout = c.useInactiveLayout;
        part->inactiveContentLayout = Make<ContentLayout>(ContentLayoutType::Custom, ContentLayoutInfoType::None);
        // The name takes the place of %n, so Parcel reads "(Parcel)". The first case lists it
        // without brackets, so they come from this layout and not from Shown marking an inactive
        // choice.
        part->inactiveContentLayout->text = {"(%n)"};
        OpenByKey(part);
        EXPECT_EQ(Shown(part->BoxOf(1)), c.quests) << c.what;
        // The screen has to be closed before the next case, as the same key opens it again with a
        // new part.
        Screen()->Close();
        Settle();
    }
}

TEST_F(QuestMenuPartTest, TheInformationComesFromThePartsLayoutOverTheProjects) {
    auto part = Make<QuestMenuPart>();
    part->typeDisplay = MenuTypeDisplay::None;
    OpenByKey(part);
    // Kept from the first visit, with the project's layout, to compare at the end.
    const std::string projects = Message(part->BoxOf(2));
    Screen()->Close();
    Settle();
    part->ownLayout = true;
    part->layout = Make<QuestLayout>();
    part->layout->text = {"Quest: %n"};
    OpenByKey(part);
    EXPECT_EQ(Message(part->BoxOf(2)), "Quest: Parcel") << "the errands come first by name";
    // Had the project's layout given the same text, the check above would pass without the part's
    // own layout being used.
    EXPECT_NE(projects, "Quest: Parcel");
}

}  // namespace
}  // namespace QarnFramework
