#include "framework/battle/actions/base_battle_event.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleEvent, BaseEvent) {
    QARN_HOLDS(model, audioClip);
}

}  // namespace QarnFramework
