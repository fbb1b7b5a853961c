/*
 * Finds combatants in two ways. SelectCombatantSettings follows a relation from one given
 * combatant, such as its targets or its killer, and appends what it finds to the caller's list
 * without doubles. SearchCombatantSettings holds filters and passes them to the game's combatant
 * handler, together with CheckRequirement as a callback that judges the candidates' status.
 */
#include "framework/combatants/core/combatant_search.h"

#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_links.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/string_value.h"

namespace QarnFramework {

QARN_CLASS(SelectCombatantSettings, BaseData) {
    QARN_STORED(origin, targetIndex, linkedKey);
    QARN_MEANS(origin,
               "Which combatants are taken: the combatant itself, the selected targets of its group or its own, its "
               "last targets, those who attacked it, the one who killed it, or the combatants linked to it.");
    QARN_MEANS(targetIndex,
               "With a selected target `origin`, the place in the target selections taken; -1 takes all of them.");
    QARN_MEANS(linkedKey, "With the Linked `origin`, the key of the links whose combatants are taken.");
}

QARN_CLASS(SearchCombatantSettings, BaseData) {
    QARN_STORED(addPlayerGroup, isEnemy, isDead, inBattle, statusNeeded, statusRequirement);
    QARN_MEANS(addPlayerGroup, "The members of the active player group can be found; off, they are left out.");
    QARN_MEANS(isEnemy, "Finds only the user's enemies, only its allies, or both.");
    QARN_MEANS(isDead, "Finds only dead combatants, only living ones, or both.");
    QARN_MEANS(inBattle, "Finds only combatants taking part in a battle, only those not, or both.");
    QARN_MEANS(statusNeeded, "Whether a combatant must meet one of `statusRequirement` or all of them.");
    QARN_MEANS(statusRequirement, "The status requirements a combatant must meet to be found; none, any combatant is.");
}

namespace {

// Drops null references and combatants already listed. As the list belongs to the caller, several
// settings can fill the same one in turn and a combatant still appears once.
void AddOnce(List<Ref<Combatant>>& list, Ref<Combatant> combatant) {
    if (combatant) {
        list.AddUnique(combatant);
    }
}

void AddAllOnce(List<Ref<Combatant>>& list, const List<Ref<Combatant>>& combatants) {
    for (auto combatant : combatants) {
        AddOnce(list, combatant);
    }
}

}  // namespace

// Appends to the list and does not clear it, so earlier entries stay. A null combatant adds
// nothing.
void SelectCombatantSettings::Get(Ref<Combatant> combatant, List<Ref<Combatant>>& list) {
    if (combatant.IsNull()) {
        return;
    }
    const Ref<CombatantBattle> battle = combatant->Battle();
    switch (origin) {
        case SelectCombatantType::Combatant:
            AddOnce(list, combatant);
            break;
        // The group's selection and the combatant's own go through the same helper, so targetIndex
        // works alike for both.
        case SelectCombatantType::GroupTarget:
            GetSelectedTargets(combatant->Group()->SelectedTargets(), list);
            break;
        case SelectCombatantType::IndividualTarget:
            GetSelectedTargets(combatant->SelectedTargets(), list);
            break;
        case SelectCombatantType::LastTarget:
            AddAllOnce(list, battle->LastTargets());
            break;
        case SelectCombatantType::AttackedBy:
            AddAllOnce(list, battle->AttackedBy());
            break;
        case SelectCombatantType::KilledBy:
            AddOnce(list, battle->KilledBy());
            break;
        case SelectCombatantType::Linked:
            // Asks whether there are links before fetching them. A missing key, no links, or no
            // entry under the key each leave the list unchanged.
            if (linkedKey && battle->HasCombatantLinks()) {
                if (auto linked = battle->CombatantLinks()->Get(linkedKey->GetValue())) {
                    AddAllOnce(list, *linked);
                }
            }
            break;
    }
}

// An index outside the selection adds nothing instead of failing. With three targets, 2 takes the
// last one, -1 takes all three, and 3 or -2 takes none.
void SelectCombatantSettings::GetSelectedTargets(Ref<SelectedTargets> selectedTargets, List<Ref<Combatant>>& list) {
    const int count = selectedTargets->Count();
    if (targetIndex == -1) {
        for (int i = 0; i < count; ++i) {
            AddOnce(list, selectedTargets->Get(i));
        }
    } else if (targetIndex >= 0 && targetIndex < count) {
        AddOnce(list, selectedTargets->Get(targetIndex));
    }
}

std::string SelectCombatantSettings::GetInfoText() {
    return EnumName(origin);
}

// Searches without a given position. The callback is bound to this object, which therefore has to
// stay alive while the handler runs the search.
List<Ref<Combatant>> SearchCombatantSettings::Search(Ref<Combatant> user, Ref<IRange> range) {
    return Qarn::Game()->Combatants()->Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle,
                                           QARN_BIND(this, CheckRequirement));
}

// Same filters as above, but the position is passed separately from the user, so the search can be
// centred away from it.
List<Ref<Combatant>> SearchCombatantSettings::Search(const Vector3& position, Ref<Combatant> user, Ref<IRange> range) {
    return Qarn::Game()->Combatants()->Get(position, user, addPlayerGroup, range, isEnemy, isDead, inBattle,
                                           QARN_BIND(this, CheckRequirement));
}

// The first combatant is ignored: the requirements are checked on the candidate alone, whoever
// searches. The signature has to fit the callback that both searches pass on.
bool SearchCombatantSettings::CheckRequirement(Ref<Combatant>, Ref<Combatant> target) {
    return StatusRequirement::Check(target, statusRequirement, statusNeeded);
}

}  // namespace QarnFramework
