/*
 * Turns the stored key IDs of a menu into input keys, and tells whether a mouse click counts as
 * accepting. Each key getter hands its cache and its ID to `ResolvedKey`, which asks the input key
 * registry only while the cache is empty. The mouse check keeps no state and reads the input
 * directly.
 */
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
    // The resolved keys are held but not stored; what is saved is their IDs.
    QARN_HOLDS(acceptKey, cancelKey, verticalKey, horizontalKey, scrollKey);
    QARN_MEANS(acceptKeyID, "The key that accepts the selected choice.");
    QARN_MEANS(cancelKeyID, "The key that cancels, going back or closing.");
    QARN_MEANS(verticalAxisID, "The axis key that moves the selection up and down.");
    QARN_MEANS(horizontalAxisID, "The axis key that moves the selection left and right.");
    QARN_MEANS(useScrollAxis, "The axis `scrollAxisID` scrolls the box's content.");
    QARN_MEANS(scrollAxisUnfocused, "With `useScrollAxis`, the axis also scrolls boxes that do not have the focus.");
    QARN_MEANS(scrollAxisID, "The axis key that scrolls, with `useScrollAxis`.");
    QARN_MEANS(acceptLeftClick, "A left click on a choice accepts it.");
    QARN_MEANS(acceptMiddleClick, "A middle click on a choice accepts it.");
    QARN_MEANS(acceptRightClick, "A right click on a choice accepts it.");
    QARN_MEANS(useChoiceScroll, "The axis of `choiceScroll` moves the selection a page at a time.");
    QARN_MEANS(choiceScroll, "The axis or keys that move the selection by pages, with `useChoiceScroll`.");
}

namespace {

/// The key is looked up once; a later change of its ID does not change it.
Ref<InputKey> ResolvedKey(Ref<InputKey>& cached, int id) {
    // `cached` is a reference to the caller's member, so the found key is kept there. If the
    // lookup gives null, the member stays null and the next call looks again.
    if (cached.IsNull()) {
        cached = Qarn::InputKeys()->Get(id);
    }
    return cached;
}

}  // namespace

// Not const, like the other key getters, because the first call fills the cache.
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

// True when an allowed button was released, not when it was pressed. It does not look at where the
// pointer is, so the caller must know that a choice is under it.
bool MenuControls::CheckClickAccept() const {
    // The buttons are numbered 0 left, 1 right and 2 middle. With the default settings only the
    // first test can succeed.
    return (acceptLeftClick && Engine::Input::MouseReleased(0)) ||
           (acceptRightClick && Engine::Input::MouseReleased(1)) ||
           (acceptMiddleClick && Engine::Input::MouseReleased(2));
}

}  // namespace QarnFramework
