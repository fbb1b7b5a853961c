#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The component through which the engine drives `QarnCore`.
class QarnHandler : public Component {
    QARN_DECLARE(QarnHandler);

public:
    void OnFrame() override;
    void OnDrawGUI() override;
    void OnQuit() override;
};

}  // namespace QarnFramework
