/*
 * Runs menu actions and sub menus in a started loot project with two heroes, Ann and Ben, who
 * share one bag. The fixture puts in an access handler that writes uses of shortcuts into a static
 * list, so a test reads whom an action reached instead of looking for its effects. How a sub menu
 * ended is read from the lists of the hearing menu part. Boxes close over several steps, so the
 * tests step until the box is gone before they check what it left behind.
 */
#include "framework/battle/targeting/target_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/menu/dialogues/menu_action_setting.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/menu/menu_user_test.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

namespace {

class MenuActionTest : public MenuUserTest {
protected:
    // The recording handler must be set before the heroes start the project. The weapon and the
    // inventory limits are set up before that point too, so the game starts with them.
    void SetUp() override {
        RecordUses();
        auto sword = Make<Weapon>();
        sword->level = {Make<EquipmentLevel>(), Make<EquipmentLevel>(), Make<EquipmentLevel>()};
        auto weapons = Make<WeaponsSettings>();
        weapons->data = {sword};
        SetData(SettingsKind::WeaponsSettings, weapons);
        inventorySettings->limit = true;
        inventorySettings->blockAdd = true;
        // Two heroes at 1.5 each give room for 3, which the three swords of the levelling test
        // fill. With more heroes that bag would no longer be full.
        inventorySettings->limitValue = Make<FloatValue>(1.5f);  // each of the two heroes brings room
        StartWithHeroes({"Ann", "Ben"});
        part->usesOnScreenCombatant = true;
    }

    static Ref<Inventory> Bag() { return Qarn::Game()->ActiveGroup()->Leader()->Inventory(); }
    // Levels count from 1, so the three level entries of the sword are asked for as 1, 2 and 3.
    static int Swords(int level) { return Bag()->Weapons()->GetCount(0, level); }

    static Ref<MenuActionSetting> Action(MenuActionType type) {
        auto action = Make<MenuActionSetting>();
        action->type = type;
        return action;
    }
};

TEST_F(MenuActionTest, LevellingEquipmentInAFullInventoryKeepsEveryPiece) {
    ASSERT_TRUE(Bag()->AddAccess(Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 3), false, false, false));
    ASSERT_TRUE(Bag()->Full()) << Bag()->Space() << " of " << Bag()->TotalSpace();
    auto levelUp = Action(MenuActionType::LevelUp);
    // The recording handler raises the spent piece by one level. A single piece is split off the
    // stack, so three swords at level 1 become two at level 1 and one at level 2, even though the
    // bag has no free room and blocks adding.
    EXPECT_TRUE(levelUp->Use(Bag()->Weapons()->Get(0, 1), part, {}, true));
    EXPECT_EQ(Swords(1), 2);
    EXPECT_EQ(Swords(2), 1) << "the piece split off comes back at its new level";

    EXPECT_TRUE(levelUp->Use(Bag()->Weapons()->Get(0, 2), part, {}, true));
    EXPECT_EQ(Swords(2), 0);
    EXPECT_EQ(Swords(3), 1) << "a single piece leaves and comes back";
    EXPECT_EQ(Swords(1), 2);
}

TEST_F(MenuActionTest, AGroupTargetReachesTheBattleGroupAndASingleOneTheUser) {
    auto targets = Qarn::Items()->Get(0)->targetSettings;
    targets->targetType = TargetType::Ally;
    auto use = Action(MenuActionType::Use);
    for (auto range : {TargetRange::Group, TargetRange::Single}) {
        // The same item is used twice and only its range changes, so the two recorded lines differ
        // just in the targets. The recorder returns true without carrying the use out, which is
        // why both uses count as successful.
        targets->targetRange = range;
        EXPECT_TRUE(use->Use(Make<ItemShortcut>(0, 1), part, {}, false));
    }
    EXPECT_EQ(UseRecordingActionAccess::uses, (List<std::string>{"Ann>AnnBen", "Ann>Ann"}));
}

TEST_F(MenuActionTest, ASubMenuListsUnavailableActionsInactiveOnlyWhenAskedTo) {
    auto menu = Make<SubMenu>();
    for (auto type : {MenuActionType::Use, MenuActionType::Give, MenuActionType::LevelUp, MenuActionType::Back,
                      MenuActionType::None}) {
        auto entry = Make<SubMenuItem>();
        entry->action = Action(type);
        menu->item.Add(entry);
    }
    auto money = Make<MoneyShortcut>(0, 5);
    // Fetches the content from the box on each call, so it reports what the latest Show has put
    // there.
    auto shown = [&] {
        List<std::string> names;
        auto content = As<DialogueContent>(menu->Box()->Content());
        for (auto choice : *content->Choice()) {
            names.Add(choice->Active() ? "on" : "off");
        }
        return names;
    };
    ASSERT_TRUE(menu->Show(money, part, true));
    EXPECT_EQ(shown(), (List<std::string>{"on", "on"})) << "only back and none can be done with money";
    menu->onlyAvailable = false;
    ASSERT_TRUE(menu->Show(money, part, true));
    EXPECT_EQ(shown(), (List<std::string>{"off", "off", "off", "on", "on"}));

    // Index 3 is the back entry only because the unavailable entries are listed now; in the
    // shorter list before, back stood at index 0.
    menu->ChoiceSelected(3, menu->Box());
    ASSERT_TRUE(StepUntil([&] { return !menu->Box(); }, 30));
    EXPECT_EQ(part->subMenuClosed, List<bool>{true}) << "a back item closes as canceled";
}

TEST_F(MenuActionTest, ASubMenuGivesBackItsBlocksHoweverItsBoxGoes) {
    auto menu = Make<SubMenu>();
    menu->blockTooltips = true;
    auto entry = Make<SubMenuItem>();
    entry->action = Action(MenuActionType::Back);
    menu->item.Add(entry);
    auto tooltips = Qarn::GUI()->Tooltip();
    auto sword = Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1);
    // Shown again while open, then closed by a cancel; or emptied while open, which drops the box at once.
    for (bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "emptied" : "canceled");
        ASSERT_TRUE(menu->Show(sword, part, true));
        ASSERT_TRUE(menu->Show(sword, part, true)) << "an open box is only updated";
        // The count is still 1 after two calls of Show. Had the second one blocked again, a single
        // closing would leave 1 instead of 0.
        EXPECT_EQ(tooltips->BlockTooltips(), 1);
        EXPECT_TRUE(Qarn::GUI()->FocusBlocked());
        if (emptied) {
            // Clearing empties the menu for later rounds as well, so this round has to be the
            // last. With nothing left to list, Show returns false.
            menu->item.Clear();
            EXPECT_FALSE(menu->Show(sword, part, true));
        } else {
            menu->Canceled(menu->Box());
        }
        ASSERT_TRUE(StepUntil([&] { return !menu->Box(); }, 30));
        EXPECT_EQ(tooltips->BlockTooltips(), 0);
        EXPECT_FALSE(Qarn::GUI()->FocusBlocked());
    }
}

}  // namespace
}  // namespace QarnFramework
