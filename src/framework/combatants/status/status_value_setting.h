/*
 * Declares the data that defines a status value, the barriers that can shield it and the types
 * that group values in lists. `type` decides which block of fields in StatusValueSetting has
 * meaning, and the methods read those fields when a value changes or is displayed. The definition
 * is shared by the combatants that use it, so amounts and other state of a single combatant are
 * passed in as arguments or looked up through the combatant.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/combatants/status/status_value_notifications.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/pointer/flying_text_group.h"
#include "framework/hud/fwd.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A value that takes a share of every decrease of the value it shields.
class BarrierStatusValue : public BaseData {
    QARN_DECLARE(BarrierStatusValue);

public:
    // The value that absorbs the damage, not the one being shielded; the shielded value is the one
    // whose `barrier` list holds this entry.
    int statusID = 0;
    // A percentage that may depend on the owner. Take caps it at 100 and treats 0 or less as no
    // part in the damage.
    Ref<FloatValue> consumedDamage = Make<FloatValue>(100.0f);
    bool fullConsume = false;

    /// `add` shrinks by what the barrier took.
    void Consume(Ref<Combatant> owner, int& add, bool isCritical, bool checkDeath, bool checkLevelUp,
                 bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source);
    void ConsumePreview(Ref<Combatant> owner, int& add, List<int>& values);

private:
    /// The barrier's part of a decrease, 0 or negative; none when the barrier takes no part at all.
    std::optional<int> Take(Ref<Combatant> owner, int add, int potential);
};

/// The definition of a status value such as health, strength or experience.
class StatusValueSetting : public BaseLanguageData, public virtual IContent {
    QARN_DECLARE(StatusValueSetting);

public:
    int statusTypeID = 0;
    bool hidden = false;
    // Selects which of the field groups below apply. Fields of the other groups keep their values
    // but belong to another kind of value.
    StatusValueType type = StatusValueType::Normal;

    // Normal values
    bool useOtherMinMax = false;
    // An ID of 0 is only the starting number; `useOtherMinMax` decides whether the two IDs count.
    int otherMinID = 0;
    int otherMaxID = 0;
    int minValue = 0;
    // The largest int, which in practice leaves the value without an upper bound until one is set.
    int maxValue = std::numeric_limits<int>::max();
    bool combined = false;
    int combinedFormulaID = 0;
    float initialValueCombined = 0.0f;

    // Consumable values
    int maxStatusID = 0;
    StatusValueDeathType deathOn = StatusValueDeathType::None;
    // Read together with `startSetIn`: the default pair of 100 and Percent means the top of the
    // range, while 100 with the other reading would mean 100 points.
    int startValue = 100;
    ValueSetter startSetIn = ValueSetter::Percent;
    bool noRegeneration = false;
    bool animateDamage = true;

    // Experience
    ExperienceType expType = ExperienceType::None;
    NoneExperienceMaxType expNoneMaxType = NoneExperienceMaxType::NextLevel;
    bool expEarnOnLevelUp = false;
    bool expNoneClassDev = false;
    bool expFromMinimum = false;
    bool initExpToLevel = true;
    bool useLevelDifference = false;
    bool lvlDiffClass = false;
    // May be empty, in which case GetExperience leaves the amount as it is. The entries need no
    // sorting, but their order settles ties.
    List<Ref<LevelDifferenceFactor>> expLevelFactor;

    bool ownNumberFormat = false;
    std::string valueFormat = "0";
    std::string percentFormat = "0";
    // Consume lowers the `add` it is given, so passing one variable along the list gives each
    // entry only the rest. For -40 and two barriers of 50 percent with enough left, the first
    // takes -20, the second -10, and -10 remains.
    List<Ref<BarrierStatusValue>> barrier;
    List<Ref<StatusValueChangeEvent>> changeEvent;

    // Display
    bool countToValue = false;
    EaseType countInterpolate = EaseType::Linear;
    float countTime = 0.5f;
    float countDelay = 0.0f;
    bool countSmoothBars = false;
    bool realValueCount = false;  ///< The game logic reads the counting value too.
    Ref<ValueBar> bar = MakeDefault();
    // Filled by loading, or replaced with a single group by UpgradeFlyingTexts. The order matters
    // for block texts, where the first group that shows one ends the search.
    List<Ref<FlyingTextGroup<StatusValueFlyingTextSettings>>> flyingText;
    bool previewOwnNoChangeValueText = false;
    bool previewUseNoChangeValueText = false;
    List<std::string> previewNoChangeValueText;
    bool previewOwnNoChangeChangeText = false;
    bool previewUseNoChangeChangeText = false;
    List<std::string> previewNoChangeChangeText;
    bool consoleIgnoreZeroDamage = false;
    bool ownConsoleIncrease = false;
    // Has no default object, unlike `bar`, so the matching switch should be checked before this is
    // used. The same holds for the two other console texts.
    Ref<ConsoleTextStatusValue> consoleIncrease;
    bool ownConsoleDecrease = false;
    Ref<ConsoleTextStatusValue> consoleDecrease;
    bool ownConsoleSet = false;
    Ref<ConsoleTextStatusValue> consoleSet;

    using BaseLanguageData::BaseLanguageData;

    void SetData(Ref<DataObject> data) override;
    std::string GetIconTextCode() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;

    bool IsNormal() const { return type == StatusValueType::Normal; }
    bool IsConsumable() const { return type == StatusValueType::Consumable; }
    bool IsExperience() const { return type == StatusValueType::Experience; }
    // Both level differences are passed in because `lvlDiffClass` chooses between them inside.
    int GetExperience(int exp, int baseDifference, int classDifference);

    std::string GetValueFormat();
    std::string FormatValue(int value);
    std::string FormatPercent(float value);
    void ShowFlyingText(Ref<Combatant> combatant, int add, bool isCritical, Ref<StatusValueChangeSource> source);
    void ShowBlockFlyingText(Ref<Combatant> combatant, Ref<WorldObject> flyingTextTargetObject);
    void UseChangeEvents(int value, int oldValue, int newValue, Ref<StatusValueChangeSource> source,
                         Ref<Combatant> target);

    /// True the first time it is asked: that the maximums which its minimum follows loop is told once.
    bool FirstToldOfLoop() { return !std::exchange(toldOfLoop, true); }

private:
    // Nothing in the class sets this back to false, so the notice is given once for each
    // definition object, not once for each combatant.
    bool toldOfLoop = false;

    // Both upgrade steps expect the base class to have loaded the fields already, so call them
    // only from the end of SetData.
    void UpgradeDeathAndLevel(Ref<DataObject> data);
    void UpgradeFlyingTexts(Ref<DataObject> data);
};

/// A heading under which status values are listed.
class StatusType : public TypeTreeData {
    QARN_DECLARE(StatusType);

public:
    bool isSubType = false;
    int parentTypeID = 0;

    using TypeTreeData::TypeTreeData;

    std::string GetIconTextCode() override;
    // `parentTypeID` holds a number even when there is no parent, so it goes to the helper
    // together with the flag that says whether it counts.
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }

protected:
    // Must be the same kind as the tag under which `parentTypeID` is stored, so that the tree and
    // its parent links refer to the same records.
    QarnDataType TreeKind() override { return QarnDataType::StatusType; }
};

}  // namespace QarnFramework
