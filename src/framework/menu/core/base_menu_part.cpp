/*
 * Gives menu parts their shared handling of boxes, the screen's user and closing. A part keeps its
 * own reference to a box and passes it to these helpers, which open, fill, close or drop it in
 * place. A gradual close leaves the reference set until the box reports back and ForgetClosedBox
 * clears it. WatchUser ties a part to one combatant at a time, whose changes only mark the part,
 * leaving the rebuild to the screen.
 */
#include "framework/menu/core/base_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(BaseMenuPart, Menu::Parts::CoreMenuPart) {
    QARN_HOLDS(screen, watchedUser);
}

Ref<Combatant> BaseMenuPart::MenuUser() const {
    return screen ? screen->Combatant() : Ref<Combatant>();
}

bool BaseMenuPart::PauseGame() const {
    return screen && screen->pauseGame;
}

void BaseMenuPart::CloseBox(Ref<GUIBox>& box, bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (closeImmediately) {
        box->SetOutDone();
        box = {};
    } else {
        // The reference stays set here, because the box is still closing and will report its end
        // later.
        box->InitOut();
    }
}

void BaseMenuPart::CloseAfterUse(bool closeAfter, bool noReturn, bool all) {
    if (!closeAfter || !screen) {
        return;
    }
    // `all` counts only together with noReturn; alone it has no effect, and just this screen
    // closes.
    if (noReturn && all) {
        Qarn::Menu()->CloseAllMenus(/*clear=*/true);
        return;
    }
    if (noReturn) {
        screen->Clear();
    }
    screen->Close();
}

void BaseMenuPart::WatchUser(Ref<Combatant> user) {
    if (watchedUser == user) {
        return;
    }
    // Stop listening to the old user before the reference is replaced, or that user's changes
    // would go on marking this part.
    if (watchedUser) {
        watchedUser->Changed() -= QARN_BIND(this, UserChanged);
    }
    watchedUser = user;
    if (user) {
        user->Changed() += QARN_BIND(this, UserChanged);
    }
}

void BaseMenuPart::UserChanged(Ref<Combatant> /*user*/) {
    MarkRefresh();
}

void BaseMenuPart::ExitBox(Ref<GUIBox>& box, bool closeImmediately) {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    if (closeImmediately) {
        box->SetOutDone();
        box = {};
    } else {
        box->InitOut(GUIBoxClosingBehaviour::Exit);
    }
}

void BaseMenuPart::ForgetClosedBox(Ref<GUIBox>& box, Ref<GUIBox> origin) {
    if (box && origin == box) {
        box = {};
    }
}

void BaseMenuPart::OpenBox(Ref<GUIBox>& box, int setting, bool inPause, bool openFocused) {
    if (!box.IsNull() && !box->IsClosing() && !box->IsClosed()) {
        return;
    }
    box = Qarn::GUIBoxes()->Create(setting);
    // The flags are set before InitIn, so they already hold when the box starts to open.
    box->inPause = inPause;
    box->openFocused = openFocused;
    box->InitIn();
}

Ref<DialogueContent> BaseMenuPart::ShowChoices(Ref<GUIBox> box, Ref<IChoice> controller, const std::string& text,
                                               const std::string& name, const List<Ref<ChoiceContent>>& choices,
                                               int selection) {
    auto content = As<DialogueContent>(box->Content());
    if (content) {
        content->Update(text, name, choices, selection, {}, /*resetScroll=*/false);
    } else {
        content = Make<DialogueContent>(text, name, choices, controller, selection);
        box->SetContent(content);
    }
    return content;
}

int BaseMenuPart::WrappedIndex(int index, int count) {
    if (count <= 0) {
        return 0;
    }
    // The remainder of a negative index can be negative, so count is added back: with 5 entries,
    // -1 becomes 4 and 5 becomes 0.
    index = Remainder(index, count);
    return index < 0 ? index + count : index;
}

}  // namespace QarnFramework
