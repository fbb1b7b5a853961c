/*
 * Gives enemies that share a key a counter each, in two passes over one tally per key. Count has
 * to run for the whole group before SetName, because SetName skips a key counted fewer than two
 * times.
 */
#include "framework/battle/core/enemy_count.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

void EnemyCount::Clear() {
    tallies.Clear();
}

void EnemyCount::Count(const std::string& key) {
    if (auto* tally = tallies.Find(key)) {
        tally->present++;
    } else {
        tallies.Set(key, Tally{.present = 1, .named = 0});
    }
}

void EnemyCount::SetName(Ref<Combatant> combatant, const std::string& key) {
    auto* tally = tallies.Find(key);
    if (!tally || tally->present < 2) {
        return;
    }
    // Three enemies under one key get the counters for 0, 1 and 2, in the order of the calls.
    const int n = tally->named;
    tally->named = n + 1;
    combatant->SetNameCount(TextHelper::GetCounter(Qarn::BattleSettings()->enemyCounter, n));
}

}  // namespace QarnFramework
