/*
 * Carries the use of an item through a battle action. Construction takes the target rules and
 * action cost from the item's setting, the start setup shows texts, extends the targets and queues
 * animation events, and `Calculate` has the setting apply the effect. Costs can be paid on
 * selection, at the start or during calculation, and `userConsumeDone` carries that fact between
 * the steps. The action also arms the user's damage dealers, whose hits come back through
 * `Calculate`.
 */
#include "framework/battle/actions/item_action.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/damage_dealer.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/definitions/item.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

QARN_CLASS(ItemAction, TargetRangeAction) {
    QARN_HOLDS(item);
}

void ItemAction::OnConstructed() {
    if (auto setting = Setting()) {
        SetTargetRange(item);
        targetDead = setting->targetSettings->isDead;
        // The value from before stays in place unless the target settings bring a raycast of their
        // own.
        if (setting->targetSettings->targetRaycast) {
            targetRaycast = setting->targetSettings->targetRaycast;
        }
        if (setting->itemAbility == ItemAbilityType::Use) {
            auto ability = Qarn::Abilities()->Get(setting->useAbilityID);
            // `abilityLevel` counts from 1 and the list from 0, so level 3 reads index 2. When the
            // ability, the level or its active part is missing, the item's own `isDead` rule set
            // above stays.
            auto level = ability ? ability->level.GetOr(setting->abilityLevel - 1) : nullptr;
            if (level && level->active) {
                targetDead = level->active->targetSettings->isDead;
            }
        }
        if (user) {
            actionCost = item->GetActionCost(user);
            originalActionCost = actionCost;
        }
    }
    // The base class runs last, when the target range, death rule and cost are already in place.
    TargetRangeAction::OnConstructed();
}

Ref<QarnFramework::Item> ItemAction::Setting() {
    return item ? item->Setting() : nullptr;
}

Ref<TargetSettings> ItemAction::GetTargetSettings() {
    auto setting = Setting();
    return setting ? setting->targetSettings : nullptr;
}

bool ItemAction::IsType(ActionType type) {
    return type == ActionType::Item;
}

Ref<IShortcut> ItemAction::Shortcut() {
    return item;
}

// Costs.

void ItemAction::ConsumeCosts() {
    // `userConsumeDone` is not tested here. `ActionAdded` and `ActionStartSetup` call this for
    // different values of `autoConsumeType`, so one setting does not make both of them pay. The
    // flag is raised even when there is no setting or user to charge.
    if (auto setting = Setting(); setting && user) {
        setting->UseCosts(user, item, Variables(), SelectedData());
    }
    userConsumeDone = true;
}

void ItemAction::ActionAdded() {
    auto setting = Setting();
    if (Qarn::ConsoleSettings()->displayActions) {
        CreateStatusChangeInfos();
        // The item's own text needs both its switch and a text; if either is missing, the general
        // one is printed.
        auto text = setting && setting->ownConsoleAddAction && setting->consoleAddAction
                        ? setting->consoleAddAction
                        : Qarn::ConsoleSettings()->actionAddItem;
        text->Print(user, target, statusChangesTarget, item);
    }
    if (setting && setting->autoConsumeType == UseCostAutoConsumeType::OnSelection) {
        ConsumeCosts();
    }
}

// Performing.

void ItemAction::ActionStartSetup() {
    auto setting = Setting();
    if (!setting) {
        return;
    }
    auto texts = Qarn::BattleTexts();
    if (texts->showInfo) {
        auto info = setting->ownBattleInfoText && setting->battleInfoText ? setting->battleInfoText : texts->itemInfo;
        info->Show(user, item->GetName(), item);
    }
    if (Qarn::ConsoleSettings()->displayActions) {
        CreateStatusChangeInfos();
        auto text = setting->ownConsoleAction && setting->consoleAction ? setting->consoleAction
                                                                        : Qarn::ConsoleSettings()->actionItem;
        text->Print(user, target, statusChangesTarget, item);
    }
    // Must come before the cost check, because `WithoutTargets` looks at the list after the affect
    // range has been applied. The console text above was printed with the targets from before it.
    target = GetTargetsWithAffectRange(AffectRangeType::Execution, setting->targetSettings, target);
    // Under `WithoutTargets`, an action that still has targets leaves the payment to the first
    // `Calculate` that passes its checks.
    if (setting->autoConsumeType == UseCostAutoConsumeType::Always ||
        (setting->autoConsumeType == UseCostAutoConsumeType::WithoutTargets && target.IsEmpty())) {
        ConsumeCosts();
    }
    // The order of these three blocks is the order of the events in the list: start, the item
    // itself, end.
    if (setting->useStartAnimation) {
        user->GetBattleAnimation(BattleAnimationType::ItemStart, events);
    }
    // An animation that the user has for this item replaces the item's own, which is fetched only
    // when the user has none.
    if (!user->GetItemAnimation(item->ID(), events)) {
        setting->battleAnimation->GetBattleAnimation(user, events);
    }
    if (setting->useEndAnimation) {
        user->GetBattleAnimation(BattleAnimationType::ItemEnd, events);
    }
}

