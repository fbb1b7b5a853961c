#include "framework/combatants/group/group.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/menu/core/combatant_menu_part.h"
#include "framework/menu/core/group_combatant_menu_part.h"
#include "framework/menu/core/menu_user_menu_part.h"
#include "framework/menu/menu_user_test.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

/// Pages that list the members of the user's group, one choice each.
class MemberPagesDisplay : public CombatantInformationDisplay {
    QARN_DECLARE(MemberPagesDisplay);

public:
    Ref<DialogueContent> GetPage(Ref<IChoice> parent, Ref<Combatant> combatant, int index) override {
        return Make<DialogueContent>("page " + std::to_string(index), "", Members(combatant), parent);
    }
    void UpdatePage(Ref<DialogueContent> content, Ref<Combatant> combatant, int index) override {
        content->Update("page " + std::to_string(index), "", Members(combatant), content->Selection(), nullptr, false);
    }

private:
    static List<Ref<ChoiceContent>> Members(Ref<Combatant> combatant) {
        List<Ref<ChoiceContent>> choices;
        for (auto member : combatant->Group()->GetGroup()) {
            auto choice = Make<ContentLayout>()->GetChoiceContentForCombatant(member);
            choice->SetData(Make<CombatantHUDWrapper>(member, List<Ref<HUDStatus>>()));
            choices.Add(choice);
        }
        return choices;
    }
};

QARN_CLASS(MemberPagesDisplay, CombatantInformationDisplay) {}

namespace {

class CombatantMenuPartsTest : public MenuUserTest {
protected:
    void SetUp() override {
        auto screens = Make<MenuScreensSettings>();
        screens->data = {Make<MenuScreen>("Status")};
        SetData(SettingsKind::MenuScreensSettings, screens);
        StartWithHeroes({"Ann", "Ben", "Cid"});
    }

    static List<std::string> Names(const List<Ref<Combatant>>& list) {
        List<std::string> names;
        for (auto combatant : list) {
            names.Add(combatant->GetName());
        }
        return names;
    }
};

TEST_F(CombatantMenuPartsTest, TheUserStandsAtItsPlaceInACutList) {
    List<Ref<Combatant>> seven;
    for (int i = 0; i < 7; i++) {
        seven.Add(Hero());
        seven.Last()->SetRenameableName(std::string(1, static_cast<char>('A' + i)));
    }
    auto part = Make<Menu::Parts::MenuUserMenuPart>();
    struct Case {
        bool fixed, limit;
        int index, maximum, user;
        List<std::string> shown;
    };
    for (const auto& [fixed, limit, index, maximum, user, shown] : {
             Case{true, true, -1, 5, 0, {"F", "G", "A", "B", "C"}},
             Case{true, true, -1, 4, 0, {"G", "A", "B", "C"}},
             Case{true, true, 9, 5, 0, {"D", "E", "F", "G", "A"}},
             Case{true, false, 1, 5, 4, {"D", "E", "F", "G", "A", "B", "C"}},
             Case{false, true, -1, 5, 6, {"C", "D", "E", "F", "G"}},
             Case{false, false, -1, 5, 3, {"A", "B", "C", "D", "E", "F", "G"}},
         }) {
        part->useFixedIndex = fixed;
        part->limitListLength = limit;
        part->menuUserIndex = index;
        part->maximumLength = maximum;
        EXPECT_EQ(Names(part->ArrangeAroundUser(seven, seven[user])), shown)
            << fixed << limit << " " << index << " " << maximum << " " << user;
    }
}

TEST_F(CombatantMenuPartsTest, WithoutChangingUsersOnlyTheUserIsListed) {
    auto part = Make<Menu::Parts::MenuUserMenuPart>();
    part->SetScreen(screen);
    screen->allowComChange = false;
    EXPECT_EQ(Names(part->UserList()), List<std::string>{"Ann"});
}

TEST_F(CombatantMenuPartsTest, AGroupFollowerShowsOnlySelectionsFromItsList) {
    auto part = Make<Menu::Parts::GroupCombatantMenuPart>();
    part->scope = GroupMenuCombatantScope::Battle;
    part->SetCombatant(heroes[1], GroupMenuCombatantScope::NonBattle);
    EXPECT_FALSE(part->Combatant());
    EXPECT_FALSE(part->ShouldRefresh());
    part->SetCombatant(heroes[1], GroupMenuCombatantScope::Battle);
    EXPECT_EQ(part->Combatant(), heroes[1]);
    EXPECT_TRUE(part->ShouldRefresh());
    part->Refresh();
    part->SetCombatant(heroes[1], GroupMenuCombatantScope::Battle);
    EXPECT_FALSE(part->ShouldRefresh()) << "the same combatant again changes nothing";
    part->ChangeCombatant(heroes[2]);
    EXPECT_FALSE(part->ShouldRefresh()) << "it follows the group part, not the user";
}

TEST_F(CombatantMenuPartsTest, ACombatantChoiceSetsTheCalledScreensUserOrHandsBackOnCancel) {
    auto part = Make<Menu::Parts::CombatantMenuPart>();
    part->infoDisplay = Make<MemberPagesDisplay>();
    auto item = Make<ButtonListMenuItem>();
    item->screenID = 0;
    auto origin = Make<HearingMenuPart>();
    EXPECT_FALSE(part->StartCombatantSelection(item, origin)) << "no box yet";

    part->Show(screen);
    Step(2);
    EXPECT_FALSE(part->StartCombatantSelection(item, origin)) << "only the user is listed";
    part->infoDisplay->scope = MenuCombatantScope::Group;
    ASSERT_TRUE(part->StartCombatantSelection(item, origin));
    Step(2);
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->disableChoice);
    part->ChoiceSelected(2, box);
    EXPECT_EQ(Qarn::MenuScreens()->Get(0)->Combatant(), heroes[2]) << "the called screen opens for the chosen one";
    EXPECT_EQ(origin->choiceClosed, List<bool>{false});
    EXPECT_TRUE(box->disableChoice);

