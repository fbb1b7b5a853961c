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
}

QARN_CLASS(SearchCombatantSettings, BaseData) {
    QARN_STORED(addPlayerGroup, isEnemy, isDead, inBattle, statusNeeded, statusRequirement);
}

namespace {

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

void SelectCombatantSettings::Get(Ref<Combatant> combatant, List<Ref<Combatant>>& list) {
    if (combatant.IsNull()) {
        return;
    }
    const Ref<CombatantBattle> battle = combatant->Battle();
    switch (origin) {
        case SelectCombatantType::Combatant:
            AddOnce(list, combatant);
            break;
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
            if (linkedKey && battle->HasCombatantLinks()) {
                AddAllOnce(list, battle->CombatantLinks()->Get(linkedKey->GetValue()));
            }
            break;
    }
}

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

List<Ref<Combatant>> SearchCombatantSettings::Search(Ref<Combatant> user, Ref<IRange> range) {
    return Qarn::Game()->Combatants()->Get(user, addPlayerGroup, range, isEnemy, isDead, inBattle,
                                           QARN_BIND(this, CheckRequirement));
}

List<Ref<Combatant>> SearchCombatantSettings::Search(const Vector3& position, Ref<Combatant> user, Ref<IRange> range) {
    return Qarn::Game()->Combatants()->Get(position, user, addPlayerGroup, range, isEnemy, isDead, inBattle,
                                           QARN_BIND(this, CheckRequirement));
}

bool SearchCombatantSettings::CheckRequirement(Ref<Combatant>, Ref<Combatant> target) {
    return StatusRequirement::Check(target, statusRequirement, statusNeeded);
}

}  // namespace QarnFramework
