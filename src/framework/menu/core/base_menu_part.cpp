#include "framework/menu/core/base_menu_part.h"

#include "framework/gui/boxes/gui_box.h"

namespace QarnFramework {

QARN_CLASS(BaseMenuPart, Menu::Parts::CoreMenuPart) {
    QARN_HOLDS(screen);
}

void BaseMenuPart::CloseBox(Ref<GUIBox>& box, bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (closeImmediately) {
        box->SetOutDone();
        box = {};
    } else {
        box->InitOut();
    }
}

void BaseMenuPart::ForgetClosedBox(Ref<GUIBox>& box, Ref<GUIBox> origin) {
    if (box && origin == box) {
        box = {};
    }
}

}  // namespace QarnFramework
