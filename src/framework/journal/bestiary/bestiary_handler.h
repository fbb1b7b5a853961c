#pragma once

#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/journal/fwd.h"
#include "framework/journal/journal_handler.h"

namespace QarnFramework {

/// What the player has learned about enemies.
class BestiaryHandler : public JournalHandler, public virtual ISaveData {
    QARN_DECLARE(BestiaryHandler);

public:
    BestiaryHandler();

    void Clear();
    Ref<BestiarySettings> Settings() const { return settings; }
    bool UseInBattleAI() const;
    bool IsEmpty() const { return information.IsEmpty(); }
    int Count() const { return information.Count(); }

    std::string CreateKey(int combatantID, int classID, int level, int classLevel) const;
    std::string CreateKey(Ref<Combatant> combatant) const;
    Ref<BestiaryEntry> GetEntry(const std::string& key) const;
    Ref<BestiaryEntry> GetEntry(Ref<Combatant> combatant) const { return GetEntry(CreateKey(combatant)); }
    bool IsKnown(const std::string& key) const { return information.Contains(key); }
    bool IsKnown(Ref<Combatant> combatant) const { return IsKnown(CreateKey(combatant)); }
    bool IsComplete(const std::string& key) const;
    bool IsComplete(Ref<Combatant> combatant) const { return IsComplete(CreateKey(combatant)); }

    // What battles report.
    void Encounter(Ref<Combatant> combatant);
    void Attack(Ref<Combatant> combatant);
    void AttackedBy(Ref<Combatant> combatant);
    void Killed(Ref<Combatant> combatant);
    void SetAttackAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID);
    void SetDefenceAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID);

    void SetComplete(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                     bool ignoreNotScanable, bool ignoreNoEntry);
    void SetComplete(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNotScanable, bool ignoreNoEntry);
    void AddBlank(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                  bool ignoreNoEntry);
    void AddBlank(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNoEntry);
    void Remove(const std::string& key);
    void Remove(Ref<Combatant> combatant) { Remove(CreateKey(combatant)); }

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<BestiarySettings> settings;
    OrderedMap<std::string, Ref<BestiaryEntry>> information;
};

/// Names one entry of the bestiary.
class BestiaryLearnSetting : public BaseData {
    QARN_DECLARE(BestiaryLearnSetting);

public:
    int combatantID = 0;
    int classID = 0;
    int level = 1;
    int classLevel = 1;

    void Add(bool complete, const List<int>& areaIDs, bool ignoreNotScanable, bool ignoreNoEntry) const;
    void Remove() const;
    bool IsKnown() const;
    bool IsComplete() const;
    Ref<BestiaryEntry> Get() const;
};

}  // namespace QarnFramework
