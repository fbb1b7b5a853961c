#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/core/save_data.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// How one status value grows with the level.
class LearnStatusValue : public BaseData {
    QARN_DECLARE(LearnStatusValue);

public:
    StatDevType type = StatDevType::None;
    List<int> levelValue;
    int startValue = 1;
    int formulaID = 0;
    float initialValueFormula = 0.0f;
    float percentValue = 10.0f;
    Rounding percentRounding = Rounding::None;

    LearnStatusValue() = default;
    /// Prepares an even curve of `size` levels.
    LearnStatusValue(int size, int minValue, int maxValue);

    void SetData(Ref<DataObject> data) override;
    int GetPercentValue(int points);
    void Add(int add);
    void Remove(int index);
    void Copy(int index);
};

/// What every status value is worth at each level. Percent points let one curve or formula drive many values.
class StatusDevelopment : public BaseIndexData {
    QARN_DECLARE(StatusDevelopment);

public:
    std::string name;
    int minLevel = 1;
    int maxLevel = 10;
    bool usePercentCurve = false;
    List<int> percentLevelValue;
    int percentStartValue = 1;
    int percentFormulaID = 0;
    float percentInitialValueFormula = 0.0f;
    List<Ref<LearnStatusValue>> statusValue;  ///< Empty at the consumable values.
    List<Ref<StatusValueLeaf>> upgrade;

    StatusDevelopment();
    explicit StatusDevelopment(const std::string& name);

    /// Status ID -1 asks for the percent points.
    int GetValueAtLevel(Ref<Combatant> user, int statusID, int lvl, bool isBaseLevel);
    /// Grants what the level gives, and returns the text that tells of it.
    std::string IncreaseStatus(Ref<Combatant> user, int lvl, bool isBaseLevelUp);
    Ref<StatusValueLeafShortcut> GetUpgrade(int statusID, Ref<Combatant> combatant, bool hideMaxed);
    void AdjustLevel(int& level);
    void MaxLevelChanged();

private:
    int PercentPoints(Ref<Combatant> user, int lvl, bool isBaseLevel);
    static bool IsLevelling(Ref<StatusValue> value, bool isBaseLevelUp);
    int Increase(Ref<Combatant> user, int id, int lvl, bool isBaseLevelUp, int pointsGained);
    static std::string Raise(Ref<Combatant> user, Ref<StatusValue> value, int increase);
    static void AppendLine(std::string& text, const std::string& line);
    static void FitCurve(List<int>& curve, int count);
};

/// What one level gave a combatant. It is kept because formulas may be random.
class StatusDevelopmentRecord final : public Managed, public virtual ISaveData {
    QARN_DECLARE(StatusDevelopmentRecord);

public:
    int percentPoints = -1;
    /// The array that the record was made with, itself: whoever handed it over and changes it changes the record.
    Ref<SharedList<int>> statusValue = Make<SharedList<int>>();

    StatusDevelopmentRecord(int percentPoints, Ref<SharedList<int>> statusValue)
        : percentPoints(percentPoints), statusValue(statusValue) {}
    explicit StatusDevelopmentRecord(Ref<DataObject> data);

    bool GetValue(int statusID, int& value);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
