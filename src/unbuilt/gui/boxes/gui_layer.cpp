/*
 * GUILayersSettings and QarnGUILayer each get one method that returns Unbuilt::Result for its
 * label. The two are independent: GetScreenPosition neither calls InitUIMatrices nor checks that
 * it has run.
 */
#include "framework/gui/boxes/gui_layer.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GUILayersSettings::InitUIMatrices()
    -> decltype(std::declval<QarnFramework::GUILayersSettings&>().InitUIMatrices()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GUILayersSettings&>().InitUIMatrices())>(
        "GUILayersSettings.InitUIMatrices");
}

auto QarnFramework::QarnGUILayer::GetScreenPosition(Engine::Vector3 a0)
    -> decltype(std::declval<QarnFramework::QarnGUILayer&>().GetScreenPosition(std::declval<Engine::Vector3>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QarnGUILayer&>().GetScreenPosition(
        std::declval<Engine::Vector3>()))>("QarnGUILayer.GetScreenPosition");
}
