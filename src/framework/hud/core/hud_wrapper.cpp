/*
 * Registers the wrapper as a managed type holding contents and elements.
 */
#include "framework/hud/core/hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(HUDWrapper, Managed) {
    QARN_HOLDS(hudContent, hudElement);
}

}  // namespace QarnFramework
