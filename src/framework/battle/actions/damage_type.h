#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The animations with which a target answers a kind of damage.
class DamageType : public BaseIndexData {
    QARN_DECLARE(DamageType);

public:
    std::string name;
    bool useDamage = true;
    int damageAnimationTypeID = 0;
    bool useCriticalDamage = true;
    int criticalDamageAnimationTypeID = 0;
    bool useEvade = true;
    int evadeAnimationTypeID = 0;
    bool useBlock = false;
    int blockAnimationTypeID = 0;

    DamageType() = default;
    explicit DamageType(const std::string& name) : name(name) {}
};

}  // namespace QarnFramework
