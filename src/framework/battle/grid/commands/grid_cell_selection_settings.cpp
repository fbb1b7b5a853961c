/*
 * Turns one frame of pointer, key and hover input into a selection, an acceptance or a direction
 * for the calling command. SelectCell tries the three sources in that order and stops at the first
 * that reports the frame as used. Pointer and hover both find their cell through CellAt, which
 * casts a ray from the camera, while keys step from cell to cell by direction. The caller owns the
 * current cell and passes it in on each call; what is kept here between frames is the time before
 * which no further key step is taken.
 */
#include "framework/battle/grid/commands/grid_cell_selection_settings.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/input_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

// The two axis IDs refer to input key records, which SelectByKeys looks up when it reads the axes.
// The key step timeout is not listed, so it is not part of the stored data.
QARN_CLASS(GridCellSelectionSettings, BaseData) {
    QARN_STORED(useInputSelection);
    QARN_STORED_WITH(verticalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED(axisMinimum, useCameraDirection, cameraDirectionOffset, cursorTimeout, mouseTouch, mouseHoverSelect,
                mouseHoverUIBlock, mouseMoveOnly, mouseAcceptOnlySelected, mouseLimitSelectionRange,
                mouseSelectionRange, channel, selectAudio, selectVolume, playHoverSelectAudio, acceptAudio,
                acceptVolume, cancelAudio, cancelVolume, failAudio, failVolume);
    QARN_MEANS(useInputSelection, "Cells can be selected by input keys and accepted by the accept key.");
    QARN_MEANS(verticalAxisID, "The input key that moves the selection up and down.");
    QARN_MEANS(horizontalAxisID, "The input key that moves the selection sideways.");
    QARN_MEANS(axisMinimum, "How far an axis must be pushed before the selection moves.");
    QARN_MEANS(useCameraDirection,
               "The keys move the selection as the camera looks, in place of the grid's own directions.");
    QARN_MEANS(cameraDirectionOffset, "Turns the camera's direction by this much, with `useCameraDirection`.");
    QARN_MEANS(cursorTimeout, "Seconds between two moves of the selection by keys.");
    QARN_MEANS(mouseTouch, "How a click or touch selects or accepts a cell.");
    QARN_MEANS(mouseHoverSelect, "The cell under the mouse is selected without a click.");
    QARN_MEANS(mouseHoverUIBlock, "While the mouse is over a box, hovering selects nothing.");
    QARN_MEANS(mouseMoveOnly, "Hovering selects only while the mouse moves, so keys are not overruled.");
    QARN_MEANS(mouseAcceptOnlySelected,
               "A click on a cell that is not selected selects it; a second click accepts it.");
    QARN_MEANS(mouseLimitSelectionRange, "A click or hover counts only within `mouseSelectionRange` of a cell.");
    QARN_MEANS(mouseSelectionRange,
               "How far from a cell's centre the pointer may be, with `mouseLimitSelectionRange`.");
    QARN_MEANS(channel, "The sound channel of the selection's sounds.");
    QARN_MEANS(selectAudio, "The sound when a cell is selected.");
    QARN_MEANS(selectVolume, "The volume of `selectAudio`.");
    QARN_MEANS(playHoverSelectAudio, "Hovering over a cell plays `selectAudio` too.");
    QARN_MEANS(acceptAudio, "The sound when a cell is accepted.");
    QARN_MEANS(acceptVolume, "The volume of `acceptAudio`.");
    QARN_MEANS(cancelAudio, "The sound when the selection is cancelled.");
    QARN_MEANS(cancelVolume, "The volume of `cancelAudio`.");
    QARN_MEANS(failAudio, "The sound when a cell cannot be accepted.");
    QARN_MEANS(failVolume, "The volume of `failAudio`.");
}

namespace {

Ref<BattleGridSettings> SelectionGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

/// Whether an accept check lets the cell through; an empty check lets everything pass.
bool CellSelectionPasses(GridCellCheck& check, Ref<BattleGridCellComponent> cell) {
    // The emptiness test comes first so that an unset check is never called.
    return check.IsEmpty() || check(cell);
}

}  // namespace

void GridCellSelectionSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Handles data that holds an audio clip directly under these names. The selectAudio entry
    // alone decides for all four sources. The null test is needed because this method can be
    // called without data.
    if (data && data->Contains(DataKind::AudioClip, "selectAudio")) {
        selectAudio->Upgrade(data, "selectAudio");
        acceptAudio->Upgrade(data, "acceptAudio");
        cancelAudio->Upgrade(data, "cancelAudio");
        failAudio->Upgrade(data, "failAudio");
    }
}

