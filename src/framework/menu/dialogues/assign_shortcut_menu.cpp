/*
 * Assigns a shortcut to one of the user's slots, either straight into a single slot or after a
 * choice in a box. `Show` stores the request, builds the entries and opens the box. Choosing,
 * pressing a slot's key or cancelling only records `current` and starts the closing; the work is
 * done in `Closed`, once the box reports that it is gone. There the shortcut goes into the slot,
 * or control returns to the sub menu or the menu part the request came from.
 */
#include "framework/menu/dialogues/assign_shortcut_menu.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/dialogues/choice_message.h"
#include "framework/menu/dialogues/sub_menu.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(AssignShortcutMenuItem, BaseData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(useKey, slot, button);
    QARN_MEANS(useKey, "Pressing `keyID` while the menu is open assigns to this entry's slot at once.");
    QARN_MEANS(keyID, "The key that assigns to the slot directly, with `useKey`.");
    QARN_MEANS(slot, "The shortcut slot this entry assigns to.");
    QARN_MEANS(button, "The entry's text, icon and description in each language.");
}

QARN_CLASS(AssignShortcutMenu, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(useSingleSlot, remove2ndAssign, slot, backButton, contentLayout, message, item);
    QARN_HOLDS(box, choice, shortcut, subMenu, parent);
    QARN_MEANS(guiBoxID, "The GUI box of the choice of slots.");
    QARN_MEANS(useSingleSlot, "The entry goes straight into `slot`, without asking which slot.");
    QARN_MEANS(remove2ndAssign, "Assigning a shortcut to a slot that already holds it takes it out instead.");
    QARN_MEANS(slot, "The slot used with `useSingleSlot`.");
    QARN_MEANS(backButton, "Adds a back entry to the choice of slots.");
    QARN_MEANS(contentLayout, "How each slot's entry is laid out.");
    QARN_MEANS(message, "The box's text and title; \"%n\" is the name of what is assigned, \"%d\" its description.");
    QARN_MEANS(item, "The slots offered, each with its entry.");
}

namespace {

// The user is looked up when the assignment happens, not when the box opens, so a change of the
// screen's combatant in between counts. Without a part or a screen there is no user, and nothing
// is assigned.
Ref<Combatant> AssigningUser(Ref<BaseMenuPart> part) {
    return part && part->Screen() ? part->Screen()->Combatant() : Ref<Combatant>();
}

/// Puts the shortcut into the slot, or takes it out when it is there already and a second assignment removes.
void AssignToSlot(Ref<ShortcutSlot> slot, Ref<Combatant> user, Ref<IShortcut> shortcut, bool remove2ndAssign) {
    // With `remove2ndAssign`, the first assignment puts the shortcut in and the second empties the
    // slot. Only the emptying arranges the slot afterwards.
    if (remove2ndAssign && slot->IsShortcut(user, shortcut)) {
        slot->SetShortcut(user, nullptr);
        slot->AutoArrange(user);
    } else {
        slot->SetShortcut(user, shortcut);
    }
}

}  // namespace

// One slot's button

// Older data kept the slot in the item itself, and the button as one entry for each language.
void AssignShortcutMenuItem::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The mere presence of the key marks the older form, whatever its value. The slot then reads
    // its fields from the item's own data.
    if (data->Contains<bool>("isGroupShortcut")) {
        slot = Make<ShortcutSlot>();
        slot->SetData(data);
    }
    // An array under this name is the older form, one entry for each language; it replaces the
    // button with one built from those entries.
    if (data->ContainsArray<Ref<DataObject>>("button")) {
        List<Ref<DataObject>> entries;
        data->Get("button", entries);
        button = Make<ContentButton>();
        button->DataUpgrade(entries);
    }
}

bool AssignShortcutMenuItem::CheckKey() const {
    return useKey && Qarn::InputKeys()->Get(keyID)->GetButton();
}

bool AssignShortcutMenuItem::Use(Ref<IShortcut> assigned, bool remove2ndAssign, Ref<BaseMenuPart> part) const {
    if (const auto user = AssigningUser(part)) {
        AssignToSlot(slot, user, assigned, remove2ndAssign);
    }
    return false;
}

// The menu

// Older data stored the back button as two flags.
void AssignShortcutMenu::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<bool>("addBack")) {
        backButton->DataUpgrade(data, "addBack", "backFirst");
    }
}

