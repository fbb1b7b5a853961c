#include "framework/combatants/status/preview_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

QARN_CLASS(PreviewSettings, BaseData) {
    QARN_STORED_WITH(minMaxRangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(tooltipPreview, showPreviewTooltip, dragPreview, actionSelectionPreview, targetSelectionPreview,
                overruleSelectionPreviews, uiHidesSelectionPreviews, onlyPlayerGroup, isEnemy, isDead, inBattle,
                othersPreviewAbilities, othersPreviewItems, othersPreviewEquipment, abilityUseCosts, abilityActionCost,
                abilityUserChanges, abilityTargetChanges, abilityCriticalChanges, itemUseCosts, itemActionCost,
                itemUserChanges, itemTargetChanges, defendActionCost, escapeActionCost, noneActionCost,
                gridMoveActionCost, gridMoveMoveCost, changeMemberActionCost, blinkPreview);
    QARN_STORED(blinkTime, blinkStartWithPreview, blinkTargetCursorOverReset, svUseNoChangeValueText,
                svUseNoChangeChangeText, atkAttrUseNoChangeValueText, atkAttrUseNoChangeChangeText,
                defAttrUseNoChangeValueText, defAttrUseNoChangeChangeText);
}

QARN_CLASS(StatusValueChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
    QARN_STORED(showNoChange, lineSeparation, separation, showNoValueChange, negativeChangeAbsolute,
                negativeChangeRangeAbsolute);
}

namespace {

std::string Localised(const List<std::string>& texts) {
    const int language = CurrentLanguage();
    return texts.GetOr(texts.HasIndex(language) ? language : 0);
}

int Size(int value) {
    return value == kMinInt ? kMaxInt : std::abs(value);
}

/// A figure of the combatant itself, which the bestiary may keep hidden.
std::string Figure(Ref<StatusValueSetting> setting, const std::optional<std::string>& hidden, int number) {
    return hidden ? *hidden : setting->FormatValue(number);
}

}  // namespace

std::string StatusValueChangeDisplay::GetValueText(Ref<Combatant> combatant,
                                                   Ref<StatusValueChangeInformation> information, bool isBestiary) {
    if (information.IsNull() || (!showNoChange && !information->HasChanges())) {
        return {};
    }
    std::string text = Localised(infoText);
    std::optional<std::string> hidden;
    if (isBestiary) {
        hidden = Localised(Qarn::Game()->Bestiary()->Settings()->statusValue->unknownText);
    }
    for (int index = 0; index < information->minValue.Count(); ++index) {
        const int low = information->minValue[index];
        const int high = information->maxValue[index];
        auto value = combatant->Status()->Get(index);
        auto setting = value->Setting();
        std::string entry;
        if (low == high) {
            const bool negative = low < 0;
            const std::string pattern = negative            ? Localised(negativeChange)
                                        : low > 0           ? Localised(positiveChange)
                                        : showNoValueChange ? Localised(noChange)
                                                            : std::string();
            if (pattern.empty()) {
                continue;
            }
            const int change = negative && negativeChangeAbsolute ? Size(low) : low;
            entry =
                Text::Replace(pattern, {{"%new", Figure(setting, hidden, information->GetValueMin(combatant, index))},
                                        {"%n", setting->GetName()},
                                        {"%d", setting->GetDescription()},
                                        {"%i", setting->GetIconTextCode()},
                                        {"%v", setting->FormatValue(change)},
                                        {"%min", Figure(setting, hidden, value->GetMinValue())},
                                        {"%max", Figure(setting, hidden, value->GetMaxValue())},
                                        {"%", Figure(setting, hidden, value->GetValue())}});
        } else {
            const bool negative = low < 0;
            const bool absolute = negative && negativeChangeRangeAbsolute;
            int smaller = absolute ? Size(low) : low;
            int larger = absolute ? Size(high) : high;
            if (Size(larger) < Size(smaller)) {
                std::swap(smaller, larger);
            }
            entry = Text::Replace(Localised(negative ? negativeChangeRange : positiveChangeRange),
                                  {{"%newmin", Figure(setting, hidden, information->GetValueMin(combatant, index))},
                                   {"%newmax", Figure(setting, hidden, information->GetValueMax(combatant, index))},
                                   {"%n", setting->GetName()},
                                   {"%d", setting->GetDescription()},
                                   {"%i", setting->GetIconTextCode()},
                                   {"%vmin", setting->FormatValue(smaller)},
                                   {"%vmax", setting->FormatValue(larger)},
                                   {"%min", Figure(setting, hidden, value->GetMinValue())},
                                   {"%max", Figure(setting, hidden, value->GetMaxValue())},
                                   {"%", Figure(setting, hidden, value->GetValue())}});
        }
        if (!text.empty()) {
            text += lineSeparation ? "\n" : separation;
        }
        text += entry;
    }
    return text;
}

}  // namespace QarnFramework
