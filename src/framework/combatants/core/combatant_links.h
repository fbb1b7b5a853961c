#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Named lists of the combatants that one is linked to.
class CombatantLinks : public Managed {
    QARN_DECLARE(CombatantLinks);

public:
    bool Has() const { return !linkedCombatants.IsEmpty(); }
    /// A snapshot; empty for an unknown key.
    List<Ref<Combatant>> Get(const std::string& key);
    bool Contains(const std::string& key, Ref<Combatant> combatant);
    int Count(const std::string& key);

    void Change(const std::string& key, Ref<Combatant> combatant, ListChangeType changeType);
    void Set(const std::string& key, const List<Ref<Combatant>>& combatants);
    void Clear();

private:
    OrderedMap<std::string, List<Ref<Combatant>>> linkedCombatants;
};

}  // namespace QarnFramework
