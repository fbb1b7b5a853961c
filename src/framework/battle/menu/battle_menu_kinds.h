#pragma once

#include "framework/battle/menu/battle_menu_item.h"
#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/core/enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/fwd.h"

namespace QarnFramework::UI {

/// A kind that shows one fixed button, or the info of what it stands for.
class ButtonBattleMenuItem : public BaseBattleMenuItem {
    QARN_DECLARE(ButtonBattleMenuItem);

public:
    List<Ref<TextImageDescriptionContent>> button;

protected:
    /// The button laid out by the menu, with the kind's skin.
    Ref<ChoiceContent> ButtonContent(Ref<BattleMenu> menu);
    /// What the menu makes of a shortcut for the owner, with the kind's skin.
    Ref<ChoiceContent> ShortcutContent(Ref<BattleMenu> menu, Ref<IShortcut> shortcut, Ref<Combatant> owner);
    Ref<ChoiceContent> Skinned(Ref<ChoiceContent> content);
};

/// The combatant's current base attack.
class AttackBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(AttackBattleMenuItem);

public:
    bool useAbilityInfo = false;

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Attack; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// The ability of the combatant's class, when it has one.
class ClassAbilityBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(ClassAbilityBattleMenuItem);

public:
    bool useAbilityInfo = false;

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::ClassAbility; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// The abilities: one, one entry for all, one for each type, or each ability.
class AbilityBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(AbilityBattleMenuItem);

public:
    bool singleAbility = false;
    int abilityID = 0;
    bool limitAbilityType = false;
    int abilityTypeID = 0;
    BMTypeDisplay typeDisplay = BMTypeDisplay::Combined;
    bool showEmptyTypes = false;
    bool onlyCombatantTypes = false;
    bool subMenu = false;
    IncludeCheckType addTemporaryAbilities = IncludeCheckType::Yes;
    Ref<TypeSorter> typeSorter = MakeDefault();
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Ability; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// The items: one, one entry for all, one for each type, or each item.
class ItemBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(ItemBattleMenuItem);

public:
    bool singleItem = false;
    int itemID = 0;
    bool limitItemType = false;
    int itemTypeID = 0;
    BMTypeDisplay typeDisplay = BMTypeDisplay::Combined;
    bool showEmptyTypes = false;
    bool subMenu = false;
    Ref<TypeSorter> typeSorter = MakeDefault();
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Item; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// A fixed command: defend, escape, end the turn, or one of the grid commands.
class CommandButtonBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(CommandButtonBattleMenuItem);

public:
    bool useActionInfo = false;

    bool IsMenuItemType(BMItemType type) override { return type == Command(); }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;

protected:
    virtual BMItemType Command() const = 0;
};

class DefendBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(DefendBattleMenuItem);

    BMItemType Command() const override { return BMItemType::Defend; }
};

class EscapeBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(EscapeBattleMenuItem);

    BMItemType Command() const override { return BMItemType::Escape; }
};

class EndBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(EndBattleMenuItem);

    BMItemType Command() const override { return BMItemType::End; }
};

class GridMoveBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(GridMoveBattleMenuItem);

    BMItemType Command() const override { return BMItemType::GridMove; }
};

class GridOrientationBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(GridOrientationBattleMenuItem);

    BMItemType Command() const override { return BMItemType::GridOrientation; }
};

class GridExamineBattleMenuItem : public CommandButtonBattleMenuItem {
    QARN_DECLARE(GridExamineBattleMenuItem);

    BMItemType Command() const override { return BMItemType::GridExamine; }
};

/// Lets the combatant's AI choose, or puts its whole group on automatic.
class AutoBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(AutoBattleMenuItem);

public:
    bool groupAuto = false;

    AutoBattleMenuItem();

    void SetData(Ref<DataObject> data) override;
    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Auto; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// Changes the equipment in battle.
class EquipmentBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(EquipmentBattleMenuItem);

