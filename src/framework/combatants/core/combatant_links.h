#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Named lists of the combatants that one is linked to.
class CombatantLinks : public Managed {
    QARN_DECLARE(CombatantLinks);

public:
    using Linked = Ref<SharedList<Ref<Combatant>>>;

    bool Has() const { return !linkedCombatants.IsEmpty(); }
    /// The key's list itself, which every later change of the key works on in place, or none for an unknown key. A
    /// key that is cleared, or loses its last combatant, lets its list go: a holder keeps it apart from the links.
    Linked Get(const std::string& key);
    bool Contains(const std::string& key, Ref<Combatant> combatant);
    int Count(const std::string& key);

    void Change(const std::string& key, Ref<Combatant> combatant, ListChangeType changeType);
    /// Empties the key's list, or makes one, and fills it with a copy of `combatants`.
    void Set(const std::string& key, const List<Ref<Combatant>>& combatants);
    void Clear();

private:
    /// The key's list, made empty where there is none.
    Linked& ListOf(const std::string& key);

    OrderedMap<std::string, Linked> linkedCombatants;
};

}  // namespace QarnFramework
