#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/hud/core/hud_element.h"
#include "framework/hud/core/hud_enums.h"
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

/// The changes that status elements must follow, beyond those of their own parts.
struct HUDUpdateKinds {
    bool turnOrder = false;
    bool preview = false;
    bool previewBlink = false;
    bool checkTick = false;
    bool research = false;
    bool globalVariables = false;
    bool objectVariables = false;
    bool target = false;

    /// Every kind that ends the search early is raised.
    bool AllRaised() const {
        return turnOrder && previewBlink && checkTick && research && globalVariables && objectVariables && target;
    }
};

/// The settings of one kind of part of a status element. The element reaches the part of its type through these.
class HUDStatusPart : public BaseData {
    QARN_DECLARE(HUDStatusPart);

public:
    /// The part's condition to be shown at all, besides the element's requirements.
    virtual bool IsShown(Ref<Combatant> /*combatant*/) { return true; }
    /// With `isBestiary`, only what the combatant's bestiary entry has learned is shown.
    virtual void CreateLabels(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& /*labels*/, Ref<Combatant> /*combatant*/,
                              bool /*isBestiary*/, Rect /*bounds*/) {}
    /// The labels of a previewed chance, for the hit and critical chance parts.
    virtual void CreateChanceLabels(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& /*labels*/, Rect /*bounds*/,
                                    bool /*hasChance*/, float /*chance*/) {}
    virtual void RegisterChanges(Ref<Combatant> /*combatant*/, const Notify& /*notify*/) {}
    virtual void UnregisterChanges(Ref<Combatant> /*combatant*/, const Notify& /*notify*/) {}
    /// For a part that can show a preview: its origin and whether it follows the preview's blinking.
    virtual bool PreviewOrigin(HUDStatusOrigin& /*origin*/, bool& /*usePreviewBlink*/) { return false; }
    /// The text whose variable codes make the element follow variable changes.
    virtual Ref<StatusTextHUD> VariableText() { return {}; }
    /// Whether the part draws a bar, whose bounds older data kept with the part.
    virtual bool UsesBar() { return false; }

protected:
    HUDStatusPart() = default;
};

/// A part that can show the outcome of a previewed action instead of the current values.
class PreviewStatusPart : public HUDStatusPart {
    QARN_DECLARE(PreviewStatusPart);

public:
    HUDStatusOrigin origin = HUDStatusOrigin::Current;
    bool usePreviewBlink = true;

    bool PreviewOrigin(HUDStatusOrigin& shownOrigin, bool& followsBlink) override {
        shownOrigin = origin;
        followsBlink = usePreviewBlink;
        return true;
    }

protected:
    PreviewStatusPart() = default;
};

/// Shows one aspect of a combatant, or of one of its targets.
class HUDStatus : public HUDElement {
    QARN_DECLARE(HUDStatus);

public:
    HUDStatusType type = HUDStatusType::Information;
    HUDStatusCombatantOrigin combatantOrigin = HUDStatusCombatantOrigin::User;
    int originTargetIndex = 0;

    // The part of each type; only that of `type` is used.
    Ref<StatusTextHUD> information;
    Ref<FactionTextHUD> faction;
    Ref<StatusValueHUD> status;
    Ref<StatusEffectHUD> effect;
    Ref<AtkAttrHUD> atkAttr;
    Ref<DefAttrHUD> defAttr;
    Ref<DefIDHUD> defID;
    Ref<TimebarHUD> timebar;
    Ref<CastTimeHUD> castTime;
    Ref<InventorySpaceHUD> invSpace;
    Ref<PortraitHUD> portrait;
    Ref<ShortcutHUD> shortcut;
    Ref<EquipmentHUD> equipment;
    Ref<DelayTimeHUD> delayTime;
    Ref<ActionsPerTurnHUD> actionsPerTurn;
    Ref<GridMoveRangeHUD> gridMoveRange;
    Ref<ActionTimeHUD> actionTime;
    Ref<CombatantConsoletHUD> console;
    Ref<ChanceHUD> hitChance;
    Ref<ChanceHUD> criticalChance;
    Ref<ResearchItemHUD> researchItem;
    Ref<AIBehaviourHUD> aiBehaviour;
    Ref<AIRulesetHUD> aiRuleset;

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
    void CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                         const HUDSubject& subject) override;
    void CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                      Ref<Combatant> combatant) override;
    /// With `isBestiary`, only what the combatant's bestiary entry has learned is shown.
    void CreateCombatantLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                               Ref<Combatant> combatant, bool isBestiary);
    void CreateCombatantPreviewLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                      Ref<Combatant> combatant, bool isBestiary);
    bool CheckClick(Ref<Combatant> owner, Vector2 position, float releasedAfter, bool& clickConsumed) override;
    /// Replaces `combatant` by the one that is shown, which may be none.
    void GetCombatantOrigin(Ref<Combatant>& combatant) const;
    bool CheckRequirements(Ref<Combatant> shown) const;
    bool CheckRequirementsOrigin(Ref<Combatant> combatant) const;

    /// The part of the element's type, when it is one of the part classes.
    Ref<HUDStatusPart> Part() const;
    bool HasTurnOrder() const;
    void HasPreview(bool& preview, bool& previewBlink) const;
    bool HasCheckTickUpdate() const { return useRequirements && checkGameStates; }
    void IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const;

    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify);
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify);
    static void RegisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant, const Notify& notify);
    static void UnregisterChanges(const List<Ref<HUDStatus>>& elements, Ref<Combatant> combatant, const Notify& notify);
    /// Whether an element's requirements for `combatant` now say otherwise than when it was last shown (`shown`).
    static bool ShownChanged(const List<Ref<HUDStatus>>& elements, const List<bool>& shown, Ref<Combatant> combatant);
    /// Raises the kinds of update that the elements need.
    static void CheckUpdate(HUDUpdateKinds& kinds, const List<Ref<HUDStatus>>& elements);

private:
    /// The part's data key for a type, for older data that kept a bar's bounds there.
    static const char* PartKey(HUDStatusType type);
    void ChangeRegistration(Ref<Combatant> combatant, const Notify& notify, bool add);
    std::string InformationText(Ref<Combatant> combatant) const;
};

}  // namespace QarnFramework
