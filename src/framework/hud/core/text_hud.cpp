/*
 * Lays out configured text as labels and describes the stored options of text and chance displays.
 * The text for the current language is fetched first, its codes are replaced by the caller or by
 * ReplaceSpecials, and the finished string goes to LayOut, which does no replacing of its own. For
 * status texts, the choice between the combatant's variables and the game's steers both the
 * replacing and the kind of variable change that is reported.
 */
#include "framework/hud/core/text_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/multi_content.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(TextHUD, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat);
    QARN_MEANS(text, "The text shown, in each language; its codes are filled in.");
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned: left, centre, right or justified.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
}

QARN_CLASS(ChanceDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(showNoChance, useMinChance, minChance, useMaxChance, maxChance);
    QARN_MEANS(infoText,
               "The chance's text, in each language: \"%\" the chance as a whole number, \"%1\" with one decimal, "
               "\"%2\" with two.");
    QARN_MEANS(showNoChance, "The text shows even where there is no chance to show.");
    QARN_MEANS(useMinChance, "A chance below `minChance` is shown as `minChance`.");
    QARN_MEANS(minChance, "The least chance shown, with `useMinChance`.");
    QARN_MEANS(useMaxChance, "A chance above `maxChance` is shown as `maxChance`.");
    QARN_MEANS(maxChance, "The most chance shown, with `useMaxChance`.");
}

QARN_CLASS(StatusTextHUD, TextHUD) {
    QARN_STORED(useObjectVariables);
    QARN_MEANS(useObjectVariables,
               "Variable codes in the text take the combatant's own variables instead of the game's.");
}

std::string TextHUD::Current() const {
    return CurrentText(text);
}

// Takes text whose codes are already filled in. The box is optional: without one, the content gets
// a null icon size setting.
Ref<MultiContent> TextHUD::Layout(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                                  Ref<TextFormatSetting> format) const {
    return Make<MultiContent>(replaced, Ref<MultiContentIcon>(), Ref<Texture>(), bounds, lineSpacing, alignment,
                              vAlignment, BoxHeightAdjustment::Auto, /*oneline=*/false, TextFormat(format),
                              box ? box->IconSize() : Ref<IconSizeSetting>());
}

// Uses the element's own stored format; the overload below lets a caller put another one in its
// place while spacing and alignment stay the same.
List<Ref<BaseLabel>> TextHUD::LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds) const {
    return LayOut(box, replaced, bounds, textFormat);
}

List<Ref<BaseLabel>> TextHUD::LayOut(Ref<GUIBox> box, const std::string& replaced, Rect bounds,
                                     Ref<TextFormatSetting> format) const {
    // Only the labels outlive this call through the result; the content object that arranged them
    // is not handed on.
    return Layout(box, replaced, bounds, format)->label;
}

// Flags are only ever raised here, never cleared, so one pair can be passed through several texts
// to collect what they need, and the caller has to start them at false. At most one of the two is
// raised for each text.
void StatusTextHUD::IsVariableUpdate(bool& isUpdateGlobalVariables, bool& isUpdateObjectVariables) const {
    // Looks at the text before replacement, since the code is what shows that a variable is used.
    // Text without it raises no flag.
    if (Current().find("#var") == std::string::npos) {
        return;
    }
    if (useObjectVariables) {
        isUpdateObjectVariables = true;
    } else {
        isUpdateGlobalVariables = true;
    }
}

std::string StatusTextHUD::ReplaceSpecials(const std::string& shown, Ref<Combatant> combatant) const {
    // The combatant's variables need both the option and a combatant; with either one absent, the
    // text is replaced without them instead of failing on a null reference.
    if (useObjectVariables && combatant) {
        return TextHelper::ReplaceSpecials(shown, combatant->Variables());
    }
    return TextHelper::ReplaceSpecials(shown);
}

}  // namespace QarnFramework
