#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// The experience that one defeated combatant gave.
class ExperienceLoot : public Managed, public virtual ISaveData {
    QARN_DECLARE(ExperienceLoot);

public:
    int experience = 0;
    int baseLevel = 1;
    int classLevel = 1;
    Ref<Combatant> forCombatant;  ///< The only receiver, or none for all. Not saved.

    ExperienceLoot(int experience, int baseLevel, int classLevel, Ref<Combatant> forCombatant)
        : experience(experience), baseLevel(baseLevel), classLevel(classLevel), forCombatant(forCombatant) {}
    explicit ExperienceLoot(Ref<DataObject> data);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

/// All that battles have won and not handed out yet. Gameplay changes it through the battle access handler.
class BattleLoot : public Managed, public virtual ISaveData {
    QARN_DECLARE(BattleLoot);

public:
    void Clear() { Clear(true, true, true); }
    void Clear(bool clearLoot, bool clearExp, bool clearNormalSV);
    bool Has() const;

    /// The store's own containers, which the loot dialogues read and clear.
    List<Ref<IShortcut>>& Loot() { return loot; }
    /// By status value.
    OrderedMap<int, List<Ref<ExperienceLoot>>>& Experience() { return expGains; }
    OrderedMap<int, int>& NormalStatusValue() { return normalSVGains; }

    void AddLoot(Ref<IShortcut> item);
    void AddExperience(int statusID, int exp, int level, int classLevel, Ref<Combatant> forCombatant);
    void ChangeExperience(int statusID, float change, FormulaOperator op, Ref<Combatant> forCombatant);
    void AddNormalStatusValue(int statusID, int value);
    void ChangeNormalStatusValue(int statusID, float change, FormulaOperator op);
    /// Collects what a defeated combatant leaves, once.
    void GetGainsFrom(Ref<Combatant> combatant);
    /// Forgets which groups gave their loot; the battle calls it once it is over, so that no defeated group is kept.
    void ForgetGroupDefeats() { groupLootGiven.Clear(); }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void AddGroupLoot(Ref<Combatant> combatant, Ref<BaseBattle> system);
    void AddExperienceFrom(Ref<Combatant> combatant);
    void AddNormalStatusValuesFrom(Ref<Combatant> combatant);
    void DropImmediately(Ref<Combatant> combatant, Ref<BaseBattle> system);

    List<Ref<IShortcut>> loot;
    OrderedMap<int, List<Ref<ExperienceLoot>>> expGains;
    OrderedMap<int, int> normalSVGains;
    /// The battle members that a group had when its loot was given: members who die by the same blow find their
    /// group here and give its loot no second time.
    OrderedMap<Ref<Group>, List<Ref<Combatant>>> groupLootGiven;
};

}  // namespace QarnFramework
