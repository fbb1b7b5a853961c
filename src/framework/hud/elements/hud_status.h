#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/hud/core/hud_element.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class HUDStatusType : int {
    Information,
    Faction,
    StatusValue,
    StatusEffect,
    AttackAttribute,
    DefenceAttribute,
    DefenceAttributeID,
    Timebar,
    CastTime,
    InventorySpace,
    Portrait,
    Shortcut,
    Equipment,
    DelayTime,
    ActionsPerTurn,
    GridMoveRange,
    ActionTime,
    Console,
    HitChance,
    CriticalChance,
    ResearchItem,
    AIBehaviour,
    AIRuleset,
};

enum class HUDStatusCombatantOrigin : int { User, GroupTarget, IndividualTarget, LastTarget };

/// Shows one aspect of a combatant, or of one of its targets.
class HUDStatus : public HUDElement {
    QARN_DECLARE(HUDStatus);

public:
    HUDStatusType type = HUDStatusType::Information;
    HUDStatusCombatantOrigin combatantOrigin = HUDStatusCombatantOrigin::User;
    int originTargetIndex = 0;

    Ref<StatusTextHUD> information;

    bool useRequirements = false;
    bool checkGameStates = false;
    Consider hasStatusPreview = Consider::Ignore;
    Consider isPreviewBlink = Consider::Ignore;
    Consider isMenuUser = Consider::Ignore;
    Consider isShopUser = Consider::Ignore;
    Ref<SimpleCombatantRequirement> requirement;
    Ref<GameState> gameState;
    List<Ref<HUDCombatantClickAction>> clickAction;

    void SetData(Ref<DataObject> data) override;
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                      Ref<Combatant> combatant) override;
    /// With `isBestiary`, only what the combatant's bestiary entry has learned is shown.
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, Ref<Combatant> combatant,
                      bool isBestiary);
    bool CheckClick(Ref<Combatant> owner, Vector2 position, float releasedAfter, bool& clickConsumed) override;
    /// Replaces `combatant` by the one that is shown, which may be none.
    void GetCombatantOrigin(Ref<Combatant>& combatant) const;
    bool CheckRequirements(Ref<Combatant> shown) const;
    bool CheckRequirementsOrigin(Ref<Combatant> combatant) const;

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);
    static void RegisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant, const Notify& notify);
    static void UnregisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant, const Notify& notify);
    /// Raises the kinds of update that the elements need.
    static void CheckUpdate(HUDUpdateKinds& kinds, const List<Ref<HUDStatus>>& elements);
};

}  // namespace QarnFramework
