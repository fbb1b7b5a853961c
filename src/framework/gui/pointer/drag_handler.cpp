/*
 * Runs the pointer each frame: Tick either moves a dragged window or sorts the frame into press,
 * release or neither. A press remembers a candidate, which becomes the drag once the pointer
 * travels far enough, or the click drag once enough clicks are counted. DropDrag offers the
 * content to the GUI first, then to scene objects, and last to the drag's origin. StartDrag and
 * StopDrag have to stay paired because they count tooltip blocks up and down. The clickUsed flag,
 * cleared at the start of each tick, keeps a spent click from also starting cursor interactions.
 */
#include "framework/gui/pointer/drag_handler.h"

#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interaction_handler.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/drag_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(DragHandler, Managed) {
    QARN_HOLDS(drag, candidate, clickDrag, dragWindow, dropInteractions, unfocusedClickBox);
}

namespace {

namespace Input = Engine::Input;

bool DragPointerReleased() {
    if (Input::MouseReleased(0)) {
        return true;
    }
    // The count is tested first so that element 0 exists. With two fingers down, lifting one is no
    // release by this test.
    return Input::TouchCount() == 1 && Input::Touches()[0].phase == Engine::TouchPhase::Ended;
}

// The result is in the layer's own coordinates, so compare it only with other points of that
// layer.
Vector2 DragPointerInLayer(Ref<GUIBox> box) {
    return box->GUILayer()->GetPoint(Qarn::Control()->MousePosition());
}

/// The scene object that a drop or a battle pointer lands on, and where.
bool CastDragRay(Vector2 screenPoint, float distance, LayerMask layers, RaycastOutput& hit) {
    auto camera = Qarn::Game()->Camera();
    // Without a camera the ray counts as a miss and the hit is left untouched.
    if (!camera) {
        return false;
    }
    const Ray ray = camera->ScreenToRay(Vector3(screenPoint.x, screenPoint.y, 0));
    return RaycastHelper::Raycast(ray.origin, ray.direction, hit, distance, layers);
}

/// The components of the start object, or of its children, and else of its parents.
template <class T>
List<Ref<T>> DropReceiversAt(Ref<WorldObject> start, bool inChildren, bool searchParents) {
    List<Ref<T>> found = inChildren ? start->GetComponentsInChildren<T>() : start->GetComponents<T>();
    if (found.IsEmpty() && searchParents) {
        found = start->GetComponentsInParent<T>();
    }
    return found;
}

}  // namespace

void DragHandler::SetDragWindow(Ref<GUIBox> box) {
    dragWindow = box;
    if (box) {
        clickPosition = DragPointerInLayer(box);
    }
}

void DragHandler::Tick() {
    clickUsed = false;
    const bool released = DragPointerReleased();
    // Moving a window takes the whole tick, including the one with the release, so that release
    // neither clicks nor drops anything.
    if (dragWindow) {
        MoveDragWindow(released);
        return;
    }
    ClearUnfocusedClick(released);
    // Runs before the press and release are handled, while a drag about to be dropped is still
    // set. The pointer event that drops it is therefore not also taken as a click on a combatant.
    CheckBattleCursorOver();
    const bool pressed = Input::MousePressed(0);
    if (pressed) {
        Pressed();
    } else if (released) {
        Released();
    } else {
        Held();
    }
    UseCursorInteractions(pressed, released);
}

// The box draws and takes its clicks after this tick, so the release that ends a focusing click must still see the
// mark: it goes one frame later.
void DragHandler::ClearUnfocusedClick(bool released) {
    // The field is emptied as it is read, so a box is unmarked once unless the check below stores
    // it again.
    if (auto box = std::exchange(unfocusedClickBox, {})) {
        box->SetUnfocusedClick(false);
    }
    if (auto focus = Qarn::GUI()->Focus(); focus && (released || focus->Controls()->CheckClickAccept())) {
        unfocusedClickBox = focus;
    }
}

void DragHandler::MoveDragWindow(bool released) {
    if (released) {
        dragWindow = {};
        return;
    }
    // Moves by the step since the last tick: from (100, 50) to (104, 47) shifts the window by (4,
    // -3). The anchor then advances, or the same distance would be added again.
    const Vector2 point = DragPointerInLayer(dragWindow);
    dragWindow->MoveBasePosition(point - clickPosition);
    clickPosition = point;
}

