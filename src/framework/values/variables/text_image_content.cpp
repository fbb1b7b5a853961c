/*
 * Loads records that pair a text with an optional icon and turns them into content for the GUI.
 * SetData runs the base loading first and then lets the icon upgrade itself from the same data.
 * Later the getters resolve the icon to a texture and pack it with the text, and in the second
 * class with the description too.
 */
#include "framework/values/variables/text_image_content.h"

#include "engine/gui/display_content.h"
#include "framework/gui/choices/choice_content.h"

namespace QarnFramework {

QARN_CLASS(TextImageContent, BaseData) {
    QARN_STORED(name, icon);
    QARN_MEANS(name, "The text shown where this content appears, as on a choice's button.");
    QARN_MEANS(icon, "The image shown beside `name`; none, the text alone.");
}

QARN_CLASS(TextImageDescriptionContent, BaseData) {
    QARN_STORED(name, description, icon);
    QARN_MEANS(name, "The text shown where this content appears, as on a choice's button.");
    QARN_MEANS(description, "The longer text shown with it, as in a description box or tooltip.");
    QARN_MEANS(icon, "The image shown beside `name`; none, the text alone.");
}

void TextImageContent::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Must follow the base call, so that the icon upgraded is the one loading left in place; a
    // record without an icon has nothing to upgrade.
    if (icon) {
        icon->Upgrade(data, "icon");
    }
}

Ref<Texture> TextImageContent::GetIcon() {
    return AssetOf(icon);
}

Ref<DisplayContent> TextImageContent::GetContent() {
    return Make<DisplayContent>(name, GetIcon());
}

// Wraps the result of GetContent, so a choice shows the same text and icon as the plain content.
Ref<ChoiceContent> TextImageContent::GetChoiceContent() {
    return Make<ChoiceContent>(GetContent());
}

void TextImageDescriptionContent::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (icon) {
        icon->Upgrade(data, "icon");
    }
}

Ref<Texture> TextImageDescriptionContent::GetIcon() {
    return AssetOf(icon);
}

Ref<DisplayContent> TextImageDescriptionContent::GetContent() {
    return Make<DisplayContent>(name, GetIcon(), description);
}

}  // namespace QarnFramework
