/*
 * Holds the open GUI boxes in one list per layer and ticks them, draws them, offers them the
 * pointer and moves the focus among them. Init sizes the layer list from the layer registry, so it
 * has to run before boxes are added: a box's layerID indexes both. The end of each list is the
 * top, so drawing walks forward while pointer look-ups and the search for a new focus walk
 * backward. While focusBlocked is set, SetFocus refuses changes, and clicks and window drags are
 * tried on the focused box alone. The same lists serve both interface modes; in the retained one
 * (isNewUI) boxes also get scene objects beneath their layer's object.
 */
#include "framework/gui/boxes/gui_handler.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/reset_hook.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/image_fader.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/screen_fader.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/boxes/tooltip_settings.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/layouts/gui_layouts_settings.h"
#include "framework/gui/pointer/drag_handler.h"
#include "framework/gui/pointer/flying_text.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/items/slots/shortcut_slot_origin.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(GUIHandler, Managed) {
    QARN_HOLDS(settings, screenFader, tooltipHandler, dragHandler, layers, layout, hud, focusedBox, cursorOverBox,
               dragBox, cursorTransform, cursorContent, notifications, newUIPool, canvas, eventSystem,
               notificationObject, flyingTexts);
}

namespace {

// Filled by the constructor, not by Instance, so a handler made directly also becomes the one that
// Instance returns.
Ref<GUIHandler> guiHandlerInstance;
const ResetHook kResetGUIHandler([] { guiHandlerInstance = {}; });

bool Shown(Ref<GUIBox> box) {
    // The content test lets the pointer visitors use box->Content() without testing it themselves.
    return !box->Hidden() && box->Content();
}

/// Raises or lowers a nesting switch, which never goes below zero.
void Count(int& counter, bool raise) {
    // Two raises need two lowers: 0, 1, 2, then 1, which still counts as on, then 0. A surplus
    // lower at 0 is dropped and does not cancel the next raise.
    counter = raise ? counter + 1 : std::max(counter - 1, 0);
}

}  // namespace

// Creation.

GUIHandler::GUIHandler() : tooltipHandler(Make<TooltipHandler>()), dragHandler(Make<DragHandler>()) {
    // A second handler is still constructed, but the first stays the one that Instance returns.
    if (guiHandlerInstance) {
        LogError("You can't create two instances of GUIHandler!");
    } else {
        guiHandlerInstance = this;
    }
}

Ref<GUIHandler> GUIHandler::Instance() {
    if (!guiHandlerInstance) {
        // The result needs no storing here, since the constructor registers the new object in
        // guiHandlerInstance.
        Make<GUIHandler>();
    }
    return guiHandlerInstance;
}

void GUIHandler::Reset() {
    guiHandlerInstance = {};
}

void GUIHandler::Init() {
    settings = Qarn::MenuSettings();
    screenFader = Make<QarnFramework::ScreenFader>();
    auto registry = Qarn::GUILayers();
    // One empty entry per registered layer, at the same index as in the registry. Running Init
    // again therefore drops the boxes, tooltips and images held so far.
    layers = List<Layer>::Filled(registry->Count(), Layer{});
    screenFaderLayerID = -1;
    // There is no early exit, so the last flagged layer wins: with layers 1 and 3 flagged, the ID
    // ends as 3. With none flagged it stays -1.
    for (int i = 0; i < registry->Count(); i++) {
        if (registry->Get(i)->isScreenFader) {
            screenFaderLayerID = i;
        }
    }
    focusedBox = {};
    focusBlocked = false;
    notifications = {};
    isNewUI = false;
    // Layouts, the canvas and HUDs are made only while the application plays; otherwise Init ends
    // with the settings, fader, layers and cleared focus.
    if (Engine::Application::IsPlaying()) {
        layout = Qarn::GUILayouts()->CreateLayouts();
        if (settings->guiSystemType == GUISystemType::NewUI && !canvas) {
            CreateCanvas();
        }
        Qarn::StartRoutine(CreateHUDs());
    }
}

// An index outside the list gives an empty reference, so callers have to test the result.
Ref<GUIBaseLayout> GUIHandler::GetLayout(int index) const {
    return index >= 0 && index < layout.Count() ? layout[index] : Ref<GUIBaseLayout>();
}

// Boxes.

