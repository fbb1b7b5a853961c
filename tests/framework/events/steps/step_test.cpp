/*
 * Supplies the small game in which the step tests run. `StartGame` writes the settings for status
 * values, one kind of combatant, one status effect, an item and two currencies, and then starts
 * the framework, so it has to come before `Hero`. Heroes join the active group, and `Run` gives
 * the event actors that refer to the members of that group by index. `Actor` builds the selection
 * with which a step picks one of those actors.
 */
#include "framework/events/steps/step_test.h"

#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

namespace {

Ref<DataObject> StepTestValue(const std::string& name, StatusValueType type, int maxStatusID) {
    auto setting = Make<StatusValueSetting>(name);
    setting->type = type;
    setting->maxStatusID = maxStatusID;
    setting->minValue = 0;
    setting->maxValue = 9999;
    // Only a consumable value can kill, and it does so at its minimum of 0.
    if (type == StatusValueType::Consumable) {
        setting->deathOn = StatusValueDeathType::OnMinimum;
    }
    return setting->GetData();
}

/// Stacks twice and lasts three seconds.
Ref<DataObject> StepTestPoison() {
    auto poison = Make<StatusEffectSetting>("Poison");
    poison->stackable = EffectStacking::Enabled;
    poison->setMaxStack = true;
    poison->maxStack = 2;
    poison->endAfter = EndAfterType::Time;
    poison->endAfterDuration = Make<FloatValue>(3.0F);
    return poison->GetData();
}

}  // namespace

void StepTest::SetEntries(SettingsKind kind, const List<Ref<DataObject>>& entries) {
    auto data = Make<DataObject>();
    // The entries are wrapped in one object under "data" and stored under the key that belongs to
    // the kind of settings.
    data->Set("data", entries);
    const std::string key = FileKey(kind);
    SetFile(key, data->GetDataFile(key));
}

void StepTest::StartGame() {
    SetEntries(SettingsKind::StatusValuesSettings, {StepTestValue("Health max", StatusValueType::Normal, 0),
                                                    StepTestValue("Health", StatusValueType::Consumable, kHealthMax),
                                                    StepTestValue("Strength", StatusValueType::Normal, 0)});
    auto kind = Make<DataObject>();
    kind->Set("noStatusDevelopment", true);
    // The start values follow the order of the status values above: 75 for the maximum of health,
    // 0 for health and 10 for strength. Inserting a status value means changing both lists and the
    // constants that index them.
    kind->Set("startValue", List<int>{75, 0, 10});
    SetEntries(SettingsKind::CombatantsSettings, {kind});
    SetEntries(SettingsKind::StatusEffectsSettings, {StepTestPoison()});
    SetEntries(SettingsKind::ItemsSettings, {Make<Item>()->GetData()});
    SetEntries(SettingsKind::CurrenciesSettings, {Make<Currency>()->GetData(), Make<Currency>()->GetData()});
    Start();
}

Ref<Combatant> StepTest::Hero() {
    // The combatant is made from entry 0, the only kind that `StartGame` writes. The order of the
    // calls decides the member index of each hero.
    auto hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), /*showNotification=*/false,
                                           /*showConsole=*/false);
    hero->Init();
    return hero;
}

Ref<GameEvent> StepTest::Run(const List<StepRef>& steps, int actors) {
    auto event = Graph(steps);
    // The actors must be added before `StartEvent`, which already runs the steps.
    for (int index = 0; index < actors; ++index) {
        auto actor = Make<EventActor>(ActorType::Member);
        actor->memberIndex = index;
        event->actor.Add(actor);
    }
    event->StartEvent(nullptr, nullptr);
    return event;
}

Ref<EventObjectSetting> StepTest::Actor(int index) {
    auto selection = Make<EventObjectSetting>();
    // The index is not checked against the event, so a test can name an actor that does not exist,
    // as `Actor(5)` does.
    selection->aID = index;
    return selection;
}

}  // namespace QarnFramework
