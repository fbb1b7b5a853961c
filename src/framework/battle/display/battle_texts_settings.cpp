#include "framework/battle/display/battle_texts_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(BattleInfo, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(enable);
}

QARN_CLASS(BattleTextsSettings, BaseSettings) {
    QARN_STORED_WITH(escapeCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defendCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(noneCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridMoveCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridOrientationCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(gridExamineCommandText, Per(QarnDataType::Language));
    QARN_STORED_WITH(infoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(textSkin, allAlliesButton, allEnemiesButton, allCombatantsButton, showInfo, queueInfos, infoTime,
                infoAtCom, infoComUpdate, infoChildName, infoPosOff, infoInField, infoInTurnBased, infoInActiveTime,
                infoInRealTime, infoPhase, attackInfo, abilityInfo, itemInfo, defendInfo, escapeInfo, counterInfo,
                deathInfo, noneInfo, changeMemberInfo, joinBattleInfo, gridMoveInfo, stealItemInfo, stealItemFailInfo,
                stealItemNothingInfo);
    QARN_STORED(stealMoneyInfo, stealMoneyFailInfo, stealMoneyNothingInfo, flyingTextPositionSettings,
                effectRemoveTextEndBattle, effectRemoveTextEndDeath, statusEffectFlyingText, missFlyingText,
                blockFlyingText, castCancelFlyingText, levelUpFlyingText, classLevelUpFlyingText);
    QARN_HOLDS(dummyDefendAction, dummyEscapeAction, dummyNoneAction, dummyGridMoveAction, dummyGridExamineAction,
               dummyGridOrientationAction);
}

}  // namespace QarnFramework
