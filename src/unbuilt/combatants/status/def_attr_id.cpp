/*
 * Routes loading and saving of DefAttrID to Unbuilt::Result, with one label for each direction.
 */
#include "framework/combatants/status/def_attr_id.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DefAttrID::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DefAttrID&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // a0 is not read here, so no field is restored from it by this method, and LoadGame needs no
    // earlier SaveGame call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefAttrID&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("DefAttrID.LoadGame");
}

auto QarnFramework::DefAttrID::SaveGame() -> decltype(std::declval<QarnFramework::DefAttrID&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DefAttrID&>().SaveGame())>("DefAttrID.SaveGame");
}
