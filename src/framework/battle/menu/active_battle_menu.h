#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/menu/battle_menu_enums.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// The battle menu of one combatant while the game runs. It shows one level at a time, keeps the way back, and hands
/// the chosen action to its owner.
class ActiveBattleMenu : public Managed,
                         public virtual IChoice,
                         public virtual IChoiceSimple,
                         public virtual IDragOrigin {
    QARN_DECLARE(ActiveBattleMenu);

public:
    Ref<GUIBox> targetOriginBox;  ///< The box whose shortcut started the target selection.

    // Kept here for the ray cast, whose settings many users share.
    Ref<WorldObject> raycastUserCursorInstance;
    Ref<WorldObject> raycastCursorInstance;

    ActiveBattleMenu(Ref<Combatant> owner, int menuID);

    int MenuID() const { return menuID; }
    Ref<BattleMenu> Settings() const { return settings; }
    void SetSettings(Ref<BattleMenu> value);
    bool IsOpen() const { return isOpen; }
    void SetIsOpen(bool value);
    BattleMenuMode Mode() const { return mode; }
    void SetMode(BattleMenuMode next);
    Ref<GUIBox> Box() const { return box; }
    Ref<QarnFramework::TargetHighlight> TargetHighlight() const { return targetHighlight; }
    int CurrentParentType() const { return currentParentType; }
    void SetCurrentParentType(int value) { currentParentType = value; }
    Ref<Combatant> CommandedBy() const { return commandedBy; }
    void SetCommandedBy(Ref<Combatant> value) { commandedBy = value; }
    bool RememberSelection() const;
    bool Controlable() const;
    std::string GetTitle() const;
    Ref<ChoiceContent> GetCombatantChoice(Ref<Combatant> combatant) const;
    Ref<IShortcut> GetCurrentlySelectedShortcut() const;

    // Showing and closing.
    void Show() override;
    void Show(bool reset);
    /// `restored` reuses the box that is open.
    void Show(const List<Ref<BMItem>>& list, int selection, BattleMenuMode level, bool restored = false);
    void ShowOther(int otherMenuID);
    void Back();
    void Close();
    /// Closes the boxes but leaves the menu open.
    void CloseSilent();
    void Reset(bool call);
    void Clear();

    void ChangeAbilityLevel(int change);
    void SortTargets();
    void CombatantRemoved(Ref<Combatant> combatant);

    // The way back.
    void StoreCurrent();
    void StoreReset();
    void StoreBack();
    bool ExternalStoreCurrent(BattleMenuMode nextMode);
    void RemoveLastStored();
    void ClearBreadcrumbs();
    void HideBreadcrumbBoxes(bool hide);

    /// Hands the action over, once the player has confirmed it where that is asked for.
    void AddAction(Ref<BaseAction> action);
    void DoAddAction(Ref<BaseAction> action);

    // Target selection started from outside the menu.
    bool StartTargetSelection(Ref<IShortcut> shortcut, bool blockBattleCamera);
    bool StartTargetSelection(Ref<IShortcut> shortcut, bool blockBattleCamera, bool useGroupTarget,
                              bool useIndividualTarget);
    void StopTargetSelection();

    // Aiming at a point.
    Ref<BaseAction> RayAction() const { return rayAction; }
    void SetRayAction(Ref<BaseAction> action);
    void SetRayPoint(Vector3 point);
    /// Whether the owner must tick the menu, because no box does.
    bool IsSpecialTick() const { return !rayAction.IsNull(); }

    // Selections on the grid, and their callbacks.
    void StartGridMoveSelection(Ref<GridMoveShortcut> shortcut, bool backToMenu, bool cancellable);
    void StartGridOrientationSelection(Ref<GridOrientationShortcut> shortcut, bool backToMenu);
    void StartGridExamine(Ref<BattleGridCellComponent> selectedCell, bool backToMenu);
    void StartGridTargetCellSelection(Ref<IShortcut> shortcut, bool blockBattleCamera);
    void EndGridMoveSelection(bool accepted);
    void EndGridMoveSelectionClose(bool accepted);
    void EndGridOrientationSelection(bool accepted);
    void EndGridOrientationSelectionClose(bool accepted);
    void EndGridExamineClose();
    void EndGridTargetCellSelection(bool accepted);

    bool CombatantClicked(Ref<Combatant> combatant);
    bool CombatantCursorOver(Ref<Combatant> combatant, bool changed);

    bool IsOKButtonActive(Ref<GUIBox>) override { return false; }
    bool IsCancelButtonActive(Ref<GUIBox>) override { return false; }
    bool Tick(Ref<GUIBox> origin) override;
    void FocusGained(Ref<GUIBox> origin) override;
    void Closed(Ref<GUIBox> origin) override;
    void ChoiceSelected(int index, Ref<GUIBox> origin) override;
    void SelectionChanged(int index, Ref<GUIBox> origin) override;
    void Canceled(Ref<GUIBox> origin) override;

    void Dropped(Ref<DragInfo>) override {}
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3, Ref<DragInfo>) override { return false; }

