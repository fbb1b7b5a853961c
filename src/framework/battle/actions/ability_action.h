/*
 * Fits an ability into the course of an action with targets that TargetRangeAction provides. The
 * overrides supply what depends on the ability, such as its shortcut, costs, target settings and
 * calculation. They rest on the one AbilityShortcut given at construction, whose active level can
 * be empty, so code that asks for it has to test for that.
 */
#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/target_range_action.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/items/shortcuts/shortcuts_enums.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// The use of a base attack, a counter attack or any other ability.
class AbilityAction : public TargetRangeAction {
    QARN_DECLARE(AbilityAction);

public:
    // Takes the user and the ability without testing them. ActionSelection asks the ability for
    // hindrances before it makes an action, if its caller wants that; its ToAction asks nothing.
    AbilityAction(Ref<Combatant> user, Ref<AbilityShortcut> ability) : TargetRangeAction(user), ability(ability) {}

    static AbilityState ToState(AbilityActionType type);

    Ref<AbilityShortcut> Ability() const { return ability; }
    Ref<SelectedDataHandler> SelectedData() override;
    bool IsType(ActionType type) override;
    Ref<IShortcut> Shortcut() override;
    void ConsumeCosts() override;
    void ActionAdded() override;
    void PredetermineResults(bool useOnce, List<Ref<Combatant>>& usedTargets) override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;
    void AutoActivateUserDamageDealers(bool activate) override;
    bool CheckDamageDealer(Ref<DamageDealer> dealer) override;
    List<std::string> GetActivationTags() override;
    Ref<DamageDealerActivation> GetDamageDealerActivation() override;

protected:
    void OnConstructed() override;
    void ActionStartSetup() override;
    void ActionEndSetup() override;
    Ref<TargetSettings> GetTargetSettings() override;

private:
    /// Nothing when the ability's current level is passive or missing.
    Ref<ActiveAbility> ActiveLevel();
    void GainUseExperience();

    // Belongs to this one action and starts false with each, so it cannot carry over to the next
    // use of the same ability.
    bool experienceGained = false;

    Ref<AbilityShortcut> ability;
};

}  // namespace QarnFramework
