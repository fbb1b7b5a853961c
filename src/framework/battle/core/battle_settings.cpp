#include "framework/battle/core/battle_settings.h"

#include "framework/battle/core/battle_records.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, BaseSettings) {
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED(enemyCounter, enemyCounterType, playDamageAnim, playVictoryAnimation, clearCombatantLinksBattleEnd,
                autoClearDeadCombatantLinks, defendRate, counterChance, blockChance, escapeChance, experienceFactor,
                randomBattleFactor, useBattleRange, battleRange, useAIRange, aiRecheckTime, aiRange, useMoveAIRange,
                moveAIRange, autoJoin, autoStartBattles, useRange, abilityCastTime, itemCastTime, defendCastTime,
                escapeCastTime, noneCastTime, gridMoveCastTime, lvlUp, cLvlUp);
    QARN_STORED(playerAdvantage, enemyAdvantage, battleMenu, bmDrag, bmClick, bmClickCount, bmTooltip, initEvents,
                spawnEvents, turnStartEvents, turnEndEvents, customEvents, battleAnimations, autoAnimation, findGround,
                battleStatistics);
}

void BattleSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    // Older projects kept the camera, the targeting and the menu choice in these settings.
    data->Get("bmDoubleClick", bmClick);
    Ref<DataObject> camera;
    if (data->Get("camera", camera)) {
        Qarn::BattleCamera()->SetData(camera);
    }
    bool useTargetMenu = false;
    if (data->Get("useTargetMenu", useTargetMenu)) {
        Qarn::TargetSettings()->SetData(data);
    }
    int menuID = 0;
    if (data->Get("menuID", menuID)) {
        battleMenu->SetData(data);
    }
}

}  // namespace QarnFramework
