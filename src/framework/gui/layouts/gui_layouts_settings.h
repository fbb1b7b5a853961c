#pragma once

#include "framework/core/records/base_data.h"
#include "framework/gui/layouts/gui_layout_settings.h"
#include "framework/settings/registry.h"

namespace QarnFramework {

/// A named layout of the project.
class QarnGUILayout : public BaseIndexData {
    QARN_DECLARE(QarnGUILayout);

public:
    std::string name;
    std::string type = "QarnFramework.UI.GUIListLayoutSettings";
    Ref<UI::GUIBaseLayoutSettings> settings = Make<UI::GUIListLayoutSettings>();

    QarnGUILayout() = default;
    explicit QarnGUILayout(std::string name) : name(std::move(name)) {}

    void EditorAutoSetup(const std::string& fieldName) override;
};

/// The project's layouts.
class GUILayoutsSettings : public Registry<QarnGUILayout> {
    QARN_DECLARE(GUILayoutsSettings);

public:
    GUILayoutsSettings();

    /// One layout for each entry, covering the screen.
    List<Ref<GUIBaseLayout>> CreateLayouts();
};

}  // namespace QarnFramework
