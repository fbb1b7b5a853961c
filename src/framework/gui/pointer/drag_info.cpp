#include "framework/gui/pointer/drag_info.h"

#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"

namespace QarnFramework {

QARN_CLASS(DragInfo, Managed) {
    QARN_HOLDS(origin, boxOrigin, content);
}

namespace {

Ref<IDragOrigin> DragOriginOf(Ref<GUIBox> box) {
    auto content = box ? box->Content() : Ref<GUIBoxContent>();
    return content ? As<IDragOrigin>(content->ControlInterface()) : Ref<IDragOrigin>();
}

}  // namespace

DragInfo::DragInfo(Ref<Managed> content, Ref<GUIBox> boxOrigin, int index)
    : DragInfo(DragOriginOf(boxOrigin), content, boxOrigin, index) {}

DragInfo::DragInfo(Ref<IDragOrigin> origin, Ref<Managed> content, Ref<GUIBox> boxOrigin, int index)
    : origin(origin), boxOrigin(boxOrigin), inPause(boxOrigin && boxOrigin->inPause), content(content), index(index) {}

bool DragInfo::IsShortcut(Ref<ShortcutHUDWrapper>& wrapper) const {
    wrapper = As<ShortcutHUDWrapper>(content);
    return !wrapper.IsNull();
}

}  // namespace QarnFramework