GUIHandler::Layer& GUIHandler::LayerOf(Ref<GUIBox> box) {
    // The index is not checked here: the box's settings must name a registered layer, and Init
    // must have filled the list.
    return layers[box->Settings()->layerID];
}

void GUIHandler::AddBox(Ref<GUIBox> box) {
    auto& layer = LayerOf(box);
    if (box->controlable && box->openFocused && !focusBlocked) {
        // The box has to be in the list before SetFocus, because MoveToFront moves a box only if
        // it finds it there. If SetFocus declines the box, it still lies on top of its layer.
        layer.boxes.Add(box);
        SetFocus(box);
    } else {
        AppendBelowFocus(box, layer);
    }
    CreateBoxObject(box);
}

void GUIHandler::AddFlyingText(Ref<FlyingText> text) {
    // A text added twice is kept once, so ShowGUI draws it once per pass.
    if (!flyingTexts.Contains(text)) {
        flyingTexts.Add(text);
    }
}

void GUIHandler::RemoveFlyingText(Ref<FlyingText> text) {
    flyingTexts.Remove(text);
}

List<Ref<GUIBox>> GUIHandler::ShownBoxes() const {
    List<Ref<GUIBox>> shown;
    for (const Layer& layer : layers) {
        for (auto box : layer.boxes) {
            if (GUIBox::IsActive(box)) {
                shown.Add(box);
            }
        }
    }
    return shown;
}

void GUIHandler::AppendBelowFocus(Ref<GUIBox> box, Layer& layer) {
    // With boxes [A, F, B] and F focused, a new box N gives [A, N, F, B]. If nothing is focused,
    // or the focused box is on another layer, the new box goes on top.
    const int focusIndex = focusedBox ? layer.boxes.IndexOf(focusedBox) : -1;
    if (focusIndex >= 0) {
        layer.boxes.Insert(focusIndex, box);
    } else {
        layer.boxes.Add(box);
    }
}

void GUIHandler::RemoveBox(Ref<GUIBox> box) {
    if (box.IsNull()) {
        return;
    }
    // The box leaves its list before a new focus is sought, or FocusNewestBox could pick it again.
    LayerOf(box).boxes.Remove(box);
    if (focusedBox == box) {
        // The block ends with the box that held the focus. It must be lifted before
        // FocusNewestBox, since SetFocus does nothing while it stands.
        focusBlocked = false;
        focusedBox = {};
        FocusNewestBox();
    }
    for (auto [key, queue] : notifications.Entries()) {
        if (queue.Contains(box)) {
            // Advancing may remove the emptied queue, and its key with it.
            const std::string queueKey = key;
            AddNotification(queueKey, {}, NotificationQueueType::Queue);
            // Leaving the loop at once matters, because the call above may have changed the map
            // being walked. It also means that one queue at most advances per removed box.
            break;
        }
    }
    tooltipHandler->RemoveBoxPreview(box);
}

void GUIHandler::AddTooltip(Ref<GUIBox> box) {
    // Tooltips have a list of their own, which the pointer look-ups and the focus search do not
    // read, so a tooltip does not get in the way of the boxes below it.
    LayerOf(box).tooltips.Add(box);
    CreateBoxObject(box);
}

void GUIHandler::RemoveTooltip(Ref<GUIBox> box) {
    LayerOf(box).tooltips.Remove(box);
    if (dragBox == box) {
        dragBox = {};
    }
}

void GUIHandler::MoveToFront(Ref<GUIBox> box) {
    // In the retained interface the order of siblings decides what lies on top, so it is changed
    // along with the list.
    if (isNewUI && box->uiComponent) {
        box->uiComponent->Object()->GetTransform()->SetAsLastSibling();
    }
    auto& list = LayerOf(box).boxes;
    // Only a box found in the list is added again, so a tooltip or an already removed box does not
    // slip into it.
    if (list.Remove(box)) {
        list.Add(box);
    }
}

void GUIHandler::ToForeground(Ref<GUIBox> box) {
    if (box.IsNull()) {
        return;
    }
    // With boxes [F, A, B] and F focused, bringing A forward first gives [F, B, A], and then
    // moving F gives [B, A, F]: A rises above B but stays below F.
    MoveToFront(box);
    // The focused box of the layer stays above whatever was clicked.
    if (focusedBox && focusedBox != box && focusedBox->Settings()->layerID == box->Settings()->layerID) {
        MoveToFront(focusedBox);
    }
}

