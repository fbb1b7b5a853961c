#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Numbers the enemies of a battle that share a key: their name, or their ID written as a text.
struct EnemyCount {
    void Clear();
    void Count(const std::string& key);
    /// Gives the combatant the next counter, unless it is the only one of its key.
    void SetName(Ref<Combatant> combatant, const std::string& key);

private:
    struct Tally {
        int present = 0;
        int named = 0;
    };

    OrderedMap<std::string, Tally> tallies;
};

}  // namespace QarnFramework
