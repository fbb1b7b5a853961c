#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// One combatant's values, in percent, for the sub-attributes of one attribute.
class AttributeValues : public Managed, public virtual ISaveData {
    QARN_DECLARE(AttributeValues);

public:
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    int Count() const { return currentValue.Count(); }
    float GetValue(int index) const { return currentValue[index]; }
    float GetBaseValue(int index) const { return baseValue[index]; }
    List<float>& GetValues() { return currentValue; }
    List<float>& GetBaseValues() { return baseValue; }
    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    float GetTypeValue(int index, AttributeGetValue kind);
    float GetPreviewValue(int index);
    virtual List<float> GetPreviewValues() = 0;
    virtual float GetStartValue(int index) = 0;
    void GetTraits(Ref<AttributeTraits> traits);

    void SetValue(int index, float value);
    void AddValue(int index, float value);
    void SetBaseValue(int index, float value);
    void AddBaseValue(int index, float value);
    void Set(const List<float>& base, const List<float>& current);
    /// Makes each value its base plus its bonus, or the bare base, without telling anybody.
    void ResetValues(const List<float>& bonus);
    void ResetValues();

    void Notify(int index);
    NotifyCombatantInt2Float& Changed() { return changedHandler; }
    QarnFramework::Notify& SimpleChanged() { return simpleChangedHandler; }

protected:
    AttributeValues(Ref<BaseAttributeSetting> setting, Ref<Combatant> owner, float factor);

    void OnConstructed() override;
    /// Whether a high value is a strength; for attack attributes it is a weakness.
    virtual bool HighIsStrong() = 0;
    /// Fits loaded arrays to the sub-attributes that the project has now.
    void CheckLength(int length);

    Ref<Combatant> owner;
    Ref<BaseAttributeSetting> setting;
    int realID = -1;
    float startFactor = 1.0f;  ///< The difficulty's multiplier.
    List<float> lastCurrentValue;

protected:
    List<float> currentValue;
    List<float> baseValue;
    float minValue = -500.0f;
    float maxValue = 500.0f;
    NotifyCombatantInt2Float changedHandler;
    QarnFramework::Notify simpleChangedHandler;
};

/// How much a combatant takes from each sub-attribute of an attack attribute.
class AttackAttribute : public AttributeValues {
    QARN_DECLARE(AttackAttribute);

public:
    AttackAttribute(Ref<AttackAttributeSetting> setting, Ref<Combatant> owner, float factor);

    Ref<AttackAttributeSetting> BaseAttribute();
    List<float> GetPreviewValues() override;
    float GetStartValue(int index) override;

protected:
    bool HighIsStrong() override { return false; }
};

/// How much a combatant deals to each sub-attribute of a defence attribute.
class DefenceAttribute : public AttributeValues {
    QARN_DECLARE(DefenceAttribute);

public:
    DefenceAttribute(Ref<DefenceAttributeSetting> setting, Ref<Combatant> owner, float factor);

    Ref<DefenceAttributeSetting> BaseAttribute();
    List<float> GetPreviewValues() override;
    float GetStartValue(int index) override;

protected:
    bool HighIsStrong() override { return true; }
};

}  // namespace QarnFramework
