#pragma once

#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// The part that holds a combatant's status values, attributes, level and death state. Others change base values or
/// sources of bonuses and mark it; it recalculates once, on the next tick.
class CombatantStatus : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantStatus);

public:
    explicit CombatantStatus(Ref<Combatant> owner);

    void Init(int level);
    void SetConsumableStartValues();
    void Tick(float time);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    void MarkResetStatus();
    void MarkStatusBoundsCheck();
    // A value started counting its display towards a new value; until then a tick has no display to move.
    void MarkDisplayFading();
    void ResetStatus(bool checkDeath);
    void CheckStatusBounds();
    NotifyCombatant& Recalculated() { return recalculatedHandler; }

    // Values and attributes
    // The values are only ever added to, once, when the status is made, so a value is read in place.
    const Ref<StatusValue>& Get(int statusID) const { return values[statusID]; }
    /// The same value, without testing its reference: each is made with the status, so none is empty or unusable.
    /// The rules read status values many times a frame.
    StatusValue& Value(int statusID) const { return *values[statusID].Get(); }
    /// All of them, in the storage that they keep while the status lives.
    std::span<const Ref<StatusValue>> Values() const { return values.Span(); }
    // Made once with the status and never replaced, so it is read in place.
    const Ref<CombatantEffects>& Effects() const { return effects; }
    Ref<AttackAttribute> GetAttackAttribute(int index) const { return attackAttribute[index]; }
    Ref<DefenceAttribute> GetDefenceAttribute(int index) const { return defenceAttribute[index]; }
    Ref<DefAttrID> GetDefenceAttributeID(int index) const { return defAttrID[index]; }
    List<int> GetDefenceAttributeIDs();
    /// The sub-attribute that effects or equipment select for each attack attribute, or -1.
    List<int> GetAttackAttributes();
    Ref<AttributeTraits> AttackAttributeTraits() const { return attackAttributeTraits; }
    Ref<AttributeTraits> DefenceAttributeTraits() const { return defenceAttributeTraits; }

    // Bonuses and chances
    // The status's own lists, for the length of the call. After a recalculation they are the lists on which it
    // collected the bonuses, themselves: the next recalculation empties and refills them as it collects.
    List<float>& ChanceBonuses() { return chanceBonus->Items(); }
    List<float>& PositiveChangeModifiers() { return positiveChangeModifier->Items(); }
    List<float>& NegativeChangeModifiers() { return negativeChangeModifier->Items(); }
    // The setters keep the very list given, which its giver goes on seeing and changing, until the next recalculation
    // takes its own lists again. None is an empty list: every bonus is 0, every modifier 100.
    void SetChanceBonuses(Ref<SharedList<float>> value) { chanceBonus = OrEmpty(value); }
    void SetPositiveChangeModifiers(Ref<SharedList<float>> value) { positiveChangeModifier = OrEmpty(value); }
    void SetNegativeChangeModifiers(Ref<SharedList<float>> value) { negativeChangeModifier = OrEmpty(value); }
    float GetPositiveChangeModifier(int statusID);
    float GetNegativeChangeModifier(int statusID);
    float GetHitBonus() const { return Bonus(ChanceBonus::Hit); }
    float GetCounterBonus() const { return Bonus(ChanceBonus::Counter); }
    float GetCriticalBonus() const { return Bonus(ChanceBonus::Critical); }
    float GetBlockBonus() const { return Bonus(ChanceBonus::Block); }
    float GetEscapeBonus() const { return Bonus(ChanceBonus::Escape); }
    float GetWalkBonus() const { return Bonus(ChanceBonus::Walk); }
    float GetRunBonus() const { return Bonus(ChanceBonus::Run); }
    float GetSprintBonus() const { return Bonus(ChanceBonus::Sprint); }
    float GetItemStealBonus() const { return Bonus(ChanceBonus::ItemSteal); }
    float GetMoneyStealBonus() const { return Bonus(ChanceBonus::MoneySteal); }
    float GetItemLimitBonus() const { return Bonus(ChanceBonus::ItemLimit); }
    float GetRandomBattleBonus() const { return Bonus(ChanceBonus::RandomBattle); }
    float GetExperienceFactorBonus() const { return Bonus(ChanceBonus::ExperienceFactor); }
    float GetGridMoveRangeBonus() const { return Bonus(ChanceBonus::GridMoveRange); }
    float GetCounterChance(Ref<Combatant> target);
    float GetBlockChance(Ref<Combatant> user);
    float GetEscapeChance();
    float ExperienceFactor();
    /// How far a timed change of the combatant's settings has counted for this combatant.
    StatusTimeProgress GetTimeChangeProgress(Ref<StatusTimeChange> change) const;
    void SetTimeChangeProgress(Ref<StatusTimeChange> change, StatusTimeProgress progress);

    // Level
    int Level() const { return currentLevel; }
    void SetLevel(int value) { currentLevel = value; }
    std::string LevelFormatted();
    int MaxLevel();
    /// Levels up as often as the experience allows, and appends the texts to `changes`.
    bool CheckLevelUp(std::string& changes);
    std::string LevelUp();
    std::string ForceLevelUp();
    NotifyCombatantInt& LevelChanged() { return levelChangedHandler; }

    // The ledger of what each level gave. Status ID -1 stands for the percent points.
    Ref<StatusDevelopment> Development();
    int GetValueAtLevel(int statusID, int lvl);
    /// A new record keeps the shared array itself, so a later change through the caller's holder is the record's;
    /// nothing changes when the level has a record. The plain-list forms store a shared copy of the list.
    void SetBaseDevelopmentAtLevel(int lvl, int percentPoints, Ref<SharedList<int>> statusValues);
    void SetBaseDevelopmentAtLevel(int lvl, int percentPoints, const List<int>& statusValues);
    void SetClassDevelopmentAtLevel(int classID, int lvl, int percentPoints, Ref<SharedList<int>> statusValues);
    void SetClassDevelopmentAtLevel(int classID, int lvl, int percentPoints, const List<int>& statusValues);
    bool GetBaseDevelopmentAtLevel(int& value, int lvl, int statusID);
    bool GetBaseDevelopmentBonus(int& value, int lvl, int statusID);
    bool GetClassDevelopmentAtLevel(int& value, int classID, int lvl, int statusID);
    bool GetClassDevelopmentBonus(int& value, int classID, int lvl, int statusID);

    // Death
    CombatantDeathState DeathState() const { return deathState; }
    void SetDeathState(CombatantDeathState value);
    /// Also while dying.
    bool IsDead() const { return deathState != CombatantDeathState::Alive; }
    bool CheckDeath();
    bool CheckDeath(Ref<Combatant> killedBy);
    /// Starts dying; the death action calls `HasDied` when it is over.
    void Death();
    void HasDied();
    void Regenerate(bool revive);
    NotifyCombatant& DeathStateChanged() { return deathStateChangedHandler; }

    // Previews
    Ref<StatusPreview> Preview() const { return preview; }
    bool PreviewAvailable() const { return !preview.IsNull(); }
    void SelectedShortcutChanged(Ref<PreviewSelection> selectedPreview);
    void UpdatePreview();
    void PreviewCombinedStatusValues(Ref<StatusPreview> statusPreview);
    Ref<StatusPreview> GetPreviewChanges(Ref<StatusPreviewInformation> info);
    /// Collects the bonuses of every source.
    void GetStatusChanges(Ref<StatusPreviewInformation> info);
    Ref<StatusPreviewInformation> GetStatusChanges(const List<Ref<EquipPartSlot>>& equipment);

