/*
 * Checks how battle menu settings turn into entries, boxes and texts. One part builds lists for
 * Ann from the configured entries and looks at their kinds, order and active state; another reads
 * data with older keys and checks which of today's settings it fills. The rest covers the codes in
 * info lines, flying texts and menu titles, which are replaced by names and descriptions. Most
 * tests start a menu battle first and then change its live settings, so later expectations in a
 * test build on the changes before them.
 */
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/battle/menu/battle_menu_test.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/dummy_content_simple.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using BattleMenuSettingsTest = BattleMenuTest;

/// Holds only while the game variable `key` is set.
Ref<SimpleCombatantRequirement> WhileSet(const std::string& key) {
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>(key);
    entry->variable->type = GameVariableType::Bool;
    // The check passes while the Bool variable is true, so a key that was never set makes the
    // requirement fail.
    entry->variable->isValid = true;
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->condition->gameVariable = {entry};
    return requirement;
}

// Joins the class names with single spaces in list order, so one comparison covers kinds, number
// and order; an empty list gives an empty text.
std::string KindsOf(const List<Ref<BMItem>>& list) {
    std::string text;
    for (auto entry : list) {
        text += (text.empty() ? "" : " ") + entry->GetClassInfo().SimpleName();
    }
    return text;
}

TEST_F(BattleMenuSettingsTest, TheBaseListKeepsTheEntriesWhoseRequirementsHoldAndAddsBackWhereThereIsAWayBack) {
    StartMenuBattle();
    auto loaded = Menu()->Settings();
    for (auto entry : loaded->item) {
        entry->useRequirements = true;
        // Defend waits for a variable the test sets later, and the others for one it leaves unset.
        // The list therefore starts empty and then holds exactly one entry.
        entry->requirements = WhileSet(entry->type == BMItemType::Defend ? "defend" : "never");
    }
    EXPECT_EQ(KindsOf(loaded->GetMenu(ann)), "");
    Qarn::Game()->Variables()->Set("defend", true);
    EXPECT_EQ(KindsOf(loaded->GetMenu(ann)), "BaseBMItem");

    loaded->backInBase = true;
    ASSERT_FALSE(Qarn::Battle()->IsMenuBackAllowed());
    EXPECT_EQ(KindsOf(loaded->GetMenu(ann)), "BaseBMItem") << "no way back from a turn-based menu";
    // A commander gives the base list somewhere to go back to, even though the battle itself still
    // allows no way back.
    Menu()->SetCommandedBy(x);
    EXPECT_EQ(KindsOf(loaded->GetMenu(ann)), "BaseBMItem BackBMItem") << "a commanded menu goes back to its commander";
    // The commander and the base setting are both cleared, so the back entry expected next can
    // come from neither of them.
    Menu()->SetCommandedBy({});
    loaded->backInBase = false;
    EXPECT_EQ(KindsOf(loaded->GetMenuOther(ann)), "BaseBMItem BackBMItem") << "another menu's list always has one";
    // The button's type decides at which end the back entry goes, so the same two entries swap
    // places.
    loaded->backButton->type = AddButtonType::First;
    EXPECT_EQ(KindsOf(loaded->GetMenuOther(ann)), "BackBMItem BaseBMItem");
}

TEST_F(BattleMenuSettingsTest, EachKindAddsItsEntriesAndTheFixedCommandsFollowTheBattle) {
    StartMenuBattle();
    auto loaded = Menu()->Settings();
    // The loaded entries are removed so that each index in the result can be traced to a kind
    // added below.
    loaded->item.Clear();
    for (auto type :
         {BMItemType::ClassAbility, BMItemType::Escape, BMItemType::End, BMItemType::GridMove, BMItemType::Auto,
          BMItemType::Command, BMItemType::ChangeMember, BMItemType::SwitchMenuUser, BMItemType::BattleMenu,
          BMItemType::Equipment, BMItemType::AIBehaviour, BMItemType::AIRuleset, BMItemType::ShortcutSlot}) {
        loaded->item.Add(Entry(type));
    }
    // Ten entries come from thirteen kinds. The first two are Escape and End, so index 3 is
    // Command, 4 is ChangeMember and 5 is SwitchMenuUser, which the checks below rely on.
    auto list = loaded->GetMenu(ann);
    // No class ability, no grid and an empty shortcut slot add nothing.
    EXPECT_EQ(KindsOf(list),
              "BaseBMItem BaseBMItem AutoBMItem CommandBMItem ChangeMemberBMItem SwitchMenuUserBMItem "
              "BattleMenuBMItem EquipmentPartBMItem AIBehaviourSlotBMItem AIRulesetSlotBMItem");
    // The active flag is stored in the entry's content, so it must be refreshed with ActiveCheck
    // before it is read; otherwise a change in the battle would not show.
    const auto active = [&](int index) {
        list[index]->ActiveCheck(ann);
        return list[index]->content->Active();
    };
    EXPECT_TRUE(active(0)) << "escape, while the battle allows it";
    Qarn::Battle()->SetCanEscape(false);
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(3)) << "nobody else to command";
    EXPECT_FALSE(active(4)) << "no reserve to change with";
    EXPECT_FALSE(active(5)) << "Ann is the only menu user";
}