public:
    Consider onlyContributing = Consider::Ignore;
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    Ref<AddUnequipButton> unequipButton = MakeDefault();
    bool unequipOnlyAllowed = false;
    Ref<TitleContentLayout> partContentLayout =
        Make<TitleContentLayout>(ContentLayoutType::Both, ContentLayoutType::Both, ContentLayoutInfoType::None);
    List<Ref<TextImageDescriptionContent>> emptyPartButton;

    EquipmentBattleMenuItem();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Equipment; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
    /// The entry of one equipment part: what it holds, under the part's own name.
    Ref<ChoiceContent> GetChoiceContent(Ref<Combatant> combatant, int partID);
};

/// Hands the menu to another member of the group.
class CommandBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(CommandBattleMenuItem);

public:
    bool onlyAICombatants = false;
    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;

    CommandBattleMenuItem();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::Command; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// Exchanges the combatant for a member of the battle reserve.
class ChangeMemberBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(ChangeMemberBattleMenuItem);

public:
    bool ownCombatantChoice = false;
    Ref<CombatantChoiceLayout> combatantChoice;

    ChangeMemberBattleMenuItem();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::ChangeMember; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// Equips AI behaviours or rulesets into the combatant's slots.
class AISlotBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(AISlotBattleMenuItem);

public:
    Ref<AddUnequipButton> unequipButton = MakeDefault();
    bool showTypes = false;
    bool limitAIType = false;
    int typeID = 0;
    Ref<TypeSorter> typeSorter = MakeDefault();
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    Ref<TitleContentLayout> contentLayout =
        Make<TitleContentLayout>(ContentLayoutType::Both, ContentLayoutType::Both, ContentLayoutInfoType::None);
    int slotIndexDisplay = 0;  ///< Added to the index of the slot that is shown.
    List<Ref<TextImageContent>> slotContent;
    List<Ref<TextImageDescriptionContent>> emptyPartButton;

    AISlotBattleMenuItem();

    void SetData(Ref<DataObject> data) override;
    /// The entry of one slot of the combatant.
    Ref<ChoiceContent> GetChoiceContent(Ref<Combatant> combatant, int slotIndex);

protected:
    /// What the slot holds; none when it is empty.
    virtual Ref<IShortcut> SlotShortcut(Ref<Combatant> combatant, int slotIndex) = 0;
};

class AIBehaviourBattleMenuItem : public AISlotBattleMenuItem {
    QARN_DECLARE(AIBehaviourBattleMenuItem);

public:
    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::AIBehaviour; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;

protected:
    Ref<IShortcut> SlotShortcut(Ref<Combatant> combatant, int slotIndex) override;
};

class AIRulesetBattleMenuItem : public AISlotBattleMenuItem {
    QARN_DECLARE(AIRulesetBattleMenuItem);

public:
    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::AIRuleset; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;

protected:
    Ref<IShortcut> SlotShortcut(Ref<Combatant> combatant, int slotIndex) override;
};

/// Whatever a shortcut slot of the combatant holds.
class ShortcutSlotBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(ShortcutSlotBattleMenuItem);

public:
    Ref<ShortcutSlot> slot = MakeDefault();
    bool useShortcutInfo = true;

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::ShortcutSlot; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// Passes the menu to the next or the previous menu user.
class SwitchMenuUserBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(SwitchMenuUserBattleMenuItem);

public:
    bool next = true;

    SwitchMenuUserBattleMenuItem();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::SwitchMenuUser; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

/// Shows the list of another battle menu.
class BattleMenuBattleMenuItem : public ButtonBattleMenuItem {
    QARN_DECLARE(BattleMenuBattleMenuItem);

public:
    int battleMenu = 0;

    BattleMenuBattleMenuItem();

    bool IsMenuItemType(BMItemType type) override { return type == BMItemType::BattleMenu; }
    void AddToMenu(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu,
                   Ref<BattleMenuItem> parent) override;
};

}  // namespace QarnFramework::UI
