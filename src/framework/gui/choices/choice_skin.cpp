#include "framework/gui/choices/choice_skin.h"

#include "framework/gui/choices/choice_content.h"

namespace QarnFramework {

QARN_CLASS(ChoiceSkin, BaseData) {
    QARN_STORED(skin, selectSkin, ownInactiveAlpha, inactiveAlpha, button, buttonEvents);
}

QARN_CLASS(CustomChoiceSkin, BaseData) {
    QARN_STORED(useCustomSkin, customSkin, setIconSize, iconSize);
}

QARN_CLASS(PlaceCustomChoiceSkin, CustomChoiceSkin) {
    QARN_STORED(useCustomPosition, customPosition);
}

void ChoiceSkin::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    skin->Upgrade(data, "skin");
    selectSkin->Upgrade(data, "selectSkin");
}

void CustomChoiceSkin::SetSkin(Ref<ChoiceContent> choice) {
    if (useCustomSkin) {
        choice->AssignCustomSkin(customSkin);
    }
    if (setIconSize) {
        choice->SetIconSize(iconSize);
    }
}

void PlaceCustomChoiceSkin::SetSkin(Ref<ChoiceContent> choice) {
    CustomChoiceSkin::SetSkin(choice);
    if (useCustomPosition) {
        choice->SetCustomPosition(customPosition);
    }
}

}  // namespace QarnFramework
