/*
 * Shows a combatant's bestiary pages in two kinds of box: a general one that reports back through
 * a callback, and one that holds a dialogue step until the box has closed. Show with a combatant
 * stores it, has it find its bestiary entry and starts at page 0. Show without arguments then
 * opens the box or refreshes the page in it, and page turns lead back there. Closing has two
 * parts: InitOut starts it, and Closed later clears the state and reports. Ticks and Closed calls
 * for a box other than the stored one are ignored, so a new box can replace one that is still
 * closing.
 */
#include "framework/journal/bestiary/bestiary_choice.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/choices/page_keys.h"
#include "framework/hud/bestiary/bestiary_hud_content.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/menu/core/combatant_information_display.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(BestiaryChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(uiHidesBox, showOkButton, showCancelButton, useBestiaryInfo, atCombatantObject, childName,
                positionOffset, showPortrait, entryInfo);
    QARN_HOLDS(box, combatant, callback, customTick);
    QARN_MEANS(guiBoxID, "The box the combatant's pages are shown in.");
    QARN_MEANS(portraitType, "The portrait type shown, with `showPortrait`.");
    QARN_MEANS(uiHidesBox, "The box is hidden whenever the cursor rests on another box.");
    QARN_MEANS(showOkButton, "The page can be accepted like a button; with this or `showCancelButton`.");
    QARN_MEANS(showCancelButton, "The page can be accepted like a button; with this or `showOkButton`.");
    QARN_MEANS(useBestiaryInfo, "The pages show what the bestiary knows of the combatant in place of everything.");
    QARN_MEANS(atCombatantObject, "Places the box at the combatant, moved by `positionOffset`.");
    QARN_MEANS(childName, "With `atCombatantObject`, the child of the combatant's object the box is placed at.");
    QARN_MEANS(positionOffset, "How far the box is moved from the combatant, with `atCombatantObject`.");
    QARN_MEANS(showPortrait, "The box shows the combatant's portrait of `portraitType`.");
    QARN_MEANS(entryInfo, "The pages about the combatant and the keys that turn them.");
}

QARN_CLASS(BestiaryEventChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED(useObject, usedObject, entry, showOkButton, showCancelButton, atCombatantObject, childName,
                positionOffset, showPortrait, entryInfo);
    QARN_HOLDS(box, combatant, baseEvent);
    QARN_MEANS(
        useObject,
        "Shows the entry of the first combatant of `usedObject`; off, that of `entry`. None known goes on at once.");
    QARN_MEANS(usedObject, "With `useObject`, the combatant whose entry is shown.");
    QARN_MEANS(entry, "Without `useObject`, the combatant whose entry is shown, by its settings.");
    QARN_MEANS(guiBoxID, "The GUI box the entry is shown in.");
    QARN_MEANS(showOkButton, "The box shows its buttons, with which the player closes it or turns the page.");
    QARN_MEANS(showCancelButton, "The box shows its buttons, with which the player closes it or turns the page.");
    QARN_MEANS(atCombatantObject, "The box stands at the combatant's object in the scene, moved by `positionOffset`.");
    QARN_MEANS(childName,
               "With `atCombatantObject`, the child of the combatant's object the box stands at; empty, the object.");
    QARN_MEANS(positionOffset, "With `atCombatantObject`, how far the box stands from the object on the screen.");
    QARN_MEANS(showPortrait, "The box shows the combatant's portrait of `portraitType`.");
    QARN_MEANS(portraitType, "With `showPortrait`, the portrait type shown.");
    QARN_MEANS(entryInfo, "What the entry's pages show, and the keys that turn them.");
}

namespace {

// A box that is closing counts as not shown, so Show makes a new one instead of refreshing a page
// that is about to vanish.
bool IsShown(Ref<GUIBox> box) {
    return box && !box->IsClosing() && !box->IsClosed();
}

bool Pressed(Ref<InputKey> key) {
    return key && key->GetButton();
}

/// The page after turning by `change`, from the last to the first and back.
int TurnedPage(int current, int change, int pages) {
    // Leaving the range lands on an end and is not a modulo. With 3 pages, page 0 and -1 give page
    // 2, page 2 and +1 give page 0, and page 2 and +2 also give page 0. With no pages the result
    // is 0.
    current += change;
    if (current < 0) {
        return std::max(pages - 1, 0);
    }
    return current >= pages ? 0 : current;
}

/// Refreshes the page in the box, or gives the box its first page. A new page takes `useBestiaryInfo` when given.
void ShowPage(Ref<GUIBox> box, Ref<BaseCombatantInformationDisplay> info, Ref<IChoice> choice, Ref<Combatant> combatant,
              int portraitType, int current, bool buttons, std::optional<bool> useBestiaryInfo) {
    // A refresh keeps the page object, so `buttons` and `useBestiaryInfo` count only when the box
    // gets its first page. The callers pass -1 as `portraitType` when no portrait is wanted.
    if (box->Content()) {
        info->UpdateBestiaryPage(As<BestiaryHUDContent>(box->Content()), choice, combatant, portraitType, current);
        return;
    }
    auto page = info->GetBestiaryPage(choice, combatant, portraitType, current, buttons);
    if (useBestiaryInfo) {
        page->SetUseBestiaryInfo(*useBestiaryInfo);
    }
    box->SetContent(page);
}

void Follow(Ref<GUIBox> box, Ref<Combatant> combatant, Vector2 offset, const std::string& childName) {
    // Without a scene object the box keeps its own position and offset.
    if (combatant && combatant->WorldObject()) {
        box->SetBaseOffset(offset);
        box->SetAtObject(TransformHelper::GetChildObject(childName, combatant->WorldObject()));
    }
}

}  // namespace