private:
    void TickFadingDisplays(float time);
    /// The one place that changes the death state, which the owner keeps a copy of for its tick.
    void StoreDeathState(CombatantDeathState value);
    void PlayerGroupDied();
    void OtherGroupDied(Ref<QarnFramework::Group> group);
    void LeaveGroupOnDeath();
    /// Joins level-up texts with the separator of the level-up texts, or with a new page.
    void AppendLevelUp(std::string& changes, const std::string& text);

    using RecordsByLevel = OrderedMap<int, Ref<StatusDevelopmentRecord>>;

    /// A list set from outside may be shorter than the slots; a slot beyond it has no bonus.
    float Bonus(ChanceBonus slot) const { return chanceBonus->GetOr(static_cast<int>(slot), 0.0f); }
    static Ref<SharedList<float>> OrEmpty(Ref<SharedList<float>> list) {
        return list ? list : Make<SharedList<float>>();
    }
    /// The current difficulty's scaling of the owner's faction, if it has one.
    Ref<DifficultyFaction> Multipliers();
    void StartValue(int id, Ref<StatusDevelopment> classDevelopment, List<int>& baseValues, List<int>& classValues);
    void CreateAttributes(Ref<DifficultyFaction> multipliers);
    static void AddRecord(RecordsByLevel& records, int lvl, int percentPoints, Ref<SharedList<int>> statusValues);
    void RecalculateValues(bool checkDeath);
    static void AddBonusUpTo(const RecordsByLevel& records, int& value, int lvl, int statusID);
    void LoadClassRecords(Ref<DataObject> data);
    void ResetAttributes();
    /// Limits a value's previewed number to its bounds, as both ends of the preview.
    void FitPreview(Ref<StatusValue> value);
    template <class Attribute>
    void AddBasesToPreview(List<Ref<AttributeChange>>& previewed, const List<Ref<Attribute>>& attributes);

    // What every frame reads comes first; the owner and the values only a frame with a bounds check or a reset reads.
    Ref<CombatantEffects> effects;
    CombatantDeathState deathState = CombatantDeathState::Alive;
    TimedWork<TickPart::Status, bool> markReset;
    TimedWork<TickPart::Status, bool> markBoundsCheck;
    TimedWork<TickPart::Status, bool> displayFading;
    Ref<Combatant> owner;
    // Added to in the constructor alone: the combatant reads them in their storage.
    List<Ref<StatusValue>> values;

    Ref<StatusPreviewInformation> resetInfo;
    Ref<StatusDevelopment> currentDevelopment;
    List<Ref<AttackAttribute>> attackAttribute;
    List<Ref<DefenceAttribute>> defenceAttribute;
    List<Ref<DefAttrID>> defAttrID;
    RecordsByLevel baseDevSV;
    OrderedMap<int, RecordsByLevel> classDevSV;

    NotifyCombatant recalculatedHandler;
    Ref<AttributeTraits> attackAttributeTraits = MakeDefault();
    Ref<AttributeTraits> defenceAttributeTraits = MakeDefault();
    Ref<SharedList<float>> chanceBonus;
    Ref<SharedList<float>> positiveChangeModifier;
    Ref<SharedList<float>> negativeChangeModifier;
    int currentLevel = 1;
    NotifyCombatantInt levelChangedHandler;
    NotifyCombatant deathStateChangedHandler;
    Ref<StatusPreview> preview;
    OrderedMap<Ref<StatusTimeChange>, StatusTimeProgress> timeChangeProgress;
};

}  // namespace QarnFramework
