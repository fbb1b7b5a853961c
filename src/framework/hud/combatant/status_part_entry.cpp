/*
 * Turns the texts and values of HUD status parts into labels, through static functions that keep
 * no state between calls. A part picks its text with InLanguage, fills in its own codes, then
 * hands the result to LayOut, which replaces the remaining codes with the help of TextVariables
 * and builds the labels. A part with a preview first asks PreviewChoice whether to show anything
 * and which value. Language and blink phase are read from Qarn at the time of the call.
 */
#include "framework/hud/combatant/status_part_entry.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/content.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

// Both axes step by `off`: with {0, 30}, entry 2 starts at (0, 60). Entry 0 starts at (0, 0),
// since `bounds` gives just a width and height here.
Rect StatusPartEntry::ListRect(int n, Vector2 off, bool setSize, Vector2 size, Rect bounds) {
    const float width = setSize ? size.x : bounds.width;
    const float height = setSize ? size.y : bounds.height;
    return Rect(off.x * static_cast<float>(n), off.y * static_cast<float>(n), width, height);
}

Ref<VariableHandler> StatusPartEntry::TextVariables(Ref<StatusTextHUD> text, Ref<Combatant> combatant) {
    // The combatant's variables need a text, its `useObjectVariables` and a combatant; if one is
    // missing, the game's are used.
    if (text && text->useObjectVariables && combatant) {
        return combatant->Variables();
    }
    return Qarn::Game()->Variables();
}

List<Ref<BaseLabel>> StatusPartEntry::LayOut(Ref<GUIBox> box, Ref<TextHUD> text, Ref<TextFormatSetting> format,
                                             const std::string& replaced, Rect rect, Ref<VariableHandler> variables) {
    // The part's own codes have been replaced by the caller, so this step comes second. `text`
    // must not be null, while a null `format` falls back to the text's own.
    const std::string shown = TextHelper::ReplaceSpecials(replaced, variables);
    return LayOut(box, shown, rect, text->lineSpacing, text->alignment, text->vAlignment,
                  format ? format : text->textFormat);
}

List<Ref<BaseLabel>> StatusPartEntry::LayOut(Ref<GUIBox> box, const std::string& replaced, Rect rect, float lineSpacing,
                                             HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                                             Ref<TextFormatSetting> format) {
    auto layout = Make<MultiContent>(replaced, Ref<MultiContentIcon>(), Ref<Texture>(), rect, lineSpacing, alignment,
                                     vAlignment, BoxHeightAdjustment::Auto, /*oneline=*/false, TextFormat(format),
                                     box ? box->IconSize() : Ref<IconSizeSetting>());
    return layout->label;
}

void StatusPartEntry::Add(List<Ref<BaseLabel>>& labels, const List<Ref<BaseLabel>>& entry, bool enableTooltip,
                          Ref<IContentSimple> tooltip) {
    if (enableTooltip) {
        // One label wraps the whole entry, so `labels` grows by one however many labels the entry
        // holds.
        labels.Add(Make<TooltipLabel>(tooltip, entry));
    } else {
        labels.AddRange(entry);
    }
}

std::string StatusPartEntry::InLanguage(const List<std::string>& texts) {
    const int language = Qarn::Game()->Language();
    // With two texts, index 1 gives the second and index 2 an empty string instead of a read past
    // the end.
    return language >= 0 && language < texts.Count() ? texts[language] : std::string();
}

void StatusPartEntry::ReplaceContent(std::string& text, const std::string& prefix, Ref<IContentSimple> content) {
    const bool has = !content.IsNull();
    // Without a content the codes are still removed, else a raw `%n` would stay in the text. A
    // prefix of `s` would make its name code `%sn`, the same as the short name without a prefix.
    text = Text::Replace(text, "%" + prefix + "n", has ? content->GetName() : "");
    text = Text::Replace(text, "%" + prefix + "sn", has ? content->GetShortName() : "");
    text = Text::Replace(text, "%" + prefix + "d", has ? content->GetDescription() : "");
    text = Text::Replace(text, "%" + prefix + "i", has ? content->GetIconTextCode() : "");
}

PreviewChoice PreviewChoice::Choose(HUDStatusOrigin origin, bool usePreviewBlink, bool available, bool changes) {
    // While the blink hides the preview, the default choice is returned: even the origins that can
    // hide a part show the current value then.
    if (usePreviewBlink && !Qarn::GUI()->Tooltip()->PreviewBlinkVisible()) {
        return {};
    }
    switch (origin) {
        case HUDStatusOrigin::Current:
            return {};
        case HUDStatusOrigin::Preview:
            return {.shown = true, .previewed = available};
        case HUDStatusOrigin::PreviewHide:
            return {.shown = available, .previewed = available};
        case HUDStatusOrigin::PreviewHideNoChange:
            // `previewed` can be plainly true here and in the next case, since without a preview
            // `shown` is false and there is nothing to draw.
            return {.shown = available && changes, .previewed = true};
        case HUDStatusOrigin::PreviewHideChange:
            return {.shown = available && !changes, .previewed = true};
    }
    // Reached by an origin that has no case above, so a new enumerator needs its own case or its
    // parts show 0.
    return {.shown = true, .previewed = false, .zero = true};
}

Ref<TextFormatSetting> PreviewChoice::Format(bool previewed, float preview, float current,
                                             Ref<TextFormatSetting> normal, Ref<TextFormatSetting> positive,
                                             Ref<TextFormatSetting> negative) {
    // A preview of 3 against a current 2 is positive, 1 is negative, and 2 keeps the normal
    // format.
    if (previewed && preview > current) {
        return positive;
    }
    if (previewed && preview < current) {
        return negative;
    }
    return normal;
}

}  // namespace QarnFramework
