#include "framework/hud/core/hud_layout_settings.h"

#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_layout_selection.h"

namespace QarnFramework {

QARN_CLASS(HUDLayoutSettings, BaseData) {
    QARN_STORED(type, offset, relativeTo, layout);
}

HUDLayoutSettings::HUDLayoutSettings(HUDLayoutType type) : type(type) {
    if (type == HUDLayoutType::GUILayout) {
        layout = Make<GUILayoutSelection>();
    }
}

Ref<GUIBaseLayout> HUDLayoutSettings::GetLayout() const {
    return type == HUDLayoutType::GUILayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

void HUDLayoutSettings::SetBoxOffset(int index, Ref<GUIBox> box, Ref<GUIBox> previous) const {
    if (!box) {
        return;
    }
    if (type == HUDLayoutType::Offset) {
        box->SetBaseOffset(offset * static_cast<float>(index));
    } else if (type == HUDLayoutType::RelativeOffset) {
        box->SetBaseOffset(offset);
        box->SetRelativeTo(previous, relativeTo);
    }
}

}  // namespace QarnFramework
