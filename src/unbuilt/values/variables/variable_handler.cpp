/*
 * Routes loading and saving of variables to Unbuilt::Result, each under its own label.
 */
#include "framework/values/variables/variable_handler.h"

#include "unbuilt/unbuilt.h"

// The data object is not read and no member is set, so a later SaveGame finds nothing here that
// this call left behind.
auto QarnFramework::VariableHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::VariableHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableHandler&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("VariableHandler.LoadGame");
}

auto QarnFramework::VariableHandler::SaveGame()
    -> decltype(std::declval<QarnFramework::VariableHandler&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::VariableHandler&>().SaveGame())>(
        "VariableHandler.SaveGame");
}
