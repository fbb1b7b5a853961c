#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/text/text_enums.h"

namespace QarnFramework {

/// Turns a designer's text into what the player reads. Layout and icon codes are left for the layouter, and a malformed
/// code stays as it was typed.
class TextHelper {
public:
    /// What the scanners answer when they find no code.
    static constexpr int kNoCode = -2;

    /// Uses the game's variables.
    static std::string ReplaceSpecials(const std::string& text);
    static std::string ReplaceSpecials(const std::string& text, Ref<VariableHandler> variables);
    /// The same, in place.
    static void ReplaceSpecialsIn(std::string& text);
    static void ReplaceSpecialsIn(std::string& text, Ref<VariableHandler> variables);
    static void ReplaceVariables(std::string& text, Ref<VariableHandler> variables);
    static std::string ReplaceActorSpecials(const std::string& text, Ref<BaseEvent> event, int speakerIndex);
    /// The codes of one registry; false when the text lacks its header.
    static bool ReplaceTexts(std::string& text, int& replace, std::string_view header,
                             Ref<BaseLanguageSettings> registry);
    static bool ReplaceTextsType(std::string& text, int& replace, std::string_view header,
                                 Ref<BaseLanguageSettings> registry);

    static int NextSpecial(std::string_view text, std::string_view code, int start, std::string_view endMark = "#");
    static std::string NextSpecialString(std::string_view text, std::string_view code, int start);
    static int GetEnclosedInt(std::string_view text, std::string_view startMark, std::string_view endMark);

    static std::string GetTextFormatString(const TextFormat& format);
    static std::string GetFontStyleString(FontStyle style);
    static std::string GetAlignmentString(TextAlignment alignment);
    static std::string GetVAlignmentString(VerticalTextAlignment alignment);

    static std::string GetCounter(EnemyCounting counting, int count);
    static std::string AddSpaceBeforeUpper(const std::string& text);
    static std::string Enclose(const std::string& text, const std::string& begin, const std::string& end);
    static std::string GetEnclosed(const std::string& text, const std::string& begin, const std::string& end);

private:
    /// The quantities and prices of the shortcut that the tooltip previews.
    static void ReplacePreviewCodes(std::string& text);
};

}  // namespace QarnFramework