bool GUIHandler::IsControlShown() const {
    // Asked every frame: each layer is looked at where it is rather than copied with its lists.
    for (int index = 0; index < layers.Count(); ++index) {
        for (auto box : layers[index].boxes) {
            if (!box->Hidden() && box->controlable) {
                return true;
            }
        }
    }
    return false;
}

Ref<GUIBox> GUIHandler::CreateInfoBox(const std::string& text, const std::string& name, int guiBoxID, float time,
                                      Ref<IPortrait> portrait, Ref<WorldObject> atObject, Vector2 posOffset) {
    auto box = Qarn::GUIBoxes()->Create(guiBoxID);
    // SetFocus and FocusNewestBox pass over a box that is not controlable, so an info box cannot
    // take the focus from a menu.
    box->controlable = false;
    box->CloseAfter(time, false);
    box->SetContent(Make<DialogueContent>(text, name, std::nullopt, Ref<IChoice>(), 0, portrait));
    // The offset counts only together with an object; without one, posOffset is ignored.
    if (atObject) {
        box->SetBaseOffset(posOffset);
        box->SetAtObject(atObject);
    }
    return box;
}

void GUIHandler::SetDragBox(Ref<GUIBox> box) {
    // The previous drag box is sent out unless it is already on its way, so passing an empty
    // reference ends the current one without a successor.
    if (dragBox && !dragBox->IsClosing() && !dragBox->IsClosed()) {
        dragBox->InitOut();
    }
    dragBox = box;
}

// The focus.

void GUIHandler::SetFocus(Ref<GUIBox> box) {
    // The block comes before the null test, so while it stands the focus can be neither moved nor
    // cleared through here.
    if (focusBlocked) {
        return;
    }
    if (box.IsNull()) {
        focusedBox = {};
        return;
    }
    // Asking again for the box that has the focus stops here, so its content does not get
    // FocusGained twice.
    if (box == focusedBox || !box->controlable || !box->focusable) {
        return;
    }
    // The old content hears of its loss before the new one hears of its gain, and focusedBox
    // changes after both: during these calls Focus() still returns the old box.
    if (focusedBox && focusedBox->Content()) {
        focusedBox->SetUnfocusedClick(false);
        focusedBox->Content()->FocusLost();
    }
    if (box->Content()) {
        box->Content()->FocusGained();
    }
    focusedBox = box;
    MoveToFront(box);
}

void GUIHandler::SetFocusBlocked(bool value) {
    // The flag is stored first, because the search below goes through SetFocus, which refuses
    // while the flag is set.
    focusBlocked = value;
    if (!value && !focusedBox) {
        FocusNewestBox();
    }
}

void GUIHandler::FocusNewestBox() {
    // Goes from the last layer to the first and from the end of each list, so the topmost visible
    // controlable box is the one chosen.
    for (int l = layers.Count() - 1; l >= 0; l--) {
        const auto boxes = layers[l].boxes;
        for (int i = boxes.Count() - 1; i >= 0; i--) {
            if (!boxes[i]->Hidden() && boxes[i]->controlable) {
                SetFocus(boxes[i]);
                return;
            }
        }
    }
    // Reached only when no layer has such a box. During a battle the focus then goes to the menu
    // box of the combatant that is choosing, if there is one.
    auto battle = Qarn::Battle();
    if (focusBlocked || focusedBox || !battle || !battle->InBattle()) {
        return;
    }
    auto selecting = battle->SelectingCombatant();
    if (selecting && selecting->Battle()) {
        auto menu = selecting->Battle()->BattleMenu();
        if (menu && menu->Box()) {
            menu->Box()->SetFocus();
        }
    }
}

// The pointer.

namespace {

/// Offers the shown boxes to `visit`, front to back, each with the point in its layer, until it takes one. A visitor
/// that may change the boxes is given those of a copy of each layer's list; one that only looks reads them in place.
template <class Layers>
void VisitBoxesUnderPointer(const Layers& layers, Vector2 point, bool copyEach,
                            FunctionRef<bool(Ref<GUIBox>, Vector2)> visit) {
    auto registry = Qarn::GUILayers();
    for (int l = layers.Count() - 1; l >= 0; l--) {
        // Layers have their own coordinates, so the pointer is converted once per layer and the
        // visitor gets a point that fits its box.
        const Vector2 inLayer = registry->Get(l)->GetPoint(point);
        // The copy is taken when the walk reaches the layer, so a visitor may reorder or remove
        // boxes without upsetting the indices here, and changes it makes to lower layers are still
        // seen.
        const auto copy = copyEach ? layers[l].boxes : List<Ref<GUIBox>>();
        const auto& boxes = copyEach ? copy : layers[l].boxes;
        for (int i = boxes.Count() - 1; i >= 0; i--) {
            const Ref<GUIBox> box = boxes[i];
            // Tested just before each visit, so a box that an earlier visit has hidden is passed
            // over even if it is in the copy.
            if (Shown(box) && visit(box, inLayer)) {
                return;
            }
        }
    }
}

}  // namespace

