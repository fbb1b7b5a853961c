#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/core/hud_enums.h"
#include "framework/hud/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// How the status parts lay out their entries: a list of rectangles, the text codes after a part's own codes, the
/// layout of the text, and a tooltip over each entry.
class StatusPartEntry {
public:
    /// Entry `n` of a list, or the part's bounds for a single entry.
    static Rect ListRect(int n, Vector2 off, bool setSize, Vector2 size, Rect bounds);

    /// The variables that a part's text reads: the combatant's or the game's.
    static Ref<VariableHandler> TextVariables(Ref<StatusTextHUD> text, Ref<Combatant> combatant);

    /// Replaces the text codes in `replaced` and lays it out in `rect` with the text's settings and `format`.
    static List<Ref<BaseLabel>> LayOut(Ref<GUIBox> box, Ref<TextHUD> text, Ref<TextFormatSetting> format,
                                       const std::string& replaced, Rect rect, Ref<VariableHandler> variables);
    /// The same with a layout of its own.
    static List<Ref<BaseLabel>> LayOut(Ref<GUIBox> box, const std::string& replaced, Rect rect, float lineSpacing,
                                       HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                                       Ref<TextFormatSetting> format);

    /// Adds the labels of one entry, gathered under one tooltip when `enableTooltip` is set.
    static void Add(List<Ref<BaseLabel>>& labels, const List<Ref<BaseLabel>>& entry, bool enableTooltip,
                    Ref<IContentSimple> tooltip);

    /// The text of the game's language in a text per language; empty when the list is short.
    static std::string InLanguage(const List<std::string>& texts);

    /// The name, short name, description and icon code of a content as "%n", "%sn", "%d" and "%i" (or with a prefix,
    /// "%tn" for "t"); all four empty without a content.
    static void ReplaceContent(std::string& text, const std::string& prefix, Ref<IContentSimple> content);
};

/// The value that a part shows by its origin: the current one, or the one that the preview gives.
struct PreviewChoice {
    bool shown = true;
    bool previewed = false;
    bool zero = false;  ///< An origin that the project does not know shows 0.

    /// `available` is whether the combatant has a preview; `changes` whether the previewed value differs.
    static PreviewChoice Choose(HUDStatusOrigin origin, bool usePreviewBlink, bool available, bool changes);
    /// The format of a previewed value: positive when it is greater than the current one, negative when smaller.
    static Ref<TextFormatSetting> Format(bool previewed, float preview, float current, Ref<TextFormatSetting> normal,
                                         Ref<TextFormatSetting> positive, Ref<TextFormatSetting> negative);
};

}  // namespace QarnFramework