    ASSERT_TRUE(part->StartCombatantSelection(item, origin));
    part->Canceled(box);
    EXPECT_EQ(origin->choiceClosed, (List<bool>{false, true}));
    EXPECT_TRUE(part->IsOpened()) << "a cancelled choice leaves the box open";
}

TEST_F(CombatantMenuPartsTest, DraggingAChoiceReordersTheGroupsVisualSorting) {
    auto part = Make<Menu::Parts::CombatantMenuPart>();
    part->infoDisplay = Make<MemberPagesDisplay>();
    part->infoDisplay->scope = MenuCombatantScope::Group;
    part->showOkButton = true;
    part->Show(screen);
    Step(2);
    auto box = Qarn::GUI()->Focus();
    ASSERT_TRUE(box) << "a box with a button takes the focus";
    part->ChoiceDragSort(box, 0, 2);
    auto sorted = heroes[0]->Group()->GetGroup();
    heroes[0]->Group()->SortVisual(sorted);
    EXPECT_EQ(Names(sorted), (List<std::string>{"Ben", "Cid", "Ann"}));
    EXPECT_TRUE(part->ShouldRefresh());
}

TEST_F(CombatantMenuPartsTest, PagesWrapAroundBothWays) {
    auto part = Make<Menu::Parts::CombatantMenuPart>();
    part->infoDisplay = Make<MemberPagesDisplay>();
    part->infoDisplay->page = {Make<CombatantPage>(), Make<CombatantPage>(), Make<CombatantPage>()};
    part->Show(screen);
    Step(2);
    struct Case {
        int change, page;
    };
    for (auto [change, page] : {Case{-1, 2}, Case{1, 0}, Case{1, 1}, Case{1, 2}, Case{1, 0}}) {
        part->ChangePage(change);
        EXPECT_EQ(part->Page(), page) << change;
    }
}

TEST_F(CombatantMenuPartsTest, AnAcceptThatTurnsNoPageLeavesThePageKeysWorking) {
    const int nextPageKey = Qarn::InputKeys()->Count();
    Qarn::InputKeys()->data.Add(Make<InputKey>("Next page", KeyCode::PageDown, KeyCode::None, InputHandling::Down));
    auto part = Make<Menu::Parts::CombatantMenuPart>();
    part->infoDisplay = Make<MemberPagesDisplay>();
    part->infoDisplay->page = {Make<CombatantPage>(), Make<CombatantPage>(), Make<CombatantPage>()};
    auto keys = part->infoDisplay->pageKeys;
    keys->usePageKeys = true;
    keys->nextPageKey = nextPageKey;
    part->Show(screen);
    Step(2);
    ASSERT_TRUE(Qarn::GUI()->Focus()) << "a box with pages takes the focus";
    struct Case {
        bool acceptNext;
        const char* input;
        int page;
    };
    for (auto [acceptNext, input, page] : {
             Case{false, "0 press Return", 0},
             Case{false, "0 press Return\n0 press PageDown", 1},
             Case{true, "0 press Return", 1},
             Case{true, "0 press Return\n0 press PageDown", 1},
         }) {
        keys->acceptNext = acceptNext;
        part->ChangePage(-part->Page());
        Step();
        PlayInput(input);
        Step();
        EXPECT_EQ(part->Page(), page) << acceptNext << " " << input;
    }
}

}  // namespace
}  // namespace QarnFramework