void GUIHandler::ForBoxesUnderPointer(Vector2 point, FunctionRef<bool(Ref<GUIBox>, Vector2)> visit) {
    VisitBoxesUnderPointer(layers, point, /*copyEach=*/true, visit);
}

void GUIHandler::UpdateCursorOver() {
    cursorOverBox = GetCursorOverBox(Qarn::Control()->MousePosition());
    // With this setting the focus follows the pointer. The comparison with focusedBox avoids a
    // request each frame while the pointer rests on the same box.
    if (cursorOverBox && settings->focusCursorOver && !focusBlocked && focusedBox != cursorOverBox &&
        cursorOverBox->focusable) {
        cursorOverBox->SetFocus();
    }
    const bool overWidget =
        isNewUI && settings->newUI->usePointerOverWorldObject && eventSystem && eventSystem->IsPointerOverInterface();
    // One of three sources is enough: the forced state, a widget of the retained interface, or a
    // box whose settings count for the cursor.
    SetIsCursorOver(forceCursorOver || overWidget || cursorOverBox);
}

Ref<GUIBox> GUIHandler::GetCursorOverBox(Vector2 point) {
    // Asked every frame, and only looks at the boxes.
    Ref<GUIBox> found;
    VisitBoxesUnderPointer(layers, point, /*copyEach=*/false, [&](Ref<GUIBox> box, Vector2 inLayer) {
        // A box without the cursorOver setting is looked through: the search goes on to the boxes
        // below it.
        if (box->Settings()->cursorOver && box->Content()->InBox(inLayer)) {
            found = box;
            return true;
        }
        return false;
    });
    return found;
}

void GUIHandler::SetIsCursorOver(bool value) {
    // The tooltip handler is told only of a change, though UpdateCursorOver reports the state anew
    // each time it runs.
    if (isCursorOver != value) {
        isCursorOver = value;
        tooltipHandler->CursorOverChanged();
    }
}

void GUIHandler::SetForceCursorOver(bool value) {
    if (forceCursorOver == value) {
        return;
    }
    forceCursorOver = value;
    // Switching on takes effect at once. Switching off leaves isCursorOver as it is until
    // UpdateCursorOver next works it out from the real pointer.
    if (value) {
        SetIsCursorOver(true);
    }
}

void GUIHandler::CheckUnfocusedClick() {
    ForBoxesUnderPointer(Qarn::Control()->MousePosition(), [](Ref<GUIBox> box, Vector2 inLayer) {
        if (!box->Content()->InBox(inLayer)) {
            return false;
        }
        box->Content()->CheckUnfocusedClick();
        // Ends the walk at the topmost box that contains the pointer, so boxes covered by it are
        // not told of the click.
        return true;
    });
}

bool GUIHandler::CheckClick(Vector2 point, float releasedAfter, bool& clickConsumed) {
    Ref<GUIBox> clicked;
    bool toForeground = false;
    // While the focus is blocked, the other boxes learn nothing of the click, not even that it
    // missed them.
    if (focusBlocked) {
        if (focusedBox && Shown(focusedBox)) {
            const Vector2 inLayer = focusedBox->GUILayer()->GetPoint(point);
            auto content = focusedBox->Content();
            if (!content->InBox(inLayer)) {
                content->OutOfBoxClick(inLayer);
            } else if (content->CheckClick(inLayer, releasedAfter, clickConsumed, toForeground)) {
                clicked = focusedBox;
            }
        }
    } else {
        ForBoxesUnderPointer(point, [&](Ref<GUIBox> box, Vector2 inLayer) {
            auto content = box->Content();
            if (!content->InBox(inLayer)) {
                // Once a box has taken the click, lower boxes that contain the point get nothing,
                // but the walk goes on for those that do not. With A above B above C and the
                // pointer inside A and B, A may decline, B then takes the click, and C still gets
                // OutOfBoxClick.
                content->OutOfBoxClick(inLayer);
            } else if (!clicked && content->CheckClick(inLayer, releasedAfter, clickConsumed, toForeground)) {
                clicked = box;
            }
            return false;
        });
    }
    // Done after the walk, since it changes the order of the lists that the walk goes through.
    if (toForeground && clicked) {
        ToForeground(clicked);
    }
    // False does not mean that nothing was clicked: a box without the cursorOver setting can take
    // the click and still give false. clickConsumed is a separate answer, passed through to the
    // contents.
    return clicked && clicked->Settings()->cursorOver;
}

