/*
 * Declares the event steps for grid cells and group formations, along with the settings each one
 * offers. The cell steps stand alone, while the formation steps derive from two abstract bases,
 * one for changes and one for tests. Those bases own the loop over the combatants and leave small
 * hooks to the derived steps. Most values and selections start with a default object;
 * `removeAfter` and `distance` do not, and have to be read through `OrDefault`.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps that run the events of grid cells, keep temporary cell events on cells, and start, end and test the grid
// formations of combatant groups.

namespace QarnFramework::Events::Steps {

// Derives from `BaseEventStep` rather than `InstantStep`, because it may stay open until the cell
// events end and has one or two exits depending on its settings.
class GridCellEventStep : public BaseEventStep {
    QARN_DECLARE(GridCellEventStep);

public:
    GridCellEventStartType startType = GridCellEventStartType::None;
    bool wait = false;
    bool useEventNextSlot = false;
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Ref<EventObjectSetting> combatantObject = MakeDefault();
    int nextEvent = -1;

    void Execute(Ref<BaseEvent> event) override;
    std::string GetNextName(int index) override;
    int GetNextCount() override;
    int GetNext(int index) override;
    void SetNext(int index, int value) override;
    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Cell Event"); }

private:
    // The exit for when cell events were started, used both with and without waiting. `Execute`
    // does not use it when there were none, since that case always follows `next`.
    int EventsExit() const { return useEventNextSlot ? nextEvent : next; }
};

class AddTemporaryCellEventStep : public InstantStep {
    QARN_DECLARE(AddTemporaryCellEventStep);

public:
    Ref<EventObjectSetting> cellObject = MakeDefault();
    Ref<EventString> eventKey = MakeDefault();
    Ref<GridCellEvent> cellEvent = MakeDefault();
    EndAfter removeType = EndAfter::None;
    // Unset by default, because it has no meaning while `removeType` is `None`.
    Ref<EventFloat> removeAfter;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Cell Event"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasTemporaryCellEventStep : public ConditionStep {
    QARN_DECLARE(HasTemporaryCellEventStep);

public:
    bool any = false;
    Ref<EventString> eventKey = MakeDefault();
    Ref<EventObjectSetting> cellObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Cell Event"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class RemoveTemporaryCellEventStep : public InstantStep {
    QARN_DECLARE(RemoveTemporaryCellEventStep);

public:
    bool all = false;
    Ref<EventString> eventKey = MakeDefault();
    Ref<EventObjectSetting> cellObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Cell Event"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

// Formations

/// A step that changes the grid formations of the selected combatants' groups, and does nothing outside a grid battle.
class GridFormationChangeStep : public InstantStep {
    QARN_DECLARE(GridFormationChangeStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Formation"); }

protected:
    // Final, so a derived step cannot bypass the grid test or the loop; it supplies just `Change`
    // and `Selection`.
    void Apply(Ref<BaseEvent> event) final;
    /// Called for each selected combatant, in order.
    virtual void Change(Ref<Combatant> combatant) = 0;
    // Lets the base loop over a selection whose field lives in the derived step. A new formation
    // change step has to return its own field here.
    virtual Ref<EventObjectSetting> Selection() = 0;
};

class UseGridFormationStep : public GridFormationChangeStep {
    QARN_DECLARE(UseGridFormationStep);

public:
    int formationID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Change(Ref<Combatant> combatant) override;
    Ref<EventObjectSetting> Selection() override { return usedObject; }
};

class BreakGridFormationStep : public GridFormationChangeStep {
    QARN_DECLARE(BreakGridFormationStep);

public:
    // On by default, so `formationID` is ignored until this is turned off.
    bool any = true;
    int formationID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Change(Ref<Combatant> combatant) override;
    Ref<EventObjectSetting> Selection() override { return usedObject; }
};

class UpdateGridFormationStep : public GridFormationChangeStep {
    QARN_DECLARE(UpdateGridFormationStep);

public:
    // By default the formation's cells are worked out again while the assignment of members to
    // positions is left alone.
    bool updatePositions = true;
    bool fillPositions = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    void Change(Ref<Combatant> combatant) override;
    Ref<EventObjectSetting> Selection() override { return usedObject; }
};

class UseGridFormationRotationStep : public GridFormationChangeStep {
    QARN_DECLARE(UseGridFormationRotationStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeFormation = true;

protected:
    void Change(Ref<Combatant> combatant) override;
    Ref<EventObjectSetting> Selection() override { return usedObject; }
};

/// A test of the selected combatants' grid formations, decided by `needed`. A combatant whose group is in no
/// formation fails.
class GridFormationCheckStep : public ConditionStep {
    QARN_DECLARE(GridFormationCheckStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // With three combatants selected of whom two pass, `All` fails, whereas a setting that needs
    // just one would pass.
    Needed needed = Needed::All;

    EventStepInfo Info() override { return InFamily(*this, "Battle/Grid Formation"); }

protected:
    // Final, so every formation test treats `needed` and an empty selection alike. Derived tests
    // decide about one combatant at a time.
    bool Holds(Ref<BaseEvent> event) final;
    // Looks up the group's formation and fails without one. Overriding it replaces that rule, so
    // an override that still wants it has to call this version, as `GridFormationPossibleStep`
    // does for the current formation.
    virtual bool Passes(Ref<BaseEvent> event, Ref<Combatant> combatant);
    /// How a combatant whose group is in a formation passes.
    virtual bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant,
                                   Ref<GroupGridFormation> formation) = 0;
};

class GridFormationFinishedStep : public GridFormationCheckStep {
    QARN_DECLARE(GridFormationFinishedStep);

public:
    bool onlyFilled = true;
    bool checkRotation = false;
    bool checkGridDistance = false;
    // Read only with `checkGridDistance` on, and worked out anew for each combatant tested.
    Ref<EventFloat> distance;

protected:
    bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant, Ref<GroupGridFormation> formation) override;
};

// Has two ways to test: `Passes` asks either the formation the group is in or the one stored under
// `formationID`. It is the one test here that can pass without an active formation.
class GridFormationPossibleStep : public GridFormationCheckStep {
    QARN_DECLARE(GridFormationPossibleStep);

public:
    bool useCurrentFormation = true;
    int formationID = 0;

protected:
    bool Passes(Ref<BaseEvent> event, Ref<Combatant> combatant) override;
    bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant, Ref<GroupGridFormation> formation) override;
};

// Its settings are tried in a fixed order: `checkCombatant`, then `anyFormation`, then
// `formationID`. With the defaults, any combatant whose group is in a formation passes.
class InGridFormationStep : public GridFormationCheckStep {
    QARN_DECLARE(InGridFormationStep);

public:
    bool checkCombatant = false;
    bool anyFormation = true;
    int formationID = 0;

protected:
    bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant, Ref<GroupGridFormation> formation) override;
};

class InGridFormationPositionStep : public GridFormationCheckStep {
    QARN_DECLARE(InGridFormationPositionStep);

protected:
    bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant, Ref<GroupGridFormation> formation) override;
};

// A formation gives a single leader, so with `needed` at `All`, selecting the leader together with
// another member of the same group fails.
class IsGridFormationLeaderStep : public GridFormationCheckStep {
    QARN_DECLARE(IsGridFormationLeaderStep);

protected:
    bool PassesInFormation(Ref<BaseEvent> event, Ref<Combatant> combatant, Ref<GroupGridFormation> formation) override;
};

}  // namespace QarnFramework::Events::Steps