/// The texts of the boxes that show a message, the info boxes among them.
List<std::string> ShownMessages() {
    // Cycles are collected first, so that closed boxes kept alive by nothing but references to
    // each other are not counted as shown.
    Heap::CollectCycles();
    List<std::string> messages;
    for (const auto& object : Heap::LiveObjects()) {
        // Objects of other types, and boxes whose content is no dialogue, end as an empty
        // reference and are skipped.
        auto box = As<GUIBox>(object);
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (content && !content->Message().empty()) {
            messages.Add(content->Message());
        }
    }
    return messages;
}

TEST_F(BattleMenuSettingsTest, AnInfoLineFillsInItsCodesAndShowsWhereTheBattleShowsInfos) {
    StartMenuBattle();
    auto texts = Qarn::BattleTexts();
    // For Ann and Fire with the info "!", %u gives Ann, %n Fire, %tn Magic and %sn the short name.
    // The sign right after %sn and the last one are bare, and each of them becomes the info,
    // giving "Fire! !".
    auto info = Make<BattleInfo>("%u: %n (%tn) %sn% %");
    auto fire = ann->Abilities()->Get(1);
    info->Show(ann, "!", fire);
    EXPECT_EQ(ShownMessages(), (List<std::string>{"Ann: Fire (Magic) Fire! !"})) << "every % is the info";
    info->Show(ann, "?", Make<DummyContentSimple>("Rock", "R", "", "", Ref<Texture>()));
    EXPECT_TRUE(ShownMessages().Contains("Ann: Rock () R? ?"))
        << "a content without a type leaves its type codes empty";

    info->enable = false;
    info->Show(ann, "", {});
    // The two boxes shown before are still alive, so an unchanged count of 2 means that the
    // disabled info added none.
    EXPECT_EQ(ShownMessages().Count(), 2);
    // The info's own switch goes back on, so the next result depends on the battle-wide setting
    // alone.
    info->enable = true;
    texts->infoInTurnBased = false;
    info->Show(ann, "", {});
    EXPECT_EQ(ShownMessages().Count(), 2) << "turn-based battles show no infos now";
}

// Modes without a box of their own here, such as List and GridMove, stay on the general box 1
// whether sub boxes are used or not.
TEST_F(BattleMenuSettingsTest, EachListTakesItsOwnBoxOnlyWithSubBoxes) {
    auto menu = Make<BattleMenu>();
    menu->guiBoxID = 1;
    menu->abilityBoxID = 2;
    menu->targetBoxID = 3;
    menu->aiRulesetBoxID = 4;
    struct Case {
        BattleMenuMode mode;
        int box;
    };
    for (auto [mode, box] :
         {Case{BattleMenuMode::Ability, 2}, Case{BattleMenuMode::Target, 3}, Case{BattleMenuMode::AIRuleset, 4},
          Case{BattleMenuMode::AIType, 1}, Case{BattleMenuMode::List, 1}, Case{BattleMenuMode::GridMove, 1}}) {
        menu->useSubBoxes = false;
        EXPECT_EQ(menu->GetGUIBoxID(mode), 1) << EnumName(mode);
        menu->useSubBoxes = true;
        EXPECT_EQ(menu->GetGUIBoxID(mode), box) << EnumName(mode);
    }
}

