/*
 * Routes loading and saving of a StatusValue to Unbuilt::Result under separate labels.
 */
#include "framework/combatants/status/status_value.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValue::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValue&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValue&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("StatusValue.LoadGame");
}

auto QarnFramework::StatusValue::SaveGame() -> decltype(std::declval<QarnFramework::StatusValue&>().SaveGame()) {
    // The lvalue in declval matters: it looks up SaveGame as it would be called on a named,
    // non-const StatusValue.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValue&>().SaveGame())>("StatusValue.SaveGame");
}
