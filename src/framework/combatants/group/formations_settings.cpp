/*
 * Registers FormationsSettings on its Registry<Formation> base, with no stored fields added.
 */
#include "framework/combatants/group/formations_settings.h"

namespace QarnFramework {

QARN_CLASS(FormationsSettings, Registry<Formation>) {}

}  // namespace QarnFramework
