/*
 * Registers the project's layouts and keeps the `type` string of an entry in step with its
 * `settings` object. In play the settings object makes the layout, over one screen rectangle
 * shared by the whole call. The string only steers the editor, so a change to it takes effect
 * through EditorAutoSetup.
 */
#include "framework/gui/layouts/gui_layouts_settings.h"

#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {

QARN_CLASS(GUILayoutsSettings, Registry<QarnGUILayout>) {}

GUILayoutsSettings::GUILayoutsSettings()
    : Registry({.file = "guiLayouts", .label = "GUI Layout", .defaults = {"Default Layout"}}) {}

List<Ref<GUIBaseLayout>> GUILayoutsSettings::CreateLayouts() {
    const Rect screen(Vector2(), Qarn::Core()->DefaultScreenSize());
    return data.Map([&](const Ref<QarnGUILayout>& entry) { return entry->settings->Create(screen); });
}

QARN_CLASS(QarnGUILayout, BaseIndexData) {
    QARN_STORED(name, type, settings);
    QARN_MEANS(name, "Names the layout in the project's lists; the player never sees it.");
    QARN_MEANS(type,
               "The class of the kind of layout, for which the editor makes `settings`; in play the kind is that of "
               "`settings`.");
    QARN_MEANS(settings, "The layout's kind and its settings: a list, a circle, offsets, columns, rows or a grid.");
}

void QarnGUILayout::EditorAutoSetup(const std::string& fieldName) {
    if (settings && settings->IsType(type)) {
        return;
    }
    // Read before `settings` is replaced, so the old values can be handed to the new kind; an
    // entry without settings has nothing to hand over.
    Ref<DataObject> old = settings ? settings->GetData() : Ref<DataObject>();
    settings = ReflectionTypeHandler::CreateInstance<UI::GUIBaseLayoutSettings>(type);
    if (!settings) {
        settings = Make<UI::GUIListLayoutSettings>();
    }
    if (old) {
        settings->SetData(old);
    }
    settings->EditorAutoSetup(fieldName);
    // Written back from the object made: if `type` gave no instance, the list settings stand in
    // and `type` now names their class.
    type = settings->GetClassInfo().FullName();
}

}  // namespace QarnFramework
