/*
 * ContentLayout's three getters each return Unbuilt::Result for a separate label, without calling
 * one another or a common helper, so a change meant for all of them has to be made three times.
 */
#include "framework/gui/choices/content_layout.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ContentLayout::GetChoiceContentForButton(Foundation::Ref<QarnFramework::ContentButton> a0)
    -> decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForButton(
        std::declval<Foundation::Ref<QarnFramework::ContentButton>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForButton(
        std::declval<Foundation::Ref<QarnFramework::ContentButton>>()))>("ContentLayout.GetChoiceContentForButton");
}

// The getters have different names rather than being overloads, so the caller chooses the variant;
// an object's type never selects it.
auto QarnFramework::ContentLayout::GetChoiceContentForSimple(Foundation::Ref<QarnFramework::IContentSimple> a0)
    -> decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForSimple(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForSimple(
        std::declval<Foundation::Ref<QarnFramework::IContentSimple>>()))>("ContentLayout.GetChoiceContentForSimple");
}

// Only this getter also takes a Combatant. Neither reference is tested or followed here, so null
// in either position does not change the path.
auto QarnFramework::ContentLayout::GetChoiceContentForContent(Foundation::Ref<QarnFramework::IContent> a0,
                                                              Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForContent(
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentLayout&>().GetChoiceContentForContent(
        std::declval<Foundation::Ref<QarnFramework::IContent>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ContentLayout.GetChoiceContentForContent");
}