bool AssignShortcutMenu::Show(Ref<IShortcut> selected, Ref<BaseMenuPart> part, Ref<SubMenu> origin, bool asAction) {
    // The result says whether a box was opened. A single slot is assigned at once and gives false,
    // and none of the request is stored.
    if (useSingleSlot) {
        if (const auto user = AssigningUser(part)) {
            AssignToSlot(slot, user, selected, remove2ndAssign);
        }
        return false;
    }
    subMenu = origin;
    parent = part;
    shortcut = selected;
    useAction = asAction;
    current = 0;
    CreateChoices();
    // Nothing to choose from, not even a back entry: the request is dropped again so that no
    // references to the part and the shortcut stay behind.
    if (choice.IsEmpty()) {
        Forget();
        return false;
    }
    Show();
    return true;
}

// Fills two lists side by side: `choice` is what the box shows, and `action` holds the item index
// behind each row.
void AssignShortcutMenu::CreateChoices() {
    choice.Clear();
    action.Clear();
    for (int i = 0; i < item.Count(); i++) {
        choice.Add(contentLayout->GetChoiceContentForButton(item[i]->button));
        action.Add(i);
    }
    // The back button gets both lists, so from here on a row's position need not equal its item
    // index.
    backButton->AddButton(contentLayout, choice, action);
}

void AssignShortcutMenu::Show() {
    box = Qarn::GUIBoxes()->Create(guiBoxID);
    // A screen that pauses the game needs a box that works in the pause.
    box->inPause = parent && parent->Screen() && parent->Screen()->pauseGame;
    std::string title;
    std::string text;
    if (shortcut) {
        text = message->GetMessage(title, shortcut->GetName(), shortcut->GetShortName(), shortcut->GetDescription(),
                                   shortcut->GetIconTextCode());
    } else {
        text = message->GetMessage(title, "", "", "", "");
    }
    box->SetContent(Make<DialogueContent>(text, title, choice, this, current));
    box->InitIn();
    Qarn::GUI()->SetFocusBlocked(true);
}

// The first item in list order wins when several keys are down at once.
bool AssignShortcutMenu::CheckKeys() {
    for (int i = 0; i < item.Count(); i++) {
        if (item[i]->CheckKey()) {
            // `current` counts rows, not items, so the item's index is turned back into its row;
            // `Closed` goes the other way through `action`.
            current = action.IndexOf(i);
            if (box) {
                box->InitOut();
            }
            return true;
        }
    }
    return false;
}

bool AssignShortcutMenu::Tick(Ref<GUIBox> /*origin*/) {
    return CheckKeys();
}

void AssignShortcutMenu::SelectionChanged(int index, Ref<GUIBox> /*origin*/) {
    current = index;
}

// Only notes the row. The assignment waits for `Closed`, so the slot does not change while the box
// is still going out.
void AssignShortcutMenu::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    current = index;
    if (box) {
        box->InitOut();
    }
}

void AssignShortcutMenu::Canceled(Ref<GUIBox> origin) {
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    // No row has this index, so `Closed` finds no item and takes the way back instead of
    // assigning.
    current = -1;
    if (box) {
        box->InitOut();
    }
}

void AssignShortcutMenu::Closed(Ref<GUIBox> origin) {
    // The report of any other box is ignored, as it would use up the request that is still open.
    if (!(origin == box)) {
        return;
    }
    const int chosen = action.GetOr(current, -1);
    const auto assigned = shortcut;
    const auto part = parent;
    const auto origin2 = subMenu;
    const bool asAction = useAction;
    // The request is copied and cleared before the calls below. Should one of them lead to a new
    // `Show` on this menu, clearing afterwards would wipe out the new request.
    Forget();
    // An action outside the item list is no slot. It reopens the sub menu with the same shortcut
    // if there is one, and otherwise tells the part that the choice was cancelled.
    if (chosen >= 0 && chosen < item.Count()) {
        item[chosen]->Use(assigned, remove2ndAssign, part);
    } else if (origin2) {
        origin2->Show(assigned, part, asAction);
    } else if (part) {
        part->SubMenuClosed(/*canceled=*/true);
    }
}

// Lets go of the objects of one request. `choice`, `action` and `current` stay as they are, since
// the next `Show` sets them anew before it opens a box.
void AssignShortcutMenu::Forget() {
    subMenu = {};
    parent = {};
    shortcut = {};
    box = {};
}

}  // namespace QarnFramework
