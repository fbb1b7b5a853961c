/*
 * Turns the key presses of an information box into page changes. The box can ask in two ways,
 * through the accept key or through a pair of page keys, and both end in TurnPage, which plays the
 * sound and reports the direction. No page number is kept here: the receiver of `notify` holds the
 * current page and decides what happens at either end.
 */
#include "framework/gui/choices/page_keys.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(PageKeys, BaseData) {
    QARN_STORED(acceptNext, usePageKeys);
    QARN_STORED_WITH(nextPageKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevPageKey, Id(QarnDataType::InputKey));
    QARN_STORED(pageAudioType);
    QARN_MEANS(acceptNext, "Pressing the accept key moves on to the next page.");
    QARN_MEANS(usePageKeys, "`nextPageKey` and `prevPageKey` turn the pages, when there are two or more.");
    QARN_MEANS(nextPageKey, "The key that turns to the next page, with `usePageKeys`.");
    QARN_MEANS(prevPageKey, "The key that turns to the previous page, with `usePageKeys`.");
    QARN_MEANS(pageAudioType, "Which of the box's sounds plays as a page turns.");
}

namespace {

bool Pressed(int inputKey) {
    const auto key = Qarn::InputKeys()->Get(inputKey);
    // An input key that is not found counts as not pressed.
    return key && key->GetButton();
}

}  // namespace

void PageKeys::TurnPage(Ref<GUIBox> box, NotifyInt notify, int change) const {
    box->Audio()->Play(pageAudioType);
    notify(change);
}

bool PageKeys::AcceptNext(Ref<GUIBox> box, int pages, NotifyInt notify) const {
    const auto accept = box->Controls()->AcceptKey();
    if (!accept || !accept->GetButton()) {
        return false;
    }
    // With a single page, or with `acceptNext` off, nothing turns, yet the result is still true:
    // it tells that accept was pressed, not that a page changed.
    if (pages >= 2 && acceptNext) {
        TurnPage(box, notify, 1);
    }
    return true;
}

bool PageKeys::UsePageKeys(Ref<GUIBox> box, int pages, NotifyInt notify) const {
    if (pages < 2 || !usePageKeys) {
        return false;
    }
    // The next key is tested first and returns at once, so with both keys down in one frame only
    // +1 is sent.
    if (Pressed(nextPageKey)) {
        TurnPage(box, notify, 1);
        return true;
    }
    if (Pressed(prevPageKey)) {
        TurnPage(box, notify, -1);
        return true;
    }
    return false;
}

}  // namespace QarnFramework
