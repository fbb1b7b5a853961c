/*
 * Loads the project's targeting rules and passes target information on to the boxes that show it.
 * `SetData` first reads the present fields and then converts data of an older layout: a single
 * group target, a single information box, the cursor model and nested camera data. The last of
 * these goes to the shared battle camera settings, so loading has an effect outside this object.
 * The three information methods hand each call to every entry of `targetInformation`, in list
 * order.
 */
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
    // The four keys are stored apart from the plain fields because each number is the ID of an
    // input key, and the declaration names the type it refers to.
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
    QARN_MEANS(useTargetMenu,
               "Targets are listed in the battle menu's target box; off, the box stays hidden and targets are chosen "
               "in the scene.");
    QARN_MEANS(autoOnlySingleTarget, "A use on one target with only one in reach takes it without asking.");
    QARN_MEANS(autoOnlyGroupTarget, "A use on a whole group takes them without asking.");
    QARN_MEANS(rotateToTarget, "The user turns towards the chosen targets.");
    QARN_MEANS(rotateToTargetGridRotation, "On the battle grid, the user then faces the nearest grid direction.");
    QARN_MEANS(rotateToTargetCursorOver, "The user also turns towards a target as the cursor goes over it.");
    QARN_MEANS(targetNextKey, "The input key that selects the next target in the target list.");
    QARN_MEANS(targetPreviousKey, "The input key that selects the previous target.");
    QARN_MEANS(targetNearestKey, "The input key that selects the nearest target.");
    QARN_MEANS(targetRangeKey,
               "The input key that switches the selected use between aiming at one and at a group, where its target "
               "settings allow both.");
    QARN_MEANS(useDirectionalSelection,
               "Targets can be selected by direction on the screen, by `directionalSelection`.");
    QARN_MEANS(directionalSelectionBlockGUIBoxInput, "Input by direction does not also move the box's selection.");
    QARN_MEANS(directionalSelection, "The inputs and timing of selecting by direction.");
    QARN_MEANS(useTargetCursor, "Places `cursorModel` on highlighted targets.");
    QARN_MEANS(cursorModel, "The model placed on a highlighted target, with `useTargetCursor`.");
    QARN_MEANS(cursorMount, "Where on the target the cursor is placed.");
    QARN_MEANS(useBlink, "Highlighted targets blink by `blink`.");
    QARN_MEANS(blinkChildren, "The blink reaches the target's children too.");
    QARN_MEANS(blink, "The colours and times of the blink, with `useBlink`.");
    QARN_MEANS(useBlinkHUD, "Highlighted targets' HUDs blink by `blinkHUD`.");
    QARN_MEANS(blinkHUD, "The blink of the HUDs, with `useBlinkHUD`.");
    QARN_MEANS(targetLayerMask, "The layers the pointer's ray can hit when pointing at targets.");
    QARN_MEANS(targetRayDistance, "How far the pointer's ray reaches into the scene.");
    QARN_MEANS(targetAcceptOnlySelected,
               "Clicking a target that is not selected selects it first; a second click accepts it.");
    QARN_MEANS(targetUseGridCell, "Pointing at a grid cell points at the combatant standing on it.");
    QARN_MEANS(targetCursorOverSelection, "The cursor over a combatant selects it in the target list.");
    QARN_MEANS(targetCursorOverMouseMoveOnly,
               "With `targetCursorOverSelection`, only a moving mouse selects, so keys are not overruled by a mouse "
               "standing still.");
    QARN_MEANS(targetMouseTouch, "How a click or touch on a combatant chooses it.");
    QARN_MEANS(targetInformation,
               "The boxes that tell what the action would change while its targets are chosen, each shown in turn.");
    QARN_MEANS(showTargetConfirmation, "Asks to confirm the chosen targets before the action is used.");
    QARN_MEANS(targetConfirmation, "The question of `showTargetConfirmation` and in which battle systems it is asked.");
    QARN_MEANS(groupTargetSelection,
               "How the player chooses the group's targets by keys, clicks and rays outside the battle menu, one entry "
               "for each target slot.");
    QARN_MEANS(individualTargetSelection,
               "How the player chooses the player combatant's own targets, one entry for each target slot.");
}

namespace {

/// The one group target of the older layout.
Ref<TargetSelection> OlderGroupTarget(Ref<DataObject> older) {
    // Builds a fresh selection and copies the older values one by one, since several keys differ
    // from today's field names: `autoSelectTarget` goes to `autoSelect`, `clearTargetKey` to
    // `removeKey` and `allowTargetRemove` to `allowClickRemove`. Renaming a field here must leave
    // the quoted keys alone, or older projects lose that value.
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
    // The flag has to be read before this point. The asset source is created only for a selection
    // that uses a cursor, and it must exist before `Upgrade` can fill it from the older data.
    if (selection->useTargetCursor) {
        selection->cursorModel = Make<AssetSource<WorldObject>>();
        selection->cursorModel->Upgrade(older, "cursorModel");
    }
    // Click control and mount are nested objects that load themselves. Where the older data has
    // none, the selection keeps those it was made with.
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
    // The present fields have to be read before the older layout is looked at, because the steps
    // below replace or extend what this call leaves behind.
    BaseSettings::SetData(data);
    if (auto older = data->GetFile("groupTarget")) {
        // A missing `useGroupTarget` counts as false, and then `groupTargetSelection` stays as it
        // was read.
        if (older->GetOr<bool>("useGroupTarget", false)) {
            // Replaces the whole list with one entry. Older data with `useGroupTarget` on and a
            // `nextTargetKey` of 7 ends as a single target slot whose `nextKey` is 7.
            groupTargetSelection = {OlderGroupTarget(older)};
        }
    }
    if (auto older = data->GetFile("targetInformation")) {
        // The older layout held one choice under the name that the list has now. It is added to
        // the list and not put in its place, so entries already there are kept.
        auto choice = Make<TargetInformationChoice>();
        choice->SetData(older);
        targetInformation.Add(choice);
    }
    // Runs without a check, unlike the steps around it: `cursorModel` is created together with the
    // settings, and `Upgrade` is given the whole data with the key to look for.
    cursorModel->Upgrade(data, "cursorModel");
    if (auto camera = data->GetFile("camera")) {
        // The camera settings are an object of their own, reached through `Qarn`, and must be
        // available by the time these settings are loaded.
        Qarn::BattleCamera()->SetData(camera);
    }
}

void BattleTargetSettings::ShowTargetInformation(Ref<Combatant> user, Ref<SharedList<Ref<Combatant>>> targets,
                                                 Ref<IShortcut> shortcut) {
    // All boxes receive the same shared list and not copies of it, so a later change of the
    // targets reaches each of them through that list. With no entries nothing is shown.
    for (auto choice : targetInformation) {
        choice->Show(user, targets, shortcut);
    }
}

void BattleTargetSettings::CursorOverTargetInformation(Ref<Combatant> combatant, bool changed) {
    for (auto choice : targetInformation) {
        // Every choice is told, whether or not it is the one on show; what `changed` means for the
        // display is left to the choice.
        choice->CombatantCursorOver(combatant, changed);
    }
}

void BattleTargetSettings::CloseTargetInformation() {
    // Closes all entries, because this class does not keep track of which of them is open.
    for (auto choice : targetInformation) {
        choice->Close();
    }
}

}  // namespace QarnFramework
