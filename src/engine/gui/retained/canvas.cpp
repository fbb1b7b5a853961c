/*
 * Draws a canvas's tree of widgets and finds the widget under the pointer, both through the same
 * back-to-front walk, so that what is seen on top is also hit first. The walk hands each object
 * its own copy of a `Node` with the placement, clip, opacity and pointer blocking gathered from
 * its ancestors. Enabled canvases stand in a shared list, from which `Shown` picks the root ones
 * in drawing order.
 */
#include "engine/gui/retained/canvas.h"

#include "engine/gui/painter.h"
#include "engine/gui/retained/masks.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/gui/retained/widget.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

LeavingList<Canvas> enabledCanvases;

const Matrix4 kFlipY = {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

template <class T>
Ref<T> EnabledComponent(WorldObject& object) {
    const auto component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// An object of a canvas as the eye and the pointer meet it.
struct Node {
    Placement placement;
    /// Has the ancestors' clip and, like every painter, y down.
    Painter painter;
    float alpha = 1;
    bool blocksRayCasts = true;

    // Placements have y up and painters y down. An area from y = 10 to 40 becomes one from -40 to
    // -10, which the flip in the painter's matrix turns back.
    Rect PaintedArea() const {
        return {placement.area.x, -placement.area.YMax(), placement.area.width, placement.area.height};
    }
};

using WidgetVisitor = FunctionRef<void(Widget&, const Node&)>;

void ApplyGroup(Node& node, const CanvasGroup& group) {
    // Under a node with alpha 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its parents.
    node.alpha = group.alpha * (group.ignoreParentGroups ? 1 : node.alpha);
    node.blocksRayCasts = group.blocksRayCasts && (group.ignoreParentGroups || node.blocksRayCasts);
}

void VisitTree(WorldObject& object, Node node, const Matrix4& fromTop, WidgetVisitor visit) {
    // The group comes before the widget, because it also applies to the object it sits on.
    if (const auto group = EnabledComponent<CanvasGroup>(object)) {
        ApplyGroup(node, *group);
    }
    // Read from the right: the painter's y is flipped up, the placement leads to the screen with y
    // up, and `fromTop` counts the pixels from the top.
    node.painter = node.painter.WithMatrix(fromTop * node.placement.toScreen * kFlipY);
    // Only the widget itself is skipped when culled or disabled; its children are still visited.
    if (const auto widget = EnabledComponent<Widget>(object); widget && !widget->Renderer()->culled) {
        visit(*widget, node);
    }
    // Set after the visit, so the mask clips the children but not the widget on its own object.
    if (const auto mask = EnabledComponent<RectangleMask>(object)) {
        node.painter = mask->Clip(node.painter, node.PaintedArea());
    }
    for (auto child : object.GetTransform()->Children()) {
        // An inactive child takes its whole subtree out of the walk.
        if (WorldObject& childObject = *child->Object(); childObject.IsActiveSelf()) {
            Node childNode = node;
            childNode.placement = node.placement.OfChild(childObject);
            VisitTree(childObject, childNode, fromTop, visit);
        }
    }
}

/// Visits the shown widgets of a canvas, back to front.
void VisitWidgets(WorldObject& canvas, const Painter& painter, WidgetVisitor visit) {
    // Turns y into the screen's height less y: on a screen 1080 high, 100 from the bottom is 980
    // from the top.
    const Matrix4 fromTop = Matrix4::Translate({0, Screen::Size().y, 0}) * kFlipY;
    VisitTree(canvas, {Placement::Of(canvas), painter}, fromTop, visit);
}

void PaintWidget(Widget& widget, const Node& node) {
    // Hides the mask's own picture and shadows only, since the children are painted by their own
    // visits.
    if (const auto mask = EnabledComponent<ImageMask>(*widget.Object()); mask && !mask->showImage) {
        return;
    }
    const Color tint = widget.Renderer()->color * Color(1, 1, 1, node.alpha);
    const Rect area = node.PaintedArea();
    for (auto effect : widget.GetComponents<ShadowEffect>()) {
        for (Vector2 offset : effect->IsEnabled() ? effect->Offsets() : List<Vector2>()) {
            // The widget's own alpha counts here too, so a shadow fades with its widget: 0.5 for
            // both gives 0.25. Shadows are painted first and so lie beneath the widget.
            const Color shade = effect->color.WithAlpha(effect->color.a * widget.color.a);
            widget.Paint(node.painter, area.Moved({offset.x, -offset.y}), shade * tint);
        }
    }
    widget.Paint(node.painter, area, widget.color * tint);
}

}  // namespace

QARN_CLASS(Canvas, Component) {
    QARN_STORED(mode, camera, planeDistance, pixelPerfect, sortingOrder);
    QARN_MEANS(mode,
               "Whether the canvas covers the whole screen or, with `camera` set, only that camera's part of it.");
    QARN_MEANS(
        camera,
        "With the Camera `mode`, the camera whose area the canvas covers; while it is off, the canvas is not shown.");
    QARN_MEANS(
        planeDistance,
        "With the Camera `mode`, among camera canvases of one `sortingOrder`, the nearer draws over the further.");
    QARN_MEANS(pixelPerfect, "The widgets are drawn on whole pixels, which keeps thin lines and small text sharp.");
    QARN_MEANS(sortingOrder,
               "Canvases draw from the lowest order to the highest, so a higher one is on top; whole-screen canvases "
               "draw over camera ones.");
}

List<Ref<Canvas>> Canvas::Shown() {
    auto shown = enabledCanvases.Items().Filter([](Ref<Canvas> canvas) { return canvas->IsShown(); });
    shown.SortBy([](Ref<Canvas> canvas) {
        // False sorts before true, which puts camera canvases first and whole-screen ones over
        // them. The distance is negated so that, at equal order, a plane at 100 is drawn before
        // one at 10.
        return std::tuple(!canvas->UsesCamera(), canvas->sortingOrder,
                          canvas->UsesCamera() ? -canvas->planeDistance : 0);
    });
    return shown;
}

void Canvas::ForgetAll() {
    enabledCanvases.Clear();
}

// A canvas below another is painted by the walk of the upper one, and showing it separately would
// paint it twice. A disabled canvas above counts as well.
bool Canvas::IsRoot() const {
    for (auto node = GetTransform()->Parent(); node; node = node->Parent()) {
        if (node->GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Rect Canvas::ScreenArea() const {
    return UsesCamera() ? camera->PixelRect() : Rect({}, Screen::Size());
}

void Canvas::Draw(DrawList& list) {
    VisitWidgets(*Object(), Painter(list).Snapped(pixelPerfect),
                 [](Widget& widget, const Node& node) { PaintWidget(widget, node); });
}

void Canvas::OnEnabled() {
    enabledCanvases.Add(this);
}

void Canvas::OnDisabled() {
    enabledCanvases.Remove(this);
}

bool Canvas::UsesCamera() const {
    // Camera mode without a camera falls back to the whole screen.
    return mode == CanvasMode::Camera && camera;
}

bool Canvas::IsShown() {
    return IsRoot() && (!UsesCamera() || camera->IsActiveAndEnabled());
}

QARN_CLASS(WidgetRayCaster, Component) {}

Ref<WorldObject> WidgetRayCaster::Cast(Vector2 point) {
    // Painter clips count from the top of the screen, while `point` and the placements count from
    // the bottom.
    const Vector2 fromTop(point.x, Screen::Size().y - point.y);
    Ref<WorldObject> topmost;
    // The painter only carries the clip here, and nothing is drawn.
    VisitWidgets(*Object(), Painter(Graphics::Overlay()), [&](Widget& widget, const Node& node) {
        if (widget.pointerTarget && node.blocksRayCasts && node.painter.Reaches(fromTop) &&
            node.placement.area.Contains(node.placement.FromScreen(point))) {
            // Each later hit replaces the earlier one, as later widgets lie on top. Opacity and a
            // hidden mask image play no part in the test.
            topmost = widget.Object();
        }
    });
    return topmost;
}

Ref<WorldObject> WidgetRayCaster::CastAll(Vector2 point) {
    auto canvases = Canvas::Shown();
    // The frontmost canvas is asked first. One without an enabled caster, or without a hit, lets
    // the point through to the next.
    canvases.Reverse();
    for (auto canvas : canvases) {
        const auto caster = EnabledComponent<WidgetRayCaster>(*canvas->Object());
        if (auto hit = caster ? caster->Cast(point) : nullptr) {
            return hit;
        }
    }
    return {};
}

QARN_CLASS(CanvasGroup, Component) {
    QARN_STORED(alpha, interactable, blocksRayCasts, ignoreParentGroups);
    QARN_MEANS(alpha,
               "How opaque the widgets below the object are drawn, from 0 (unseen) to 1, times the groups above "
               "it.");
    QARN_MEANS(interactable,
               "The controls below the object take clicks and selection; off, they are shown disabled and ignore "
               "them.");
    QARN_MEANS(blocksRayCasts,
               "The widgets below the object catch the pointer; off, clicks pass through them to what lies behind.");
    QARN_MEANS(ignoreParentGroups,
               "The groups above the object do not change its widgets' opacity, pointer catching or interaction; "
               "this group's keys alone hold.");
}

// Climbs from the object itself, which must not be null. The first group that forbids interaction
// or ignores its parents decides; groups that merely allow it pass the question up, and reaching
// the top means yes.
bool CanvasGroup::AllowsInteraction(Ref<WorldObject> object) {
    for (auto node = object->GetTransform(); node; node = node->Parent()) {
        if (const auto group = EnabledComponent<CanvasGroup>(*node->Object())) {
            if (!group->interactable || group->ignoreParentGroups) {
                return group->interactable;
            }
        }
    }
    return true;
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
