/*
 * Looks up the active group's leader by way of the game, and answers with an empty reference as
 * soon as the game or the group is missing.
 */
#include "framework/journal/journal_handler.h"

#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

QARN_CLASS(JournalHandler, Managed) {
    QARN_HOLDS(changed);
}

Ref<Combatant> JournalHandler::ActiveLeader() {
    auto game = Qarn::Game();
    auto group = game ? game->ActiveGroup() : Ref<Group>();
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace QarnFramework
