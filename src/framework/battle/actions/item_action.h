/*
 * Lets a combatant use an item in battle as a kind of TargetRangeAction. The base does the
 * targeting, range and use checks and asks the subclass for what it works on through Shortcut()
 * and GetTargetSettings(). The constructor hands the user to the base and keeps the item shortcut
 * here.
 */
#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/target_range_action.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/items/fwd.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

/// The use of an item.
class ItemAction : public TargetRangeAction {
    QARN_DECLARE(ItemAction);

public:
    ItemAction(Ref<Combatant> user, Ref<ItemShortcut> item) : TargetRangeAction(user), item(item) {}

    Ref<ItemShortcut> Item() const { return item; }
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
    // Public in TargetRangeAction but protected here, so outside callers reach it through the base
    // type. The base's target choice fails and its range checks refuse when this gives nothing.
    Ref<TargetSettings> GetTargetSettings() override;

private:
    // The type is qualified because, inside this class, the plain name `Item` finds the method
    // Item().
    Ref<QarnFramework::Item> Setting();

    Ref<ItemShortcut> item;
};

}  // namespace QarnFramework
