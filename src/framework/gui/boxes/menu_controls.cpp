#include "framework/gui/boxes/menu_controls.h"

#include "engine/input/input.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(MenuControls, BaseData) {
    QARN_STORED_WITH(acceptKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(cancelKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(scrollAxisID, Id(QarnDataType::InputKey));
    QARN_STORED(useScrollAxis, scrollAxisUnfocused, acceptLeftClick, acceptMiddleClick, acceptRightClick,
                useChoiceScroll, choiceScroll);
    QARN_HOLDS(acceptKey, cancelKey, verticalKey, horizontalKey, scrollKey);
}

namespace {

/// The key is looked up once; a later change of its ID does not change it.
Ref<InputKey> ResolvedKey(Ref<InputKey>& cached, int id) {
    if (cached.IsNull()) {
        cached = Qarn::InputKeys()->Get(id);
    }
    return cached;
}

}  // namespace

Ref<InputKey> MenuControls::AcceptKey() {
    return ResolvedKey(acceptKey, acceptKeyID);
}

Ref<InputKey> MenuControls::CancelKey() {
    return ResolvedKey(cancelKey, cancelKeyID);
}

Ref<InputKey> MenuControls::VerticalKey() {
    return ResolvedKey(verticalKey, verticalAxisID);
}

Ref<InputKey> MenuControls::HorizontalKey() {
    return ResolvedKey(horizontalKey, horizontalAxisID);
}

Ref<InputKey> MenuControls::ScrollKey() {
    return ResolvedKey(scrollKey, scrollAxisID);
}

bool MenuControls::CheckClickAccept() const {
    return (acceptLeftClick && Engine::Input::MouseReleased(0)) ||
           (acceptRightClick && Engine::Input::MouseReleased(1)) ||
           (acceptMiddleClick && Engine::Input::MouseReleased(2));
}

}  // namespace QarnFramework
