/*
 * QuestSettings passes its data on to BaseSettings, while QuestsSettings, a separate class with a
 * nearly identical name, returns what Unbuilt::Result gives for its text, whatever index is asked
 * for.
 */
#include "framework/journal/quests/quest_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QuestSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}

auto QarnFramework::QuestsSettings::GetText(int a0)
    -> decltype(std::declval<QarnFramework::QuestsSettings&>().GetText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestsSettings&>().GetText(std::declval<int>()))>(
        "QuestsSettings.GetText");
}
