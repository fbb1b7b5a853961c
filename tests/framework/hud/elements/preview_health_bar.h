#pragma once

#include "framework/hud/elements/hud_status.h"

namespace QarnFramework {

/// A status element that shows status value 1 as a bar in the last four colours of the colour registry: what is left,
/// what is lost, and in a preview what will surely be lost and what may be.
Ref<HUDStatus> PreviewHealthBar();

}  // namespace QarnFramework
