/*
 * Shows a navigation bar, a strip on which markers stand at the headings of what they point at.
 * `UpdateViewer` works out the heading at the bar's middle and the window around it, and the
 * setting's elements place their markers by that. In the immediate interface each tick asks for a
 * new layout, and `ShowWindow` draws the resulting label sets. In the retained interface
 * `CreateContentObjects` keeps the panel, and `TickWidgets` has widgets made and removes those no
 * longer wanted. Both need the layout to have set the width of a degree.
 */
#include "framework/hud/navigation/navigation_hud.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/local_space.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/navigation/nav_hud_element_component.h"

namespace QarnFramework {

QARN_CLASS(MultiNavigationHUDContent, Managed) {
    QARN_HOLDS(setting, label, worldObject, templateBox);
}

QARN_CLASS(NavigationHUDContent, HUDContent) {
    QARN_HOLDS(setting, content, parentObject, interactionList, combatantList, markerList);
}

// Sits on an object that bars show and keeps its label set for each bar, with the bar's content as
// the key.
QARN_CLASS(NavHUDComponent, Component) {
    QARN_HOLDS(hudContent);
}

namespace IMGUI = Engine::ImmediateGUI;

namespace {

const char* NavigationTypeName(HUDNavigationType type) {
    switch (type) {
        case HUDNavigationType::Separation:
            return "Separation";
        case HUDNavigationType::North:
            return "North";
        case HUDNavigationType::East:
            return "East";
        case HUDNavigationType::South:
            return "South";
        case HUDNavigationType::West:
            return "West";
        case HUDNavigationType::Interaction:
            return "Interaction";
        case HUDNavigationType::Combatant:
            return "Combatant";
        case HUDNavigationType::NavigationMarker:
            return "NavigationMarker";
    }
    // Reached only by a value that none of the cases names. The names serve for the objects in the
    // retained interface.
    return "";
}

/// The turn of a transform about the axis that stands on the plane, in degrees.
float Heading(Ref<Transform> transform, HorizontalPlaneType plane) {
    const Vector3 angles = transform->EulerAngles();
    return plane == HorizontalPlaneType::XY ? angles.z : angles.y;
}

}  // namespace

// One marker's labels.

MultiNavigationHUDContent::MultiNavigationHUDContent(Ref<GUIBox> box, Ref<HUDNavigation> setting,
                                                     List<Ref<BaseLabel>> label, Rect bounds)
    : setting(setting), label(std::move(label)), bounds(bounds), templateBox(box) {
    // The set takes the element's place and size: labels that reach beyond it grow it only up to that size, which
    // it already has, and a forced size is that size too.
    const Rect grown = bounds;
    const bool newUI = Qarn::GUI()->IsNewUI();
    if (setting->outsideBounds || newUI) {
        // Labels drawn without a group have to carry the set's offset themselves. The loop goes
        // through the member because the parameter of the same name has been moved from.
        for (auto each : this->label) {
            each->ChangeX(grown.x);
            each->ChangeY(grown.y);
        }
    }
    if (setting->showBackground && setting->bg && (setting->expandBoundsBG || newUI)) {
        // The background is drawn from the corner of `bounds`, so its right and lower edges give
        // the size needed to hold it. The set only ever grows here.
        this->bounds.width = std::max(this->bounds.width, setting->bg->bounds.XMax());
        this->bounds.height = std::max(this->bounds.height, setting->bg->bounds.YMax());
    }
}

void MultiNavigationHUDContent::OnConstructed() {
    Managed::OnConstructed();
    // The template object is of use only to widgets of the retained interface during play.
    // Otherwise `worldObject` stays empty, and the widget method below allows for that.
    if (!Engine::Application::IsPlaying() || !Qarn::GUI()->IsNewUI() || !Qarn::GUI()->NewUIPool()) {
        return;
    }
    worldObject = UIHelper::CreateBaseObject(std::string("NavHUD ") + NavigationTypeName(setting->type), bounds,
                                             Qarn::GUI()->NewUIPool()->WorldObject());
    // The template itself is never to be seen; it is there to be copied for each widget.
    worldObject->SetActive(false);
    CreateObjects(templateBox, worldObject);
}

// Draws the set in the immediate interface, with `position` added to its own offset. Box,
// background and labels follow in this order, so the labels end up on top.
void MultiNavigationHUDContent::ShowAt(Vector2 position) {
    bounds = bounds.Moved(position);
    if (setting->box) {
        IMGUI::Box(bounds);
    }
    if (setting->showBackground && setting->bg) {
        setting->bg->Show(bounds.x, bounds.y);
    }
    // Both branches put a label in the same place. With the set at x 5, a label at 2 and a
    // position of 100, the label here already stands at 7 and is drawn at 107; in the other branch
    // the group starts at 105 and the label adds its 2. The group also clips what reaches beyond
    // the bounds.
    if (setting->outsideBounds) {
        for (auto each : label) {
            each->ShowAt(position);
        }
    } else {
        IMGUI::BeginGroup(bounds);
        for (auto each : label) {
            each->Show();
        }
        IMGUI::EndGroup();
    }
    // Takes the position off again, so that a set shown every frame does not drift: one at x 5
    // shown at 100 is at 105 during the call and back at 5 after it.
    bounds = bounds.Moved(Vector2() - position);
}

// Builds the retained counterpart of `ShowAt` below `parent`, in the same order of box, background
// and labels. Each part is left out when its option is off or its model or image is lacking.
void MultiNavigationHUDContent::CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent) {
    if (setting->box && box) {
        if (auto model = box->Skins()->contentBoxModel->Get()) {
            auto instance = UIHelper::InstantiateObject(model, "HUD Element Box", bounds, parent);
            if (box->uiComponent) {
                box->uiComponent->AddModel(model, instance);
            }
        }
    }
    if (setting->showBackground && setting->bg) {
        if (auto image = setting->bg->Create(bounds.x, bounds.y)) {
            image->CreateObject(box, parent, /*addNoFlash=*/false, /*poolUnregister=*/false);
        }
    }
    for (auto each : label) {
        each->CreateObject(box, parent, setting->noFlash, /*poolUnregister=*/false);
    }
}

