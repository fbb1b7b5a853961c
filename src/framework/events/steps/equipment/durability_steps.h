#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"

// Steps that change and test the durability of worn, stored and selected weapons and armours.

namespace QarnFramework::Events::Steps {

/// How the durability of pieces changes: set back to the maximum, or by a value.
class DurabilityChangeStep : public InstantStep {
    QARN_DECLARE(DurabilityChangeStep);

public:
    bool reset = false;
    Ref<EventFloat> value = MakeDefault();
    SimpleOperator op = SimpleOperator::Add;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override;

protected:
    /// The combatant is the one whose values the maximum is taken for and whose name the texts show.
    void ChangePiece(Ref<BaseEvent> event, Ref<EquipShortcut> piece, Ref<Combatant> combatant);
};

class ChangeEquipDurabilityStep : public DurabilityChangeStep {
    QARN_DECLARE(ChangeEquipDurabilityStep);

public:
    bool allParts = false;
    int partID = 0;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeInventoryDurabilityStep : public DurabilityChangeStep {
    QARN_DECLARE(ChangeInventoryDurabilityStep);

public:
    bool weapons = true;
    bool armors = true;
    bool anyPart = false;
    int partID = 0;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeSelectedDurabilityStep : public DurabilityChangeStep {
    QARN_DECLARE(ChangeSelectedDurabilityStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Tests the durability of pieces; those without durability are left out.
class DurabilityCheckStep : public ConditionStep {
    QARN_DECLARE(DurabilityCheckStep);

public:
    Needed needed = Needed::One;
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override;

protected:
    /// The pieces together, by `needed`; with none tested `All` passes and `One` fails.
    bool PiecesPass(Ref<BaseEvent> event, const List<Ref<EquipShortcut>>& pieces);
    virtual bool PiecePasses(Ref<BaseEvent> event, Ref<EquipShortcut> piece);
};

/// A durability check over each selected combatant, combined by `neededCom`.
class CombatantDurabilityCheckStep : public DurabilityCheckStep {
    QARN_DECLARE(CombatantDurabilityCheckStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Needed neededCom = Needed::One;

protected:
    bool Holds(Ref<BaseEvent> event) final;
    /// None for a combatant that counts neither way.
    virtual std::optional<bool> CombatantPasses(Ref<BaseEvent> event, Ref<Combatant> combatant) = 0;
};

class CheckEquipDurabilityStep : public CombatantDurabilityCheckStep {
    QARN_DECLARE(CheckEquipDurabilityStep);

public:
    bool allParts = false;
    int partID = 0;
    bool isMax = false;

protected:
    std::optional<bool> CombatantPasses(Ref<BaseEvent> event, Ref<Combatant> combatant) override;
    bool PiecePasses(Ref<BaseEvent> event, Ref<EquipShortcut> piece) override;
};

class CheckInventoryDurabilityStep : public CombatantDurabilityCheckStep {
    QARN_DECLARE(CheckInventoryDurabilityStep);

public:
    bool weapons = true;
    bool armors = true;
    bool anyPart = false;
    int partID = 0;

protected:
    std::optional<bool> CombatantPasses(Ref<BaseEvent> event, Ref<Combatant> combatant) override;
};

class CheckSelectedDurabilityStep : public DurabilityCheckStep {
    QARN_DECLARE(CheckSelectedDurabilityStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();

    void SetData(Ref<DataObject> data) override;

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
