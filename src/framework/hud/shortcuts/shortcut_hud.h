#pragma once

#include "engine/audio/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/choices/choice_position_setting.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What dropping one of the owner's shortcuts on a slot does with the slot that it came from.
enum class ShortcutInnerAssignType : int { None, Keep, Remove, Swap };

enum class ShortcutHUDClickUseType : int { None, Use, Assign };

/// Shows the slots of one shortcut list of a combatant, or of its group, as a grid, a circle or freely placed cells.
/// Its slots' shortcuts can be dragged to other slots, onto combatants or into the scene, and clicked into use.
class ShortcutHUD : public HUDStatusPart, public virtual IDragOrigin {
    QARN_DECLARE(ShortcutHUD);

public:
    bool isGroupShortcut = false;
    int listIndex = -1;  ///< -1, or a list that does not exist, is the owner's current list.
    int startIndex = 0;
    bool hideEmptySlots = false;
    bool keepPosition = true;
    bool enableTooltip = false;
    bool enableDrag = false;
    bool noOuterAssign = false;
    ShortcutInnerAssignType innerAssign = ShortcutInnerAssignType::Keep;
    bool removeOnWorldDrop = false;
    Ref<AssetSource<AudioClip>> removeClip;
    int channel = 0;
    float removeVolume = 1;
    ShortcutHUDClickUseType clickUseType = ShortcutHUDClickUseType::None;
    int clickCount = 2;
    bool useGroupTarget = false;
    bool useIndividualTarget = false;
    bool useAutoTarget = false;
    bool autoTargetOnly = false;
    bool useClickUse = false;
    Ref<ShortcutSlot> assignSlot;
    bool assignSlotSwap = false;
    ChoiceButtonMode cellMode = ChoiceButtonMode::List;
    int rows = 1;
    int columns = 5;
    ColumnFill columnFill = ColumnFill::Vertical;
    Vector2 spacing{5, 5};
    bool setCellSize = false;
    float circleRadius = 100;
    float circleDegree = 360;
    float circleFirstOffset = 0;
    bool circleInverse = false;
    AnchorPoint circleSlotAnchor = AnchorPoint::MiddleCenter;
    Vector2 circlePosition{100, 100};
    int circleSlotCount = 10;
    List<Ref<ShortcutPositionSetting>> cellPosition;
    Vector2 cellSize{50, 50};
    bool ownSlotLayouts = false;
    Ref<ShortcutSlotLayout> slotLayout;

    void SetData(Ref<DataObject> data) override;
    /// The HUD's own slot layouts, or the project's.
    Ref<ShortcutSlotLayout> Layout() const;

    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
    /// One label for each slot that is shown, in the order of the cells.
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;

    Vector2 GetCellSize(float width, float height) const;
    /// The label of a slot, or none for an empty slot that is hidden.
    Ref<ShortcutLabel> GetLabel(Ref<GUIBox> box, Ref<Combatant> combatant, Rect bounds, int index);
    /// The preview of a slot's shortcut for its user, or none for an empty slot.
    Ref<IContentSimple> GetShortcut(Ref<Combatant> combatant, int index);
    Ref<DragInfo> GetDrag(Ref<GUIBox> box, Ref<Combatant> owner, Ref<IShortcut> shortcut, int index, bool isAvailable);
    bool CheckShortcutClick(Ref<ShortcutHUDWrapper> wrapper, Ref<GUIBox> boxOrigin);
    void DropCell(Ref<Combatant> owner, Ref<DragInfo> drag, int index);

    void Dropped(Ref<DragInfo> /*drag*/) override {}
    bool DroppedOnCombatant(Ref<Combatant> combatant, Ref<DragInfo> drag) override;
    bool DroppedToWorld(Vector3 position, Ref<DragInfo> drag) override;

private:
    /// What a slot of the shown list holds.
    struct SlotContent {
        Ref<IShortcut> shortcut;
        Ref<Combatant> user;
        bool available = true;
        QARN_TRACED(shortcut, user);
    };

    SlotContent GetSlotContent(Ref<Combatant> combatant, int index);
    void CreateListCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, Rect bounds);
    void CreateCircleCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant);
    void CreatePositionCells(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant);
    /// How many of the `wanted` slots of the rows and columns or of the circle are shown: no more than
    /// `InputLimits::hudShortcutSlots`, with a warning once.
    int SlotsShown(std::int64_t wanted);
    /// Whether the drag's automatic target applies to the shortcut.
    bool UsesAutoTarget(Ref<IShortcut> shortcut) const;
    bool ClickUse(Ref<ShortcutHUDWrapper> wrapper, Ref<GUIBox> boxOrigin);
    /// Puts `shortcut` into the slot that a drag came from, by the rules of a swap.
    void SwapIntoOrigin(Ref<ShortcutHUDWrapper> wrapper, Ref<GroupShortcutSlot> formerGroupSlot,
                        Ref<IShortcut> formerShortcut, Ref<Combatant> formerOwner);
    /// Clears the slot that a drag came from.
    static void ClearOrigin(Ref<ShortcutHUDWrapper> wrapper);

    bool warnedOfSlots = false;
};

}  // namespace QarnFramework
