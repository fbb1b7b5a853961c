/*
 * Answers a request for bonus text through Unbuilt::Result under a single label.
 */
#include "framework/combatants/status/bonus_display.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BonusDisplay::GetText(Foundation::Ref<QarnFramework::StatusPreviewInformation> a0)
    -> decltype(std::declval<QarnFramework::BonusDisplay&>().GetText(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>())) {
    // The return type is taken from the class declaration, so a change of type there is followed
    // here without an edit.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BonusDisplay&>().GetText(
        std::declval<Foundation::Ref<QarnFramework::StatusPreviewInformation>>()))>("BonusDisplay.GetText");
}
