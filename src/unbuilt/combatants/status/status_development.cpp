#include "framework/combatants/status/status_development.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LearnStatusValue::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LearnStatusValue&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

QarnFramework::StatusDevelopment::StatusDevelopment() {}

auto QarnFramework::StatusDevelopmentRecord::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusDevelopmentRecord&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusDevelopmentRecord&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StatusDevelopmentRecord.LoadGame");
}

auto QarnFramework::StatusDevelopmentRecord::SaveGame()
    -> decltype(std::declval<QarnFramework::StatusDevelopmentRecord&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusDevelopmentRecord&>().SaveGame())>(
        "StatusDevelopmentRecord.SaveGame");
}