// Makes the widget for one marker: an outer object that moves along the bar, with a copy of the
// template inside that can be hidden on its own. `position.x` is a heading in degrees, while
// `position.y` is a distance on the bar.
Ref<NavHUDElementComponent> MultiNavigationHUDContent::CreateObjects(Vector2 position, Ref<WorldObject> parent,
                                                                     Ref<NavigationHUDContent> navHUD) {
    const Rect size(0, 0, bounds.width, bounds.height);
    // The x given here is only a start, as the marker component sets it anew each frame. The set's
    // own offset is left out because the labels already carry it.
    auto widget = UIHelper::CreateBaseObject(
        NavigationTypeName(setting->type),
        Rect(position.x * navHUD->OneDegreeWidth(), position.y, bounds.width, bounds.height), parent);
    // Without a template the marker still gets an empty content object, so the component has
    // something to show and hide.
    auto copied = worldObject ? UIHelper::InstantiateObject(worldObject, "Content", size, widget)
                              : UIHelper::CreateBaseObject("Content", size, widget);
    // The template is inactive, and a copy of it would start out the same way.
    copied->SetActive(true);
    auto marker = widget->AddComponent<NavHUDElementComponent>();
    marker->Init(RectangleTransform::Of(widget), copied, navHUD, setting, position.x);
    return marker;
}

// The bar.

NavigationHUDContent::NavigationHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::NavigationHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    fitOnly = true;
    SetNewContent(true);
}

HorizontalPlaneType NavigationHUDContent::HorizontalPlane() const {
    return PlaneOf(setting->horizontalPlane);
}

