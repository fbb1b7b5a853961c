#pragma once

#include "engine/gui/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

enum class CanvasMode : int { Overlay, Camera };

/// The root of a tree of widgets, one unit to a pixel. Children lie above their parents, and later siblings above
/// earlier ones. A canvas within another one is just a part of that.
class Canvas : public Component {
    QARN_DECLARE(Canvas);

public:
    /// With a camera, the canvas covers that camera's part of the screen and lies beneath all overlay canvases.
    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    /// Orders the camera canvases of one sorting order. The scene never hides a canvas.
    float planeDistance = 100;
    bool pixelPerfect = false;
    /// Higher ones lie on top.
    int sortingOrder = 0;

    /// The enabled canvases that lie in no other and can be seen, back to front.
    static List<Ref<Canvas>> Shown();
    static void ForgetAll();

    bool IsRoot() const;
    /// In pixels from the bottom left of the screen.
    Rect ScreenArea() const;
    void Draw(DrawList& list);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool UsesCamera() const;
    bool IsShown();

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return enabledPlace; }

    LeavingPlace enabledPlace;
};

/// Lets the pointer reach the widgets of the canvas on the same object.
class WidgetRayCaster : public Component {
    QARN_DECLARE(WidgetRayCaster);

public:
    /// The topmost pointer target at a point, in pixels from the bottom left of the screen.
    Ref<WorldObject> Cast(Vector2 point);
    /// The same over all canvases.
    static Ref<WorldObject> CastAll(Vector2 point);
};

/// Settings for an object and everything below it.
class CanvasGroup : public Component {
    QARN_DECLARE(CanvasGroup);

public:
    float alpha = 1;
    bool interactable = true;
    /// When off, the pointer passes through.
    bool blocksRayCasts = true;
    bool ignoreParentGroups = false;

    /// Whether all the groups that count for the object are interactable.
    static bool AllowsInteraction(Ref<WorldObject> object);
};

}  // namespace Engine
