#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/battle/menu/bm_item.h"
#include "framework/core/enums.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

namespace UI {
class CommandBattleMenuItem;
class ChangeMemberBattleMenuItem;
}  // namespace UI

/// A fixed command: defend, escape, end the turn, or a grid command.
class BaseBMItem : public BMItem {
    QARN_DECLARE(BaseBMItem);

public:
    BMItemType type;

    BaseBMItem(Ref<ChoiceContent> content, BMItemType type) : BMItem(content), type(type) {}

    bool ActiveCheck(Ref<Combatant> owner) override;
    void Selected(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;

private:
    /// Why the command cannot be chosen now, in the play trace's words, or null when it can.
    const char* Hindrance(Ref<Combatant> owner);
};

/// An ability, or an item: accepting it opens its targets or uses it at once.
class UseBMItem : public BMItem {
    QARN_DECLARE(UseBMItem);

public:
    bool blockBattleCamera = false;

    UseBMItem(Ref<ChoiceContent> content, bool blockBattleCamera)
        : BMItem(content), blockBattleCamera(blockBattleCamera) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    void Selected(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
    /// Uses the preselected group or individual target where asked, else opens the target list.
    virtual bool Accepted(Ref<Combatant> owner, bool useGroupTarget, bool useIndividualTarget);

protected:
    /// Why the owner cannot use it now, in the play trace's words, or null when it can.
    virtual const char* UseHindrance(Ref<Combatant> owner) = 0;
    virtual bool HasPossibleTargets(Ref<Combatant> owner) = 0;
    virtual Ref<TargetSettings> Targets() = 0;
    virtual Ref<BaseAction> CreateAction(Ref<Combatant> owner) = 0;
    virtual bool ShowsPortrait(Ref<BattleMenu> menu, int& portraitTypeID) = 0;

private:
    Ref<BaseAction> NewAction(Ref<Combatant> owner);
    bool AcceptWithoutTarget(Ref<Combatant> owner, Ref<ActiveBattleMenu> menu);
    bool AcceptTargetList(Ref<Combatant> owner, Ref<ActiveBattleMenu> menu);
};

class AbilityBMItem : public UseBMItem {
    QARN_DECLARE(AbilityBMItem);

public:
    Ref<AbilityShortcut> ability;

    AbilityBMItem(Ref<AbilityShortcut> ability, Ref<ChoiceContent> content, bool blockBattleCamera = false);

    Ref<IShortcut> Shortcut() override;
    bool ChangeUseLevel(int change, Ref<Combatant> owner) override;

protected:
    const char* UseHindrance(Ref<Combatant> owner) override;
    bool HasPossibleTargets(Ref<Combatant> owner) override;
    Ref<TargetSettings> Targets() override;
    Ref<BaseAction> CreateAction(Ref<Combatant> owner) override;
    bool ShowsPortrait(Ref<BattleMenu> menu, int& portraitTypeID) override;
};

class ItemBMItem : public UseBMItem {
    QARN_DECLARE(ItemBMItem);

public:
    Ref<ItemShortcut> item;

    ItemBMItem(Ref<ItemShortcut> item, Ref<ChoiceContent> content, bool blockBattleCamera = false);

    Ref<IShortcut> Shortcut() override;

protected:
    const char* UseHindrance(Ref<Combatant> owner) override;
    bool HasPossibleTargets(Ref<Combatant> owner) override;
    Ref<TargetSettings> Targets() override;
    Ref<BaseAction> CreateAction(Ref<Combatant> owner) override;
    bool ShowsPortrait(Ref<BattleMenu> menu, int& portraitTypeID) override;
};

/// Opens the menu of another member, or (without a combatant) the list of those who can be commanded.
class CommandBMItem : public BMItem {
    QARN_DECLARE(CommandBMItem);

public:
    Ref<Combatant> combatant;
    Ref<UI::CommandBattleMenuItem> parent;

    CommandBMItem(Ref<ChoiceContent> content, Ref<Combatant> combatant, Ref<UI::CommandBattleMenuItem> parent)
        : BMItem(content), combatant(combatant), parent(parent) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    void Selected(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
    bool Contains(Ref<Combatant> owner, Ref<Combatant> target) override;
    bool CommandAvailable(Ref<Combatant> owner);

private:
    List<Ref<Combatant>> Commandable(Ref<Combatant> owner);
};

/// Exchanges the owner for a member of the reserve, or (without a combatant) lists the reserve.
class ChangeMemberBMItem : public BMItem {
    QARN_DECLARE(ChangeMemberBMItem);

public:
    Ref<Combatant> combatant;
    Ref<UI::ChangeMemberBattleMenuItem> parent;

