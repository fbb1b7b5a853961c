/*
 * Holds the parts a status effect is configured from, and the work each part does by itself.
 * Conditions work out how much a status value changes or whether a change is blocked or absorbed;
 * events roll their chance and start a game event; the others show texts, place models and write
 * effect lists for display. The records keep no state of a running effect: user, target and
 * variables come in with each call, so one record can serve many applied effects. Loading adapts
 * differently laid out data after the stored fields have been read.
 */
#include "framework/combatants/effects/status_effect_records.h"

#include "engine/runtime/application.h"
#include "framework/battle/display/flying_text_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/effects_enums.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/value_change.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/scenes/mount_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

// A condition that blocks or absorbs only acts on changes made by others. One that does neither
// makes changes of its own from `value`, and `IsChangeStatus` tells the two apart.
QARN_CLASS(StatusConditionSetting, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED(changeBlock, absorb, absorbSettings, ignoreBarrier, showText, showConsole, value, simpleOperator,
                setter, rounding, setOn, timeInitialUse, timeOnlyOnce, setEvery, keepOverflow, animateDamage,
                useAttributeChanges, attributeChanges);
    QARN_MEANS(statusID, "The status value this condition is about.");
    QARN_MEANS(changeBlock, "Blocks changes of the value while the effect lasts: rises, falls, all, or none.");
    QARN_MEANS(absorb,
               "While the effect lasts, its carrier gains a part of the changes it deals to this value, by "
               "`absorbSettings`, with uses that draw on absorb effects.");
    QARN_MEANS(absorbSettings, "How much the carrier gains and into which value, with `absorb`.");
    QARN_MEANS(ignoreBarrier, "The condition's changes pass through barriers that would take them first.");
    QARN_MEANS(showText, "The condition's changes show flying texts.");
    QARN_MEANS(showConsole, "The condition's changes are written into the console.");
    QARN_MEANS(value, "How much the value changes, worked out for the effect's user and target.");
    QARN_MEANS(simpleOperator, "Whether `value` is added, taken off, or set outright.");
    QARN_MEANS(
        setter,
        "Whether `value` is an amount or a percent of the value's maximum, or of the value itself where it has none.");
    QARN_MEANS(rounding, "How the change is rounded.");
    QARN_MEANS(setOn,
               "When the change comes: as the effect is added, as it is taken off, at a turn's start or end, or every "
               "`setEvery` seconds.");
    QARN_MEANS(
        timeInitialUse,
        "With the timed `setOn`, the first change comes as the effect is added in place of after the first interval.");
    QARN_MEANS(timeOnlyOnce, "With the timed `setOn`, the change comes once only.");
    QARN_MEANS(setEvery, "The seconds between changes, with the timed `setOn`.");
    QARN_MEANS(keepOverflow, "Parts of a point left over from one change are added to the next.");
    QARN_MEANS(animateDamage,
               "A change plays the damage animation of `damageTypeID`, where the status value allows it.");
    QARN_MEANS(damageTypeID, "The damage type whose animation plays, with `animateDamage`.");
    QARN_MEANS(useAttributeChanges, "The change is raised or lowered by attributes, by `attributeChanges`.");
    QARN_MEANS(attributeChanges, "The attributes that change the amount, with `useAttributeChanges`.");
}

// Both texts are stored per language and looked up in the current one when the text is built.
QARN_CLASS(StatusEffectChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(effectText, Per(QarnDataType::Language));
    QARN_STORED(showNoChange, lineSeparation, separation);
    QARN_MEANS(infoText,
               "The text in each language written before the effects; the effects follow it with a separation of "
               "their own.");
    QARN_MEANS(effectText,
               "What each effect is written as, in each language: `%n` its name, `%d` its description, `%i` its "
               "icon.");
    QARN_MEANS(showNoChange, "When no effect would change, `infoText` is still written; off, nothing is.");
    QARN_MEANS(lineSeparation, "Each effect starts a line of its own; off, `separation` stands between them.");
    QARN_MEANS(separation, "The text between the effects (and after `infoText`), without `lineSeparation`.");
}

