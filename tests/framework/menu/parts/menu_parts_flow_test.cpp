/*
 * Plays whole visits to a menu screen: a key press opens a screen with an inventory and an
 * equipment part, entries are chosen, and the screen closes again. The fixture puts the screen and
 * its key into the project's settings; the tests then fetch the screen from the registry and drive
 * its two parts through key input and their box callbacks. Item uses are carried out and also
 * recorded as "user>target" texts, so a test can compare the record with what is left in the
 * inventories.
 */
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/menu_probes.h"
#include "framework/menu/parts/equipment_menu_part.h"
#include "framework/menu/parts/inventory_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

namespace {

using Menu::Parts::EquipmentMenuPart;
using Menu::Parts::InventoryMenuPart;

/// A screen of the project, opened by its key, with the inventory and the equipment of its user.
class MenuPartsFlowTest : public MenuPartsTest {
protected:
    // The order matters: the settings are in place before StartParts starts the project, keys and
    // targets are added to the registries of the started project, and the members come last, as
    // the leader has to be in the group already.
    void SetUp() override {
        SetData(SettingsKind::GameSettings, UseRecordingAccessHandler::Settings(/*carryOut=*/true));
        auto screens = Make<MenuScreensSettings>();
        auto screen = Make<MenuScreen>("Party");
        screen->useKey = true;
        screen->pauseGame = true;
        auto inventory = Make<InventoryMenuPart>();
        // Merged puts items of different types in one list, so the tests can look for the potion
        // without choosing a type first.
        inventory->typeDisplay = MenuTypeDisplay::Merged;
        auto equipment = Make<EquipmentMenuPart>();
        equipment->enableDrag = true;
        screen->part = {inventory, equipment};
        screens->data = {screen};
        SetData(SettingsKind::MenuScreensSettings, screens);
        StartParts();
        Qarn::InputKeys()->data.Add(Make<InputKey>("Menu", KeyCode::M, KeyCode::None, InputHandling::Down));
        // The key was appended, so its id is the count less one: with two keys there before, the
        // count is now 3 and the id 2.
        Qarn::MenuScreens()->Get(0)->keyID = Qarn::InputKeys()->data.Count() - 1;
        // With an ally as its target, a use asks for a combatant first. No battle runs here, so
        // the selection must not be limited to battles.
        auto targets = Qarn::Items()->Get(kPotion)->targetSettings;
        targets->targetType = TargetType::Ally;
        Qarn::CombatantSelections()->Get(0)->onlyBattle = false;
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        ben = Member("Ben");
        // A screen opened by its key gets the leader as its user, which the first test checks.
        Qarn::Game()->ActiveGroup()->SetLeader(ann, /*moveOldBack=*/false);
    }

    Ref<Combatant> ann;
    Ref<Combatant> ben;
};

TEST_F(MenuPartsFlowTest, APotionIsUsedOnAMemberAndASwordChangesHandsWithoutAnItemMadeOrLost) {
    Give(ann, Make<ItemShortcut>(kPotion, 3));
    Give(ann, Arm(kSword));
    PlayInput("0 press M\n+3 move 0 0");
    Settle();
    // This local is the screen of the registry. It hides the fixture's member of the same name,
    // which is the one that Settle loops over.
    auto screen = Qarn::MenuScreens()->Get(0);
    ASSERT_EQ(screen->Status(), MenuStatus::Opened);
    EXPECT_TRUE(Qarn::Game()->Paused());
    ASSERT_EQ(screen->Combatant(), ann);
    auto inventory = As<InventoryMenuPart>(screen->part[0]);
    auto equipment = As<EquipmentMenuPart>(screen->part[1]);
    ASSERT_TRUE(inventory && equipment);

    // The potion and the sword both have the id 0, so this finds whichever is listed first; the
    // test counts on that being the potion.
    const int potion = inventory->Items().FindIndex([](Ref<IShortcut> entry) { return entry->ID() == kPotion; });
    ASSERT_GE(potion, 0);
    inventory->ChoiceSelected(potion, inventory->ContentBox());
    Settle();
    auto selection = Qarn::CombatantSelections()->Get(0);
    ASSERT_TRUE(selection->Box());
    // Entry 1 is Ben, who joined after Ann. The record "Ann>Ben" and the count of 3 - 1 = 2
    // potions confirm the choice.
    selection->ChoiceSelected(1, selection->Box());
    Settle();
    EXPECT_EQ(UseRecordingActionAccess::uses, List<std::string>{"Ann>Ben"});
    EXPECT_EQ(Items(ann, kPotion), 2);

    equipment->FocusFirst();
    equipment->ChoiceSelected(0, equipment->TypeBox());
    Settle();
    // A changed selection only fills the preview; nothing is worn until the same entry is chosen
    // below.
    equipment->SelectionChanged(0, equipment->ContentBox());
    auto preview = As<EquipPartWrapperShortcut>(Qarn::GUI()->Tooltip()->Preview()->Content());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Equip()->ID(), kSword);
    equipment->ChoiceSelected(0, equipment->ContentBox());
    Settle();
    EXPECT_TRUE(ann->Equipment()->Item(0)->Equipped());
    // The sword takes both hands, so the off hand (1) holds no weapon of its own but is linked to
    // the main hand (0).
    EXPECT_EQ(ann->Equipment()->Item(1)->LinkedPartID(), 0);

