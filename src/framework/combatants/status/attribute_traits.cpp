#include "framework/combatants/status/attribute_traits.h"

namespace QarnFramework {

QARN_CLASS(AttributeTraits, Managed) {}

}  // namespace QarnFramework
