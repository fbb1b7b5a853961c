#include "framework/journal/quests/quest_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::QuestSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::QuestSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
