#include "framework/gui/layouts/gui_layouts_settings.h"

#include "framework/core/project/project_asset.h"

namespace QarnFramework {

QARN_CLASS(GUILayoutsSettings, Registry<QarnGUILayout>) {}

GUILayoutsSettings::GUILayoutsSettings()
    : Registry({.file = "guiLayouts", .label = "GUI Layout", .defaults = {"Default Layout"}}) {}

QARN_CLASS(QarnGUILayout, BaseIndexData) {
    QARN_STORED(name, type, settings);
}

}  // namespace QarnFramework
