#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/gui_enums.h"
#include "engine/gui/text/font.h"
#include "framework/core/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The colours, font and effects that a run of text is drawn with.
struct TextFormat {
    int colorID = 0;
    bool showShadow = false;
    int shadowColorID = 0;
    Vector2 shadowOffset;
    bool showOutline = false;
    int outlineColorID = 0;
    Vector2 outlineOffset;
    Ref<Font> font;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;

    TextFormat() = default;
    /// A negative shadow colour turns shadow and outline off.
    TextFormat(int colorID, int shadowColorID);
    TextFormat(Ref<TextFormatSetting> setting);
    static TextFormat Default() { return {0, 1}; }

    Color GetTextColor() const;
    Color GetShadowColor() const;
    Color GetOutlineColor() const;
    Rect GetShadowRect(const Vector2& position, const Vector2& size) const;

    QARN_TRACED(font);
};

}  // namespace QarnFramework
