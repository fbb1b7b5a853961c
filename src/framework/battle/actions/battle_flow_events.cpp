#include "framework/battle/actions/battle_flow_events.h"

namespace QarnFramework {

QARN_CLASS(BattleFlowEvent, BaseBattleEvent) {
    QARN_STORED(blockPlayer, blockCamera);
}

QARN_CLASS(BattleStartEvent, BattleFlowEvent) {}

QARN_CLASS(BattleEndEvent, BattleFlowEvent) {}

QARN_CLASS(PhaseChangeEvent, BattleFlowEvent) {
    QARN_HOLDS(factionMembers);
}

}  // namespace QarnFramework
