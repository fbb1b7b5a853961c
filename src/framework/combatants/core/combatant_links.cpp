#include "framework/combatants/core/combatant_links.h"

namespace QarnFramework {

QARN_CLASS(CombatantLinks, Managed) {
    QARN_HOLDS(linkedCombatants);
}

List<Ref<Combatant>> CombatantLinks::Get(const std::string& key) {
    return linkedCombatants.GetOr(key);
}

bool CombatantLinks::Contains(const std::string& key, Ref<Combatant> combatant) {
    return linkedCombatants.GetOr(key).Contains(combatant);
}

int CombatantLinks::Count(const std::string& key) {
    return linkedCombatants.GetOr(key).Count();
}

void CombatantLinks::Change(const std::string& key, Ref<Combatant> combatant, ListChangeType changeType) {
    switch (changeType) {
        case ListChangeType::Add: {
            auto list = linkedCombatants.GetOr(key);
            list.Add(combatant);
            linkedCombatants.Set(key, list);
            break;
        }
        case ListChangeType::Remove: {
            if (!linkedCombatants.Contains(key)) {
                break;
            }
            auto list = linkedCombatants.GetOr(key);
            list.Remove(combatant);
            if (list.IsEmpty()) {
                linkedCombatants.Remove(key);
            } else {
                linkedCombatants.Set(key, list);
            }
            break;
        }
        case ListChangeType::Clear:
            linkedCombatants.Remove(key);
            break;
        case ListChangeType::Set:
            linkedCombatants.Set(key, List<Ref<Combatant>>{combatant});
            break;
    }
}

void CombatantLinks::Set(const std::string& key, const List<Ref<Combatant>>& combatants) {
    linkedCombatants.Set(key, combatants);
}

void CombatantLinks::Clear() {
    linkedCombatants.Clear();
}

}  // namespace QarnFramework