Ref<DragInfo> GUIHandler::GetDrag(Vector2 point) {
    Ref<DragInfo> drag;
    // Answers true when the search should end. A dragged item comes back through `drag`, while a
    // dragged window is handed to dragHandler and leaves `drag` empty.
    auto tryBox = [&](Ref<GUIBox> box, Vector2 inLayer) {
        auto content = box->Content();
        if (content->InContentBounds(inLayer)) {
            drag = content->GetDragOnPosition(inLayer);
            if (drag.IsNull() && content->CheckDragWindow(inLayer)) {
                dragHandler->SetDragWindow(box);
            }
            // Ends the search even if nothing here can be dragged, so a drag cannot start in a box
            // covered by this one.
            return true;
        }
        // Outside the content bounds only the window itself can be dragged; failing that, the next
        // box below is tried.
        if (content->CheckDragWindow(inLayer)) {
            dragHandler->SetDragWindow(box);
            return true;
        }
        return false;
    };
    if (focusBlocked) {
        if (focusedBox && Shown(focusedBox)) {
            tryBox(focusedBox, focusedBox->GUILayer()->GetPoint(point));
        }
    } else {
        ForBoxesUnderPointer(point, tryBox);
    }
    return drag;
}

bool GUIHandler::CheckDrop(Ref<DragInfo> drag, Ref<GUIBox>& box, GUIBoxAudioType& playDropAudio) {
    // Emptied first, so the caller's reference is empty whenever the result is false. Drops are
    // offered to the shown boxes under the pointer regardless of focusBlocked.
    box = {};
    ForBoxesUnderPointer(Qarn::Control()->MousePosition(), [&](Ref<GUIBox> candidate, Vector2 inLayer) {
        if (candidate->Content()->CheckDrop(drag, inLayer, playDropAudio)) {
            box = candidate;
            return true;
        }
        return false;
    });
    return static_cast<bool>(box);
}

void GUIHandler::MouseOverSelection() {
    ForBoxesUnderPointer(Qarn::Control()->MousePosition(),
                         [](Ref<GUIBox> box, Vector2 inLayer) { return box->Content()->MouseOverSelection(inLayer); });
}

void GUIHandler::ClearCursor() {
    cursorTransform = {};
    cursorContent = {};
}

// Images.

namespace {

/// The images of a layer. An ID outside the layer registry names its first layer, as the registry's own look-up does.
template <class Layers>
auto& ImagesOfLayer(Layers& layers, int layer) {
    // With three layers, ID 7 gives the images of layer 0. The list must not be empty, which is
    // why the three callers test that first.
    return layers[layers.HasIndex(layer) ? layer : 0].images;
}

}  // namespace

void GUIHandler::AddImage(int layer, int id, Ref<ImageFader> fader) {
    if (layers.IsEmpty()) {
        return;
    }
    auto& images = ImagesOfLayer(layers, layer);
    // An ID names one image per layer. The old fader's object is cleared before the new entry
    // takes its place, because afterwards the map no longer leads to it.
    if (auto old = images.Find(id)) {
        (*old)->ClearObject();
    }
    images.Set(id, fader);
}

Ref<ImageFader> GUIHandler::GetImage(int layer, int id) const {
    if (layers.IsEmpty()) {
        return {};
    }
    auto found = ImagesOfLayer(layers, layer).Find(id);
    return found ? *found : Ref<ImageFader>();
}

void GUIHandler::RemoveImage(int layer, int id) {
    if (layers.IsEmpty()) {
        return;
    }
    auto& images = ImagesOfLayer(layers, layer);
    if (auto old = images.Find(id)) {
        (*old)->ClearObject();
        images.Remove(id);
    }
}

