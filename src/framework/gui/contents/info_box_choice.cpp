/*
 * Shows a text box that takes no input, refreshes it while it is open and reports its closing.
 * `Show` either creates a box or updates the dialogue of the one already open, and `Close` starts
 * the box's way out. The tick methods exist to hide the box according to the cursor, and `Closed`
 * runs the stored callback.
 */
#include "framework/gui/contents/info_box_choice.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(InfoBoxChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(uiHidesBox, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_HOLDS(box, callback);
    QARN_MEANS(guiBoxID, "The box the info is shown in.");
    QARN_MEANS(uiHidesBox, "The box is hidden whenever the cursor rests on another box.");
    QARN_MEANS(useTitle, "The box shows `title`.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(infoText, "The box's text in each language.");
}

bool InfoBoxChoice::IsOpen() const {
    return box && !box->IsClosing() && !box->IsClosed();
}

// A box that is closing counts as not open, so a new one is created instead of reusing the one on
// its way out.
void InfoBoxChoice::Show() {
    if (!IsOpen()) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        // The box only informs: it takes neither input nor the focus.
        box->controlable = false;
        box->SetContent(Make<DialogueContent>(shownText, shownTitle, std::nullopt, this));
        box->InitIn();
    } else if (auto dialogue = As<DialogueContent>(box->Content())) {
        dialogue->Update(shownText, shownTitle, std::nullopt, 0, nullptr, /*resetScroll=*/true);
    }
}

// The fields must be set before the inner `Show`, which reads the texts from them.
void InfoBoxChoice::Show(const std::string& titleText, const std::string& text, Notify onClosed) {
    shownTitle = titleText;
    shownText = text;
    callback = onClosed;
    Show();
}

void InfoBoxChoice::Close() {
    if (IsOpen()) {
        box->InitOut();
    }
}

void InfoBoxChoice::CheckHidden(Ref<GUIBox> origin) {
    if (uiHidesBox && origin == box) {
        const bool cursorOver = Qarn::GUI()->IsCursorOver();
        // Calls `SetHidden` when the state has to change, not on each tick.
        if (box->Hidden() != cursorOver) {
            box->SetHidden(cursorOver);
        }
    }
}

bool InfoBoxChoice::Tick(Ref<GUIBox> origin) {
    CheckHidden(origin);
    return false;
}

bool InfoBoxChoice::UnfocusedTick(Ref<GUIBox> origin) {
    CheckHidden(origin);
    return false;
}

bool InfoBoxChoice::NotControlableTick(Ref<GUIBox> origin) {
    CheckHidden(origin);
    return false;
}

void InfoBoxChoice::Closed(Ref<GUIBox>) {
    if (callback) {
        // The callback is copied and cleared before the call, so it runs once and may itself call
        // `Show` with a new callback without that one being erased.
        const Notify call = callback;
        callback = {};
        call();
    }
}

}  // namespace QarnFramework
