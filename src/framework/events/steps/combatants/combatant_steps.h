/*
 * Declares the steps as settings plus one override: the public fields are what a project stores,
 * and the protected Apply or Holds acts on them when the event reaches the step. Instant steps do
 * their work in Apply, while condition steps answer true or false from Holds. CombatantSearchStep
 * adds a shared layer, holding the search settings and a Search method that its two subclasses
 * call from their own Apply. Steps whose data needs more than the plain reading also override
 * SetData.
 */
#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that bring combatants into the scene, find and count them, rename them, pick their portraits, block their
// conditional models, change and test formations, and keep named links between combatants.

namespace QarnFramework::Events::Steps {

class SpawnCombatantStep : public InstantStep {
    QARN_DECLARE(SpawnCombatantStep);

public:
    bool atLastPosition = false;
    // Settings with MakeDefault() exist from the start and are used without a null check. Those
    // declared without it, such as `rotation`, `scale` and `despawnTime`, can be null and must be
    // checked or read through a helper.
    Ref<EventVector3> position = MakeDefault();
    bool setRotation = false;
    Ref<EventFloat> rotation;
    bool setScale = false;
    Ref<EventVector3> scale;
    BattleSystemType battleType = BattleSystemType::TurnBased;
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;
    Ref<BattleCombatant> combatantSetting = MakeDefault();
    bool spawnAll = false;
    bool despawn = false;
    Ref<EventFloat> despawnTime;
    bool useStoreSelectedData = false;
    // Null until set up, so Store checks it besides the flag.
    Ref<EventSelectedData> storeSelectedData;
    ListChangeType changeType = ListChangeType::Set;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Places one group and appends what it spawned to `stored`, which Apply shares between all
    // groups of a run.
    void Spawn(Ref<BaseEvent> event, Ref<Group> group, Vector3 at, List<Ref<Combatant>>& stored);
    // Runs once at the end of Apply, with the combatants of every group spawned.
    void Store(Ref<BaseEvent> event, const List<Ref<Combatant>>& stored);
};

class AddCombatantStep : public InstantStep {
    QARN_DECLARE(AddCombatantStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    BattleSystemType battleType = BattleSystemType::TurnBased;
    int factionID = 0;
    // Used once for each object, so one setting can set up several combatants.
    Ref<CombatantInit> combatantSetting = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class RespawnCombatantStep : public InstantStep {
    QARN_DECLARE(RespawnCombatantStep);

public:
    bool force = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Finds combatants around the users, or a position, by the search settings.
class CombatantSearchStep : public InstantStep {
    QARN_DECLARE(CombatantSearchStep);

public:
    Ref<EventObjectSetting> userObject = MakeDefault();
    bool checkRange = false;
    bool checkPosition = false;
    // May stay null even with `checkRange` on; Search then falls back on a default range.
    Ref<Range> range;
    // May be null too; with `checkPosition` on, the origin of the world coordinates is then the
    // place searched around.
    Ref<EventVector3> position;
    Ref<SearchCombatantSettings> search = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    /// What the search finds for each of these users, in order.
    List<Ref<Combatant>> Search(Ref<BaseEvent> event, const List<Ref<Combatant>>& users);
};

class SearchCombatantsStep : public CombatantSearchStep {
    QARN_DECLARE(SearchCombatantsStep);

public:
    Ref<FoundObjectSetting> foundObject = MakeDefault();
    // Decides how many users search, not how many combatants must be found.
    Needed userNeeded = Needed::One;

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class StoreCombatantCountStep : public CombatantSearchStep {
    QARN_DECLARE(StoreCombatantCountStep);

public:
    // Resolved separately from `userObject`, so the count can go to variables of something other
    // than the user searched from.
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    Ref<EventString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CheckCombatantStep : public ConditionStep {
    QARN_DECLARE(CheckCombatantStep);

public:
    // Compared with the real ID of each selected combatant, not with a place in a group.
    int combatant = 0;
    Ref<EventObjectSetting> useObject = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class SetCombatantNameStep : public InstantStep {
    QARN_DECLARE(SetCombatantNameStep);

public:
    // Switches between two unrelated ways to find the combatant; the setting of the other way is
    // ignored.
    bool actor = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    int combatant = 0;
    Ref<EventString> value = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }
    /// A name given to a member of the group asks for no actor.
    bool LeavesSelectionUnused(std::string_view selection) const override {
        // Reports `usedObject` as unused exactly when Apply does not read it. If the choice in
        // Apply changes, this must change with it.
        return selection == "usedObject" && !actor;
    }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class CombatantPortraitSetStep : public InstantStep {
    QARN_DECLARE(CombatantPortraitSetStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // On by default, so a set `value` has no effect until this is turned off.
    bool random = true;
    Ref<EventInteger> value = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class BlockConditionalModelsStep : public InstantStep {
    QARN_DECLARE(BlockConditionalModelsStep);

public:
    bool block = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeFormationStep : public InstantStep {
    QARN_DECLARE(ChangeFormationStep);

public:
    bool stopFormation = false;
    // Ignored while `stopFormation` is on, since -1 is passed instead.
    int formationID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class InFormationStep : public ConditionStep {
    QARN_DECLARE(InFormationStep);

public:
    bool checkCombatant = false;
    // On by default, so a chosen `formationID` only counts once this is off.
    bool anyFormation = true;
    int formationID = 0;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Needed needed = Needed::All;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;

private:
    // Judges one combatant; Holds combines the answers according to `needed`.
    bool Passes(Ref<Combatant> combatant);
};

class LinkCombatantsStep : public InstantStep {
    QARN_DECLARE(LinkCombatantsStep);

public:
    // With Set, the default, the key's links are given as a whole; Add and Remove work on single
    // entries.
    ListChangeType changeType = ListChangeType::Set;
    bool clearAll = false;
    Ref<EventString> linkedKey = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<EventObjectSetting> linkedObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class IsLinkedCombatantStep : public ConditionStep {
    QARN_DECLARE(IsLinkedCombatantStep);

public:
    Ref<EventString> linkedKey = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    // Also settles the answer for an empty selection: One fails and All passes. `linkedNeeded`
    // follows the same rule for the partners.
    Needed needed = Needed::One;
    Ref<EventObjectSetting> linkedObject = MakeDefault();
    Needed linkedNeeded = Needed::One;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

class LinkedCombatantCountStep : public ConditionStep {
    QARN_DECLARE(LinkedCombatantCountStep);

public:
    Ref<EventString> linkedKey = MakeDefault();
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Needed needed = Needed::One;
    // Receives the number of links as a value to compare, and the event to resolve its own values
    // with.
    Ref<EventValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Combatant"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