void DragHandler::Pressed() {
    // A click drag is carried with the button up, so the next press is its drop. It moves into
    // drag because DropDrag works on that field, and the press starts no new candidate.
    if (clickDrag) {
        drag = clickDrag;
        lastClickTime = -1;
        clickDrag = {};
        DropDrag();
        return;
    }
    // The press time lets the release work out how long the button was down.
    lastClickTime = Engine::Time::RealNow();
    clickPosition = Qarn::Control()->MousePosition();
    candidate = Qarn::GUI()->GetDrag(clickPosition);
}

void DragHandler::Released() {
    // A release that ends a drag is only a drop; the GUI click check is skipped.
    if (drag) {
        DropDrag();
    } else {
        const Vector2 point = Qarn::Control()->MousePosition();
        bool consumed = false;
        clickUsed = Qarn::GUI()->CheckClick(point, Engine::Time::RealNow() - lastClickTime, consumed);
        // The order matters: a click the GUI reports as consumed never reaches the candidate, so
        // it does not add to its click count.
        if (!consumed && candidate && candidate->CheckClick(clickUsed, clickCount, lastClickTime)) {
            clickDrag = candidate;
            StartDrag(clickDrag);
        }
    }
    // Cleared before UseCursorInteractions runs, which would otherwise refuse to act on a release.
    candidate = {};
}

void DragHandler::Held() {
    auto settings = Qarn::MenuSettings();
    const Vector2 point = Qarn::Control()->MousePosition();
    // The distance is measured from the press, not from the last tick. With dragStartDistance 10,
    // a press at (100, 100) starts dragging at (106, 108), since the distance is exactly 10.
    if (!drag && candidate && Input::MouseHeld(0) &&
        Vector2::Distance(point, clickPosition) >= settings->dragStartDistance) {
        if (candidate->IsDragable()) {
            drag = candidate;
            StartDrag(drag);
        }
        // Forgotten even if it cannot be dragged, so moving this far also ends its chance of
        // counting as a click.
        candidate = {};
        return;
    }
    MouseOverSelection();
}

void DragHandler::MouseOverSelection() {
    auto settings = Qarn::MenuSettings();
    auto gui = Qarn::GUI();
    auto focus = gui->Focus();
    // With choiceMouseOverUnlocked on, a locked cursor selects nothing. Without
    // choiceMouseOverDrag, selection by hovering pauses during a drag.
    if (!settings->choiceMouseOver ||
        (settings->choiceMouseOverUnlocked && Engine::Cursor::Lock() == Engine::CursorLock::Locked) ||
        (!settings->choiceMouseOverDrag && (drag || dragWindow)) || !focus || !focus->Content()) {
        return;
    }
    // Boxes other than the focused one are considered only if the setting allows it and the focus
    // is not blocked.
    if (!settings->choiceMouseOverUnfocused || gui->FocusBlocked()) {
        focus->Content()->MouseOverSelection(DragPointerInLayer(focus));
    } else {
        gui->MouseOverSelection();
    }
}

void DragHandler::UseCursorInteractions(bool pressed, bool released) {
    const auto startType = Qarn::GameControls()->interaction->clickStartType;
    const bool triggered =
        (startType == ClickInteractStartType::Down && pressed) || (startType == ClickInteractStartType::Up && released);
    auto interactions = Qarn::Game()->Interactions();
    // A press on something that could be dragged leaves a candidate and so blocks a Down
    // interaction. With the Up type the candidate is already gone, and clickUsed decides whether
    // the release is still free.
    if (!clickUsed && triggered && !drag && !candidate && !interactions->CursorInteractions().IsEmpty() &&
        Qarn::Control()->IsMouseTouchAllowed({})) {
        interactions->UseCursorInteractions();
    }
}

// Silent, unlike the cancel key, which plays a sound before forgetting the drags.
void DragHandler::CancelDrag() {
    if (drag || candidate || clickDrag) {
        ForgetDrags();
    }
}

void DragHandler::CheckCancelDragKey() {
    if (!drag && !clickDrag && !candidate) {
        return;
    }
    auto key = Qarn::InputKeys()->Get(Qarn::MenuSettings()->dragCancelKey);
    if (!key->GetButton()) {
        return;
    }
    key->SetReceived(false);
    auto dragBox = Qarn::GUI()->DragBox();
    // The visible drag box supplies the cancel sound; without one the menu's default clips are
    // used. It is read before ForgetDrags sends the box out.
    const bool fromDragBox = Qarn::MenuSettings()->showDrag && dragBox;
    (fromDragBox ? dragBox->Audio() : Qarn::MenuSettings()->audio)->PlayCancel();
    ForgetDrags();
}