TEST_F(BattleMenuSettingsTest, OlderEntriesAndDefinitionsAreReadIntoTodaysKinds) {
    StartMenuBattle();
    auto defend = Make<DataObject>();
    // Enum values are stored in data objects as whole numbers, hence the casts.
    defend->Set("type", static_cast<int>(BMItemType::Defend));
    defend->Set("useActionInfo", true);
    auto entry = Make<BattleMenuItem>();
    // Reading goes in two stages: the type picks the class of the settings, and the same data then
    // fills them. This is how useActionInfo, written beside the type, reaches the Defend settings.
    entry->SetData(defend);
    auto defendSettings = As<UI::DefendBattleMenuItem>(entry->settings);
    ASSERT_TRUE(defendSettings) << "the entry's own data feeds the settings of its kind";
    EXPECT_TRUE(defendSettings->useActionInfo);

    auto ability = Make<DataObject>();
    auto abilityFields = Make<DataObject>();
    // In this layout the fields sit in a nested object under the key "ability" and not beside the
    // type.
    abilityFields->Set("typeDisplay", static_cast<int>(BMTypeDisplay::List));
    ability->Set("type", static_cast<int>(BMItemType::Ability));
    ability->Set("ability", abilityFields);
    // The entry still holds Defend settings from the first reading, so this also shows that a new
    // type replaces them.
    entry->SetData(ability);
    auto abilitySettings = As<UI::AbilityBattleMenuItem>(entry->settings);
    ASSERT_TRUE(abilitySettings);
    EXPECT_EQ(abilitySettings->typeDisplay, BMTypeDisplay::List) << "read from the kind's own older key";

    auto itemEntry = Make<BattleMenuItem>();
    itemEntry->type = BMItemType::Item;
    itemEntry->EditorAutoSetup("settings");
    As<UI::ItemBattleMenuItem>(itemEntry->settings)->subMenu = true;
    // Changing the type alone leaves the old Item settings in place; the setup call after it
    // exchanges them and carries subMenu over.
    itemEntry->type = BMItemType::Ability;
    itemEntry->EditorAutoSetup("settings");
    auto changed = As<UI::AbilityBattleMenuItem>(itemEntry->settings);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed->subMenu) << "a key that both kinds have keeps its value";

    auto auto_ = Make<UI::AutoBattleMenuItem>();
    auto older = Make<DataObject>();
    // The older key wholeGroup is read into the field groupAuto.
    older->Set("wholeGroup", true);
    auto_->SetData(older);
    EXPECT_TRUE(auto_->groupAuto);

    auto rulesets = Make<UI::AIRulesetBattleMenuItem>();
    auto olderAI = Make<DataObject>();
    olderAI->Set("addBackType", true);
    // Two older flags become one choice: addUnequip asks for the button and unequipFirst puts it
    // at the start of the list.
    olderAI->Set("addUnequip", true);
    olderAI->Set("unequipFirst", true);
    rulesets->SetData(olderAI);
    EXPECT_TRUE(rulesets->unequipButton->First());

    auto definition = Make<BattleMenu>();
    auto olderMenu = Make<DataObject>();
    olderMenu->Set("addBack", true);
    // With addBack set, a false backFirst means the end of the list and not a missing button.
    olderMenu->Set("backFirst", false);
    definition->SetData(olderMenu);
    EXPECT_TRUE(definition->backButton->Last());
}

TEST_F(BattleMenuSettingsTest, AllTargetsButtonsAndFlyingTextCodes) {
    StartMenuBattle();
    auto texts = Qarn::BattleTexts();
    auto layout = Menu()->Settings()->contentLayout;
    struct Case {
        TargetType type;
        std::string shown;
    };
    for (auto [type, shown] : {Case{TargetType::Ally, "All Allies"}, Case{TargetType::Enemy, "All Enemies"},
                               Case{TargetType::All, "All Combatants"}}) {
        auto content = texts->GetAllCombatantsContent(type, layout);
        ASSERT_TRUE(content);
        EXPECT_EQ(content->Content()->text, shown);
    }
    // The owner alone is not a group, so this target type has no content to show.
    EXPECT_FALSE(texts->GetAllCombatantsContent(TargetType::Self, layout));

    auto flying = Make<FlyingTextSettings>("%n of %tn: %");
    auto fire = ann->Abilities()->Get(1);
    EXPECT_EQ(flying->GetText("12", fire), "Fire of Magic: 12");
    // Without a number the bare % stays in the text, so that it can be filled in later.
    EXPECT_EQ(flying->GetText(fire), "Fire of Magic: %") << "a number keeps its place";
    // An empty content removes %n and %tn but keeps the text around them, which leaves the leading
    // space.
    EXPECT_EQ(flying->GetText("12", {}), " of : 12") << "codes without a content are empty";
}

TEST_F(BattleMenuSettingsTest, TheTitleFillsInTheOwnersTextsOneCodeAfterAnother) {
    StartMenuBattle();
    // The name itself contains a code. The title "%n" first becomes "Ann %d", and because %d is
    // replaced after it in the whole text, the result is "Ann the brave". Replacing the codes in
    // another order would leave a %d visible.
    ann->SetRenameableName("Ann %d");
    ann->SetRenameableDescription("the brave");
    const std::string icon = ann->GetIconTextCode();
    auto menu = Qarn::BattleMenus()->Get(0);
    struct Case {
        std::string title;
        std::string shown;
    };
    for (const auto& [title, shown] : {Case{"%n", "Ann the brave"}, Case{"%i: %n", icon + ": Ann the brave"},
                                       Case{"%d, %d", "the brave, the brave"}, Case{"Turn", "Turn"}}) {
        // The title is changed in the registered menu while the battle runs, and the open menu is
        // expected to read it anew each time.
        menu->title = PerLanguage(title);
        EXPECT_EQ(Menu()->GetTitle(), shown) << title;
    }
    menu->showTitle = false;
    EXPECT_EQ(Menu()->GetTitle(), "");
}

}  // namespace
}  // namespace QarnFramework
