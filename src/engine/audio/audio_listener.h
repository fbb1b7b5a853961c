#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The ears of the scene. The one enabled last hears; without any, the main camera does.
class AudioListener : public Component {
    QARN_DECLARE(AudioListener);

public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
