#include "framework/gui/boxes/probe_content.h"

namespace QarnFramework {

QARN_CLASS(ProbeChoice, Managed) {}

QARN_CLASS(ProbeContent, GUIBoxContent) {}

}  // namespace QarnFramework
