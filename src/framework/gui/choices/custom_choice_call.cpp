#include "framework/gui/choices/custom_choice_call.h"

#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/plugins.h"
#include "framework/events/calls/call_method.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/gui/choices/content_button.h"

namespace QarnFramework {

QARN_CLASS(CustomChoiceCall, BaseData) {
    QARN_STORED(button, usePortrait, portrait, keepOpen, usePlugin, callPlugin, name, isStatic, method, findObject);
}

void CustomChoiceCall::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    List<Ref<DataObject>> entries;
    if (data->ContainsArray<DataObject>("button") && data->Get("button", entries)) {
        button->DataUpgrade(entries);
    }
}

bool CustomChoiceCall::Selected() {
    if (usePlugin) {
        return callPlugin && callPlugin->Call();
    }
    if (isStatic) {
        return method->CallStatic(name);
    }
    for (auto object : findObject->Find(nullptr)) {
        if (!object) {
            continue;
        }
        auto component = ComponentHelper::Get(object, name);
        if (component && method->Call(component)) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
