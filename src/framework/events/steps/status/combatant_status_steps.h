#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"

// Steps that change a combatant's class, level and life as a whole, and the reuse blocks of its abilities and items.

namespace QarnFramework::Events::Steps {

class ChangeClassStep : public InstantStep {
    QARN_DECLARE(ChangeClassStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    Ref<ClassChange> change = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Raises the level, or the class level, of the selected combatants by one.
class LevelUpStep : public InstantStep {
    QARN_DECLARE(LevelUpStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = false;
    bool doClass = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Starts the selected combatants afresh at a level.
class InitializeToLevelStep : public InstantStep {
    QARN_DECLARE(InitializeToLevelStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool wholeGroup = false;
    bool onlyBattle = false;
    bool learnAbilities = true;
    bool useStartInventory = true;
    bool useStartEquipment = true;
    bool useInitEvent = true;
    Ref<LevelInitSettings> level = MakeDefault();
    Ref<LevelInitSettings> classLevel = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Refills the consumable status values of the selected combatants, or of their whole groups.
class RegenerateStep : public InstantStep {
    QARN_DECLARE(RegenerateStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool reviveDead = false;
    bool wholeGroup = false;
    bool onlyBattle = false;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Brings the selected combatants back to life without touching their status values.
class ReviveStep : public InstantStep {
    QARN_DECLARE(ReviveStep);

public:
    bool wholeGroup = false;
    bool onlyBattle = false;
    Ref<EventObjectSetting> useObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Recalculates the status of the selected combatants, now or at their next tick.
class ResetCombatantStatusStep : public InstantStep {
    QARN_DECLARE(ResetCombatantStatusStep);

public:
    bool immediately = false;
    Ref<EventObjectSetting> useObject = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Blocks, or frees, the reuse of an ability or item, or of those in selected data.
class BlockReuseStep : public InstantStep {
    QARN_DECLARE(BlockReuseStep);

public:
    Ref<EventObjectSetting> useObject = MakeDefault();
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData;

    void SetData(Ref<DataObject> data) override;

protected:
    void Apply(Ref<BaseEvent> event) override;

    virtual UseBlockType BlockType() const = 0;
    virtual int BlockedID() const = 0;
    virtual EndAfter ReuseType() const = 0;
    virtual UseBlockScope ReuseScope() const = 0;
    virtual Ref<EventFloat> ReuseAfter() const = 0;
    /// The ids of the abilities or items in the selected data, duplicates kept.
    virtual List<int> SelectedIDs(Ref<BaseEvent> event) = 0;

private:
    void Block(Ref<BaseEvent> event, Ref<Combatant> combatant, int id);
};

class BlockAbilityReuseStep : public BlockReuseStep {
    QARN_DECLARE(BlockAbilityReuseStep);

public:
    int abilityID = 0;
    EndAfter reuseType = EndAfter::None;
    UseBlockScope reuseScope = UseBlockScope::Single;
    Ref<EventFloat> reuseAfter;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    UseBlockType BlockType() const override;
    int BlockedID() const override { return abilityID; }
    EndAfter ReuseType() const override { return reuseType; }
    UseBlockScope ReuseScope() const override { return reuseScope; }
    Ref<EventFloat> ReuseAfter() const override { return reuseAfter; }
    List<int> SelectedIDs(Ref<BaseEvent> event) override;
};

class BlockItemReuseStep : public BlockReuseStep {
    QARN_DECLARE(BlockItemReuseStep);

public:
    int itemID = 0;
    EndAfter reuseType = EndAfter::None;
    UseBlockScope reuseScope = UseBlockScope::Single;
    Ref<EventFloat> reuseAfter;

    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    UseBlockType BlockType() const override;
    int BlockedID() const override { return itemID; }
    EndAfter ReuseType() const override { return reuseType; }
    UseBlockScope ReuseScope() const override { return reuseScope; }
    Ref<EventFloat> ReuseAfter() const override { return reuseAfter; }
    List<int> SelectedIDs(Ref<BaseEvent> event) override;
};

/// Frees the selected combatants of every reuse block of abilities, or of items.
class ClearReuseStep : public InstantStep {
    QARN_DECLARE(ClearReuseStep);

public:
    Ref<EventObjectSetting> useObject = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
    virtual UseBlockType BlockType() const = 0;
};

class ClearAbilityReuseStep : public ClearReuseStep {
    QARN_DECLARE(ClearAbilityReuseStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    UseBlockType BlockType() const override;
};

class ClearItemReuseStep : public ClearReuseStep {
    QARN_DECLARE(ClearItemReuseStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Combatant/Status"); }

protected:
    UseBlockType BlockType() const override;
};

}  // namespace QarnFramework::Events::Steps
