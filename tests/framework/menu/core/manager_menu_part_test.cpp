#include "framework/menu/core/manager_menu_part.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/hud/core/tooltip_hud_content.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/slots/slots_test.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/assign_shortcut_menu.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/values/requirements/requirements_project.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

/// A part that writes down what a manager imposes on it.
class SteeredProbePart : public BaseMenuPart {
    QARN_DECLARE(SteeredProbePart);

public:
    QarnDataType typeData = QarnDataType::ItemType;
    List<std::string> calls;
    List<Ref<MenuActionSetting>> actions;

    void Show(Ref<MenuScreen>) override {}
    bool IsOpened() override { return true; }
    bool IsFocused() override { return false; }
    void Refresh() override {}
    void ChangeCombatant(Ref<Combatant>) override {}
    void Close(bool) override {}
    bool IsClosed() override { return false; }
    QarnDataType TypeDataType() override { return typeData; }
    void ClearOverrides(bool) override { calls.Add("clear"); }
    bool SetOverrideType(Ref<BaseMenuPart>, const List<int>& types, bool focus) override {
        calls.Add("types " + std::to_string(types.Count()) + (focus ? " focus" : ""));
        return true;
    }
    bool SetOverrideDefaultAction(Ref<BaseMenuPart>, bool, Ref<MenuActionSetting> action, bool focus) override {
        calls.Add(std::string("action ") + EnumName(action->type) + (focus ? " focus" : ""));
        actions.Add(action);
        return true;
    }
};

QARN_CLASS(SteeredProbePart, BaseMenuPart) {
    QARN_HOLDS(actions);
}

namespace {

class ManagerMenuPartTest : public SlotsTest {
protected:
    void SetUp() override {
        SetData(SettingsKind::RequirementsSettings, RequirementsWhileSet("open"));
        StartSlots();
        hero = Member();
        Give(hero, potion);
        screen->SetCombatant(hero);
        screen->part = {manager, items, abilities};
        abilities->typeData = QarnDataType::AbilityType;
        for (auto part : screen->part) {
            part->SetScreen(screen);
        }
    }

    static Ref<ManagerMenuItem> Button(const std::string& name, ManagerMenuItemType type) {
        auto button = Make<ManagerMenuItem>();
        button->type = type;
        button->button = Make<ContentButton>(name);
        return button;
    }

    static Ref<ShortcutSlot> Slot(int index) {
        auto slot = Make<ShortcutSlot>();
        slot->index = index;
        return slot;
    }

    void Open() {
        manager->Show(screen);
        Step(2);
        box = Qarn::GUI()->Focus();
        ASSERT_TRUE(box);
    }

    List<std::string> Choices() const {
        List<std::string> texts;
        auto content = As<DialogueContent>(box->Content());
        for (auto choice : *content->Choice()) {
            texts.Add(choice->Active() ? choice->Content()->text : "(" + choice->Content()->text + ")");
        }
        return texts;
    }

    void Forget() {
        items->calls.Clear();
        abilities->calls.Clear();
    }

