#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/world_object.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// One marker widget on a navigation bar of the retained interface.
class NavHUDElementComponent : public Component {
    QARN_DECLARE(NavHUDElementComponent);

public:
    float degreePosition = 0;  ///< The marker's heading, from 0 to 360.

    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value);

private:
    Ref<RectangleTransform> rectTransform;
    Ref<WorldObject> contentObject;
    bool isVisible = true;
};

}  // namespace QarnFramework
