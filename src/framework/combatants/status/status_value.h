#pragma once

#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Reports an attempt to change a status value, a blocked one too.
using NotifyStatusValueNotification =
    Callback<void(Ref<Combatant> combatant, int statusID, int change, StatusValueNotificationType type,
                  bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source)>;

/// One status value of one combatant. Game play changes it through the `Access` forms.
class StatusValue : public Managed, public virtual ISaveData {
    QARN_DECLARE(StatusValue);

public:
    StatusValue(int id, Ref<StatusValueSetting> setting, Ref<Combatant> owner)
        : setting(setting), owner(owner), realID(id) {}

    void InitValue(int value);
    void Set(int newBaseValue, int newCurrentValue);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    int RealID() const { return realID; }
    Ref<StatusValueSetting> Setting() const { return setting; }
    bool IsNormal();
    bool IsConsumable();
    bool IsExperience();
    bool IsBaseLevel();
    bool IsClassLevel();
    bool IsNoneLevel();
    bool IsCombined();

    /// The current value, or the counting one where the definition makes that the real one. While the count stands at
    /// the current value, which is most of the time, the two are one number and the definition is not read: only
    /// whether it could be read at all, which is known from the first reading on, since a definition that was whole
    /// when it was first read stays so.
    int GetValue() {
        if (displayValue == currentValue && settingRead) {
            return currentValue;
        }
        return ValueBySetting();
    }
    int RealValue() const { return currentValue; }
    int GetBaseValue() const { return baseValue; }
    int GetMinValue();
    int GetMaxValue();
    int GetConsumePotential();
    int GetTypeValue(StatusValueGetValue type);
    float GetCompareValue(StatusValueGetValue type, ValueSetter setter);
    float Percent();
    bool MaxReached();
    bool IsDead();

    // Changes
    void AddValue(int add, bool isCritical, bool checkDeath, bool checkLevelUp, bool ignoreBarrier, bool showFlyingText,
                  bool showConsole, Ref<StatusValueChangeSource> source);
    void AddValueAccess(int add, bool isCritical, bool checkDeath, bool checkLevelUp, bool ignoreBarrier,
                        bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source);
    void SetValue(int newValue, bool isCritical, bool ignoreBarrier, bool showFlyingText, bool showConsole,
                  Ref<StatusValueChangeSource> source);
    void SetValueAccess(int newValue, bool isCritical, bool ignoreBarrier, bool showFlyingText, bool showConsole,
                        Ref<StatusValueChangeSource> source);
    void SetBaseValue(int value);
    void SetBaseValueAccess(int value);
    void AddBaseValue(int value);
    void AddBaseValueAccess(int value);
    void ResetValue(int bonus, bool checkBounds);
    void FinalValue(float modifier);
    void CheckBounds(bool checkDeath, bool checkLevelUp);

    // The counting display
    void Tick(float time);
    int GetDisplayValue() const { return displayValue; }
    float GetDisplayValueForBar() const { return displayValueForBar; }
    int GetDisplayMinValue();
    int GetDisplayMaxValue();
    void UpdateDisplayMinMax();
    void StopFade();
    bool DisplayFading();
    void ShowNotifications(StatusValueNotificationType type, int change, bool showFlyingText, bool showConsole,
                           Ref<StatusValueChangeSource> source);

    // The values of the owner's preview, or the real ones while it has none
    int GetPreviewValue(bool display);
    int GetPreviewValueMax(bool display);
    int GetPreviewMinValue();
    int GetPreviewMaxValue();
    float PercentPreview();
    float GetCompareValuePreview(ValueSetter setter);
    void FinalPreviewValue(float modifier);
    void AddValuePreview(int add, List<int>& values, bool ignoreBarrier);

    NotifyCombatantInt& Changed() { return changedHandler; }
    NotifyCombatantInt2& ValueChanged() { return valueChangedHandler; }
    Notify& SimpleChanged() { return simpleChangedHandler; }
    NotifyStatusValueNotification& Notification() { return notificationHandler; }

private:
    enum class ConsoleStatusText { Increase, Decrease, Set };

    /// `GetValue` as the definition says, for where the definition is read anyway.
    int ValueBySetting() {
        const bool counted = setting->realValueCount;
        settingRead = true;
        return counted ? displayValue : currentValue;
    }

    void BaseValueChanged();
    int OwnerLevelValue(int levelOffset);
    bool HasClassDevelopment();
    int ClassLevelValue(int levelOffset);
    int NoneLevelValue(int levelOffset);
    int MinValueInChain(int depth);
    bool BelowMaxLevel();
    /// Why experience gained raises no level, whatever its amount; none where enough of it would.
    std::optional<std::string> WhyNoLevelUp();
    void TraceNoLevelUp(int gained, const std::string& why);
    static int Clamp(int value, int minimum, int maximum);
    int ConsumePotential(List<int>& visited);
    bool Allowed(int change, bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source);
    void ShowBlockedText(Ref<StatusValueChangeSource> source);
    void ConsumeBarriers(int& add, bool isCritical, bool checkDeath, bool checkLevelUp, bool showFlyingText,
                         bool showConsole, Ref<StatusValueChangeSource> source);
    void CollectStatistic(int change, Ref<StatusValueChangeSource> source);
    void PrintAddConsole(int add);
    void PrintConsole(bool own, Ref<ConsoleTextStatusValue> ownText, ConsoleStatusText kind, int number);
    /// A count that lags behind never shows a bound that kills while the real value is clear of it.
    void KeepDisplayAlive();
    void SetDisplay(int value);
    void UpdateDisplay();
    void ShowAtOnce();
    void SmoothBar(float value);
    float BarStep();

    // What a bounds check reads comes first, from the front: the check reads every value of its combatant at once,
    // and the owner only for a value whose bounds are another's.
    Ref<StatusValueSetting> setting;
    int currentValue = 0;
    int baseValue = 0;
    int displayValue = 0;
    int lastCurrentValue = 0;
    /// Whether `setting` has been read since it was last set: it is whole then, and stays so.
    bool settingRead = false;
    bool consumingBarriers = false;
    Ref<Combatant> owner;

    int realID = 0;
    float displayValueForBar = 0.0f;
    float countDelay = -1.0f;
    Ref<StatusValueFader> fader;
    NotifyCombatantInt changedHandler;
    NotifyCombatantInt2 valueChangedHandler;
    Notify simpleChangedHandler;
    NotifyStatusValueNotification notificationHandler;
};

/// Orders combatants by one status value.
struct StatusValueSorter {
    int statusID = 0;
    StatusValueGetValue usedValue = StatusValueGetValue::CurrentValue;
    bool inverse = false;

    int Compare(Ref<Combatant> x, Ref<Combatant> y) const;
    int operator()(Ref<Combatant> x, Ref<Combatant> y) const { return Compare(x, y); }
};

}  // namespace QarnFramework
