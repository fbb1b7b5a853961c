#include "framework/gui/boxes/gui_layer.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUILayersSettings::InitUIMatrices()
    -> decltype(std::declval<QarnFramework::GUILayersSettings&>().InitUIMatrices()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUILayersSettings&>().InitUIMatrices())>(
        "GUILayersSettings.InitUIMatrices");
}