// Asked for anew each time, so a change of group or leader takes effect with the next layout or
// tick. The result is empty without an active group.
Ref<Combatant> NavigationHUDContent::Leader() const {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// Sets the window's heading and ends, and returns the transform that the headings are seen from.
// It has to run before the elements are placed, because `AngleOf` adds `window.forward`. Without a
// player or camera to look from, the window lies around the forward offset alone and the result is
// empty.
Ref<Transform> NavigationHUDContent::UpdateViewer() {
    window.forward = setting->navForwardOffset;
    window.right = setting->navDisplayRange * 0.5f;
    window.left = setting->navDisplayRange * -0.5f;
    Ref<Transform> origin;
    if (setting->navFromPlayer) {
        auto leader = Leader();
        origin = leader && leader->WorldObject() ? leader->WorldObject()->GetTransform() : Ref<Transform>();
    } else if (auto camera = Qarn::Game()->Camera()) {
        origin = camera->Object()->GetTransform();
    }
    if (origin) {
        window.forward += Heading(origin, HorizontalPlane());
    }
    // The ends were relative to the middle until now. A range of 180 and a heading of 350 give 260
    // and 440; the ends are left unwrapped so that left stays below right.
    window.left += window.forward;
    window.right += window.forward;
    return origin;
}

// Gives the heading of a position on the bar's scale, not wrapped to a single turn. It needs a
// leader with a world object and an origin, and reads the `window.forward` that `UpdateViewer` has
// set.
float NavigationHUDContent::AngleOf(Vector3 position, Ref<Transform> origin) const {
    auto leader = Leader()->WorldObject()->GetTransform();
    float bearing = VectorHelper::HorizontalAngle(leader, position, HorizontalPlane());
    // The bearing is measured from the leader, so seen from a camera it is corrected by how far
    // the two are turned apart. With the leader at 90, the camera at 30 and a bearing of 20, this
    // gives 20 - (30 - 90) = 80, and adding a forward of 30 makes 110, the same as 20 + 90.
    if (origin != leader) {
        bearing -= Heading(origin, HorizontalPlane()) - Heading(leader, HorizontalPlane());
    }
    return bearing + window.forward;
}

float NavigationHUDContent::LayOutContent(Rect frame, bool& shown) {
    // Set without a look at the markers, so a bar with none in its window still counts as shown.
    shown = true;
    content = {};
    window.halfWidth = frame.width * 0.5f;
    // A frame 360 wide with a range of 180 gives 2 units to a degree. The range must not be zero.
    // Both widths have to be set before the elements run, as these receive the window.
    window.degreeWidth = frame.width / setting->navDisplayRange;
    auto leader = Leader();
    // While the game runs without a leader neither branch is taken, and the bar stays empty with a
    // height of 0.
    if (!setting->element.IsEmpty() && leader && leader->WorldObject()) {
        auto origin = UpdateViewer();
        for (auto element : setting->element) {
            element->Create(box, content, origin, setting->navLineY, window, setting->navNorthOffset, this);
        }
    } else if (!Qarn::Game()->Running()) {
        // Outside of a running game there is nobody to look from, so the preview has heading 0 in
        // its middle.
        window.forward = 0;
        window.left = setting->navDisplayRange * -0.5f;
        window.right = setting->navDisplayRange * 0.5f;
        for (auto element : setting->element) {
            element->CreateEditor(box, content, setting->navLineY, window, setting->navNorthOffset);
        }
    }
    float height = 0;
    // The bar is as high as its lowest marker edge reaches, counted from the top of the content
    // and not from `navLineY`.
    for (const auto& [position, labels] : content) {
        height = std::max(height, position.y + labels->bounds.YMax());
    }
    return height;
}

Ref<HUDImageSettings> NavigationHUDContent::Images() {
    return setting->image;
}

void NavigationHUDContent::Init(Ref<GUIBox> owner) {
    // A content that has no box yet is built even when it is not marked as new.
    if (!NewContent() && box) {
        return;
    }
    BeginNewContent(owner);
    CalculateContent();
}

void NavigationHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    // Widgets are moved by their own component, so this interface needs no new layout per tick,
    // only a look at which ones should exist.
    if (Qarn::GUI()->IsNewUI()) {
        TickWidgets();
    } else {
        // The markers move with the viewer, so the bar is laid out for every frame that it is drawn.
        SetNewContent(true);
    }
    IsInterfaceTick();
}

void NavigationHUDContent::ShowWindow() {
    if (!box) {
        return;
    }
    const bool scrolled = box->Settings()->heightAdjustment == BoxHeightAdjustment::Scroll;
    // The scroll view is opened around the group, so the two have to be closed the other way round
    // at the end.
    if (scrolled) {
        scroll = IMGUI::BeginScrollView(contentBounds, scroll, scrollRect);
        IMGUI::BeginGroup(scrollRect);
    } else {
        IMGUI::BeginGroup(contentBounds);
    }
    for (const auto& [position, labels] : content) {
        // The colour is set for each marker, as some are kept from flashing, and set back after it
        // so that the choice does not carry over to what is drawn next.
        box->SetGUIColor(labels->setting->noFlash);
        labels->ShowAt(position);
        box->SetGUIColor(false);
    }
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
    }
}

