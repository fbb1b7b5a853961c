#pragma once

#include "engine/scene/component.h"
#include "framework/game/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/fwd.h"
#include "framework/hud/navigation/navigation_hud_setting.h"

namespace QarnFramework {

/// The labels of one compass marker, drawn at each place where the marker stands.
class MultiNavigationHUDContent : public Managed {
    QARN_DECLARE(MultiNavigationHUDContent);

public:
    Ref<HUDNavigation> setting;
    List<Ref<BaseLabel>> label;
    Rect bounds;
    /// On the retained interface: the hidden widget that every marker of this set copies.
    Ref<WorldObject> worldObject;

    MultiNavigationHUDContent(Ref<GUIBox> box, Ref<HUDNavigation> setting, List<Ref<BaseLabel>> label, Rect bounds);

    void ShowAt(Vector2 position);
    /// Fills the template widget.
    void CreateObjects(Ref<GUIBox> box, Ref<WorldObject> parent);
    /// A marker widget at (degree, y) under `parent`.
    Ref<NavHUDElementComponent> CreateObjects(Vector2 position, Ref<WorldObject> parent,
                                              Ref<NavigationHUDContent> navHUD);

protected:
    void OnConstructed() override;

private:
    Ref<GUIBox> templateBox;
};

/// A compass bar: the cardinal points and markers of what lies around, at their bearings from the viewer.
class NavigationHUDContent : public HUDContent {
    QARN_DECLARE(NavigationHUDContent);

public:
    NavigationHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::NavigationHUDSetting> setting);

    HorizontalPlaneType HorizontalPlane() const;
    float ForwardAngle() const { return window.forward; }
    float RightEnd() const { return window.right; }
    float LeftEnd() const { return window.left; }
    float OneDegreeWidth() const { return window.degreeWidth; }
    float HalfWidth() const { return window.halfWidth; }
    const List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>>& Content() const { return content; }
    /// The bearing of a world point in the frame of the forward angle.
    float AngleOf(Vector3 position, Ref<Transform> origin) const;

    void Clear() override;
    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowWindow() override;

protected:
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<HUDImageSettings> Images() override;
    void CreateContentObjects(Ref<WorldObject> panel) override;

private:
    /// Places the viewer: the forward angle and the window's ends; the viewer's transform, or none.
    Ref<Transform> UpdateViewer();
    Ref<Combatant> Leader() const;
    void TickWidgets();
    void ClearMarkerWidgets();

    Ref<UI::NavigationHUDSetting> setting;
    List<std::pair<Vector2, Ref<MultiNavigationHUDContent>>> content;
    NavigationWindow window;
    Ref<WorldObject> parentObject;
    std::optional<OrderedMap<Ref<BaseInteraction>, Ref<NavHUDElementComponent>>> interactionList;
    std::optional<OrderedMap<Ref<Combatant>, Ref<NavHUDElementComponent>>> combatantList;
    std::optional<List<Ref<NavigationMarker>>> markerList;
};

/// Keeps, on a shown interaction's or combatant's object, the label set that each navigation bar made for it.
class NavHUDComponent : public Component {
    QARN_DECLARE(NavHUDComponent);

public:
    bool HasHUDContent(Ref<NavigationHUDContent> content) const { return hudContent.Contains(content); }
    void SetHUDContent(Ref<NavigationHUDContent> content, Ref<MultiNavigationHUDContent> labels);
    Ref<MultiNavigationHUDContent> GetHUDContent(Ref<NavigationHUDContent> content) const;

private:
    OrderedMap<Ref<NavigationHUDContent>, Ref<MultiNavigationHUDContent>> hudContent;
};

}  // namespace QarnFramework
