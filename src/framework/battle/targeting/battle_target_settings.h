/*
 * Holds the project-wide options for choosing, pointing at and highlighting targets, and the entry
 * points for the target information boxes. Most fields are plain data that other code reads, with
 * a flag beside the object it switches on. The battle calls show, cursor-over and close on this
 * object, which passes them to its boxes.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The project's rules for choosing and highlighting targets.
class BattleTargetSettings : public BaseSettings {
    QARN_DECLARE(BattleTargetSettings);

public:
    bool useTargetMenu = true;
    bool autoOnlySingleTarget = false;
    bool autoOnlyGroupTarget = false;
    bool rotateToTarget = false;
    bool rotateToTargetGridRotation = false;
    bool rotateToTargetCursorOver = false;
    // These are IDs of input keys defined in the project, not key codes.
    int targetNextKey = 0;
    int targetPreviousKey = 0;
    int targetNearestKey = 0;
    int targetRangeKey = 0;
    bool useDirectionalSelection = false;
    bool directionalSelectionBlockGUIBoxInput = true;
    // Starts without an object, as `blink`, `blinkHUD` and `targetConfirmation` do. Check it
    // before use, even when the flag that goes with it is on.
    Ref<DirectionalTargetSelection> directionalSelection;

    // The look of a highlighted target.
    bool useTargetCursor = false;
    // Needs its default object, because `SetData` calls `Upgrade` on it without a check.
    Ref<AssetSource<WorldObject>> cursorModel = MakeDefault();
    Ref<MountSettings> cursorMount = MakeDefault();
    bool useBlink = false;
    bool blinkChildren = true;
    Ref<FadeColorSettings> blink;
    bool useBlinkHUD = false;
    Ref<FadeColorSettings> blinkHUD;

    // The pointer.
    LayerMask targetLayerMask = LayerMask::All();
    float targetRayDistance = 100;
    bool targetAcceptOnlySelected = false;
    bool targetUseGridCell = false;
    bool targetCursorOverSelection = false;
    bool targetCursorOverMouseMoveOnly = false;
    Ref<MouseTouchControl> targetMouseTouch = MakeDefault();

    List<Ref<TargetInformationChoice>> targetInformation;
    bool showTargetConfirmation = false;
    Ref<TargetConfirmationChoice> targetConfirmation;
    // A list and not a single entry, since each entry is one target slot; an empty list means no
    // slots.
    List<Ref<TargetSelection>> groupTargetSelection;
    List<Ref<TargetSelection>> individualTargetSelection;

    std::string FILENAME() override { return "battleTargetSettings"; }
    void SetData(Ref<DataObject> data) override;
    /// Every box keeps the target list itself (`TargetInformationChoice::Show`).
    void ShowTargetInformation(Ref<Combatant> user, Ref<SharedList<Ref<Combatant>>> targets, Ref<IShortcut> shortcut);
    void CursorOverTargetInformation(Ref<Combatant> combatant, bool changed);
    void CloseTargetInformation();
};

}  // namespace QarnFramework
