#include "framework/battle/actions/damage_zone.h"

namespace QarnFramework {

QARN_CLASS(DamageZone, DamageBase) {
    QARN_STORED(damageFactor, flyingTextAtObject, blockDamage, showBlockNotification, playSound, sound, eventAsset);
}

}  // namespace QarnFramework
