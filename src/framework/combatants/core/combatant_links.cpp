/*
 * Keeps lists of linked combatants under string keys. Reading goes through Get and makes no list,
 * while adding and setting go through ListOf, which makes a missing one.
 */
#include "framework/combatants/core/combatant_links.h"

namespace QarnFramework {

QARN_CLASS(CombatantLinks, Managed) {
    QARN_HOLDS(linkedCombatants);
}

CombatantLinks::Linked CombatantLinks::Get(const std::string& key) {
    return linkedCombatants.GetOr(key);
}

bool CombatantLinks::Contains(const std::string& key, Ref<Combatant> combatant) {
    auto list = Get(key);
    return list && list->Contains(combatant);
}

int CombatantLinks::Count(const std::string& key) {
    auto list = Get(key);
    return list ? list->Count() : 0;
}

CombatantLinks::Linked& CombatantLinks::ListOf(const std::string& key) {
    if (!linkedCombatants.Contains(key)) {
        // Only a missing key gets a new list; replacing one that exists would cut off whoever
        // already holds it.
        linkedCombatants.Set(key, Make<SharedList<Ref<Combatant>>>());
    }
    return linkedCombatants[key];
}

void CombatantLinks::Change(const std::string& key, Ref<Combatant> combatant, ListChangeType changeType) {
    switch (changeType) {
        case ListChangeType::Add:
            ListOf(key)->Add(combatant);
            break;
        case ListChangeType::Remove:
            if (auto list = Get(key)) {
                list->Remove(combatant);
                // Letting go of the emptied key makes Has false again once the last link is
                // removed.
                if (list->IsEmpty()) {
                    linkedCombatants.Remove(key);
                }
            }
            break;
        case ListChangeType::Clear:
            linkedCombatants.Remove(key);
            break;
        case ListChangeType::Set: {
            auto& list = ListOf(key);
            // Emptied in place, so a holder of the list sees the new single combatant.
            list->Clear();
            list->Add(combatant);
            break;
        }
    }
}

void CombatantLinks::Set(const std::string& key, const List<Ref<Combatant>>& combatants) {
    // A copy first: the combatants may be the key's list itself.
    List<Ref<Combatant>> given = combatants;
    auto& list = ListOf(key);
    // An empty `given` leaves the key in place with an empty list, so Count is 0 while Has is
    // true.
    list->Items() = std::move(given);
}

void CombatantLinks::Clear() {
    linkedCombatants.Clear();
}

}  // namespace QarnFramework