// `useOn` picks the moment, and the fields about time matter only for the timed one. The chance is
// rolled anew at each run, so a run that fails does not stop later ones.
QARN_CLASS(StatusEffectEvent, BaseData) {
    QARN_STORED(gameEvent, useOn, timeInitialUse, timeOnlyOnce, useEvery, useChance, chance);
    QARN_MEANS(gameEvent, "The event run with the effect's user and target.");
    QARN_MEANS(useOn,
               "When the event runs: as the effect is added, as it is taken off, at a turn's start or end, or every "
               "`useEvery` seconds.");
    QARN_MEANS(timeInitialUse,
               "With the timed `useOn`, the event first runs at once in place of after the first interval.");
    QARN_MEANS(timeOnlyOnce, "With the timed `useOn`, the event runs once only.");
    QARN_MEANS(useEvery, "The seconds between runs, with the timed `useOn`.");
    QARN_MEANS(useChance, "The event runs only by `chance` each time.");
    QARN_MEANS(chance, "The chance of each run, with `useChance`.");
}

QARN_CLASS(StatusEffectFlyingTextSettings, BaseData) {
    QARN_STORED(useAddFlyingText, addTextSettings, useMissFlyingText, missTextSettings, useRemoveFlyingText,
                removeTextSettings);
    QARN_MEANS(useAddFlyingText, "A flying text with the effect's name appears when the effect is put on a combatant.");
    QARN_MEANS(addTextSettings, "With `useAddFlyingText`, the flying text of an effect put on.");
    QARN_MEANS(useMissFlyingText, "A flying text appears when putting the effect on a combatant misses.");
    QARN_MEANS(missTextSettings, "With `useMissFlyingText`, the flying text of a miss.");
    QARN_MEANS(useRemoveFlyingText, "A flying text appears when the effect is taken off a combatant.");
    QARN_MEANS(removeTextSettings, "With `useRemoveFlyingText`, the flying text of an effect taken off.");
}

// Two separate delays are at work: `autoDestroyAfter` counts from the placing of the model,
// `destroyAfter` from the moment it is told to go.
QARN_CLASS(EffectModel, BaseData) {
    QARN_STORED(model, mount, autoDestroy, autoDestroyAfter, stopParticles, destroyAfter);
    QARN_MEANS(model, "The model placed on the combatant while the effect lasts.");
    QARN_MEANS(mount, "Where on the combatant the model is placed.");
    QARN_MEANS(autoDestroy, "The model is taken away by itself after `autoDestroyAfter` seconds.");
    QARN_MEANS(autoDestroyAfter, "The seconds of `autoDestroy`.");
    QARN_MEANS(stopParticles,
               "When the model goes, its particles stop and it is removed `destroyAfter` seconds later.");
    QARN_MEANS(destroyAfter, "Seconds after the effect ends before the model is removed.");
}

// Conditions

void StatusConditionSetting::SetData(Ref<DataObject> data) {
    // The stored fields must be read first, because the steps below override `setOn` and rely on
    // `absorb`.
    BaseData::SetData(data);
    // A number under `execution` takes precedence over the stored `setOn`. Any number other than
    // 0, 1 or 2 leaves `setOn` as it was read.
    if (auto execution = data->Find<int>("execution")) {
        if (*execution == 0) {
            setOn = StatusConditionSetOn::Apply;
        } else if (*execution == 1) {
            setOn = StatusConditionSetOn::TurnStart;
        } else if (*execution == 2) {
            setOn = StatusConditionSetOn::Time;
        }
    }
    // This has to follow the step above, which may just have made the condition a timed one. An
    // `execution` of 2 with a `time` of 3.5 gives a change every 3.5 seconds.
    if (setOn == StatusConditionSetOn::Time) {
        if (auto time = data->Find<float>("time")) {
            setEvery = Make<FloatValue>(*time);
        }
    }
    // Here the absorb fields lie directly in the condition's own data, so the settings are read
    // from that same object and replace those read before.
    if (absorb && data->Contains<bool>("absorbPositive")) {
        absorbSettings = Make<AbsorbStatusValue>();
        absorbSettings->SetData(data);
    }
}

bool StatusConditionSetting::IsChangeStatus() const {
    return changeBlock == ChangeBlock::None && !absorb;
}

// Tells whether this condition lets a change through. Changes to other status values always pass,
// so a caller can ask every condition in turn and stop at the first refusal.
bool StatusConditionSetting::CanChange(int id, int change) {
    if (id != statusID) {
        return true;
    }
    // A change of 0 passes when only rises or only falls are blocked, but not when all are. With
    // rises blocked, +5 is refused while 0 and -5 pass.
    switch (changeBlock) {
        case ChangeBlock::All:
            return false;
        case ChangeBlock::Positive:
            return change <= 0;
        case ChangeBlock::Negative:
            return change >= 0;
        case ChangeBlock::None:
            break;
    }
    return true;
}

