/*
 * Moves one marker along a navigation bar and shows its content only inside the bar's window.
 * `OnFrame` does nothing until `Init` has given it a bar and a transform. Hiding through
 * `SetIsVisible` outranks the window check.
 */
#include "framework/hud/navigation/nav_hud_element_component.h"

#include "framework/hud/navigation/navigation_hud.h"

namespace QarnFramework {

QARN_CLASS(NavHUDElementComponent, Component) {
    QARN_STORED(degreePosition);
    QARN_HOLDS(rectTransform, contentObject, content, setting);
    QARN_MEANS(degreePosition,
               "The compass bearing, in degrees, where the element stands on the navigation bar; the bar sets it "
               "each frame from what the element points at, and hides the element outside its window.");
}

void NavHUDElementComponent::Init(Ref<RectangleTransform> rectTransform, Ref<WorldObject> contentObject,
                                  Ref<NavigationHUDContent> content, Ref<HUDNavigation> setting, float degreePosition) {
    this->rectTransform = rectTransform;
    this->contentObject = contentObject;
    this->content = content;
    this->setting = setting;
    this->degreePosition = degreePosition;
}

void NavHUDElementComponent::SetIsVisible(bool value) {
    if (isVisible == value) {
        return;
    }
    isVisible = value;
    if (contentObject) {
        contentObject->SetActive(value);
    }
}

void NavHUDElementComponent::OnFrame() {
    if (!content || !rectTransform) {
        return;
    }
    // The difference is brought to the shorter way round. A marker at 350 with the bar facing 10
    // gives 340, which becomes -20, so it stands 20 degrees left of the middle.
    float relative = degreePosition - content->ForwardAngle();
    if (relative < -180) {
        relative += 360;
    } else if (relative > 180) {
        relative -= 360;
    }
    rectTransform->anchoredPosition.x = relative * content->OneDegreeWidth() + content->HalfWidth();
    // A hidden marker keeps its position up to date but skips the window check, which would
    // otherwise switch it on again.
    if (!isVisible || !contentObject) {
        return;
    }
    const auto inWindow = [this](float degree) {
        return content->LeftEnd() <= degree && degree <= content->RightEnd();
    };
    // The window's ends are not wrapped, so the heading is tried a full turn up and down as well.
    // A window from -80 to 100 holds 350 as -10.
    const bool shown = inWindow(degreePosition) || inWindow(degreePosition + 360) || inWindow(degreePosition - 360);
    if (contentObject->IsActiveSelf() != shown) {
        contentObject->SetActive(shown);
    }
}

}  // namespace QarnFramework