// A candidate alone has not started anything, so there is nothing for it to stop.
void DragHandler::ForgetDrags() {
    // Read before the fields are cleared, since it decides whether there is a StartDrag to undo.
    const bool started = drag || clickDrag;
    drag = {};
    candidate = {};
    clickDrag = {};
    if (started) {
        StopDrag();
    }
}

void DragHandler::StartDrag(Ref<DragInfo> value) {
    auto settings = Qarn::MenuSettings();
    auto gui = Qarn::GUI();
    // Done ahead of the early returns below, so a drag without a box still raises the count that
    // StopDrag lowers. A count of 1 becomes 2 here and 1 again at the stop, which keeps blocks set
    // elsewhere. The setting has to keep its value during the drag for this to balance.
    if (settings->dragBlockTooltips) {
        gui->Tooltip()->SetBlockTooltips(gui->Tooltip()->BlockTooltips() + 1);
    }
    Ref<ChoiceContent> choice;
    // The return value is not needed: the reference is null when the content is no choice.
    value->IsChoiceContent(choice);
    Ref<DragContent> content;
    if (Ref<ShortcutHUDWrapper> wrapper; value->IsShortcut(wrapper)) {
        if (settings->preview->dragPreview) {
            gui->Tooltip()->SetForcedPreview(Make<PreviewSelection>(
                wrapper->User(), std::nullopt, As<IPreviewable>(wrapper->Shortcut()), /*isTooltip=*/false));
        }
        if (!settings->showDrag) {
            return;
        }
        // The choice's layout is used only if the setting asks for it, the drag does not forbid it
        // and there is a choice. In the other cases the shortcut itself is drawn.
        content = settings->dragUseChoiceLayout && !value->noChoiceLayout && choice ? Make<DragContent>(choice)
                                                                                    : Make<DragContent>(wrapper);
    } else {
        if (!settings->showDrag || !choice) {
            return;
        }
        content = Make<DragContent>(choice);
    }
    auto box = Qarn::GUIBoxes()->Create(settings->dragBoxID);
    box->SetContent(content);
    box->controlable = false;
    // Takes over the pause flag the drag recorded from its source box.
    box->inPause = value->InPause();
    box->SetFocus();
    box->InitIn();
    gui->SetDragBox(box);
}

void DragHandler::StopDrag() {
    auto settings = Qarn::MenuSettings();
    auto gui = Qarn::GUI();
    if (settings->dragBlockTooltips) {
        gui->Tooltip()->SetBlockTooltips(gui->Tooltip()->BlockTooltips() - 1);
    }
    // Clears the forced preview for any drag, including one that was no shortcut and never set it.
    if (settings->preview->dragPreview) {
        gui->Tooltip()->SetForcedPreview({});
    }
    if (settings->showDrag && gui->DragBox()) {
        gui->DragBox()->InitOut();
    }
}

void DragHandler::DropDrag() {
    if (!drag) {
        return;
    }
    // Ends the visuals and the tooltip block before a receiver is sought, so this happens whether
    // or not the drop is accepted.
    StopDrag();
    auto sound = GUIBoxAudioType::Accept;
    Ref<GUIBox> box;
    if (Qarn::GUI()->CheckDrop(drag, box, sound)) {
        box->Audio()->Play(sound);
    } else {
        auto settings = Qarn::MenuSettings();
        Vector3 dropPosition;
        // The scene ray takes the Input position, whereas GUI tests in this class use the one from
        // Control().
        const Vector2 screenPoint = Input::MousePosition().XY();
        if (CheckDropInteraction(screenPoint, drag, dropPosition, settings->dropRayDistance, settings->dropLayerMask)) {
            drag->Audio()->PlayAccept();
        } else if (auto origin = drag->Origin(); origin && !origin->DroppedToWorld(dropPosition, drag)) {
            drag->Audio()->PlayFail();
        }
    }
    // Marks the click as spent even if nobody took the drop. Since drag is emptied next, this flag
    // is what stops UseCursorInteractions from acting in the same tick.
    clickUsed = true;
    drag = {};
}

