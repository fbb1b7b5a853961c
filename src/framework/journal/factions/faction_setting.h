#pragma once

#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A text of a faction, in every language.
class FactionText : public BaseData {
    QARN_DECLARE(FactionText);

public:
    List<std::string> text = PerLanguage();
};

/// A side that groups belong to.
class FactionSetting : public BaseLanguageData {
    QARN_DECLARE(FactionSetting);

public:
    float changeKill = -1.0f;
    float changeItem = -1.0f;
    float changeMoney = -1.0f;
    List<bool> benefits;
    Ref<AssetSource<QarnPhaseChangeEvent>> phaseStartAsset = MakeDefault();
    Ref<AssetSource<QarnPhaseChangeEvent>> phaseEndAsset = MakeDefault();
    List<Ref<FactionText>> factionText;

    FactionSetting();
    explicit FactionSetting(const std::string& name);

    void SetData(Ref<DataObject> data) override;
    std::string GetIconTextCode() override;
    std::string GetFactionText(int index);
    std::string ReplaceFactionTexts(const std::string& text);
    /// Removes the faction text codes, for a text shown without a faction.
    static std::string ReplaceFactionTextsEmpty(const std::string& text);

private:
    static std::string ReplaceCodes(const std::string& text, FunctionRef<std::string(int)> replacement);
    static void ReplaceEvery(std::string& text, std::string_view code, const std::string& replacement);
};

/// The shop prices that a range of sympathy earns.
class FactionBenefit : public BaseLanguageData {
    QARN_DECLARE(FactionBenefit);

public:
    float min = -1000.0f;
    float max = 1000.0f;
    float buyMod = 1.0f;
    float sellMod = 1.0f;

    using BaseLanguageData::BaseLanguageData;

    std::string GetIconTextCode() override;
    bool InSympathyRange(float value) const { return min <= value && value <= max; }
};

/// One faction's sympathy toward each faction.
class FactionSympathy : public BaseData {
    QARN_DECLARE(FactionSympathy);

public:
    List<float> sympathy;

    FactionSympathy();
    explicit FactionSympathy(const List<float>& sympathy) : sympathy(sympathy) {}
};

}  // namespace QarnFramework
