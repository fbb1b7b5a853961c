#pragma once

#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"
#include "framework/journal/bestiary/bestiary_enums.h"
#include "framework/journal/fwd.h"
#include "framework/journal/journal_handler.h"

namespace QarnFramework {

/// What the player has learned about enemies: one entry for each kind of combatant met, keyed by `CreateKey`.
class BestiaryHandler : public JournalHandler, public virtual ISaveData {
    QARN_DECLARE(BestiaryHandler);

public:
    BestiaryHandler();

    /// Forgets every entry and takes the project's settings again.
    void Clear();
    Ref<BestiarySettings> Settings() const { return settings; }
    /// Whether the battle AI of the player's combatants uses only what is known.
    bool UseInBattleAI() const;
    bool IsEmpty() const { return information.IsEmpty(); }
    int Count() const { return information.Count(); }

    /// The combatant's ID alone, or with separation its ID, class, level and class level joined by "-".
    std::string CreateKey(int combatantID, int classID, int level, int classLevel) const;
    std::string CreateKey(Ref<Combatant> combatant) const;

    Ref<BestiaryEntry> GetEntry(const std::string& key) const { return information.GetOr(key); }
    Ref<BestiaryEntry> GetEntry(int combatantID, int classID, int level, int classLevel) const {
        return GetEntry(CreateKey(combatantID, classID, level, classLevel));
    }
    Ref<BestiaryEntry> GetEntry(Ref<Combatant> combatant) const { return GetEntry(CreateKey(combatant)); }
    bool IsKnown(const std::string& key) const { return information.Contains(key); }
    bool IsKnown(int combatantID, int classID, int level, int classLevel) const {
        return IsKnown(CreateKey(combatantID, classID, level, classLevel));
    }
    bool IsKnown(Ref<Combatant> combatant) const { return IsKnown(CreateKey(combatant)); }
    bool IsComplete(const std::string& key) const;
    bool IsComplete(int combatantID, int classID, int level, int classLevel) const {
        return IsComplete(CreateKey(combatantID, classID, level, classLevel));
    }
    bool IsComplete(Ref<Combatant> combatant) const { return IsComplete(CreateKey(combatant)); }

    // What battles report about enemies of the player's group.
    void Encounter(Ref<Combatant> combatant);
    void Attack(Ref<Combatant> combatant);
    void AttackedBy(Ref<Combatant> combatant);
    void Killed(Ref<Combatant> combatant);
    void SetAttackAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID);
    void SetDefenceAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID);

    // What events, abilities and items change.
    void SetComplete(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                     bool ignoreNotScanable, bool ignoreNoEntry);
    void SetComplete(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNotScanable, bool ignoreNoEntry);
    void SetComplete(const std::string& key, const List<int>& areaIDs);
    void AddBlank(int combatantID, int classID, int level, int classLevel, const List<int>& areaIDs,
                  bool ignoreNoEntry);
    void AddBlank(Ref<Combatant> combatant, const List<int>& areaIDs, bool ignoreNoEntry);
    void AddBlank(const std::string& key, const List<int>& areaIDs);
    /// The entry of the key, made and announced when it is new.
    Ref<BestiaryEntry> AddNew(const std::string& key);
    void Remove(const std::string& key);
    void Remove(int combatantID, int classID, int level, int classLevel) {
        Remove(CreateKey(combatantID, classID, level, classLevel));
    }
    void Remove(Ref<Combatant> combatant) { Remove(CreateKey(combatant)); }
    void AddArea(const std::string& key, int area);

    // What the menus list; -1 stands for all.
    List<Ref<BestiaryEntry>> GetEntriesByArea(int areaID);
    void GetEntriesByArea(int areaID, List<Ref<BestiaryEntry>>& list);
    List<Ref<BestiaryEntry>> GetEntriesByType(bool checkParent, int typeID);
    void GetEntriesByType(bool checkParent, int typeID, List<Ref<BestiaryEntry>>& list);
    List<int> GetCombatantTypes(int parentType);
    List<int> GetAreaTypes(int parentType);
    /// A copy of the areas met.
    List<int> GetAreas();
    List<Ref<Area>> GetAreasByType(bool checkParent, int typeID);
    void GetAreasByType(bool checkParent, int typeID, List<Ref<Area>>& list);
    bool HasAreaType(bool checkParent, int typeID, bool checkNewContent);
    bool HasCombatantType(bool checkParent, int typeID, bool checkNewContent);
    bool HasNewAreaTypes(bool checkParent, const List<int>& types);
    bool HasNewCombatantTypes(bool checkParent, const List<int>& types);
    /// Reads the lists as the last query left them.
    bool HasNewArea(int areaID) const { return newAreas.Contains(areaID); }
    static bool CheckAreaType(bool checkParent, int typeID, const List<int>& list);
    static bool CheckCombatantType(bool checkParent, int typeID, const List<int>& list);

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<BestiarySettings> settings;
    OrderedMap<std::string, Ref<BestiaryEntry>> information;
    // Derived from the entries when a menu asks after a change.
    List<int> areas;
    List<int> areaTypes;
    List<int> combatantTypes;
    List<int> newAreas;
    List<int> newAreaTypes;
    List<int> newCombatantTypes;

    bool Used() const;
    /// Whether a battle may teach anything about the combatant.
    bool Teaches(Ref<Combatant> combatant) const;
    void Learn(Ref<Combatant> combatant, BestiaryLearnType moment);
    void LearnAttribute(Ref<Combatant> combatant, int attributeID, int subAttributeID, bool defence);
    /// The completed notification, else the updated one when something was learned.
    void AnnounceProgress(Ref<BestiaryEntry> entry, bool changed);
    void UpdateLists();
};

/// Names one entry of the bestiary by its combatant, class and levels.
class BestiaryLearnSetting : public BaseData {
    QARN_DECLARE(BestiaryLearnSetting);

public:
    int combatantID = 0;
    int classID = 0;
    int level = 1;
    int classLevel = 1;

    /// Completes the entry, or adds it knowing nothing.
    void Add(bool complete, const List<int>& areaIDs, bool ignoreNotScanable, bool ignoreNoEntry) const;
    void Remove() const;
    bool IsKnown() const;
    bool IsComplete() const;
    /// None when the entry is not known.
    Ref<BestiaryEntry> Get() const;

private:
    std::string Key() const;
};

}  // namespace QarnFramework
