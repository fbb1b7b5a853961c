/*
 * ChoiceSkin passes its data to BaseData, while the two custom skins answer SetSkin with
 * Unbuilt::Result.
 */
#include "framework/gui/choices/choice_skin.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ChoiceSkin::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ChoiceSkin&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::CustomChoiceSkin::SetSkin(Foundation::Ref<QarnFramework::ChoiceContent> a0)
    -> decltype(std::declval<QarnFramework::CustomChoiceSkin&>().SetSkin(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CustomChoiceSkin&>().SetSkin(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>()))>("CustomChoiceSkin.SetSkin");
}

// This version does not call CustomChoiceSkin::SetSkin. Each has its own label, so the label shows
// which of the two ran, and a change to one does not carry over to the other.
auto QarnFramework::PlaceCustomChoiceSkin::SetSkin(Foundation::Ref<QarnFramework::ChoiceContent> a0)
    -> decltype(std::declval<QarnFramework::PlaceCustomChoiceSkin&>().SetSkin(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PlaceCustomChoiceSkin&>().SetSkin(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>()))>("PlaceCustomChoiceSkin.SetSkin");
}
