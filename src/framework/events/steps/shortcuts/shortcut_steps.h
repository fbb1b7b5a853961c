/*
 * Declares three instant steps, which do their work in `Apply`, and one condition step, which
 * answers through `Holds`. All four choose their combatants with `usedObject` and override
 * `SetData` to upgrade what was loaded. Settings that belong to one mode only may stay null, and
 * the code that reads them copes with that.
 */
#pragma once

#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"
#include "framework/items/slots/slots_enums.h"

// Steps that fill, test and arrange the shortcut slots of combatants and their groups and switch their current list.

namespace QarnFramework::Events::Steps {

class ChangeShortcutStep : public InstantStep {
    QARN_DECLARE(ChangeShortcutStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useSelectedData = false;
    // Stays null until set, which counts as having no shortcut.
    Ref<EventSelectedData> selectedData;
    Ref<ShortcutSlot> slot;
    // Empty by default, so a new step without `useSelectedData` changes nothing.
    List<Ref<ShortcutSlotAssignment>> shortcut;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Shortcut"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckShortcutStep : public ConditionStep {
    QARN_DECLARE(CheckShortcutStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    Ref<ShortcutSlot> slot;
    // A single assignment, unlike the list in `ChangeShortcutStep`, and created by default because
    // `Holds` uses it without a null check.
    Ref<ShortcutSlotAssignment> shortcut = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Shortcut"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class ChangeShortcutListStep : public InstantStep {
    QARN_DECLARE(ChangeShortcutListStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool isGroupShortcut = false;
    ShortcutListChange change = ShortcutListChange::Next;
    // Read only for `DefinedIndex`, where null stands for index 0.
    Ref<EventFloat> index;
    bool loop = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Shortcut"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class AutoArrangeShortcutsStep : public InstantStep {
    QARN_DECLARE(AutoArrangeShortcutsStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool groupShortcuts = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Shortcut"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
