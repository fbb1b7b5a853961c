/*
 * Forwards the settings' data object to the base class loader.
 */
#include "framework/gui/messages/console_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ConsoleSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ConsoleSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Naming BaseSettings keeps the call from resolving back to this override.
    BaseSettings::SetData(a0);
}
