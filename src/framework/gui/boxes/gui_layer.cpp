#include "framework/gui/boxes/gui_layer.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(GUILayersSettings, Registry<QarnGUILayer>) {}

GUILayersSettings::GUILayersSettings()
    : Registry({.file = "guiLayers", .label = "GUI Layer", .defaults = {"Default Layer"}}) {}

QARN_CLASS(QarnGUILayer, BaseIndexData) {
    QARN_STORED(name, isScreenFader, useFullScreen, useOwnScale, guiPadding, guiScaleMode, guiAnchor);
    QARN_HOLDS(uiMatrix);
}

}  // namespace QarnFramework
