#include "framework/battle/arena/base_battle_component.h"

namespace QarnFramework {

QARN_CLASS(BaseBattleComponent, BaseInteraction) {}

}  // namespace QarnFramework
