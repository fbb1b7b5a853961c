/*
 * Describes the fields of `DamageType` to the framework: which are stored, which hold the ID of an
 * animation type, and what each one means. No battle logic runs here; the class declares each
 * animation ID beside a switch, with the defaults for both.
 */
#include "framework/battle/actions/damage_type.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(DamageType, BaseIndexData) {
    // These four are plain `int` fields in the class, so this is where they are tied to the
    // animation type list.
    QARN_STORED_WITH(damageAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(criticalDamageAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(evadeAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(blockAnimationTypeID, Id(QarnDataType::AnimationType));
    QARN_STORED(name, useDamage, useCriticalDamage, useEvade, useBlock);
    QARN_MEANS(name, "Names the damage type in the project's lists; the player never sees it.");
    QARN_MEANS(useDamage,
               "A target whose status value a change of this type lowers (where the value allows it) plays "
               "`damageAnimationTypeID`.");
    QARN_MEANS(damageAnimationTypeID, "The animation type played on a damaged target, with `useDamage`.");
    QARN_MEANS(useCriticalDamage,
               "A critical hit of this type plays `criticalDamageAnimationTypeID` in place of the damage animation.");
    QARN_MEANS(criticalDamageAnimationTypeID, "The animation type of a critical hit, with `useCriticalDamage`.");
    QARN_MEANS(useEvade, "A target that a use of this type misses plays `evadeAnimationTypeID`.");
    QARN_MEANS(evadeAnimationTypeID, "The animation type of a miss, with `useEvade`.");
    // The one switch that is off by default, so a new damage type plays no block animation until
    // this is turned on.
    QARN_MEANS(useBlock, "A target that blocks a change of this type plays `blockAnimationTypeID`.");
    QARN_MEANS(blockAnimationTypeID, "The animation type of a block, with `useBlock`.");
}

}  // namespace QarnFramework