    ChangeMemberBMItem(Ref<ChoiceContent> content, Ref<Combatant> combatant, Ref<UI::ChangeMemberBattleMenuItem> parent)
        : BMItem(content), combatant(combatant), parent(parent) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    void Selected(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
};

/// An equipment part, or (part -1) the list of parts.
class EquipmentPartBMItem : public BMItem {
    QARN_DECLARE(EquipmentPartBMItem);

public:
    int partID;
    Ref<BattleMenuItem> parent;
    Consider onlyContributing;

    EquipmentPartBMItem(Ref<ChoiceContent> content, int partID, Consider onlyContributing, Ref<BattleMenuItem> parent)
        : BMItem(content), partID(partID), parent(parent), onlyContributing(onlyContributing) {}

    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
};

/// A piece of equipment to put on, or (without one) taking off what the part holds.
class EquipmentBMItem : public BMItem {
    QARN_DECLARE(EquipmentBMItem);

public:
    int partID;  ///< -1: any part that fits.
    Ref<EquipShortcut> equip;

    EquipmentBMItem(int partID, Ref<EquipShortcut> equip, Ref<ChoiceContent> content)
        : BMItem(content), partID(partID), equip(equip) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
};

/// An AI behaviour or ruleset slot, or (slot -1) the list of slots.
class AISlotBMItem : public BMItem {
    QARN_DECLARE(AISlotBMItem);

public:
    int slotIndex;
    Ref<BattleMenuItem> parent;

    AISlotBMItem(Ref<ChoiceContent> content, int slotIndex, Ref<BattleMenuItem> parent)
        : BMItem(content), slotIndex(slotIndex), parent(parent) {}

    bool Accepted(Ref<Combatant> owner) override;

protected:
    virtual bool Rulesets() const = 0;
};

class AIBehaviourSlotBMItem : public AISlotBMItem {
    QARN_DECLARE(AIBehaviourSlotBMItem);

public:
    using AISlotBMItem::AISlotBMItem;

protected:
    bool Rulesets() const override { return false; }
};

class AIRulesetSlotBMItem : public AISlotBMItem {
    QARN_DECLARE(AIRulesetSlotBMItem);

public:
    using AISlotBMItem::AISlotBMItem;

protected:
    bool Rulesets() const override { return true; }
};

/// Equips its AI behaviour or ruleset in a slot, or empties the slot where it has none.
class AIShortcutBMItem : public BMItem {
    QARN_DECLARE(AIShortcutBMItem);

public:
    int slotIndex;

    AIShortcutBMItem(int slotIndex, Ref<ChoiceContent> content) : BMItem(content), slotIndex(slotIndex) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;

protected:
    /// The behaviour or ruleset that the entry equips; none for the entry that empties the slot.
    virtual Ref<KnowledgeShortcut> ShortcutToEquip() const = 0;
    virtual bool Rulesets() const = 0;
};

class AIBehaviourBMItem : public AIShortcutBMItem {
    QARN_DECLARE(AIBehaviourBMItem);

public:
    Ref<AIBehaviourShortcut> behaviour;  ///< None for the entry that empties the slot.

    AIBehaviourBMItem(int slotIndex, Ref<AIBehaviourShortcut> behaviour, Ref<ChoiceContent> content)
        : AIShortcutBMItem(slotIndex, content), behaviour(behaviour) {}

protected:
    Ref<KnowledgeShortcut> ShortcutToEquip() const override;
    bool Rulesets() const override { return false; }
};

class AIRulesetBMItem : public AIShortcutBMItem {
    QARN_DECLARE(AIRulesetBMItem);

public:
    Ref<AIRulesetShortcut> ruleset;  ///< None for the entry that empties the slot.

    AIRulesetBMItem(int slotIndex, Ref<AIRulesetShortcut> ruleset, Ref<ChoiceContent> content)
        : AIShortcutBMItem(slotIndex, content), ruleset(ruleset) {}

protected:
    Ref<KnowledgeShortcut> ShortcutToEquip() const override;
    bool Rulesets() const override { return true; }
};

/// Lets the owner's AI choose this action, and with `wholeGroup` the group's from now on.
class AutoBMItem : public BMItem {
    QARN_DECLARE(AutoBMItem);

public:
    bool wholeGroup;

    AutoBMItem(Ref<ChoiceContent> content, bool wholeGroup) : BMItem(content), wholeGroup(wholeGroup) {}

    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
};

/// Shows the list of another battle menu.
class BattleMenuBMItem : public BMItem {
    QARN_DECLARE(BattleMenuBMItem);

public:
    int battleMenu;

    BattleMenuBMItem(Ref<ChoiceContent> content, int battleMenu) : BMItem(content), battleMenu(battleMenu) {}

    bool Accepted(Ref<Combatant> owner) override;
};

/// Passes the menu on to the next or the previous menu user.
class SwitchMenuUserBMItem : public BMItem {
    QARN_DECLARE(SwitchMenuUserBMItem);

public:
    bool next;

    SwitchMenuUserBMItem(Ref<ChoiceContent> content, bool next) : BMItem(content), next(next) {}

    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
};

}  // namespace QarnFramework
