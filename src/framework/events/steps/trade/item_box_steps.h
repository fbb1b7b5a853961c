/*
 * Declares the event steps for item boxes that the scene handler keeps by ID. Their fields are
 * settings; at run time an InstantStep does its work in Apply, while a ConditionStep answers
 * through Holds. No step refers to another: what one changes reaches the next through the kept box
 * with the same ID or, for storing and loading, through the written text.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/game/fwd.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that change, test, relabel, store and load the kept contents of item boxes.

namespace QarnFramework::Events::Steps {

/// Adds shortcuts to a stored box, or to every stored box.
class AddToItemBoxStep : public InstantStep {
    QARN_DECLARE(AddToItemBoxStep);

public:
    bool all = false;
    Ref<EventString> name = MakeDefault();
    bool useAddType = false;
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    // Starts with one default entry, not as an empty list.
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Picks its things the way AddToItemBoxStep does, chance included, but has no stacking choice.
class RemoveFromItemBoxStep : public InstantStep {
    QARN_DECLARE(RemoveFromItemBoxStep);

public:
    bool all = false;
    Ref<EventString> name = MakeDefault();
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    List<Ref<EventItemGain>> item{MakeDefault()};

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Clears a box as a whole, where RemoveFromItemBoxStep takes given things out of it.
class RemoveItemBoxDataStep : public InstantStep {
    QARN_DECLARE(RemoveItemBoxDataStep);

public:
    bool all = false;
    Ref<EventString> name = MakeDefault();
    /// Whether the box stays, empty, rather than being filled again from its scene.
    bool empty = false;

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Changes which kept box a collector in the scene refers to, not the ID under which contents are
// kept.
class ChangeItemBoxIDStep : public InstantStep {
    QARN_DECLARE(ChangeItemBoxIDStep);

public:
    Ref<EventString> boxID = MakeDefault();
    Ref<EventObjectSetting> onObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeItemBoxLimitStep : public InstantStep {
    QARN_DECLARE(ChangeItemBoxLimitStep);

public:
    Ref<EventString> boxID = MakeDefault();
    // With this default the value replaces the limit; other operators combine it with the limit
    // already there.
    FormulaOperator op = FormulaOperator::Set;
    Ref<EventFloat> value = MakeDefault();
    Rounding rounding = Rounding::None;

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Tests the limit itself, not how much of it the contents fill.
class CheckItemBoxLimitStep : public ConditionStep {
    QARN_DECLARE(CheckItemBoxLimitStep);

public:
    Ref<EventString> boxID = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

// Tests how much the box holds; CheckItemBoxLimitStep looks at how much it may hold.
class CheckItemBoxStep : public ConditionStep {
    QARN_DECLARE(CheckItemBoxStep);

public:
    Ref<EventString> name = MakeDefault();
    Ref<EventValueCheck> check = MakeDefault();

    // Needed beyond the base because `check` may come as an int with its values beside it.
    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Writes a box's contents as a text of their own, apart from save games.
class StoreItemBoxStep : public InstantStep {
    QARN_DECLARE(StoreItemBoxStep);

public:
    Ref<EventString> boxID = MakeDefault();
    Ref<EventString> fileName = MakeDefault();
    Ref<FileSaveSettings> fileSettings = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Counterpart of StoreItemBoxStep: `fileName` and `fileSettings` have to lead to the text written
// there, while `boxID` may name another box.
class LoadItemBoxStep : public InstantStep {
    QARN_DECLARE(LoadItemBoxStep);

public:
    Ref<EventString> boxID = MakeDefault();
    Ref<EventString> fileName = MakeDefault();
    Ref<FileSaveSettings> fileSettings = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Game/Item Box"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
