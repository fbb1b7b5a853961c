/*
 * Registers the pointer record's class and the objects it refers to.
 */
#include "engine/gui/retained/pointer_events.h"

namespace Engine {

QARN_CLASS(PointerRecord, Managed) {
    QARN_HOLDS(hit, hovered, pressTarget, lastPressTarget, dragTarget);
}

}  // namespace Engine
