/*
 * Runs the menu that puts an item shortcut into a numbered shortcut slot, and then asks freshly
 * made slots whether they hold it for the hero. A test builds its menu in code, shows it with the
 * shared potion and a part that records what it hears, and answers through the same callbacks that
 * a box would use. Boxes open and close over several frames, so a test steps before it reads a box
 * and settles before it checks the outcome. Loading of older data and the text codes of a choice
 * message are checked without a box.
 */
#include "framework/menu/dialogues/assign_shortcut_menu.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/slots/slots_test.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/choice_message.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/menu_probes.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

namespace {

class AssignShortcutMenuTest : public SlotsTest {
protected:
    void SetUp() override {
        // The menu finds its user through the part's screen, which is why the hero is set there
        // and the screen is handed to the part. The hero also owns the potion that gets assigned.
        StartSlots();
        hero = Member();
        screen->SetCombatant(hero);
        part->SetScreen(screen);
        Give(hero, potion);
    }

    // An assignment is not kept in the slot object: a new slot with the same index sees what the
    // menu wrote through its own slot.
    static Ref<ShortcutSlot> Slot(int index) {
        auto slot = Make<ShortcutSlot>();
        slot->index = index;
        return slot;
    }

    static Ref<AssignShortcutMenuItem> Item(const std::string& name, int slotIndex) {
        auto item = Make<AssignShortcutMenuItem>();
        item->button = Make<ContentButton>(name);
        item->slot = Slot(slotIndex);
        return item;
    }

    // Asks for the focused box anew at each call, so the answer can be another box, or null, after
    // a step.
    static Ref<GUIBox> Box() { return Qarn::GUI()->Focus(); }

    // An empty list can mean that no box is focused or that the box offers no choice.
    static List<std::string> Choices() {
        List<std::string> texts;
        auto content = Box() ? As<DialogueContent>(Box()->Content()) : Ref<DialogueContent>();
        if (content && content->Choice()) {
            for (auto choice : *content->Choice()) {
                texts.Add(choice->Content()->text);
            }
        }
        return texts;
    }

    // The answer to a box is followed by its closing, and results are read only after this second.
    void Settle() { StepSeconds(1); }