bool DragHandler::CheckDropInteraction(Vector2 point, Ref<DragInfo> value, Vector3& dropPosition, float distance,
                                       LayerMask layerMask) {
    // On a miss the caller keeps this value: a pointer at (320, 200) leaves (320, 200, 0), and
    // DroppedToWorld receives that instead of a scene point.
    dropPosition = Vector3(point.x, point.y, 0);
    RaycastOutput hit;
    if (!CastDragRay(point, distance, layerMask, hit)) {
        return false;
    }
    dropPosition = hit.point;
    auto settings = Qarn::MenuSettings();
    auto start = hit.transform->Object();
    if (settings->dropInteractFromRoot) {
        start = hit.transform->Root()->Object();
    }
    // Starting at the root leaves no parents to search, so the fallback applies only when starting
    // at the object that was hit.
    const bool searchParents = !settings->dropInteractFromRoot;
    dropInteractions.Clear();
    dropInteractions.AddRange(DropReceiversAt<BaseInteraction>(start, settings->dropInteractInChildren, searchParents));
    // The first interaction to accept ends the search; later ones and the combatant are not asked.
    for (auto interaction : dropInteractions) {
        if (interaction && interaction->DropInteract(value)) {
            return true;
        }
    }
    // Only the first combatant component found is offered the drop, and only after every
    // interaction declined.
    auto combatant =
        DropReceiversAt<CombatantComponent>(start, settings->dropInteractInChildren, searchParents).GetOr(0);
    return combatant && combatant->DropInteract(value);
}

void DragHandler::CheckBattleCursorOver() {
    // The battle cursor stays as it was while something is carried.
    if (clickDrag || drag) {
        return;
    }
    auto targets = Qarn::TargetSettings();
    Vector3 triggeredPoint;
    // A click or touch brings its own point, which is used for the ray in place of the current
    // mouse position.
    const bool triggered = targets->targetMouseTouch->Interacted(triggeredPoint);
    bool cellCursorSet = false;
    if (auto combatant =
            PointedCombatant(triggered ? triggeredPoint.XY() : Input::MousePosition().XY(), cellCursorSet)) {
        PointAtCombatant(combatant, triggered);
        if (cellCursorSet) {
            return;
        }
    } else {
        // Tells the battle that nothing is under the pointer; the result is ignored, so no sound
        // plays.
        Qarn::Battle()->CombatantCursorOver({});
        if (cellCursorSet) {
            return;
        }
    }
    auto battle = Qarn::Battle();
    // Reached when no cell was chosen in this tick, as when the pointer is over the GUI or the ray
    // misses. The cell cursor is then cleared, provided a battle with a grid is running.
    if (Qarn::Control()->InBattle() && battle->Grid()) {
        Qarn::BattleSystem()->gridSettings->TargetCellSelectionCursor({});
    }
}

Ref<Combatant> DragHandler::PointedCombatant(Vector2 screenPoint, bool& cellCursorSet) {
    auto targets = Qarn::TargetSettings();
    RaycastOutput hit;
    // The GUI test comes first, so a box hides the combatants behind it and no ray is cast.
    if (Qarn::GUI()->IsCursorOver() ||
        !CastDragRay(screenPoint, targets->targetRayDistance, targets->targetLayerMask, hit)) {
        return {};
    }
    auto combatant = ComponentHelper::GetCombatant(hit.transform->Object());
    auto grid = Qarn::Battle()->Grid();
    if (!grid) {
        return combatant;
    }
    auto gridSettings = Qarn::BattleSystem()->gridSettings;
    if (combatant) {
        gridSettings->TargetCellSelectionCursor(combatant->Grid()->Cell());
    } else {
        // The search radius is twice the cell radius: with 1.5 it reaches 3 around the hit point.
        // An empty result is passed on as well and still counts as setting the cursor.
        auto cell = grid->GetNearestCell(hit.point, gridSettings->CellRadius() * 2, {});
        gridSettings->TargetCellSelectionCursor(cell);
        // Lets the pointer pick a combatant by the cell it stands on, without hitting its model.
        if (cell && targets->targetUseGridCell && cell->Combatant()) {
            combatant = cell->Combatant();
        }
    }
    cellCursorSet = true;
    return combatant;
}

void DragHandler::PointAtCombatant(Ref<Combatant> combatant, bool triggered) {
    auto preview = Qarn::MenuSettings()->preview;
    auto battle = Qarn::Battle();
    auto tooltip = Qarn::GUI()->Tooltip();
    // Compared before the battle hears of the new combatant below, so that the change can still be
    // noticed.
    if (preview->blinkPreview && preview->blinkTargetCursorOverReset && combatant != battle->CursorOverCombatant() &&
        tooltip->Preview()) {
        tooltip->SetPreviewBlinkVisible(false);
    }
    auto audio = Qarn::MenuSettings()->audio;
    // A click is reported as a click only, without a cursor-over call in the same tick. In both
    // cases the battle's answer decides whether a sound plays.
    if (triggered) {
        if (battle->CombatantClicked(combatant)) {
            audio->PlayAccept();
        }
    } else if (battle->CombatantCursorOver(combatant)) {
        audio->PlayCursorMove();
    }
}

}  // namespace QarnFramework
