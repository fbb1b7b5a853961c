#include "framework/gui/choices/content_layout.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ContentLayout::GetChoiceContentForButton(Foundation::Ref<QarnFramework::ContentButton> a0)
    -> decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForButton(
        std::declval<Foundation::Ref<QarnFramework::ContentButton>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForButton(
        std::declval<Foundation::Ref<QarnFramework::ContentButton>>()))>("ContentLayout.GetChoiceContentForButton");
}

auto QarnFramework::ContentLayout::GetChoiceContentForSimple(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForSimple(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForSimple(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("ContentLayout.GetChoiceContentForSimple");
}