    Ref<Combatant> hero;
    Ref<MenuScreen> screen = Make<MenuScreen>();
    Ref<HearingMenuPart> part = Make<HearingMenuPart>();
    Ref<ItemShortcut> potion = Make<ItemShortcut>(kPotion, 1);
};

TEST_F(AssignShortcutMenuTest, ASingleSlotIsAssignedAtOnceAndASecondAssignmentEmptiesIt) {
    auto menu = Make<AssignShortcutMenu>();
    menu->useSingleSlot = menu->remove2ndAssign = true;
    struct Case {
        int slot;
        bool in3, in4;
    };
    // One menu serves three rounds. Slot 3 gets the potion, then slot 4 gets it too while slot 3
    // keeps it, and the repeat on slot 3 empties that slot alone.
    for (auto [slot, in3, in4] : {Case{3, true, false}, Case{4, true, true}, Case{3, false, true}}) {
        menu->slot = Slot(slot);
        // False says that no box was opened, not that the assignment failed: it is already in
        // place on the next line, without a step.
        EXPECT_FALSE(menu->Show(potion, part, nullptr, true)) << "no box for a single slot";
        EXPECT_EQ(Slot(3)->IsShortcut(hero, potion), in3) << slot;
        EXPECT_EQ(Slot(4)->IsShortcut(hero, potion), in4) << slot;
    }
    EXPECT_FALSE(Box());

    // Without a user nothing is assigned.
    screen->SetCombatant(nullptr);
    // Slot 5 is untouched so far, so only this call could fill it.
    menu->slot = Slot(5);
    menu->Show(potion, part, nullptr, true);
    EXPECT_FALSE(Slot(5)->IsShortcut(hero, potion));
}

TEST_F(AssignShortcutMenuTest, TheBoxOffersOneButtonForEachSlotAndAssignsTheChosenOne) {
    auto menu = Make<AssignShortcutMenu>();
    menu->item = {Item("Slot 1", 1), Item("Slot 2", 2)};
    // With Back in front, the slots move up by one: index 0 is Back, and index 2 is item[1], which
    // holds slot 2.
    menu->backButton->type = AddButtonType::First;
    menu->message->message = {"Where does %n go?"};
    EXPECT_TRUE(menu->Show(potion, part, nullptr, true));
    Step(2);
    EXPECT_EQ(Choices(), (List<std::string>{"Back", "Slot 1", "Slot 2"}));
    EXPECT_TRUE(Qarn::GUI()->FocusBlocked());

    menu->ChoiceSelected(2, Box());
    Settle();
    EXPECT_TRUE(Slot(2)->IsShortcut(hero, potion));
    EXPECT_FALSE(Slot(1)->IsShortcut(hero, potion));
    EXPECT_TRUE(part->subMenuClosed.IsEmpty()) << "an assignment sends no further message";
    EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
}

TEST_F(AssignShortcutMenuTest, AnItemKeyChoosesItsSlotWhateverIsSelected) {
    auto menu = Make<AssignShortcutMenu>();
    menu->item = {Item("Slot 1", 1), Item("Slot 2", 2)};
    menu->item[1]->useKey = true;
    // Only the second item listens to a key, so a press has to end in slot 2.
    menu->item[1]->keyID = 0;
    menu->backButton->type = AddButtonType::First;
    menu->Show(potion, part, nullptr, true);
    Step(2);
    EXPECT_FALSE(menu->Tick(Box()));
    // The test moves no selection; the raised axis alone makes the tick return true and take the
    // item.
    Qarn::InputKeys()->Get(0)->SetAxis(1);
    EXPECT_TRUE(menu->Tick(Box()));
    // Released before the steps that follow, so that they run without the key held down.
    Qarn::InputKeys()->Get(0)->SetAxis(0);
    Settle();
    EXPECT_TRUE(Slot(2)->IsShortcut(hero, potion));
}

TEST_F(AssignShortcutMenuTest, BackAndCancelTellThePartWithoutAnAssignment) {
    auto menu = Make<AssignShortcutMenu>();
    menu->item = {Item("Slot 1", 1)};
    menu->backButton->type = AddButtonType::Last;
    for (bool cancel : {false, true}) {
        // Cleared in each round, so that every way out has to send exactly one message of its own.
        part->subMenuClosed.Clear();
        menu->Show(potion, part, nullptr, true);
        Step(2);
        // Back comes after the only slot here, which makes it index 1.
        cancel ? menu->Canceled(Box()) : menu->ChoiceSelected(1, Box());
        Settle();
        EXPECT_EQ(part->subMenuClosed, List<bool>{true}) << cancel;
        EXPECT_FALSE(Slot(1)->IsShortcut(hero, potion)) << cancel;
    }

    // Nothing to choose: no box.
    menu->item.Clear();
    // Without items and without a back button the choice list would be empty.
    menu->backButton->type = AddButtonType::None;
    EXPECT_FALSE(menu->Show(potion, part, nullptr, true));
}

TEST_F(AssignShortcutMenuTest, TheBackChoiceReopensTheSubMenuThatAskedForTheAssignment) {
    auto subMenu = Make<SubMenu>();
    subMenu->item = {Make<SubMenuItem>()};
    subMenu->item[0]->action->type = MenuActionType::AssignShortcut;
    subMenu->showEmptyMenu = true;
    auto menu = Make<AssignShortcutMenu>();
    menu->item = {Item("Slot 1", 1)};
    menu->backButton->type = AddButtonType::First;
    // The third argument is where Back returns to. With null, as in the tests above, the part is
    // told instead.
    ASSERT_TRUE(menu->Show(potion, part, subMenu, true));
    Step(2);
    menu->ChoiceSelected(0, Box());
    Settle();
    ASSERT_TRUE(Box());
    EXPECT_EQ(Box()->Content()->ControlInterface(), Ref<IChoice>(subMenu));
    EXPECT_TRUE(part->subMenuClosed.IsEmpty()) << "the part hears only from the sub menu";
    EXPECT_FALSE(Slot(1)->IsShortcut(hero, potion));
}

TEST_F(AssignShortcutMenuTest, OlderDataKeptTheSlotInlineAndTheBackButtonAsFlags) {
    auto data = Make<DataObject>();
    data->Set("isGroupShortcut", true);
    data->Set("index", 6);
    auto item = Make<AssignShortcutMenuItem>();
    // The item's data has no nested slot here; its slot fields stand directly beside the item's
    // own, and loading moves them into the slot.
    item->SetData(data);
    EXPECT_TRUE(item->slot->isGroupShortcut);
    EXPECT_EQ(item->slot->index, 6);

    auto menuData = Make<DataObject>();
    menuData->Set("addBack", true);
    menuData->Set("backFirst", true);
    auto menu = Make<AssignShortcutMenu>();
    menu->SetData(menuData);
    EXPECT_EQ(menu->backButton->type, AddButtonType::First);
}

// The message of a box about a content

TEST(ChoiceMessageTest, CodesAreReplacedInTurnAndTheTitleNeedsItsFlag) {
    auto message = Make<ChoiceMessage>();
    message->message = {"%n: %d"};
    message->title = {"About %sn"};
    std::string title = "old";
    // The codes are replaced one after the other in the growing text: %n first gives "Potion %d:
    // %d", and %d then also fills the one that the name brought in.
    EXPECT_EQ(message->GetMessage(title, "Potion %d", "Pot", "heals", "#icon"), "Potion heals: heals");
    // Without the flag the title is emptied, so a text from an earlier call does not linger.
    EXPECT_EQ(title, "");
    message->useTitle = true;
    message->GetMessage(title, "Potion", "Pot", "heals", "#icon");
    // The code %sn takes the third argument, "Pot", and not the name before it.
    EXPECT_EQ(title, "About Pot");
}

}  // namespace
}  // namespace QarnFramework