// The information or accept box

void BestiaryChoice::Show(Ref<QarnFramework::Combatant> shown, bool asAcceptDialogue, bool cancellable,
                          NotifyBool onClosed, NotifyCheck onTick) {
    combatant = shown;
    isAcceptDialogue = asAcceptDialogue;
    canCancel = cancellable;
    callback = onClosed;
    customTick = onTick;
    // Closing counts as accepted unless Canceled runs first, so a mark left from an earlier
    // showing must not survive into this one.
    canceled = false;
    if (!combatant) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // The entry is looked up before the first page is built, because the page may show only what
    // the bestiary knows.
    combatant->FindBestiaryEntry();
    current = 0;
    Show();
}

// Serves both the opening and each page turn. A refresh keeps the box and does not run InitIn
// again.
void BestiaryChoice::Show() {
    const bool opening = !IsShown(box);
    if (opening) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
        // An information box is not controlable. Its keys still work, because NotControlableTick
        // and UnfocusedTick lead to CheckTick as well.
        box->controlable = isAcceptDialogue;
    } else {
        box->controlable = isAcceptDialogue;
        if (isAcceptDialogue) {
            box->SetFocus();
        }
    }
    // The page goes in before InitIn, so a new box already has its content when it starts to open.
    ShowPage(box, entryInfo, this, combatant, showPortrait ? portraitType : -1, current,
             showOkButton || showCancelButton, useBestiaryInfo);
    if (opening) {
        box->InitIn();
    }
    if (atCombatantObject) {
        PlaceAtCombatant();
    }
}

void BestiaryChoice::PlaceAtCombatant() {
    Follow(box, combatant, positionOffset, childName);
}

// The box is let go before it has finished closing. Its later Closed call no longer matches `box`,
// so the callback is not called and the combatant stays stored.
void BestiaryChoice::Close() {
    if (IsOpen()) {
        box->InitOut();
        box = nullptr;
    }
}

bool BestiaryChoice::IsOpen() const {
    return IsShown(box);
}

// In an information box the button can only turn pages, so it is inactive when there is just one.
bool BestiaryChoice::IsOKButtonActive(Ref<GUIBox>) {
    return isAcceptDialogue || entryInfo->page.Count() > 1;
}

// Pages count from 0: with 3 pages this holds at `current` 2. With no pages it never holds.
bool BestiaryChoice::OnLastPage() const {
    return current == entryInfo->page.Count() - 1;
}

// The order of the checks decides who gets a key: page keys first, then the caller's `customTick`,
// then accepting, then accept as a page turn, and cancel last. The first one that uses the input
// ends the tick.
bool BestiaryChoice::CheckTick(Ref<GUIBox> origin) {
    if (!origin || origin != box) {
        return false;
    }
    // The combatant may get its scene object only after the box has opened, so placing is tried
    // again until the box has an object to follow.
    if (atCombatantObject && combatant && combatant->WorldObject() && !box->AtObject()) {
        PlaceAtCombatant();
    }
    if (uiHidesBox) {
        // Set anew on each tick, so the box comes back once the cursor has left the interface.
        box->SetHidden(Qarn::GUI()->IsCursorOver());
    }
    const int pages = entryInfo->page.Count();
    auto pageKeys = entryInfo->pageKeys;
    if (pageKeys->UsePageKeys(origin, pages, QARN_BIND(this, ChangeEntryPage))) {
        return true;
    }
    // A caller that returns true here keeps the accept and cancel keys from being handled below.
    if (customTick && customTick()) {
        return true;
    }
    auto controls = origin->Controls();
    // When accept also turns pages, it closes the dialogue only from the last one. With 3 pages,
    // accept on pages 0 and 1 falls through to AcceptNext, and on page 2 it reaches
    // ChoiceSelected. This test must stay ahead of AcceptNext, which would otherwise get the key
    // on the last page too.
    if (isAcceptDialogue && Pressed(controls->AcceptKey()) && (!pageKeys->acceptNext || OnLastPage())) {
        origin->Audio()->PlayAccept();
        ChoiceSelected(origin->Content() ? origin->Content()->Selection() : 0, origin);
        return true;
    }
    if (pageKeys->AcceptNext(origin, pages, QARN_BIND(this, ChangeEntryPage))) {
        return true;
    }
    if (!Pressed(controls->CancelKey())) {
        return false;
    }
    // The cancel key counts as used even when cancelling is not allowed; the box then simply stays
    // open.
    if (canCancel) {
        Qarn::InputKeys()->ResetInputAxes(origin->Settings()->resetEngineInput);
        Canceled(origin);
    }
    return true;
}