// The retained interface.

void NavigationHUDContent::CreateContentObjects(Ref<WorldObject> panel) {
    // `TickWidgets` waits for this panel and puts the widgets it asks for below it.
    parentObject = panel;
    for (auto element : setting->element) {
        // These widgets are made once and are not handed the lists of `TickWidgets`, so the sweep
        // there does not reach them.
        element->CreateCardinalObjects(box, panel, setting->navLineY, setting->navNorthOffset, this);
    }
}

void NavigationHUDContent::TickWidgets() {
    auto leader = Leader();
    // Without a leader the sweep below is skipped as well, so widgets that exist stay until there
    // is one again.
    if (setting->element.IsEmpty() || !leader || !leader->WorldObject() || !parentObject) {
        return;
    }
    auto origin = UpdateViewer();
    if (!interactionList) {
        interactionList.emplace();
        combatantList.emplace();
        markerList.emplace();
    }
    // Starts by taking everything that has a widget as unseen. The loops at the end walk these
    // lists and not the kept ones, from which they remove entries on the way.
    List<Ref<BaseInteraction>> unseenInteractions = interactionList->Keys();
    List<Ref<Combatant>> unseenCombatants = combatantList->Keys();
    List<Ref<NavigationMarker>> unseenMarkers = *markerList;
    // Several elements share these lists, so nothing may be removed before the last one has had
    // its turn. What is still listed as unseen after that is dropped below.
    for (auto element : setting->element) {
        element->CreateObjects(box, parentObject, origin, *interactionList, unseenInteractions, *combatantList,
                               unseenCombatants, setting->navLineY, window.forward, *markerList, unseenMarkers, this);
    }
    for (auto interaction : unseenInteractions) {
        // The entry goes even when its widget is already gone, or it would come up as unseen again
        // in every tick.
        if (auto widget = interactionList->Get(interaction)) {
            EngineWrapper::Destroy(widget->Object());
        }
        interactionList->Remove(interaction);
    }
    for (auto combatant : unseenCombatants) {
        if (auto widget = combatantList->Get(combatant)) {
            EngineWrapper::Destroy(widget->Object());
        }
        combatantList->Remove(combatant);
    }
    for (auto marker : unseenMarkers) {
        // Markers have no widget map here, unlike interactions and combatants, so the clearing is
        // left to the marker itself.
        marker->ClearHUDList();
        markerList->Remove(marker);
    }
}

void NavigationHUDContent::ClearMarkerWidgets() {
    if (markerList) {
        for (auto marker : *markerList) {
            marker->ClearHUDList();
        }
        markerList.reset();
    }
}

// Destroys the widgets through the objects they sit on and drops the lists, so the next
// `TickWidgets` starts from nothing.
void NavigationHUDContent::Clear() {
    HUDContent::Clear();
    if (interactionList) {
        for (auto widget : interactionList->Values()) {
            if (widget) {
                EngineWrapper::Destroy(widget->Object());
            }
        }
    }
    if (combatantList) {
        for (auto widget : combatantList->Values()) {
            if (widget) {
                EngineWrapper::Destroy(widget->Object());
            }
        }
    }
    ClearMarkerWidgets();
    interactionList.reset();
    combatantList.reset();
}

void NavigationHUDContent::Closed() {
    ClearMarkerWidgets();
    GUIBoxContent::Closed();
}

// The cache on shown objects.

void NavHUDComponent::SetHUDContent(Ref<NavigationHUDContent> content, Ref<MultiNavigationHUDContent> labels) {
    hudContent.Set(content, labels);
}

// Gives an empty reference when the object has no label set for this bar yet, so the caller can
// tell that one has to be made.
Ref<MultiNavigationHUDContent> NavHUDComponent::GetHUDContent(Ref<NavigationHUDContent> content) const {
    const auto* found = hudContent.Find(content);
    return found ? *found : Ref<MultiNavigationHUDContent>();
}

}  // namespace QarnFramework
