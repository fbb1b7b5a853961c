/*
 * Carries out the preference steps and registers their stored fields with the descriptions shown
 * for them. Each run resolves the step's values against the running event, then makes one call to
 * Engine::Preferences, so the steps keep no state between runs. Writes and removals happen in
 * Apply, while the two tests answer through Holds.
 */
#include "framework/events/steps/variables/preference_store_steps.h"

#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SetStringPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
    QARN_MEANS(key,
               "The name the text is kept under in the player's preferences, which outlast the game and its saves.");
    QARN_MEANS(value, "The text kept; the preferences are written at once.");
}

QARN_CLASS(SetIntPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
    QARN_MEANS(
        key,
        "The name the whole number is kept under in the player's preferences, which outlast the game and its saves.");
    QARN_MEANS(value, "The whole number kept; the preferences are written at once.");
}

QARN_CLASS(SetFloatPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
    QARN_MEANS(key,
               "The name the number is kept under in the player's preferences, which outlast the game and its saves.");
    QARN_MEANS(value, "The number kept; the preferences are written at once.");
}

QARN_CLASS(RemovePreferenceStoreStep, InstantStep) {
    QARN_STORED(all, key);
    QARN_MEANS(all, "Removes everything kept in the player's preferences, in place of `key`.");
    QARN_MEANS(key, "Without `all`, the name whose entry is removed from the preferences.");
}

QARN_CLASS(HasPreferenceStoreStep, ConditionStep) {
    QARN_STORED(key);
    QARN_MEANS(key, "`next` follows when the player's preferences keep something under this name.");
}

QARN_CLASS(CheckValueStep, ConditionStep) {
    QARN_STORED(value, check);
    QARN_MEANS(value, "The number tested.");
    QARN_MEANS(check, "How `value` is compared, and with what, for `next` to follow.");
}

void CheckValueStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    // Runs after the base class has read the step's fields, and hands `check` the same data with
    // the names of three fields held directly on the step.
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

void SetStringPreferenceStoreStep::Apply(Ref<BaseEvent> event) {
    // The key gets its own statement so that it is resolved before the value; as two arguments of
    // one call, C++ would leave their order open.
    const std::string name = key->GetValue(event);
    Engine::Preferences::SetStringAndSave(name, value->GetValue(event));
}

void SetIntPreferenceStoreStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    Engine::Preferences::SetIntAndSave(name, value->GetValue(event));
}

void SetFloatPreferenceStoreStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    Engine::Preferences::SetFloatAndSave(name, value->GetValue(event));
}

void RemovePreferenceStoreStep::Apply(Ref<BaseEvent> event) {
    // With `all` set, `key` is not even resolved, so whatever it holds has no effect.
    if (all) {
        Engine::Preferences::DeleteAll();
    } else {
        Engine::Preferences::DeleteKey(key->GetValue(event));
    }
}

bool HasPreferenceStoreStep::Holds(Ref<BaseEvent> event) {
    // Asks only whether the key is present, so a kept 0 passes just as a kept 5 does.
    return Engine::Preferences::HasKey(key->GetValue(event));
}

bool CheckValueStep::Holds(Ref<BaseEvent> event) {
    return check->Check(value->GetValue(event), event);
}

}  // namespace QarnFramework::Events::Steps