void BestiaryChoice::ChangeEntryPage(int change) {
    current = TurnedPage(current, change, entryInfo->page.Count());
    Show();
}

void BestiaryChoice::ChoiceSelected(int /*index*/, Ref<GUIBox> /*origin*/) {
    // The conditions of CheckTick are repeated because a call can also come from the box itself,
    // without passing that check. An information box never closes this way.
    if (isAcceptDialogue && box && (!entryInfo->pageKeys->acceptNext || OnLastPage())) {
        canceled = false;
        // Only starts the closing. `box` must stay set until Closed, which compares against it
        // before it calls the callback.
        box->InitOut();
    }
}

void BestiaryChoice::Canceled(Ref<GUIBox> /*origin*/) {
    if (canCancel && GUIBox::IsActive(box)) {
        // Marked before the closing starts, since Closed reads it to tell the callback false.
        canceled = true;
        box->Audio()->PlayCancel();
        box->InitOut();
    }
}

void BestiaryChoice::Closed(Ref<GUIBox> origin) {
    if (!origin || origin != box) {
        return;
    }
    // The state is cleared before the callback runs, so inside it IsOpen is already false and
    // Combatant gives none.
    combatant = nullptr;
    box = nullptr;
    if (callback) {
        callback(!canceled);
    }
}

// The box of the bestiary dialogue step

void BestiaryEventChoice::Show(Ref<BaseEvent> event, int nextStep) {
    Ref<QarnFramework::Combatant> shown;
    if (useObject) {
        // The first combatant that is not null wins; empty places in the list are skipped.
        for (auto found : usedObject->GetCombatant(event)) {
            if (found) {
                shown = found;
                break;
            }
        }
    } else if (auto known = entry->Get()) {
        shown = known->GetCombatant();
    }
    if (shown) {
        shown->FindBestiaryEntry();
    }
    // With no combatant, or none that has a bestiary entry, the step finishes here. No box is made
    // and no event is stored, so Closed cannot finish the step a second time.
    if (!shown || !shown->Bestiary()) {
        event->StepFinished(nextStep);
        return;
    }
    baseEvent = event;
    next = nextStep;
    combatant = shown;
    current = 0;
    Show();
}

void BestiaryEventChoice::Show() {
    const bool opening = !IsShown(box);
    if (opening) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
    }
    // No value is given for `useBestiaryInfo`, so the page keeps its own default.
    ShowPage(box, entryInfo, this, combatant, showPortrait ? portraitType : -1, current,
             showOkButton || showCancelButton, std::nullopt);
    if (opening) {
        box->InitIn();
    }
    if (atCombatantObject) {
        Follow(box, combatant, positionOffset, childName);
    }
}

bool BestiaryEventChoice::Tick(Ref<GUIBox> origin) {
    if (!origin || origin != box) {
        return false;
    }
    // Only page keys are handled here. Accepting and cancelling arrive through ChoiceSelected and
    // Canceled.
    return entryInfo->pageKeys->UsePageKeys(origin, entryInfo->page.Count(), QARN_BIND(this, ChangeEntryPage));
}

void BestiaryEventChoice::ChangeEntryPage(int change) {
    current = TurnedPage(current, change, entryInfo->page.Count());
    Show();
}

// With accept turning the pages, only cancel closes the box.
void BestiaryEventChoice::ChoiceSelected(int /*index*/, Ref<GUIBox> origin) {
    if (!origin || origin != box) {
        return;
    }
    // Turning wraps around: with 3 pages, accepting on page 2 shows page 0 again.
    if (entryInfo->pageKeys->acceptNext) {
        ChangeEntryPage(1);
    } else {
        box->InitOut();
    }
}

// Cancelling leads to the same next step as accepting, because Closed does not tell them apart.
void BestiaryEventChoice::Canceled(Ref<GUIBox> /*origin*/) {
    if (box) {
        box->Audio()->PlayCancel();
        box->InitOut();
    }
}

void BestiaryEventChoice::Closed(Ref<GUIBox> origin) {
    if (!origin || origin != box) {
        return;
    }
    // The event is copied and the fields are cleared before StepFinished, since the event may go
    // straight on to a step that calls Show on this object again. Clearing afterwards would wipe
    // the state of that new showing.
    auto event = baseEvent;
    box = nullptr;
    combatant = nullptr;
    baseEvent = nullptr;
    if (event) {
        event->StepFinished(next);
    }
}

}  // namespace QarnFramework
