/*
 * Hands out the trait list that matches a requested type and empties all four lists together.
 */
#include "framework/combatants/status/attribute_traits.h"

namespace QarnFramework {

QARN_CLASS(AttributeTraits, Managed) {}

List<AttributeTraits::ID> AttributeTraits::Get(AttributeTraitType type) {
    switch (type) {
        case AttributeTraitType::Strength:
            return strength;
        case AttributeTraitType::Weakness:
            return weakness;
        case AttributeTraitType::Immunity:
            return immunity;
        case AttributeTraitType::Recovery:
            return recovery;
        case AttributeTraitType::None:
            break;
    }
    // `None` ends up here, as does a value outside the enumeration, so the caller gets an empty
    // list.
    return {};
}

void AttributeTraits::Clear() {
    strength.Clear();
    weakness.Clear();
    immunity.Clear();
    recovery.Clear();
}

}  // namespace QarnFramework