// Nesting switches.

void GUIHandler::SetPauseNotifications(bool raise) {
    Count(pauseNotifications, raise);
    for (const auto& queue : notifications.Values()) {
        for (auto box : queue.Boxes()) {
            // Uses the counter rather than `raise`: after two pauses, the first release leaves the
            // count at 1 and the boxes stay hidden until the second.
            box->SetHidden(PauseNotifications());
        }
    }
}

void GUIHandler::SetBlockNotifications(bool raise) {
    Count(blockNotifications, raise);
}

void GUIHandler::SetBlockFlyingTexts(bool raise) {
    Count(blockFlyingTexts, raise);
}

void GUIHandler::SetHideAutocloseDialogues(bool raise) {
    Count(hideAutocloseDialogues, raise);
}

// HUDs.

void GUIHandler::RecreateHUDs() {
    if (Engine::Application::IsPlaying()) {
        Qarn::StartRoutine(CreateHUDs());
    }
}

bool GUIHandler::AnyHUD() const {
    for (auto instance : hud) {
        if (instance->Displaying()) {
            return true;
        }
    }
    return false;
}

void GUIHandler::DropHUDs() {
    for (auto instance : hud) {
        instance->CloseAndUnregister();
    }
    hud.Clear();
}

Routine GUIHandler::CreateHUDs() {
    // Two recreations in one frame both drop the old HUDs and wait. The first then fills the list,
    // and the second drops that set and makes its own, so one set remains.
    DropHUDs();
    co_await NextFrame();
    // Another recreation in the same frame may have made its instances first; they go as the old ones went.
    DropHUDs();
    hud = Qarn::HUDs()->CreateHUDs();
}

// The retained interface.

Ref<PointerEventSystem> GUIHandler::EventSystem() {
    CheckEventSystem();
    return eventSystem;
}

void GUIHandler::CheckEventSystem() {
    if (eventSystem) {
        return;
    }
    // An event system that already exists is taken over; one is created only if there is none.
    eventSystem = PointerEventSystem::Current();
    if (!eventSystem) {
        eventSystem = UIHelper::CreateEventSystem();
    }
}

Ref<WorldObject> GUIHandler::GetLayerObject(int index) const {
    // Also empty in the immediate interface, because the layer objects are made only in
    // CreateCanvas.
    return index >= 0 && index < layers.Count() ? layers[index].object : Ref<WorldObject>();
}

Ref<WorldObject> GUIHandler::GetLayerImageObject(int index) const {
    return index >= 0 && index < layers.Count() ? layers[index].imageObject : Ref<WorldObject>();
}

void GUIHandler::CreateCanvas() {
    isNewUI = true;
    canvas = UIHelper::CreateCanvas();
    CheckEventSystem();
    auto canvasObject = canvas->Object();
    newUIPool = Make<QarnFramework::NewUIPool>(canvasObject);
    notificationObject = UIHelper::CreateLayer("Notifications", canvasObject);
    auto registry = Qarn::GUILayers();
    // Objects are created in layer order, with the fader's right after its layer: for fader layer
    // 1 of three, the order is layer 0, layer 1, fader, layer 2. This is the order in which
    // ShowGUI draws them.
    for (int i = 0; i < layers.Count(); i++) {
        layers[i].object =
            UIHelper::CreateLayer("Layer " + std::to_string(i) + ": " + registry->Get(i)->name, canvasObject);
        layers[i].imageObject = UIHelper::CreateImageLayer("Images", layers[i].object);
        if (i == screenFaderLayerID) {
            screenFader->CreateObject(canvasObject);
        }
    }
    if (screenFaderLayerID < 0) {
        screenFader->CreateObject(canvasObject);
    }
}

void GUIHandler::CreateBoxObject(Ref<GUIBox> box) {
    // In the immediate interface a box needs no object, since ShowGUI draws it from the lists.
    if (isNewUI) {
        UIHelper::CreateGUIBox(box, GetLayerObject(box->Settings()->layerID));
    }
}

