#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/values/text/per_language.h"

namespace QarnFramework {

/// A text of a HUD and its format.
class TextHUD : public BaseData {
    QARN_DECLARE(TextHUD);

public:
    List<std::string> text = PerLanguage("");
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();

    /// The text in the current language.
    std::string Current() const;
    /// Lays out a text whose codes have been replaced.
    List<Ref<BaseLabel>> LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds) const;
    /// The same in another format.
    List<Ref<BaseLabel>> LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                                Ref<TextFormatSetting> format) const;
    /// The same, keeping the layout itself, which can move its labels.
    Ref<MultiContent> Layout(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                             Ref<TextFormatSetting> format) const;
};

/// A HUD text that can show the variables of its combatant.
class StatusTextHUD : public TextHUD {
    QARN_DECLARE(StatusTextHUD);

public:
    bool useObjectVariables = false;

    /// Raises the flag of the variables that the text shows.
    void IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const;
    /// The text codes replaced with the combatant's variables, or with the game's.
    std::string ReplaceSpecials(const std::string& shown, Ref<Combatant> combatant) const;
};

/// Words a chance.
class ChanceDisplay : public BaseData {
    QARN_DECLARE(ChanceDisplay);

public:
    bool showNoChance = false;
    bool useMinChance = false;
    float minChance = 0;
    bool useMaxChance = false;
    float maxChance = 100;
    List<std::string> infoText;

    ChanceDisplay() : ChanceDisplay("") {}
    explicit ChanceDisplay(const std::string& text) : infoText(PerLanguage(text)) {}

    std::string GetValueText(bool hasChance, float chance) const;
};

}  // namespace QarnFramework