private:
    /// An earlier level of the menu.
    struct Breadcrumb {
        Ref<GUIBox> box;
        Ref<BattleMenu> settings;
        BattleMenuMode mode = BattleMenuMode::None;
        std::optional<List<Ref<BMItem>>> items;
        int selections = 0;
        int parentTypes = -1;
        bool canCancel = false;

        QARN_TRACED(box, settings, items);
    };

    Ref<Combatant> owner;
    int menuID;
    Ref<BattleMenu> settings;
    Ref<Combatant> commandedBy;
    bool isOpen = false;
    std::string title;

    BattleMenuMode mode = BattleMenuMode::None;
    std::optional<List<Ref<BMItem>>> items;
    List<Ref<ChoiceContent>> choices;
    int currentSelection = 0;  ///< When negative, what to do once the box has closed.
    int currentParentType = -1;
    bool canCancel = true;
    float lastUpdate = 0;  ///< Real time of the next refresh of the entries.
    List<Breadcrumb> breadcrumbs;

    OrderedMap<BattleMenuMode, int> rememberedSelection;
    OrderedMap<int, int> abilityTypeSelection;
    OrderedMap<int, int> itemTypeSelection;
    OrderedMap<int, int> battleMenuSelection;

    Ref<GUIBox> box;
    Ref<GUIBaseLayout> layout;
    Ref<DialogueContent> content;
    Ref<GUIBox> descBox;

    Ref<QarnFramework::TargetHighlight> targetHighlight;
    Ref<WorldObject> userCursorInstance;
    Ref<BaseAction> rayAction;
    bool initialTargetCursorOver = false;

    bool HasItems() const { return items && !items->IsEmpty(); }
    int ItemCount() const { return items ? items->Count() : 0; }
    Ref<BMItem> SelectedItem() const;
    bool MultiBlockFocus() const;
    void Opened();
    void Closing();
    void CreateChoices();
    bool CheckList();
    void ApplyStartSelection(BattleMenuMode level);
    void OpenBox(BattleMenuMode level, bool restored);
    /// Closes the box without being told, and the description with it.
    void DropBox();
    void ShowDescription(const std::string& description);
    void CloseDescription();
    void StoreSelection();
    void RestoreBreadcrumb(Breadcrumb crumb);
    Breadcrumb PopBreadcrumb();
    /// Closes the box with a code for `Closed` to act on.
    void CloseWithCode(int code);
    void ReplaceChoices();
    bool MoveSelectionBy(int step);
    bool MoveSelectionToEntryOf(Ref<Combatant> target);
    bool DirectionalTick();
    void TargetConfirmed(Ref<BaseAction> action, bool accepted);
};

}  // namespace QarnFramework
