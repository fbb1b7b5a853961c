#include "framework/battle/end/battle_end_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(LootDialogueSettings, BaseData) {
    QARN_STORED(type, onVictory, onEscape, onDefeat, onLeaveArena, onImmediateCollection, settings);
}

QARN_CLASS(BattleEndSettings, BaseSettings) {
    QARN_STORED(expForKiller, splitExp, wholePartyExp, deadExp, splitNormalSV, wholePartyNormalSV, deadNormalSV, loot,
                levelUp);
}

}  // namespace QarnFramework
