#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Collects the combatants that stand in some relation to a given one.
class SelectCombatantSettings : public BaseData {
    QARN_DECLARE(SelectCombatantSettings);

public:
    SelectCombatantType origin = SelectCombatantType::Combatant;
    int targetIndex = -1;  ///< -1 takes every selected target.
    Ref<StringValue> linkedKey;

    void Get(Ref<Combatant> combatant, List<Ref<Combatant>>& list);
    void GetSelectedTargets(Ref<SelectedTargets> selectedTargets, List<Ref<Combatant>>& list);
    std::string GetInfoText();
};

/// Searches the combatants in play by side, state and status requirements.
class SearchCombatantSettings : public BaseData {
    QARN_DECLARE(SearchCombatantSettings);

public:
    bool addPlayerGroup = true;
    Consider isEnemy = Consider::Ignore;
    Consider isDead = Consider::Ignore;
    Consider inBattle = Consider::Ignore;
    Needed statusNeeded = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;

    List<Ref<Combatant>> Search(Ref<Combatant> user, Ref<IRange> range);
    List<Ref<Combatant>> Search(const Vector3& position, Ref<Combatant> user, Ref<IRange> range);
    bool CheckRequirement(Ref<Combatant> user, Ref<Combatant> target);
};

}  // namespace QarnFramework