    Ref<Combatant> hero;
    Ref<ItemShortcut> potion = Make<ItemShortcut>(kPotion, 1);
    Ref<MenuScreen> screen = Make<MenuScreen>();
    Ref<Menu::Parts::ManagerMenuPart> manager = Make<Menu::Parts::ManagerMenuPart>();
    Ref<SteeredProbePart> items = Make<SteeredProbePart>();
    Ref<SteeredProbePart> abilities = Make<SteeredProbePart>();
    Ref<GUIBox> box;
};

TEST_F(ManagerMenuPartTest, HighlightingImposesOnlyWithUseOnSelectionAndAcceptingHandsOverTheFocus) {
    auto drop = Button("Drop", ManagerMenuItemType::DefaultAction);
    drop->useOnSelection = true;
    drop->defaultAction->type = MenuActionType::Drop;
    drop->changeItemTypes = drop->changeAbilityTypes = true;
    drop->itemTypeID = {0, 1};
    manager->item = {drop, Button("Types", ManagerMenuItemType::ChangeTypes)};
    Open();
    EXPECT_EQ(items->calls, (List<std::string>{"clear", "types 2", "action Drop"}));
    EXPECT_EQ(abilities->calls, (List<std::string>{"clear", "action Drop"})) << "item types win over ability types";

    Forget();
    manager->SelectionChanged(1, box);
    EXPECT_EQ(items->calls, List<std::string>{"clear"}) << "a plain button lifts what the last one imposed";

    Forget();
    manager->ChoiceSelected(0, box);
    EXPECT_EQ(items->calls, (List<std::string>{"clear", "types 2 focus", "action Drop focus"}));
}

TEST_F(ManagerMenuPartTest, ASlotButtonShowsItsShortcutAndGivesEachPartItsOwnAssignment) {
    auto slot = Button("Empty slot", ManagerMenuItemType::ShortcutSlot);
    slot->slot = Slot(2);
    manager->item = {slot};
    Open();
    EXPECT_EQ(Choices(), List<std::string>{"Empty slot"});

    manager->ChoiceSelected(0, box);
    ASSERT_EQ(items->actions.Count(), 1);
    ASSERT_EQ(abilities->actions.Count(), 1);
    EXPECT_FALSE(items->actions[0] == abilities->actions[0]);
    const auto assign = items->actions[0]->shortcutMenu;
    EXPECT_TRUE(assign->useSingleSlot);
    EXPECT_EQ(assign->slot->index, 2);

    // The assignment changes the user's shortcuts, which refreshes the list.
    assign->Show(potion, items, nullptr, true);
    hero->UI()->FireChanged();
    EXPECT_TRUE(manager->ShouldRefresh());
    manager->Refresh();
    EXPECT_NE(Choices(), List<std::string>{"Empty slot"});
    EXPECT_EQ(manager->ItemOf(0)->GetSlotShortcut(manager), Ref<IShortcut>(potion));

    Slot(2)->SetShortcut(hero, nullptr);
    hero->UI()->FireChanged();
    EXPECT_TRUE(manager->ShouldRefresh());
    manager->Refresh();
    EXPECT_EQ(Choices(), List<std::string>{"Empty slot"});
}

TEST_F(ManagerMenuPartTest, AShortcutDroppedOnASlotButtonGoesIntoTheSlotAndElsewhereFails) {
    auto slot = Button("Slot", ManagerMenuItemType::ShortcutSlot);
    slot->slot = Slot(1);
    manager->item = {slot, Button("Close", ManagerMenuItemType::Close)};
    Open();
    auto drag = Make<DragInfo>(Make<ShortcutHUDWrapper>(potion, hero), nullptr, 0);
    struct Case {
        int index;
        bool assigned;
        GUIBoxAudioType sound;
    };
    for (auto [index, assigned, sound] :
         {Case{1, false, GUIBoxAudioType::Fail}, Case{0, true, GUIBoxAudioType::Accept}}) {
        GUIBoxAudioType played = GUIBoxAudioType::Accept;
        manager->ChoiceDropped(index, box, drag, played);
        EXPECT_EQ(Slot(1)->IsShortcut(hero, potion), assigned) << index;
        EXPECT_EQ(played, sound) << index;
    }
}

TEST_F(ManagerMenuPartTest, ARequirementDeactivatesOrHidesAButtonUntilAlaterCheck) {
    auto hidden = Button("Hidden", ManagerMenuItemType::Close);
    hidden->useReq = hidden->reqHide = true;
    hidden->reqID = 1;
    auto inactive = Button("Inactive", ManagerMenuItemType::Close);
    inactive->useReq = true;
    inactive->reqID = 1;
    manager->item = {hidden, inactive, Button("Plain", ManagerMenuItemType::ChangeTypes)};
    manager->checkTimeout = 0.5f;
    Open();
    EXPECT_EQ(Choices(), (List<std::string>{"(Inactive)", "Plain"}));

    Qarn::Game()->Variables()->Set("open", true);
    Step();
    EXPECT_EQ(Choices(), (List<std::string>{"(Inactive)", "Plain"})) << "not before the next check";
    StepSeconds(1);
    EXPECT_EQ(Choices(), (List<std::string>{"Hidden", "Inactive", "Plain"}));
}

TEST_F(ManagerMenuPartTest, ItFollowsTheShortcutsOfTheCurrentUserOnlyWhileOpen) {
    manager->item = {Button("Slot", ManagerMenuItemType::ShortcutSlot)};
    Open();
    auto other = Member();
    screen->SetCombatant(other);
    manager->ChangeCombatant(hero);
    manager->Refresh();
    struct Case {
        Ref<Combatant> changed;
        bool refreshes;
    };
    for (auto [changed, refreshes] : {Case{hero, false}, Case{other, true}}) {
        Slot(0)->SetShortcut(changed, potion);
        changed->UI()->FireChanged();
        EXPECT_EQ(manager->ShouldRefresh(), refreshes) << changed->GetName();
        manager->Refresh();
    }
    manager->Close(/*closeImmediately=*/true);
    Step(2);
    Slot(0)->SetShortcut(other, nullptr);
    other->UI()->FireChanged();
    EXPECT_FALSE(manager->ShouldRefresh()) << "a closed part no longer listens";
    EXPECT_TRUE(manager->IsClosed());
}

TEST_F(ManagerMenuPartTest, TheInformationBoxShowsASlotsShortcutAndOtherButtonsOnlyWhenAsked) {
    auto slot = Button("Slot", ManagerMenuItemType::ShortcutSlot);
    slot->slot = Slot(0);
    Slot(0)->SetShortcut(hero, potion);
    manager->item = {slot, Button("Plain", ManagerMenuItemType::ChangeTypes)};
    manager->showSlotInfo = true;
    Open();
    EXPECT_EQ(LiveCount<TooltipHUDContent>(), 1);
    struct Case {
        bool otherButtons;
        int shown;
    };
    for (auto [otherButtons, shown] : {Case{false, 0}, Case{true, 1}}) {
        manager->slotInfoShowOtherButtons = otherButtons;
        manager->SelectionChanged(1, box);
        StepSeconds(1);
        EXPECT_EQ(LiveCount<TooltipHUDContent>(), shown) << otherButtons;
    }
}

}  // namespace
}  // namespace QarnFramework