    // The drag is made from the main hand's entry and handed straight to the part, without any
    // pointer input.
    EXPECT_TRUE(equipment->DroppedOnCombatant(ben, DragOf(equipment, equipment->TypeBox(), 0)));
    EXPECT_TRUE(Wears(ben, kSword));
    EXPECT_FALSE(Wears(ann, kSword));
    // The sword has moved from Ann to Ben: a copy left behind would make this 2, a lost one 0.
    EXPECT_EQ(WeaponTotal({ann, ben}, kSword), 1);

    screen->Close();
    Settle();
    EXPECT_EQ(screen->Status(), MenuStatus::Closed);
    EXPECT_FALSE(Qarn::Game()->Paused());
    EXPECT_TRUE(screen->part[0]->IsClosed() && screen->part[1]->IsClosed());
}

// The sub menu's key opens it for what the content box has selected, never from the type box, and the key of one of
// its entries uses the selected content at once.
TEST_F(MenuPartsFlowTest, SubMenuKeysWorkOnTheContentSelectedInEitherPart) {
    Give(ann, Make<ItemShortcut>(kPotion, 3));
    Give(ann, Arm(kSword));
    auto keys = Qarn::InputKeys();
    keys->data.Add(Make<InputKey>("Actions", KeyCode::S, KeyCode::None, InputHandling::Down));
    keys->data.Add(Make<InputKey>("Use", KeyCode::U, KeyCode::None, InputHandling::Down));
    // Ids follow the order of adding, so the two new keys are the last two.
    const int actionsKey = keys->data.Count() - 2;
    const int useKey = keys->data.Count() - 1;
    // Makes a new menu on each call, so the two parts never share a sub menu or its box.
    const auto useMenu = [&] {
        auto menu = Make<SubMenu>();
        menu->keyID = actionsKey;
        menu->showEmptyMenu = true;
        auto use = Make<SubMenuItem>();
        use->useKey = true;
        use->keyID = useKey;
        use->action->type = MenuActionType::Use;
        menu->item = {use};
        return menu;
    };
    PlayInput("0 press M\n+3 move 0 0");
    Settle();
    auto screen = Qarn::MenuScreens()->Get(0);
    ASSERT_EQ(screen->Status(), MenuStatus::Opened);
    auto inventory = As<InventoryMenuPart>(screen->part[0]);
    auto equipment = As<EquipmentMenuPart>(screen->part[1]);
    ASSERT_TRUE(inventory && equipment);
    // The screen is already open here, so the parts have to look at these settings when a key
    // comes in.
    inventory->useSubMenu = equipment->useSubMenu = true;
    inventory->subMenu = useMenu();
    equipment->subMenu = useMenu();

    equipment->FocusFirst();
    PlayInput("0 press S\n+3 move 0 0");
    EXPECT_FALSE(GUIBox::IsActive(equipment->subMenu->Box())) << "the part box calls no sub menu";
    equipment->ChoiceSelected(0, equipment->TypeBox());
    Settle();
    // Choosing an equipment part moves the focus to the content box. The same key press that did
    // nothing before now has selected content to work on.
    ASSERT_TRUE(equipment->ContentBox()->Focused());
    PlayInput("0 press S\n+3 move 0 0");
    ASSERT_TRUE(GUIBox::IsActive(equipment->subMenu->Box()));
    equipment->subMenu->Canceled(equipment->subMenu->Box());
    Settle();

    // With the screen's combatant as the target no selection is shown in between, hence "Ann>Ann"
    // below.
    inventory->useScreenCom = true;
    inventory->closeAfter = true;
    const int potion =
        inventory->Items().FindIndex([](Ref<IShortcut> entry) { return entry && entry->ID() == kPotion; });
    ASSERT_GE(potion, 0);
    inventory->ContentBox()->SetFocus();
    Settle();
    // This selects the potion without choosing it, so that the keys have content to work on and
    // nothing is used yet.
    inventory->SelectionChanged(potion, inventory->ContentBox());
    PlayInput("0 press S\n+3 move 0 0");
    ASSERT_TRUE(GUIBox::IsActive(inventory->subMenu->Box()));
    inventory->subMenu->Canceled(inventory->subMenu->Box());
    Settle();
    EXPECT_TRUE(UseRecordingActionAccess::uses.IsEmpty()) << "showing the sub menu uses nothing";

    // The cancel has given the focus back to the content box, so the next key must find its entry
    // while the sub menu is not shown.
    ASSERT_TRUE(inventory->ContentBox()->Focused());
    PlayInput("0 press U\n+3 move 0 0");
    Settle();
    EXPECT_EQ(UseRecordingActionAccess::uses, List<std::string>{"Ann>Ann"});
    EXPECT_EQ(Items(ann, kPotion), 2);
    EXPECT_EQ(screen->Status(), MenuStatus::Closed) << "a use by key closes the screen as any use does";
}

}  // namespace
}  // namespace QarnFramework
