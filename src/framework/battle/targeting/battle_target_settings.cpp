#include "framework/battle/targeting/battle_target_settings.h"

#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/scenes/mount_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleTargetSettings, BaseSettings) {
    QARN_STORED_WITH(targetNextKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetPreviousKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetNearestKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(targetRangeKey, Id(QarnDataType::InputKey));
    QARN_STORED(useTargetMenu, autoOnlySingleTarget, autoOnlyGroupTarget, rotateToTarget, rotateToTargetGridRotation,
                rotateToTargetCursorOver, useDirectionalSelection, directionalSelectionBlockGUIBoxInput,
                directionalSelection, useTargetCursor, cursorModel, cursorMount, useBlink, blinkChildren, blink,
                useBlinkHUD, blinkHUD, targetLayerMask, targetRayDistance, targetAcceptOnlySelected, targetUseGridCell,
                targetCursorOverSelection, targetCursorOverMouseMoveOnly, targetMouseTouch, targetInformation,
                showTargetConfirmation, targetConfirmation, groupTargetSelection, individualTargetSelection);
}

namespace {

/// The one group target of the older layout.
Ref<TargetSelection> OlderGroupTarget(Ref<DataObject> older) {
    auto selection = Make<TargetSelection>();
    older->Get("onlyInBattleRange", selection->onlyInBattleRange);
    older->Get("noActionOnly", selection->noActionOnly);
    older->Get("autoSelectTarget", selection->autoSelect);
    older->Get("autoAttackTarget", selection->autoAttackTarget);
    older->Get("aaPlayerOnly", selection->aaPlayerOnly);
    older->Get("nextTargetKey", selection->nextKey);
    older->Get("previousTargetKey", selection->previousKey);
    older->Get("nearestTargetKey", selection->nearestKey);
    older->Get("clearTargetKey", selection->removeKey);
    older->Get("allowTargetRemove", selection->allowClickRemove);
    older->Get("useTargetCursor", selection->useTargetCursor);
    if (selection->useTargetCursor) {
        selection->cursorModel = Make<AssetSource<WorldObject>>();
        selection->cursorModel->Upgrade(older, "cursorModel");
    }
    if (auto click = older->GetFile("groupMouseTouch")) {
        selection->clickControl->SetData(click);
    }
    if (auto mount = older->GetFile("cursorMount")) {
        selection->cursorMount->SetData(mount);
    }
    return selection;
}

}  // namespace

void BattleTargetSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    if (auto older = data->GetFile("groupTarget")) {
        if (older->GetOr<bool>("useGroupTarget", false)) {
            groupTargetSelection = {OlderGroupTarget(older)};
        }
    }
    if (auto older = data->GetFile("targetInformation")) {
        auto choice = Make<TargetInformationChoice>();
        choice->SetData(older);
        targetInformation.Add(choice);
    }
    cursorModel->Upgrade(data, "cursorModel");
    if (auto camera = data->GetFile("camera")) {
        Qarn::BattleCamera()->SetData(camera);
    }
}

void BattleTargetSettings::ShowTargetInformation(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                                                 Ref<IShortcut> shortcut) {
    for (auto choice : targetInformation) {
        choice->Show(user, targets, shortcut);
    }
}

void BattleTargetSettings::CursorOverTargetInformation(Ref<Combatant> combatant, bool changed) {
    for (auto choice : targetInformation) {
        choice->CombatantCursorOver(combatant, changed);
    }
}

void BattleTargetSettings::CloseTargetInformation() {
    for (auto choice : targetInformation) {
        choice->Close();
    }
}

}  // namespace QarnFramework
