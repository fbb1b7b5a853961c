#pragma once

#include "engine/gui/retained/pointer_input_module.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// The pointer input of the framework's own event system: touches and the mouse only. The menu keys matter only in
/// that holding one makes this the module in use.
class QarnInputModule : public Engine::PointerInputModule {
    QARN_DECLARE(QarnInputModule);

public:
    void OnFirstFrame() override;
    void UpdateModule() override;
    bool ShouldActivate() override;
    void Activate() override;

private:
    bool AnyTouchDown() const;

    Vector2 m_LastMousePosition;
    Vector2 m_MousePosition;
    Ref<InputKey> accept;
    Ref<InputKey> cancel;
};

}  // namespace QarnFramework
