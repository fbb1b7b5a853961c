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
}

Ref<GUIBaseLayout> GUILayoutSelection::GetScreen() const {
    return Get(Rect(Vector2(), Qarn::Core()->DefaultScreenSize()));
}

Ref<GUIBaseLayout> GUILayoutSelection::Get(Rect bounds) const {
    if (sharedLayout) {
        return Qarn::GUI()->GetLayout(layoutID);
    }
    return Create(bounds);
}

Ref<GUIBaseLayout> GUILayoutSelection::Create(Rect bounds) const {
    return Qarn::GUILayouts()->Get(layoutID)->settings->Create(bounds);
}

}  // namespace QarnFramework
