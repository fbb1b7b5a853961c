#pragma once

#include "framework/core/fwd.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

// Older layouts that recur among the steps. Each does nothing, and gives false, when the data is not of that layout.

/// An int under `key` was the index of an actor.
bool UpgradeActorID(Ref<DataObject> data, Ref<EventObjectSetting>& selection, std::string_view key = "id");
/// A sub object under `key` was the key of a list in the event's own selected data.
bool UpgradeSelectedKey(Ref<DataObject> data, Ref<EventSelectedData>& list, std::string_view key = "selectedKey");
/// With an int under "origin", the fields of a variable origin stood in `data` itself. Given `objectKey`, an origin
/// that reads the objects of a selection gets a new selection, read from the sub object under that key.
bool UpgradeFlatOrigin(Ref<DataObject> data, Ref<EventVariableOrigin>& origin, std::string_view objectKey = {});
/// With an int under "changeType", the fields of a found-object setting stood in `data` itself.
bool UpgradeFlatFoundObjects(Ref<DataObject> data, Ref<FoundObjectSetting>& setting);

/// A plain value under `key` was a constant.
bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventFloat>& value);
bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventInteger>& value);
bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventString>& value);
bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventVector3>& value);

}  // namespace QarnFramework
