/*
 * Carries out what a menu entry stands for and reports whether the call succeeded. The stored
 * flags pick one of three routes: a plugin call, a static method, or a method on a component of
 * the objects found. Loading runs first and fills these settings, and choosing the entry then only
 * reads them.
 */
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
    QARN_MEANS(button, "The choice's text and icon.");
    QARN_MEANS(usePortrait, "The choice shows `portrait`.");
    QARN_MEANS(portrait, "The choice's image, with `usePortrait`.");
    QARN_MEANS(keepOpen,
               "The menu stays open while the call runs; off, it closes first, and opens again when the call reaches "
               "nothing.");
    QARN_MEANS(usePlugin, "Choosing calls the plugin of `callPlugin` instead of a method.");
    QARN_MEANS(callPlugin, "The plugin and its call, with `usePlugin`.");
    QARN_MEANS(name,
               "The class whose static method is called, with `isStatic`, or the component whose method is called on "
               "the objects of `findObject`.");
    QARN_MEANS(isStatic,
               "The method of `method` is a static one of the class `name`; off, it is called on the component `name` "
               "of each object found.");
    QARN_MEANS(method, "The method called and the values handed to it.");
    QARN_MEANS(
        findObject,
        "The objects whose component `name` is called, without `isStatic`; the first that answers ends the call.");
}

void CustomChoiceCall::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    List<Ref<DataObject>> entries;
    // Data may hold the button as an array of objects instead of a single one; such entries go
    // through the button's own upgrade. This comes after the base load, so that load cannot
    // overwrite the result.
    if (data->ContainsArray<DataObject>("button") && data->Get("button", entries)) {
        button->DataUpgrade(entries);
    }
}

bool CustomChoiceCall::Selected() {
    // The plugin route is tested first, so it wins when `isStatic` is set too. A null `callPlugin`
    // yields false, with no fallback to the method.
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
        // A missing component or a false result moves on to the next object. If the first of three
        // objects lacks the component and the second returns true, the third is not called.
        if (component && method->Call(component)) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
