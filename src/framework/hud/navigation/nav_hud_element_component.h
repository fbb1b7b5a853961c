#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "framework/core/fwd.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// One marker widget on a navigation bar of the retained interface, which moves itself along the bar every frame.
class NavHUDElementComponent : public Component {
    QARN_DECLARE(NavHUDElementComponent);

public:
    float degreePosition = 0;  ///< The marker's heading, from 0 to 360.

    void Init(Ref<RectangleTransform> rectTransform, Ref<WorldObject> contentObject, Ref<NavigationHUDContent> content,
              Ref<HUDNavigation> setting, float degreePosition);
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value);
    void OnFrame() override;

private:
    Ref<RectangleTransform> rectTransform;
    Ref<WorldObject> contentObject;
    Ref<NavigationHUDContent> content;
    Ref<HUDNavigation> setting;
    bool isVisible = true;
};

}  // namespace QarnFramework
