#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/battle/menu/bm_item.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// An ability, item or AI type: accepting it opens its sub types, or what it holds.
class TypeBMItem : public BMItem {
    QARN_DECLARE(TypeBMItem);

public:
    Ref<IContentSimple> typeContent;  ///< None for an entry that stands for all types.
    int typeID = -1;                  ///< -1: no type restriction.
    Ref<BattleMenuItem> parent;       ///< Its kind and settings decide what opens.
    bool isSubMenu = false;
    bool hasSubTypes = false;
    int slotIndex = 0;  ///< The AI slot that the entry belongs to.

    TypeBMItem(Ref<IContentSimple> typeContent, Ref<ChoiceContent> content, int typeID, Ref<BattleMenuItem> parent,
               bool isSubMenu)
        : BMItem(content), typeContent(typeContent), typeID(typeID), parent(parent), isSubMenu(isSubMenu) {}

    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;

private:
    void AddAbilities(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu, BattleMenuMode& mode);
    void AddItems(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu, BattleMenuMode& mode);
    void AddAI(List<Ref<BMItem>>& list, Ref<Combatant> owner, Ref<BattleMenu> menu, bool rulesets,
               BattleMenuMode& mode);
    /// One sub type entry for each id whose parent is this type.
    void AddSubTypes(List<Ref<BMItem>>& list, const List<int>& ids, Ref<BattleMenu> menu,
                     FunctionRef<Ref<IContentSimple>(int)> typeOf, FunctionRef<int(int)> parentOf,
                     FunctionRef<bool(int)> hasSubTypesOf);
};

/// One target, or a group of them, of an ability or item.
class TargetBMItem : public BMItem {
    QARN_DECLARE(TargetBMItem);

public:
    List<Ref<Combatant>> targets;  ///< The entry's own copy of the targets it stands for.
    Ref<IShortcut> shortcut;
    bool blockBattleCamera = false;

    TargetBMItem(Ref<ChoiceContent> content, Ref<IShortcut> shortcut, const List<Ref<Combatant>>& targets,
                 bool blockBattleCamera)
        : BMItem(content), targets(targets), shortcut(shortcut), blockBattleCamera(blockBattleCamera) {}

    Ref<IShortcut> Shortcut() override { return shortcut; }
    void ChangeTarget(Ref<ChoiceContent> newContent, Ref<Combatant> target);
    void CreateDrag(Ref<Combatant> owner) override;
    bool ActiveCheck(Ref<Combatant> owner) override;
    void Selected(Ref<Combatant> owner) override;
    bool Accepted(Ref<Combatant> owner) override;
    bool Contains(Ref<Combatant> owner, Ref<Combatant> target) override;
    bool ContainsAny(Ref<Combatant> owner, const List<Ref<Combatant>>& list) override;
    bool ToggleTargetRange(Ref<Combatant> owner) override;
    virtual bool IsSingleTarget(Ref<Combatant> combatant);
    virtual Ref<Combatant> GetSingleTarget();
    /// True when no target is left.
    virtual bool RemoveTarget(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