void GUIHandler::UpdateUICamera() {
    auto newUI = settings->newUI;
    if (!isNewUI || !newUI->useScreenSpaceCamera || !canvas) {
        return;
    }
    Ref<Engine::Camera> camera;
    if (newUI->useMainCamera) {
        camera = Qarn::Game()->Camera();
    } else {
        if (newUI->findCamera) {
            List<Ref<WorldObject>> found;
            newUI->findCamera->Find({}, found);
            // Only the first object found is searched for a camera, in itself and its children.
            if (!found.IsEmpty() && found[0]) {
                camera = found[0]->GetComponentInChildren<Engine::Camera>();
            }
        }
        // The game's camera steps in only if the search gave nothing and the settings allow it;
        // otherwise the canvas is given an empty camera.
        if (!camera && newUI->mainCameraFallback) {
            camera = Qarn::Game()->Camera();
        }
    }
    canvas->camera = camera;
    canvas->planeDistance = newUI->planeDistance;
    if (newUI->nearPlaneOffset && camera) {
        // The distance then counts from the near clip plane: a near clip of 0.3 and a plane
        // distance of 0.5 put the canvas at 0.8.
        canvas->planeDistance = camera->nearClip + newUI->planeDistance;
    }
}

// The frame.

void GUIHandler::Tick() {
    // The retained interface reads the press from the input here, while ShowGUI reads it from the
    // immediate-mode pointer event.
    if (isNewUI && ((settings->focusLeftClick && Engine::Input::MousePressed(0)) ||
                    (settings->focusRightClick && Engine::Input::MousePressed(1)) ||
                    (settings->focusMiddleClick && Engine::Input::MousePressed(2)))) {
        CheckUnfocusedClick();
    }
    tooltipHandler->Tick();
    // Has to come before TickBoxes, which falls back on the cursorContent found by this ray for
    // the tooltip.
    UpdateHUDRay();
    Qarn::HUDs()->CheckToggleKeys();
    Qarn::InputKeys()->ResetAxisHUD();
    for (auto instance : hud) {
        instance->Tick();
    }
    // Apart from the ticks, so that a HUD's tick, which many objects' HUDs make each frame, carries nothing of it.
    if (PlayTrace::Events()) {
        TraceHUDs();
    }
    TickBoxes(QarnCore::Instance()->GUITimeDelta());
}

void GUIHandler::TraceHUDs() {
    // While no game runs, the HUDs of the game wait for it, which is no reason to tell.
    if (!Qarn::Game()->Running()) {
        return;
    }
    for (auto instance : hud) {
        instance->Settings()->TraceShowing(*instance, instance->Displaying());
    }
}

void GUIHandler::UpdateHUDRay() {
    auto camera = Qarn::Game()->Camera();
    if (!camera) {
        return;
    }
    const Ray ray = camera->ScreenToRay(Engine::Input::MousePosition());
    RaycastOutput hit;
    if (RaycastHelper::Raycast(ray.origin, ray.direction, hit, settings->hudDistance, settings->hudMask)) {
        cursorTransform = hit.transform;
        // Only the hit object itself is asked for a content, not its children.
        cursorContent = ComponentHelper::GetContent(hit.transform->Object(), /*inChildren=*/false);
    } else {
        ClearCursor();
    }
}

void GUIHandler::TickBoxes(float t) {
    for (int l = 0; l < layers.Count(); l++) {
        for (auto fader : layers[l].images.Values()) {
            fader->Tick(t);
        }
    }
    for (int l = 0; l < layers.Count(); l++) {
        // The list may change while its boxes tick, so it is read anew at every step.
        for (int i = 0; i < layers[l].boxes.Count(); i++) {
            layers[l].boxes[i]->Tick(t);
        }
    }
    // A tooltip of the boxes goes before that of the scene object under the pointer. The choice is
    // made after the boxes have ticked and before the tooltips do, so these tick with this frame's
    // content.
    if (!FindTooltip()) {
        tooltipHandler->SetTooltipContent(cursorContent);
    }
    for (int l = 0; l < layers.Count(); l++) {
        for (int i = 0; i < layers[l].tooltips.Count(); i++) {
            layers[l].tooltips[i]->Tick(t);
        }
    }
}

