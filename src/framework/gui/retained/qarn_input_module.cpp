#include "framework/gui/retained/qarn_input_module.h"

namespace QarnFramework {

QARN_CLASS(QarnInputModule, Engine::PointerInputModule) {
    QARN_HOLDS(accept, cancel);
}

}  // namespace QarnFramework