void ItemAction::Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                           Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) {
    auto setting = Setting();
    auto calculationTargets =
        setting ? GetTargetsWithAffectRange(AffectRangeType::Calculation, setting->targetSettings, targets) : targets;
    // Comes before the check below, so the camera is given these targets even when the calculation
    // is then refused.
    SetCameraLatestDamage(calculationTargets);
    if (!setting || !CanCalculate(calculationTargets, setting->allowDeadUser)) {
        // Null results tell the caller that nothing was calculated; the costs and the flag are
        // left untouched.
        notify(nullptr);
        return;
    }
    CheckBestiary(calculationTargets);
    // The old value has to be read before the flag is raised, as it decides whether this call
    // pays. If an animation calculates three times and nothing was paid earlier, the first call
    // passes true for `doUseCosts` and the other two pass false.
    const bool consumedBefore = userConsumeDone;
    userConsumeDone = true;
    ActionCalculationFinished wrapped = Bind(
        this,
        [this](ActionCalculationFinished caller, Ref<ActionResults> results) {
            if (results) {
                // The counter is taken over before the caller is told, so it is already up to date
                // when the caller continues.
                results->GetCounter(counter);
            }
            caller(results);
        },
        notify);
    // `damageFactor` already contains a zone's factor when the call comes from a damage zone,
    // while `damageMultiplier` travels separately.
    setting->UseAccess(item, user, calculationTargets, flyingTextTargetObject, /*fromAction=*/true, animate,
                       /*doUseCosts=*/!consumedBefore, damageFactor, damageMultiplier, Variables(), SelectedData(),
                       wrapped, this);
}

void ItemAction::ActionEndSetup() {
    if (!user) {
        return;
    }
    // Done even for an item without a setting, unlike the reuse wait below.
    user->Abilities()->SetLastAbilityID(-1);
    if (auto setting = Setting()) {
        setting->SetReuseAfter(user, SelectedData());
    }
}

void ItemAction::PredetermineResults(bool useOnce, List<Ref<Combatant>>& usedTargets) {
    auto setting = Setting();
    if (!setting) {
        return;
    }
    // Uses the same affect range and the same check as `Calculate`, so that both work from the
    // same rules. If the check fails, `predeterminedResults` keeps its earlier value.
    auto calculationTargets =
        GetTargetsWithAffectRange(AffectRangeType::Calculation, setting->targetSettings, usedTargets);
    if (!CanCalculate(calculationTargets, setting->allowDeadUser)) {
        return;
    }
    predeterminedResults = setting->PredetermineResults(calculationTargets);
    if (predeterminedResults) {
        predeterminedResults->useOnce = useOnce;
    }
}

// Damage dealers.

void ItemAction::AutoActivateUserDamageDealers(bool activate) {
    auto setting = Setting();
    for (auto dealer : UserDamageDealers()) {
        // When switching on, the dealer has its action before it becomes active; when switching
        // off, it is given null instead.
        dealer->SetAction(activate ? Ref<BaseAction>(this) : nullptr);
        dealer->SetDamageActive(activate, GetActivationTags());
        if (setting) {
            // Passes on the sound and model for the hits. The hit animation takes another way:
            // `DamageZone::Hit` asks for it through `GetDamageDealerActivation`.
            setting->ddActivation->Add(dealer, user);
        }
    }
}

bool ItemAction::CheckDamageDealer(Ref<DamageDealer> dealer) {
    // A dealer matches when its list names this item's ID, so one with an empty `itemID` list
    // matches no item here.
    return dealer && item && dealer->itemID.Contains(item->ID());
}

List<std::string> ItemAction::GetActivationTags() {
    auto setting = Setting();
    return setting ? setting->activationTags : List<std::string>();
}

Ref<DamageDealerActivation> ItemAction::GetDamageDealerActivation() {
    auto setting = Setting();
    // Null makes `DamageZone::Hit` calculate directly, without a hit animation.
    return setting ? setting->ddActivation : nullptr;
}

}  // namespace QarnFramework
