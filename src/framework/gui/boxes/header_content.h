/*
 * Holds the texts and labels of a header row, and the settings that say how such a row looks. A
 * `HeaderContent` is filled with texts first and gets its labels later, from a `HeaderSettings`
 * and the bounds of each column.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/text_format_setting.h"

namespace QarnFramework {

/// The column titles above a list of choices.
class HeaderContent : public Managed {
    QARN_DECLARE(HeaderContent);

public:
    // Texts assigned here directly do not get their codes replaced; only the constructors do that.
    std::string title;
    std::string content;
    std::string info;
    // The labels are null until their `Init` method has run, and stay null for an empty text.
    Ref<MultiContent> titleLabel;
    Ref<MultiContent> contentLabel;
    Ref<MultiContent> infoLabel;

    HeaderContent() = default;
    explicit HeaderContent(const std::string& content);
    HeaderContent(const std::string& content, const std::string& info);
    HeaderContent(const std::string& title, const std::string& content, const std::string& info);

    Ref<IconSizeSetting> IconSize() const { return iconSize; }
    // Labels that are already laid out keep the size they were made with.
    void SetIconSize(Ref<IconSizeSetting> value) { iconSize = value; }
    // Returns 0 before any label exists.
    float Height() const;
    void InitTitle(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                   VerticalTextAlignment vAlignment);
    void InitContent(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                     VerticalTextAlignment vAlignment);
    void InitInfo(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                  VerticalTextAlignment vAlignment);

private:
    Ref<IconSizeSetting> iconSize;
};

/// The look of header rows.
class HeaderSettings : public BaseData {
    QARN_DECLARE(HeaderSettings);

public:
    Vector4 padding{10, 10, 10, 10};
    bool oneline = false;
    float lineSpacing = 10;
    Ref<TextFormatSetting> textFormat = TextFormatSetting::Default();
};

}  // namespace QarnFramework
