/*
 * Hands a choice its own skin, icon size and place. The `SetSkin` methods only store the settings
 * in the choice; nothing is drawn here. A setting that is switched off leaves the choice's value
 * alone, so several of these records can be applied to the same choice, and the last one that sets
 * a value wins.
 */
#include "framework/gui/choices/choice_skin.h"

#include "framework/gui/choices/choice_content.h"

namespace QarnFramework {

QARN_CLASS(ChoiceSkin, BaseData) {
    QARN_STORED(skin, selectSkin, ownInactiveAlpha, inactiveAlpha, button, buttonEvents);
    QARN_MEANS(skin, "The skin the choice is drawn with instead of the box's.");
    QARN_MEANS(selectSkin, "The skin of the choice while it is selected.");
    QARN_MEANS(ownInactiveAlpha, "The choice, while inactive, takes the opacity `inactiveAlpha` instead of the box's.");
    QARN_MEANS(inactiveAlpha, "The choice's opacity while inactive, with `ownInactiveAlpha`.");
    QARN_MEANS(button, "How the choice is built as an object, instead of the box's buttons.");
    QARN_MEANS(buttonEvents, "The events the built choice runs when selected, deselected and accepted.");
}

QARN_CLASS(CustomChoiceSkin, BaseData) {
    QARN_STORED(useCustomSkin, customSkin, setIconSize, iconSize);
    QARN_MEANS(useCustomSkin, "The entry is drawn by `customSkin` instead of the box's skins.");
    QARN_MEANS(customSkin, "The entry's own skins and button, with `useCustomSkin`.");
    QARN_MEANS(setIconSize, "The entry's icons take their size from `iconSize`.");
    QARN_MEANS(iconSize, "The size of the entry's icons, with `setIconSize`.");
}

QARN_CLASS(PlaceCustomChoiceSkin, CustomChoiceSkin) {
    QARN_STORED(useCustomPosition, customPosition);
    QARN_MEANS(useCustomPosition, "The entry stands at `customPosition` in its box instead of in the list.");
    QARN_MEANS(customPosition, "Where the entry stands and how large, with `useCustomPosition`.");
}

// Both skins are upgraded after the base has read the fields, each under its own key.
void ChoiceSkin::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    skin->Upgrade(data, "skin");
    selectSkin->Upgrade(data, "selectSkin");
}

// The two switches are independent: an entry can take an icon size without a skin, and the other
// way round.
void CustomChoiceSkin::SetSkin(Ref<ChoiceContent> choice) {
    if (useCustomSkin) {
        choice->AssignCustomSkin(customSkin);
    }
    if (setIconSize) {
        choice->SetIconSize(iconSize);
    }
}

// The base call is needed for the skin and icon size; without it a placed entry would get its
// position only.
void PlaceCustomChoiceSkin::SetSkin(Ref<ChoiceContent> choice) {
    CustomChoiceSkin::SetSkin(choice);
    if (useCustomPosition) {
        choice->SetCustomPosition(customPosition);
    }
}

}  // namespace QarnFramework
