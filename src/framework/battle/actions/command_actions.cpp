#include "framework/battle/actions/command_actions.h"

namespace QarnFramework {

QARN_CLASS(DefendAction, BaseAction) {}

QARN_CLASS(EscapeAction, BaseAction) {}

QARN_CLASS(NoneAction, BaseAction) {}

QARN_CLASS(DeathAction, BaseAction) {}

QARN_CLASS(JoinBattleAction, BaseAction) {}

QARN_CLASS(ChangeMemberAction, BaseAction) {
    QARN_HOLDS(newUser);
}

}  // namespace QarnFramework