bool StatusConditionSetting::Absorbs(int id, int change) {
    // The sign of the change is left to the absorb settings. A condition without settings absorbs
    // nothing, even with `absorb` on.
    return id == statusID && absorb && absorbSettings && absorbSettings->CanAbsorb(change);
}

// Gives the size of the change before the operator is applied, so a value to be taken off comes
// out unsigned by it; `ToSignedChange` does that part. The order is fixed: percent, then
// attributes, then rounding. The target must not be null when the value is a percent.
float StatusConditionSetting::GetRawChange(Ref<Combatant> user, Ref<Combatant> target,
                                           Ref<StatusValueChangeSource> source, Ref<VariableHandler> localVariables,
                                           Ref<SelectedDataHandler> selectedData) {
    float change = value->GetValue(user, target, localVariables, selectedData);
    if (setter == ValueSetter::Percent) {
        auto status = target->Status()->Get(statusID);
        // A consumable value takes its percent from the maximum, another one from its current
        // value. With `value` at 25, a consumable with 80 of 200 gives 50, while a plain value of
        // 80 gives 20.
        const int base = status->IsConsumable() ? status->GetMaxValue() : status->GetValue();
        change = change * static_cast<float>(base) / 100.0f;
    }
    if (useAttributeChanges && attributeChanges) {
        // Alters `change` in place. It works on the amount after the percent, so attributes scale
        // points and not the percentage.
        attributeChanges->GetChange(change, user, target, source, /*showImmunityNotification=*/false);
    }
    // Rounding comes last, so that it also covers fractions brought in by the percent or the
    // attributes.
    return ValueHelper::GetRounded(change, rounding);
}

// Turns an amount into the difference to apply. With a current value of 50, an amount of 30
// becomes -20 for Set, -30 for Sub and +30 for Add. A Set to the value already held gives 0.
int StatusConditionSetting::ToSignedChange(int amount, Ref<Combatant> target) {
    switch (simpleOperator) {
        case SimpleOperator::Set:
            return amount - target->Status()->Get(statusID)->GetValue();
        case SimpleOperator::Sub:
            return -amount;
        case SimpleOperator::Add:
            break;
    }
    return amount;
}

void StatusConditionSetting::GetUnmodifiedChange(List<int>& changes, Ref<Combatant> user, Ref<Combatant> target,
                                                 Ref<StatusValueChangeSource> source,
                                                 Ref<VariableHandler> localVariables,
                                                 Ref<SelectedDataHandler> selectedData) {
    // `changes` is indexed by status ID and must already have its full size; an ID outside it is
    // skipped instead of growing the list.
    if (!IsChangeStatus() || !target || !changes.HasIndex(statusID)) {
        return;
    }
    const int amount = ToInt(GetRawChange(user, target, source, localVariables, selectedData));
    // Adds to the entry in place of overwriting it, so several conditions on one value sum up: +5
    // and -2 leave 3.
    changes[statusID] += ToSignedChange(amount, target);
}

// Events

float StatusEffectEvent::GetTime(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                 Ref<SelectedDataHandler> selectedData) {
    // Gives -1 when the event is not timed or has no interval. The caller must tell that apart
    // from real seconds before counting down.
    if (!OnTime() || !useEvery) {
        return -1.0f;
    }
    return useEvery->GetValue(user, target, localVariables, selectedData);
}

void StatusEffectEvent::StartGameEvent(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                       Ref<SelectedDataHandler> selectedData) {
    // The chance is rolled before the event is fetched, so a failed roll costs no lookup. With
    // `useChance` on but no chance set, the event runs each time.
    if (useChance && chance &&
        !Qarn::GameSettings()->CheckRandom(chance->GetValue(user, target, localVariables, selectedData))) {
        return;
    }
    auto asset = gameEvent->Get();
    // An unset event is skipped quietly, and nothing starts unless the application is playing.
    if (asset && Engine::Application::IsPlaying()) {
        Qarn::GameEventTicker()->StartEvent(asset, user, target, selectedData, localVariables, /*inPause=*/true, {});
    }
}

// Flying texts

namespace {

void ShowEffectText(bool use, Ref<FlyingTextSettings> settings, const std::string& text, Ref<Combatant> combatant,
                    Ref<IContentSimple> content) {
    // Both the switch and the settings are needed, so a text switched on without settings shows
    // nothing. The three callers differ only in which pair they pass.
    if (use && settings) {
        settings->ShowText(text, combatant, {}, content);
    }
}

}  // namespace

