/*
 * Builds a turn-based battle from settings made in code and lets tests play keys into the player's
 * battle menu and read it back. The constructor fills the menu definition, a test body may alter
 * it, and StartMenuBattleWith then hands it to the project, makes the fighters and waits until the
 * menu has its box. From then on Press plays keys and Shown reads the entries. Menu goes through
 * ann, who is null until the start, so neither it nor Shown may be called earlier.
 */
#pragma once

#include "engine/gui/display_content.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/menu/battle_menu.h"
#include "framework/battle/menu/battle_menu_kinds.h"
#include "framework/battle/menu/bm_items.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/text_image_content.h"

namespace QarnFramework {

/// Adds up the changes of the player's control block.
class MenuBlockProbe : public Managed {
    QARN_DECLARE(MenuBlockProbe);

public:
    int blocks = 0;

    // Keeps a running sum and not a count of calls: opening, closing and opening again gives 1 - 1
    // + 1 = 1.
    void Changed(int change) { blocks += change; }
};

/// A turn-based battle of the player's Ann against two monsters, in which Ann chooses through her battle menu: an
/// attack, the abilities behind one entry that first lists their types, and defend.
class BattleMenuTest : public BattleSystemTest {
protected:
    Ref<BattleMenu> definition = Make<BattleMenu>("Menu");
    List<Ref<BattleMenu>> moreMenus;  ///< After the definition, from index 1.
    Ref<Combatant> ann;
    Ref<Combatant> x;
    Ref<Combatant> y;
    // Null unless a test makes him in the callback it passes to StartMenuBattleWith.
    Ref<Combatant> bo;

    BattleMenuTest() {
        auto attack = Make<UI::AttackBattleMenuItem>();
        attack->useAbilityInfo = true;
        auto abilities = Make<UI::AbilityBattleMenuItem>();
        // Puts the list of types between the base list and the abilities, as a level of its own
        // that keys pass on the way in and on the way back.
        abilities->subMenu = true;
        abilities->button = {Make<TextImageDescriptionContent>("Skills")};
        auto defend = Make<UI::DefendBattleMenuItem>();
        defend->useActionInfo = true;
        definition->item = {Entry(BMItemType::Attack, attack), Entry(BMItemType::Ability, abilities),
                            Entry(BMItemType::Defend, defend)};
        definition->backButton->type = AddButtonType::Last;
    }

    static Ref<BattleMenuItem> Entry(BMItemType type, Ref<BaseBattleMenuItem> settings = {}) {
        auto entry = Make<BattleMenuItem>();
        entry->type = type;
        if (settings) {
            entry->settings = settings;
        } else {
            // Without settings from the caller the entry sets up its own; its type is already
            // assigned when this runs.
            entry->EditorAutoSetup("settings");
        }
        return entry;
    }

    Ref<MenuBlockProbe> blocks = Make<MenuBlockProbe>();
    GUISystemType guiSystem = GUISystemType::LegacyGUI;

    void StartMenuBattle() {
        StartMenuBattleWith([] {});
    }

    /// `beforeBattle` runs once Ann has joined the player's group, before anybody else.
    void StartMenuBattleWith(FunctionRef<void()> beforeBattle) {
        systems->turnBased->playerBattleMenu = true;
        auto menus = Make<BattleMenusSettings>();
        menus->data = {definition};
        menus->data.AddRange(moreMenus);
        SetData(SettingsKind::BattleMenusSettings, menus);
        auto magic = Make<AbilityType>();
        magic->SetLanguageName("Magic");
        auto types = Make<AbilityTypesSettings>();
        types->data = {magic};
        SetData(SettingsKind::AbilityTypesSettings, types);
        auto fire = Make<Ability>("Fire");
        auto abilityList = Make<AbilitiesSettings>();
        // The position in this list is the ability's index: Attack is 0 and Fire 1, the number Ann
        // learns below. Fire is given no type here and is listed under Magic, the sole one.
        abilityList->data = {Make<Ability>("Attack"), fire};
        SetData(SettingsKind::AbilitiesSettings, abilityList);
        auto gui = Make<MenuSettings>();
        gui->guiSystemType = guiSystem;
        SetData(SettingsKind::MenuSettings, gui);
        auto battleSettings = Make<BattleSettings>();
        battleSettings->useBattleRange = false;  // nobody stands anywhere, so any range would leave them out
        SetData(SettingsKind::BattleSettings, battleSettings);
        StartProject();
        Qarn::BattleTexts()->showInfo = false;
        ann = Fighter("Ann", 0);
        ann->Abilities()->Learn(1, 1, /*showNotification=*/false, /*showConsole=*/false);
        beforeBattle();
        auto monsters = Enemies();
        x = Fighter("X", 2, monsters);
        y = Fighter("Y", 3, monsters);
        // Bound before StartBattle so that the first opening of the menu is counted. Bound after
        // it, the sum would start with the first close, at -1.
        Qarn::Control()->BlockPlayerChanged() += QARN_BIND(blocks, Changed);
        StartBattle(BattleSystemType::TurnBased);
        EXPECT_TRUE(StepUntil([this] { return Menu() && Menu()->Box(); }, 5));
        Step(3);
    }

    Ref<ActiveBattleMenu> Menu() const { return ann->Battle()->BattleMenu(); }

    /// The texts of the entries shown now.
    std::string Shown() const {
        // Each step guards the next, since the menu, its box or the box's content may be null
        // between two choices. The text "(no box)" keeps that state apart from a list that has no
        // entries.
        auto box = Menu() ? Menu()->Box() : Ref<GUIBox>();
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (!content || !content->Choice()) {
            return "(no box)";
        }
        std::string text;
        for (auto choice : *content->Choice()) {
            text += (text.empty() ? "" : ", ") + choice->Content()->text;
        }
        return text;
    }

    void Press(const std::string& keys) {
        std::string script;
        for (const auto& key : Text::Split(keys, ' ')) {
            script += "+0.3s press " + key + "\n";
        }
        PlayInput(script + "+0.6s move 0 0");
    }

    /// Lets the monsters defend until Ann may choose again.
    void UntilAnnChooses() {
        for (int frame = 0; frame < 600 && !(Menu() && Menu()->Box()); ++frame) {
            for (auto monster : {x, y}) {
                if (monster->Actions()->GetNextAction().IsNull()) {
                    monster->Actions()->AddNextAction(Make<PlainAction>(monster), NextBattleActionChange::Add);
                }
            }
            Step();
        }
        Step(3);
    }
};

}  // namespace QarnFramework
