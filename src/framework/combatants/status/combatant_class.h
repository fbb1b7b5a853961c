#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// The part that knows a combatant's class, and the level and experience it reached in every class it has had.
class CombatantClass : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantClass);

public:
    explicit CombatantClass(Ref<Combatant> owner) : owner(owner) {}

    void Init(int classID, int classLevel);
    void Clear();
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    Ref<Class> Current();
    int ID() const { return currentClassID; }
    void Change(int classID, bool unequipAll, bool forgetAbilities, bool learnAbilities, bool resetClassLevel,
                bool removeOldBonus, bool statusBonus, bool resetAtkAttrStart, bool resetDefAttrStart);
    NotifyCombatantInt& Changed() { return changedHandler; }

    int Level();
    int MaxLevel();
    std::string LevelFormatted();
    /// 0 for a class that the combatant never had.
    int GetLevel(int classID);
    std::string LevelUp();
    std::string ForceLevelUp();
    NotifyCombatantInt& LevelChanged() { return levelChangedHandler; }

private:
    void StoreClassExperience();
    /// Takes the attribute start values off the base values (sign -1), or puts them back on (+1).
    void ShiftAttributeStarts(bool attack, bool defence, float sign);
    /// What a class gives a status value at the combatant's level in it.
    int ClassBonus(Ref<Class> setting, Ref<StatusDevelopment> development, int statusID);
    static void ChangeBaseAndValue(Ref<StatusValue> value, int change);
    void TakeBackBonus(Ref<Class> oldClass, Ref<StatusDevelopment> development);
    void GiveClassValues(Ref<Class> newClass, Ref<StatusDevelopment> development, bool statusBonus);
    static Ref<DataObject> SaveMap(const OrderedMap<int, int>& map);
    static void LoadMap(Ref<DataObject> data, OrderedMap<int, int>& map);

    Ref<Combatant> owner;
    Ref<Class> currentClass;
    OrderedMap<int, int> currentClassLevel;
    OrderedMap<int, int> classLevelExp;

    int currentClassID = 0;
    NotifyCombatantInt changedHandler;
    NotifyCombatantInt levelChangedHandler;
};

}  // namespace QarnFramework
