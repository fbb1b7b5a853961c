/*
 * Turns a stored layout id into a layout. Get either asks the GUI for its shared instance or has
 * the settings under that id create one for the given bounds, and GetScreen does the same with the
 * default screen size.
 */
#include "framework/gui/layouts/gui_layout_selection.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/layouts/gui_layouts_settings.h"

namespace QarnFramework {

QARN_CLASS(GUILayoutSelection, BaseData) {
    QARN_STORED_WITH(layoutID, Id(QarnDataType::GUILayout));
    QARN_STORED(sharedLayout);
    QARN_MEANS(layoutID, "The GUI layout that places the boxes.");
    QARN_MEANS(sharedLayout,
               "The one layout of that id that the GUI keeps for the screen is used; off, a layout of its own is made "
               "for the bounds it is given.");
}

Ref<GUIBaseLayout> GUILayoutSelection::GetScreen() const {
    return Get(Rect(Vector2(), Qarn::Core()->DefaultScreenSize()));
}

Ref<GUIBaseLayout> GUILayoutSelection::Get(Rect bounds) const {
    if (sharedLayout) {
        // The bounds have no effect on this path, since only the id is passed on.
        return Qarn::GUI()->GetLayout(layoutID);
    }
    return Create(bounds);
}

// Does not look at sharedLayout, so a direct call creates a layout even when sharing is on.
Ref<GUIBaseLayout> GUILayoutSelection::Create(Rect bounds) const {
    return Qarn::GUILayouts()->Get(layoutID)->settings->Create(bounds);
}

}  // namespace QarnFramework
