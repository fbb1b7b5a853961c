/*
 * Lays out up to three header texts, each as a label inside the column rectangle the caller
 * passes. The constructors replace the text codes once and keep the result; the `Init` methods
 * later turn each text into a label through one shared helper. `Height` then reads the finished
 * labels, so it has a meaning only after them. The icon size is read during layout and must be set
 * before it.
 */
#include "framework/gui/boxes/header_content.h"

#include "framework/gui/text/multi_content.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/text_format.h"

namespace QarnFramework {

QARN_CLASS(HeaderContent, Managed) {
    QARN_HOLDS(titleLabel, contentLabel, infoLabel, iconSize);
}

QARN_CLASS(HeaderSettings, BaseData) {
    QARN_STORED(padding, oneline, lineSpacing, textFormat);
    QARN_MEANS(padding, "The space inside each header column around its text (left, top, right, bottom).");
    QARN_MEANS(oneline, "The headers stay on one line and are not wrapped.");
    QARN_MEANS(lineSpacing, "Extra space between the lines of a header.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the headers.");
}

namespace {

// An empty text skips the replacement and stays empty, which later means no label.
std::string WithCodesReplaced(const std::string& text) {
    return text.empty() ? text : TextHelper::ReplaceSpecials(text);
}

/// One header text laid out inside its column, less the padding; none for an empty text.
Ref<MultiContent> LayOutHeaderText(const std::string& text, Rect textBounds, Ref<HeaderSettings> settings,
                                   HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                                   Ref<IconSizeSetting> iconSize) {
    if (text.empty()) {
        // The null result also clears the label of an earlier layout, as the callers assign it
        // directly.
        return {};
    }
    const Vector4 padding = settings->padding;
    // Left and top padding move the area, and both sides shrink it: a column of 200 by 50 at (0,
    // 0) with a padding of 10 all round gives 180 by 30 at (10, 10).
    const Rect area(textBounds.x + padding.x, textBounds.y + padding.y, textBounds.width - padding.x - padding.z,
                    textBounds.height - padding.y - padding.w);
    return Make<MultiContent>(text, Ref<MultiContentIcon>(), Ref<Texture>(), area, settings->lineSpacing, alignment,
                              vAlignment, BoxHeightAdjustment::Auto, settings->oneline,
                              TextFormat(settings->textFormat), iconSize);
}

}  // namespace

// Title and info stay empty here, so their `Init` methods make no label.
HeaderContent::HeaderContent(const std::string& content) : content(WithCodesReplaced(content)) {}

HeaderContent::HeaderContent(const std::string& content, const std::string& info)
    : content(WithCodesReplaced(content)), info(WithCodesReplaced(info)) {}

HeaderContent::HeaderContent(const std::string& title, const std::string& content, const std::string& info)
    : title(WithCodesReplaced(title)), content(WithCodesReplaced(content)), info(WithCodesReplaced(info)) {}

// The tallest label counts, as the columns stand side by side: heights of 20 and 35 give 35.
// Missing labels are skipped, with none the result is 0, and the padding is not added.
float HeaderContent::Height() const {
    float height = 0;
    for (auto label : {titleLabel, contentLabel, infoLabel}) {
        if (label) {
            height = std::max(height, label->bounds.height);
        }
    }
    return height;
}

// Can be called again for new bounds or settings; the old label is replaced, not adjusted. The
// same holds for the other two.
void HeaderContent::InitTitle(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                              VerticalTextAlignment vAlignment) {
    titleLabel = LayOutHeaderText(title, textBounds, settings, alignment, vAlignment, iconSize);
}

void HeaderContent::InitContent(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                                VerticalTextAlignment vAlignment) {
    contentLabel = LayOutHeaderText(content, textBounds, settings, alignment, vAlignment, iconSize);
}

void HeaderContent::InitInfo(Rect textBounds, Ref<HeaderSettings> settings, HorizontalTextAlignment alignment,
                             VerticalTextAlignment vAlignment) {
    infoLabel = LayOutHeaderText(info, textBounds, settings, alignment, vAlignment, iconSize);
}

}  // namespace QarnFramework