bool GUIHandler::FindTooltip() {
    // The result tells TickBoxes whether the tooltip is settled. It can be true with an empty
    // tooltip, which keeps the scene object's content from being used instead.
    tooltipHandler->HighlightedSlot()->Clear();
    Ref<IContentSimple> selected;
    const Vector2 mouse = Qarn::Control()->MousePosition();
    if (GUIBox::IsActive(focusedBox) && focusedBox->Content()) {
        auto content = focusedBox->Content();
        if (settings->tooltip->selectionTooltip) {
            selected = content->GetSelectedTooltip();
        }
        // With this lock only the focused box counts: what lies under the pointer in it comes
        // first, then its selection, and the other boxes are not asked.
        if (focusBlocked && settings->tooltip->blockedFocusLock) {
            const Vector2 point = focusedBox->GUILayer()->GetPoint(mouse);
            Ref<IContentSimple> tooltip = selected;
            if (!focusedBox->Hidden() && content->InBox(point) && content->InContentBounds(point)) {
                if (auto under = content->GetTooltip(point)) {
                    tooltip = under;
                }
            }
            tooltipHandler->SetTooltipContent(tooltip);
            return true;
        }
    }
    bool decided = false;
    ForBoxesUnderPointer(mouse, [&](Ref<GUIBox> box, Vector2 point) {
        auto content = box->Content();
        if (!content->InBox(point)) {
            return false;
        }
        auto under = content->InContentBounds(point) ? content->GetTooltip(point) : Ref<IContentSimple>();
        // A cursorOver box settles the matter even without a tooltip of its own, falling back on
        // the selection, and so covers the boxes below. Other boxes settle it only if they have a
        // tooltip at this point.
        if (box->Settings()->cursorOver) {
            tooltipHandler->SetTooltipContent(under ? under : selected);
            decided = true;
        } else if (under) {
            tooltipHandler->SetTooltipContent(under);
            decided = true;
        }
        return decided;
    });
    // The pointer was over no box that decided, so the selection of the focused box is shown.
    if (!decided && selected) {
        tooltipHandler->SetTooltipContent(selected);
        decided = true;
    }
    return decided;
}

void GUIHandler::ShowGUI() {
    const auto& event = Engine::ImmediateGUI::CurrentEvent();
    if (event.kind == Engine::GUIEvent::Kind::PointerDown &&
        ((settings->focusLeftClick && event.button == 0) || (settings->focusRightClick && event.button == 1) ||
         (settings->focusMiddleClick && event.button == 2))) {
        CheckUnfocusedClick();
    }
    // ShowLayer sets the matrix of its layer and leaves it set, so the caller's matrix is kept
    // here and put back at the end.
    const Matrix4 saved = Engine::ImmediateGUI::Matrix();
    for (auto text : flyingTexts) {
        if (text && text->IsActiveAndEnabled()) {
            text->ShowGUI();
        }
    }
    for (int l = 0; l < layers.Count(); l++) {
        ShowLayer(l);
        // Drawn right after its layer, the fader covers that layer and those before it, while
        // later layers stay visible above it.
        if (l == screenFaderLayerID) {
            screenFader->ShowGUI();
        }
    }
    if (screenFaderLayerID < 0) {
        screenFader->ShowGUI();
    }
    Engine::ImmediateGUI::SetMatrix(saved);
}

void GUIHandler::ShowLayer(int index) {
    Engine::ImmediateGUI::SetMatrix(Qarn::GUILayers()->Get(index)->Matrix4x4());
    const auto& layer = layers[index];
    for (auto fader : layer.images.Values()) {
        fader->ShowGUI();
    }
    // The focused box, the drag box and the queues belong to the handler rather than to a layer,
    // so each is drawn only in the pass for its own layer.
    auto onThisLayer = [index](Ref<GUIBox> box) { return box && box->Settings()->layerID == index; };
    for (auto box : layer.boxes) {
        // These boxes are left to the steps below, which put them above the rest of the layer. Of
        // a notification queue only the first box is drawn there, so the waiting ones stay unseen.
        if (box != focusedBox && !NotificationContains(box)) {
            box->ShowGUI();
        }
    }
    if (onThisLayer(focusedBox)) {
        focusedBox->ShowGUI();
    }
    if (onThisLayer(dragBox)) {
        dragBox->ShowGUI();
    }
    for (auto [key, queue] : notifications.Entries()) {
        if (!queue.IsEmpty() && onThisLayer(queue.First())) {
            // Showing the box may change the queues, and move this one.
            const Ref<GUIBox> shown = queue.First();
            shown->ShowGUI();
        }
    }
    for (auto box : layer.tooltips) {
        // The drag box can also be in the tooltip list; it was drawn above and is skipped here so
        // that it does not appear twice.
        if (box != dragBox) {
            box->ShowGUI();
        }
    }
}

}  // namespace QarnFramework
