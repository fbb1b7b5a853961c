#include "framework/battle/actions/action_combo.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ActionCombo::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ActionCombo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("ActionCombo.LoadGame");
}

auto QarnFramework::ActionCombo::SaveGame() -> decltype(std::declval<QarnFramework::ActionCombo&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActionCombo&>().SaveGame())>("ActionCombo.SaveGame");
}
