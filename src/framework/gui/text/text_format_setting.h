/*
 * Declares the stored look of a text, with colours held as IDs and resolved through getters, and
 * font, size and style applied to a control style.
 */
#pragma once

#include "engine/gui/gui_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The colours, shadow, outline and font of a text.
class TextFormatSetting : public BaseData {
    QARN_DECLARE(TextFormatSetting);

public:
    int colorID = 0;
    bool showShadow = false;
    // Shadow and outline start at ID 1 and the text at ID 0, so their default IDs differ.
    int shadowColorID = 1;
    Vector2 shadowOffset{1, 1};
    bool showOutline = false;
    int outlineColorID = 1;
    Vector2 outlineOffset{1, 1};
    Ref<AssetSource<Font>> font = MakeDefault();
    int fontSize = 20;
    FontStyle fontStyle = FontStyle::Normal;

    /// A new format with a shadow.
    static Ref<TextFormatSetting> Default() {
        // Everything but the shadow keeps the member defaults, such as size 20; a plainly
        // constructed format has it off.
        auto format = Make<TextFormatSetting>();
        format->showShadow = true;
        return format;
    }

    void SetData(Ref<DataObject> data) override;
    void SetTextStyle(Ref<ControlStyle> style);
    Color GetTextColor() const;
    Color GetShadowColor() const;
    Color GetOutlineColor() const;
};

}  // namespace QarnFramework
