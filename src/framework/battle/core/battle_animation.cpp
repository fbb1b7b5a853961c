#include "framework/battle/core/battle_animation.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(BattleAnimationOverride, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED(type, abilityAllLevels, abilityLevel, joinLookAt, animation);
}

QARN_CLASS(BattleAnimation, BaseData) {
    QARN_STORED(battleEvent, chance, field, battleSystemCheck, player, ally, enemy, setModels, model, setAudioClips,
                audioClip, useRequirements, requirement);
}

QARN_CLASS(BattleAnimationSetting, BaseData) {
    QARN_STORED(animate, animation);
}

QARN_CLASS(DefaultBattleAnimations, BaseData) {
    QARN_STORED(defendAnimation, escapeAnimation, deathAnimation, noneAnimation, retreatAnimation, enterBattleAnimation,
                joinBattleAnimation, joinLookAt, abilityStartAnimation, abilityEndAnimation, itemStartAnimation,
                itemEndAnimation);
}

}  // namespace QarnFramework