void StatusEffectFlyingTextSettings::ShowAdd(const std::string& text, Ref<Combatant> combatant,
                                             Ref<IContentSimple> content) {
    ShowEffectText(useAddFlyingText, addTextSettings, text, combatant, content);
}

void StatusEffectFlyingTextSettings::ShowMiss(const std::string& text, Ref<Combatant> combatant,
                                              Ref<IContentSimple> content) {
    ShowEffectText(useMissFlyingText, missTextSettings, text, combatant, content);
}

void StatusEffectFlyingTextSettings::ShowRemove(const std::string& text, Ref<Combatant> combatant,
                                                Ref<IContentSimple> content) {
    ShowEffectText(useRemoveFlyingText, removeTextSettings, text, combatant, content);
}

// Models

void EffectModel::SetData(Ref<DataObject> data) {
    // The base must load first, so that the upgrade of `model` works on the reference already
    // read.
    BaseData::SetData(data);
    model->Upgrade(data, "model");
}

// Returns the placed model for the caller to keep and later pass to `Destroy`. The result is empty
// when the carrier has no object in the world, no model is set, or no instance could be made.
Ref<WorldObject> EffectModel::Create(Ref<Combatant> carrier) {
    auto carrierObject = carrier ? carrier->WorldObject() : Ref<WorldObject>();
    // Checked before anything is instantiated, so a carrier without a body leaves no stray model
    // behind.
    if (!carrierObject) {
        return {};
    }
    auto prefab = model->Get();
    if (!prefab) {
        return {};
    }
    auto spawned = EngineWrapper::Instantiate(prefab);
    if (!spawned) {
        return {};
    }
    mount->MountTo(carrierObject->GetTransform(), spawned->GetTransform());
    if (autoDestroy) {
        // The routine runs on its own and the model is still returned, so the caller's reference
        // can outlast the model.
        Qarn::StartRoutine(DestroyLater(spawned, autoDestroyAfter));
    }
    return spawned;
}

// `spawned` and `delay` are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the wait.
Routine EffectModel::DestroyLater(Ref<WorldObject> spawned, float delay) {
    const auto wait = Seconds(delay);
    co_await wait;
    // Goes through `Destroy`, so the second delay still applies. With `autoDestroyAfter` at 5 and
    // `destroyAfter` at 2, the model is gone after about 7 seconds.
    Destroy(spawned);
}

// Accepts an empty reference, so what `Create` returned can be passed on unchecked.
void EffectModel::Destroy(Ref<WorldObject> spawned) {
    if (!spawned) {
        return;
    }
    // Stopping particles comes first and hands `destroyAfter` to the helper, so that particles
    // already in the air can fade before removal. Without it, a delay of 0 or less removes the
    // model at once.
    if (stopParticles) {
        ComponentHelper::EmitParticles(spawned, /*emit=*/false, destroyAfter);
    } else if (destroyAfter > 0.0f) {
        EngineWrapper::Destroy(spawned, destroyAfter);
    } else {
        EngineWrapper::Destroy(spawned);
    }
}

// Change displays

std::string StatusEffectChangeDisplay::GetValueText(const std::optional<List<int>>& effectIDs) {
    // No list at all always gives an empty text, even with `showNoChange`. An empty list is
    // different: with `showNoChange` it gives `infoText` alone. The loop below relies on this
    // check before it opens the optional.
    if (!effectIDs || (effectIDs->IsEmpty() && !showNoChange)) {
        return {};
    }
    const int language = CurrentLanguage();
    std::string text = infoText.GetOr(language);
    for (int id : *effectIDs) {
        // The separator goes before an effect and only when something is already written, so none
        // leads or trails. With `separation` as ", " the effects Burn and Chill give "Burn,
        // Chill", or "Adds, Burn, Chill" after the info text "Adds".
        if (!text.empty()) {
            text += lineSeparation ? "\n" : separation;
        }
        auto effect = Qarn::StatusEffects()->Get(id);
        // `%i` becomes a text code and not an image: for effect 7 it is "#statuseffect.icon7#",
        // which whatever draws the text has to resolve.
        text += Text::Replace(effectText.GetOr(language), {{"%n", effect->GetName()},
                                                           {"%d", effect->GetDescription()},
                                                           {"%i", "#statuseffect.icon" + std::to_string(id) + "#"}});
    }
    return text;
}

}  // namespace QarnFramework
