#pragma once

#include "framework/combatants/status/status_enums.h"

namespace QarnFramework {

/// The sub-attributes in which a combatant stands out.
class AttributeTraits : public Managed {
    QARN_DECLARE(AttributeTraits);

public:
    struct ID {
        int attributeID = 0;
        int subAttributeID = 0;
    };

    List<ID>& Strength() { return strength; }
    List<ID>& Weakness() { return weakness; }
    List<ID>& Immunity() { return immunity; }
    List<ID>& Recovery() { return recovery; }
    /// Empty for `None`.
    List<ID> Get(AttributeTraitType type);
    void Clear();

private:
    List<ID> strength;
    List<ID> weakness;
    List<ID> immunity;
    List<ID> recovery;
};

}  // namespace QarnFramework
