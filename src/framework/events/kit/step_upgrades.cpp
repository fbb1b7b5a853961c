/*
 * Reads step data saved in older layouts into the objects that the steps use now. Each function
 * first tests whether the old key is there with the type it expects; if not, it returns false and
 * leaves the out parameter as it was, so the result tells a caller whether this layout applied. On
 * a match it fills or replaces the out parameter and returns true.
 */
#include "framework/events/kit/step_upgrades.h"

#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {

bool UpgradeActorID(Ref<DataObject> data, Ref<EventObjectSetting>& selection, std::string_view key) {
    int actorID = 0;
    if (!data->Get(key, actorID)) {
        return false;
    }
    selection = Make<EventObjectSetting>();
    selection->type = EventObjectType::Actor;
    selection->aID = actorID;
    return true;
}

bool UpgradeSelectedKey(Ref<DataObject> data, Ref<EventSelectedData>& list, std::string_view key) {
    auto stored = data->GetFile(key);
    if (!stored) {
        return false;
    }
    list = Make<EventSelectedData>();
    // The stored sub object becomes the data of the list's key; the list's other fields keep their
    // defaults.
    list->key->SetData(stored);
    return true;
}

bool UpgradeFlatOrigin(Ref<DataObject> data, Ref<EventVariableOrigin>& origin, std::string_view objectKey) {
    if (!data->Contains<int>("origin")) {
        return false;
    }
    origin = OrDefault(origin);
    origin->SetData(data);
    // SetData has to run first, since both tests look at fields that it loads. When nothing is
    // stored under `objectKey`, the new default selection stays in place.
    if (!objectKey.empty() && origin->origin == VariableOrigin::Object && origin->useObject) {
        origin->fromObject = Make<EventObjectSetting>();
        if (auto selection = data->GetFile(objectKey)) {
            origin->fromObject->SetData(selection);
        }
    }
    return true;
}

bool UpgradeFlatFoundObjects(Ref<DataObject> data, Ref<FoundObjectSetting>& setting) {
    if (!data->Contains<int>("changeType")) {
        return false;
    }
    setting = OrDefault(setting);
    setting->SetData(data);
    return true;
}

bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventFloat>& value) {
    float number = 0;
    int whole = 0;
    // The number may be stored as a float or as an int, so both types are tried: an int 3 becomes
    // the constant 3.0.
    if (data->Get(key, number)) {
        value = Make<EventFloat>(number);
    } else if (data->Get(key, whole)) {
        value = Make<EventFloat>(static_cast<float>(whole));
    } else {
        return false;
    }
    return true;
}

bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventInteger>& value) {
    int number = 0;
    if (!data->Get(key, number)) {
        return false;
    }
    value = Make<EventInteger>(number);
    return true;
}

bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventString>& value) {
    std::string text;
    if (!data->Get(key, text)) {
        return false;
    }
    value = Make<EventString>(text);
    return true;
}

bool UpgradeConstant(Ref<DataObject> data, std::string_view key, Ref<EventVector3>& value) {
    auto vector = data->Find<Vector3>(key);
    if (!vector) {
        return false;
    }
    value = Make<EventVector3>(*vector);
    return true;
}

}  // namespace QarnFramework