void GridCellSelectionSettings::SelectCell(Ref<BattleGridCellComponent> startCell,
                                           Ref<BattleGridCellComponent> currentCell, SelectGridCellBool selectCell,
                                           SelectGridCell acceptCell, GridCellCheck acceptCheck,
                                           SelectGridDirection selectDirection, bool neighbourMode,
                                           bool blockDiagonalDistance1) {
    // A click or touch outranks the rest: once there is one, keys are not read in this frame, even
    // if the pointer met no cell.
    if (SelectByPointer(startCell, currentCell, selectCell, acceptCell, acceptCheck, neighbourMode,
                        blockDiagonalDistance1)) {
        return;
    }
    // Returns false while a key step is still waiting for its timeout, so hovering can select in
    // between.
    if (SelectByKeys(startCell, currentCell, selectCell, acceptCell, acceptCheck, selectDirection, neighbourMode)) {
        return;
    }
    SelectByHover(startCell, currentCell, selectCell, neighbourMode, blockDiagonalDistance1);
}

// Returns null without a camera or a battle grid, when the ray hits nothing within the grid
// settings' distance and layers, or when no cell passes the range and neighbour limits.
Ref<BattleGridCellComponent> GridCellSelectionSettings::CellAt(Vector3 screenPoint,
                                                               Ref<BattleGridCellComponent> startCell,
                                                               bool neighbourMode, bool blockDiagonalDistance1) {
    auto camera = Qarn::Game()->Camera();
    auto grid = Qarn::Battle()->Grid();
    if (!camera || !grid) {
        return {};
    }
    auto settings = SelectionGridSettings();
    const Ray ray = camera->ScreenToRay(screenPoint);
    RaycastOutput hit;
    if (!RaycastHelper::Raycast(ray.origin, ray.direction, hit, settings->rayDistance, settings->rayLayerMask)) {
        return {};
    }
    GridCellCheck neighbours;
    if (neighbourMode) {
        // Both sides must agree: the grid settings count a diagonal as one step, and the caller
        // does not block it. With squareDiagonalDistanceOne on and blockDiagonalDistance1 also on,
        // this is false.
        const bool diagonal = settings->squareDiagonalDistanceOne && !blockDiagonalDistance1;
        // The start cell is bound as the first argument, origin, so the search only has to supply
        // the cell it is testing.
        neighbours += Bind(
            this,
            [diagonal](Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell) {
                return BattleGridHelper::IsNeighbourCell(origin, cell, diagonal, {});
            },
            startCell);
    }
    // Infinity switches the limit off. With the limit on and a range of 5, a hit 6 away from the
    // nearest cell's centre finds nothing; with it off, that cell is returned.
    const float range = mouseLimitSelectionRange ? mouseSelectionRange : Math::kInfinity;
    // The hit point need not lie on a cell. The ray may strike anything in the layer mask, and the
    // cell nearest to that point is taken.
    return grid->GetNearestCell(hit.point, range, neighbours);
}

// Returns true when there was a click or touch, whatever came of it, and false when the other
// inputs may have their turn.
bool GridCellSelectionSettings::SelectByPointer(Ref<BattleGridCellComponent> startCell,
                                                Ref<BattleGridCellComponent> currentCell,
                                                SelectGridCellBool& selectCell, SelectGridCell& acceptCell,
                                                GridCellCheck& acceptCheck, bool neighbourMode,
                                                bool blockDiagonalDistance1) {
    Vector3 point;
    // Interacted reports whether there was a click or touch and supplies its screen point, which
    // CellAt needs for the ray.
    if (!Qarn::Game()->Camera() || !mouseTouch->Interacted(point)) {
        return false;
    }
    auto cell = CellAt(point, startCell, neighbourMode, blockDiagonalDistance1);
    if (!cell) {
        // The hover may still find something this frame.
        SelectByHover(startCell, currentCell, selectCell, neighbourMode, blockDiagonalDistance1);
        // Still true when the hover found nothing, so that a click beside the grid does not let a
        // key step through in the same frame.
        return true;
    }
    if (mouseAcceptOnlySelected) {
        // Takes two clicks: with A current, a click on B selects B. Once the caller passes B as
        // the current cell, the next click on B accepts it if the check allows.
        if (cell != currentCell) {
            PlaySelectAudio();
            selectCell(cell, false);
        } else if (CellSelectionPasses(acceptCheck, cell)) {
            PlayAcceptAudio();
            acceptCell(cell);
        } else {
            // No selection call is needed here, as the refused cell is already the current one.
            PlayFailAudio();
        }
    } else if (CellSelectionPasses(acceptCheck, cell)) {
        PlayAcceptAudio();
        acceptCell(cell);
    } else {
        PlayFailAudio();
        // In this mode one click accepts at once. A refused cell is still selected, so the user
        // sees which cell the fail sound was about.
        selectCell(cell, false);
    }
    return true;
}

