#include "framework/journal/factions/faction_setting.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(FactionText, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
}

QARN_CLASS(FactionSetting, BaseLanguageData) {
    QARN_STORED_WITH(benefits, Per(QarnDataType::FactionBenefit));
    QARN_STORED(changeKill, changeItem, changeMoney, phaseStartAsset, phaseEndAsset, factionText);
}

QARN_CLASS(FactionSympathy, BaseData) {
    QARN_STORED_WITH(sympathy, Per(QarnDataType::Faction));
}

QARN_CLASS(FactionBenefit, BaseLanguageData) {
    QARN_STORED(min, max, buyMod, sellMod);
}

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

FactionSetting::FactionSetting() = default;

FactionSetting::FactionSetting(const std::string& name) : BaseLanguageData(name) {}

void FactionSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // Older data held the event assets themselves under the same keys.
    phaseStartAsset->Upgrade(data, "phaseStartAsset");
    phaseEndAsset->Upgrade(data, "phaseEndAsset");
}

std::string FactionSetting::GetIconTextCode() {
    return "#faction.icon" + std::to_string(RealID()) + "#";
}

std::string FactionBenefit::GetIconTextCode() {
    return "#factionbenefit.icon" + std::to_string(RealID()) + "#";
}

FactionSympathy::FactionSympathy() : sympathy(List<float>::Filled(Qarn::Factions()->Count(), 0.0f)) {}

std::string FactionSetting::GetFactionText(int index) {
    if (!factionText.HasIndex(index)) {
        return {};
    }
    std::string text = factionText[index]->text.GetOr(CurrentLanguage());
    ReplaceEvery(text, "%n", GetName());
    ReplaceEvery(text, "%d", GetDescription());
    ReplaceEvery(text, "%i", GetIconTextCode());
    return text;
}

std::string FactionSetting::ReplaceFactionTexts(const std::string& text) {
    return ReplaceCodes(text, [this](int index) { return GetFactionText(index); });
}

std::string FactionSetting::ReplaceFactionTextsEmpty(const std::string& text) {
    return ReplaceCodes(text, [](int) { return std::string(); });
}

// The codes are replaced from left to right, and what replaces one is not searched again: a faction text that holds
// its own code would otherwise be replaced for ever.
std::string FactionSetting::ReplaceCodes(const std::string& text, FunctionRef<std::string(int)> replacement) {
    if (text.find("%ft") == std::string::npos) {
        return text;
    }
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find("%ft"); at != std::string::npos; at = text.find("%ft", from)) {
        const std::size_t end = text.find('%', at + 3);
        const std::string number = end == std::string::npos ? std::string() : text.substr(at + 3, end - at - 3);
        if (number.empty() || number.size() > 9 || !std::all_of(number.begin(), number.end(), IsDigit)) {
            LogWarning("Wrong use of text code: %ft");
            break;
        }
        result += text.substr(from, at - from) + replacement(std::stoi(number));
        from = end + 1;
    }
    return result + text.substr(from);
}

void FactionSetting::ReplaceEvery(std::string& text, std::string_view code, const std::string& replacement) {
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
}

}  // namespace QarnFramework
