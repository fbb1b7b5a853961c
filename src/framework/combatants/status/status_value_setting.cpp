#include "framework/combatants/status/status_value_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(BarrierStatusValue, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(consumedDamage, fullConsume);
}

QARN_CLASS(StatusValueSetting, BaseLanguageData) {
    QARN_STORED_WITH(statusTypeID, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(otherMinID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(otherMaxID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(combinedFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(hidden, type, useOtherMinMax, minValue, maxValue, combined, initialValueCombined, deathOn, startValue,
                startSetIn, noRegeneration, animateDamage, expType, expNoneMaxType, expEarnOnLevelUp, expNoneClassDev,
                expFromMinimum, initExpToLevel, useLevelDifference, lvlDiffClass, expLevelFactor, ownNumberFormat,
                valueFormat, percentFormat, barrier, changeEvent, countToValue, countInterpolate, countTime,
                countDelay);
    QARN_STORED(countSmoothBars, realValueCount, bar, flyingText, previewOwnNoChangeValueText,
                previewUseNoChangeValueText, previewOwnNoChangeChangeText, previewUseNoChangeChangeText,
                consoleIgnoreZeroDamage, ownConsoleIncrease, consoleIncrease, ownConsoleDecrease, consoleDecrease,
                ownConsoleSet, consoleSet);
}

QARN_CLASS(StatusType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::StatusType));
    QARN_STORED(isSubType);
}

// Barriers

void BarrierStatusValue::Consume(Ref<Combatant> owner, int& add, bool isCritical, bool checkDeath, bool checkLevelUp,
                                 bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    auto barrierValue = owner->Status()->Get(statusID);
    const std::optional<int> take = Take(owner, add, barrierValue->GetConsumePotential());
    if (!take) {
        return;
    }
    // A share that rounds to nothing still reaches the barrier as a change of 0.
    barrierValue->AddValueAccess(*take, isCritical, checkDeath, checkLevelUp, /*ignoreBarrier=*/false, showFlyingText,
                                 showConsole, source);
    add -= *take;
}

void BarrierStatusValue::ConsumePreview(Ref<Combatant> owner, int& add, List<int>& values) {
    auto barrierValue = owner->Status()->Get(statusID);
    const std::optional<int> take = Take(owner, add, barrierValue->GetConsumePotential());
    if (!take) {
        return;
    }
    barrierValue->AddValuePreview(*take, values, /*ignoreBarrier=*/false);
    add -= *take;
}

std::optional<int> BarrierStatusValue::Take(Ref<Combatant> owner, int add, int potential) {
    if (add >= 0 || potential < 1) {
        return std::nullopt;
    }
    const float share = std::min(consumedDamage->GetValue(owner, owner), 100.0f);
    if (share <= 0.0f) {
        return std::nullopt;
    }
    int take = ToInt(share * static_cast<float>(add) / 100.0f);
    if (!fullConsume && SaturatingAdd(potential, take) < 0) {
        take = -potential;
    }
    return take;
}

// The definition

void StatusValueSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    UpgradeDeathAndLevel(data);
    UpgradeFlyingTexts(data);
}

void StatusValueSetting::UpgradeDeathAndLevel(Ref<DataObject> data) {
    if (data->GetOr("killChar", false)) {
        deathOn = StatusValueDeathType::OnMinimum;
    }
    if (data->GetOr("levelUp", false)) {
        expType = ExperienceType::Level;
    }
    if (data->GetOr("levelUpClass", false)) {
        expType = ExperienceType::ClassLevel;
    }
}

void StatusValueSetting::UpgradeFlyingTexts(Ref<DataObject> data) {
    const bool hasNotifications = data->Find<bool>("useAddNotification").has_value();
    if (!data->Find<bool>("useAddFlyingText") && !hasNotifications) {
        return;
    }
    auto group = Make<FlyingTextGroup<StatusValueFlyingTextSettings>>();
    group->settings->SetData(data);
    if (hasNotifications) {
        auto settings = group->settings;
        data->Get("useAddNotification", settings->useAddFlyingText);
        data->Get("useCritAddNotification", settings->useCritAddFlyingText);
        data->Get("useSubNotification", settings->useSubFlyingText);
        data->Get("useCritSubNotification", settings->useCritSubFlyingText);
        data->Get("ownBlockNotification", settings->ownBlockFlyingText);
        data->Get("useBlockNotification", settings->useBlockFlyingText);
    }
    flyingText = {group};
}

std::string StatusValueSetting::GetIconTextCode() {
    return "#statusvalue.icon" + ToString(RealID()) + "#";
}

int StatusValueSetting::TypeID() {
    return statusTypeID;
}

Ref<IContentSimple> StatusValueSetting::GetTypeContent() {
    return Qarn::StatusTypes()->Get(statusTypeID);
}

std::string StatusValueSetting::GetInfo(Ref<Combatant>) {
    return {};
}

int StatusValueSetting::GetExperience(int exp, int baseDifference, int classDifference) {
    if (!useLevelDifference || expLevelFactor.IsEmpty()) {
        return exp;
    }
    const int difference = lvlDiffClass ? classDifference : baseDifference;
    Ref<LevelDifferenceFactor> closest = expLevelFactor[0];
    for (auto factor : expLevelFactor) {
        if (std::abs(difference - factor->levelDifference) < std::abs(difference - closest->levelDifference)) {
            closest = factor;
        }
    }
    return closest->GetExperience(exp);
}

// Number formats

std::string StatusValueSetting::GetValueFormat() {
    return ownNumberFormat ? valueFormat : Qarn::TextDisplaySettings()->numberFormatting->statusValueFormat;
}

std::string StatusValueSetting::FormatValue(int value) {
    return FormatNumber(value, GetValueFormat());
}

std::string StatusValueSetting::FormatPercent(float value) {
    return FormatNumber(value, ownNumberFormat
                                   ? percentFormat
                                   : Qarn::TextDisplaySettings()->numberFormatting->statusValuePercentFormat);
}

// Announcing changes

void StatusValueSetting::ShowFlyingText(Ref<Combatant> combatant, int add, bool isCritical,
                                        Ref<StatusValueChangeSource> source) {
    if (combatant.IsNull() || combatant->Setting()->blockNotificationsStatusValue || flyingText.IsEmpty()) {
        return;
    }
    auto settings = FlyingTextGroup<StatusValueFlyingTextSettings>::Find(flyingText, combatant);
    if (!settings.IsNull()) {
        settings->ShowFlyingText(combatant, this, add, isCritical, source);
    }
}

void StatusValueSetting::ShowBlockFlyingText(Ref<Combatant> combatant, Ref<WorldObject> flyingTextTargetObject) {
    if (combatant.IsNull() || combatant->Setting()->blockFlyingTextsBlocking) {
        return;
    }
    const int side = BaseFlyingTextGroup::GetGroup(combatant);
    for (auto group : flyingText) {
        if (group->CheckCombatant(side) &&
            group->settings->ShowBlockFlyingText(combatant, flyingTextTargetObject, this)) {
            return;
        }
    }
    Qarn::Access()->Battle()->ShowBlockFlyingText("", combatant, flyingTextTargetObject, this);
}

void StatusValueSetting::UseChangeEvents(int value, int oldValue, int newValue, Ref<StatusValueChangeSource> source,
                                         Ref<Combatant> target) {
    auto events = target->Setting()->eventSettings;
    if (!events->replaceSVChangeEvents) {
        for (auto changeEvent : changeEvent) {
            changeEvent->StartGameEvent(value, oldValue, newValue, source, target);
        }
    }
    for (auto changeEvent : events->svChangeEvent) {
        if (changeEvent->statusID == RealID()) {
            changeEvent->StartGameEvent(value, oldValue, newValue, source, target);
        }
    }
}

// Types

std::string StatusType::GetIconTextCode() {
    return "#statustype.icon" + ToString(RealID()) + "#";
}

}  // namespace QarnFramework