// Returns true when the accept key was pressed or an axis was pushed far enough, even if no cell
// changed; hovering is then skipped for the frame.
bool GridCellSelectionSettings::SelectByKeys(Ref<BattleGridCellComponent> startCell,
                                             Ref<BattleGridCellComponent> currentCell, SelectGridCellBool& selectCell,
                                             SelectGridCell& acceptCell, GridCellCheck& acceptCheck,
                                             SelectGridDirection& selectDirection, bool neighbourMode) {
    if (!useInputSelection) {
        return false;
    }
    auto accept = Qarn::GameControls()->menuControls->AcceptKey();
    // Tested before the timeout, so accepting never has to wait for the pause between two key
    // steps.
    if (accept && accept->GetButton()) {
        if (CellSelectionPasses(acceptCheck, currentCell)) {
            PlayAcceptAudio();
            acceptCell(currentCell);
        } else {
            PlayFailAudio();
        }
        return true;
    }
    const float now = Engine::Time::RealNow();
    // After a step at 10.0 with a cursorTimeout of 0.25, the timeout is 10.25. A held key does
    // nothing at 10.2 or at exactly 10.25, and steps again just after.
    if (timeout >= now) {
        return false;
    }
    const float h = Qarn::InputKeys()->Get(horizontalAxisID)->GetAxis();
    const float v = Qarn::InputKeys()->Get(verticalAxisID)->GetAxis();
    // One axis past the minimum is enough. At 0.3, h = 0.1 with v = 0.5 moves the selection, and
    // the small h still counts towards the angle below.
    if (std::abs(h) < axisMinimum && std::abs(v) < axisMinimum) {
        return false;
    }
    // Set before the neighbour is looked up, so pushing against the grid's edge uses up the pause
    // too, and selectDirection is not called every frame.
    timeout = now + cursorTimeout;
    Vector2 step(h, v);
    auto camera = Qarn::Game()->Camera();
    if (useCameraDirection && camera) {
        const Vector3 world = InputHelper::GetDirectionJoystick(h, v, camera->GetTransform(), HorizontalPlaneType::XZ,
                                                                cameraDirectionOffset);
        // The camera-relative direction lies on the XZ plane, so its z takes the place of the
        // vertical axis.
        step = Vector2(world.x, world.z);
    }
    const float angle = InputHelper::JoystickToAngle(step.x, step.y, BattleGridHelper::GetNeighbourAngleOffset());
    const int direction = BattleGridHelper::AngleToDirection(angle, true);
    // In neighbour mode each push picks a cell around the fixed start cell. Otherwise the step
    // starts from the current cell, so repeated pushes walk across the grid.
    auto neighbour = BattleGridHelper::GetNeighbourCell(neighbourMode ? startCell : currentCell, direction);
    // In neighbour mode, pushing the same way twice finds the cell that is already selected. Then
    // neither callback is called and no sound plays.
    if (neighbour && neighbour != currentCell) {
        PlaySelectAudio();
        selectCell(neighbour, false);
    } else if (!neighbour && !selectDirection.IsEmpty()) {
        selectDirection(direction);
    }
    return true;
}

void GridCellSelectionSettings::SelectByHover(Ref<BattleGridCellComponent> startCell,
                                              Ref<BattleGridCellComponent> currentCell, SelectGridCellBool& selectCell,
                                              bool neighbourMode, bool blockDiagonalDistance1) {
    // With mouseMoveOnly, a resting mouse cannot take the selection back from a key step. With
    // mouseHoverUIBlock, cells behind a box are not picked through it.
    if (!Qarn::Game()->Camera() || !mouseHoverSelect || (mouseMoveOnly && !Qarn::Control()->MouseMoved()) ||
        (mouseHoverUIBlock && Qarn::GUI()->IsCursorOver())) {
        return;
    }
    // The ray needs screen coordinates; the control handler keeps the pointer in interface coordinates.
    auto cell = CellAt(Engine::Input::MousePosition(), startCell, neighbourMode, blockDiagonalDistance1);
    // Only a change of cell counts; otherwise a resting mouse would repeat the callback and the
    // sound on each frame.
    if (cell && cell != currentCell) {
        if (playHoverSelectAudio) {
            PlaySelectAudio();
        }
        // True marks this as a hover, so the caller can tell it from a click or key step, which
        // pass false.
        selectCell(cell, true);
    }
}

void GridCellSelectionSettings::Play(Ref<AssetSource<AudioClip>> clip, float volume) {
    // A missing clip or audio handler just means silence, so sounds can be left unset.
    if (auto asset = AssetOf(clip); asset && Qarn::Audio()) {
        Qarn::Audio()->GetSoundChannel(channel)->PlayOneShot(asset, volume);
    }
}

void GridCellSelectionSettings::PlaySelectAudio() {
    Play(selectAudio, selectVolume);
}

void GridCellSelectionSettings::PlayAcceptAudio() {
    Play(acceptAudio, acceptVolume);
}

// SelectCell has no cancel result, so playing this sound is left to the code that ends the
// selection.
void GridCellSelectionSettings::PlayCancelAudio() {
    Play(cancelAudio, cancelVolume);
}

void GridCellSelectionSettings::PlayFailAudio() {
    Play(failAudio, failVolume);
}

}  // namespace QarnFramework
