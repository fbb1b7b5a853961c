/*
 * Declares event steps that share the player's preferences as their only common state, plus one
 * plain number test. Instant steps do their work in Apply and condition steps give a yes or no
 * from Holds. Keys and values are event values rather than fixed text or numbers, so they are
 * resolved anew each time a step runs.
 */
#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"

// Steps that write, test and remove keys of the preference store, and test a number.

namespace QarnFramework::Events::Steps {

class SetStringPreferenceStoreStep : public InstantStep {
    QARN_DECLARE(SetStringPreferenceStoreStep);

public:
    Ref<EventString> key = MakeDefault();
    Ref<EventString> value = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Value/PreferenceStore"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetIntPreferenceStoreStep : public InstantStep {
    QARN_DECLARE(SetIntPreferenceStoreStep);

public:
    Ref<EventString> key = MakeDefault();
    Ref<EventInteger> value = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Value/PreferenceStore"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class SetFloatPreferenceStoreStep : public InstantStep {
    QARN_DECLARE(SetFloatPreferenceStoreStep);

public:
    Ref<EventString> key = MakeDefault();
    Ref<EventFloat> value = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Value/PreferenceStore"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Deletes one key, or with `all` every key, without saving the store.
class RemovePreferenceStoreStep : public InstantStep {
    QARN_DECLARE(RemovePreferenceStoreStep);

public:
    // Off by default, so a new step removes a single key; switching it on makes `key` irrelevant.
    bool all = false;
    Ref<EventString> key = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Value/PreferenceStore"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasPreferenceStoreStep : public ConditionStep {
    QARN_DECLARE(HasPreferenceStoreStep);

public:
    Ref<EventString> key = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Value/PreferenceStore"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

// Touches no preferences, which is why its family is "Value" and not "Value/PreferenceStore". The
// number comes from `value`, and `check` holds both the comparison and what to compare with.
class CheckValueStep : public ConditionStep {
    QARN_DECLARE(CheckValueStep);

public:
    Ref<EventFloat> value = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    // Overridden because `check` needs a second pass over the data after the base class has read
    // it.
    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Value"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
