/*
 * Fills the two levels of a journal menu, the area types at level 0 and the teleports of the
 * chosen type at level 1. CreateTeleportChoices gathers the teleports and makes one entry for
 * each, keeping `teleports` and `teleportChoice` parallel so that an index from the box finds its
 * teleport. A choice runs from ChooseEntry, through the question where one is set, to UseTeleport,
 * which closes the screen or marks a refresh. CancelIn, Closed and FocusLost decide by `display`
 * which box takes over when one is left.
 */
#include "framework/menu/parts/teleport_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/teleport.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(TeleportMenuPart, JournalMenuPart) {
    QARN_STORED(closeAfter, closeAfterNoReturn, closeAfterAll);
    TypeBrowsingOptions::Store<Self>(builder, QarnDataType::AreaType, {.newTypeLayout = true});
    QARN_STORED(display);
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(guiBoxID2, Id(QarnDataType::GUIBox));
    QARN_STORED(startFocused, showTeleportPortraits);
    QARN_STORED_WITH(teleportPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(showUnavailableTeleports, contentSorter, backButton, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(contentLayout, headerTexts, useConfirmation, confirmation);
    QARN_HOLDS(teleportChoice, teleports, asked);
    QARN_MEANS(closeAfter, "After a teleport is used, the screen closes and goes back to what opened it.");
    QARN_MEANS(closeAfterNoReturn,
               "With `closeAfter`, the screen closes without going back to the screen or event that opened it.");
    QARN_MEANS(closeAfterAll, "With `closeAfter` and `closeAfterNoReturn`, every open screen closes.");
    QARN_MEANS(display,
               "How the area types' box and the teleports' box share the screen: the same box, one at a time, both "
               "open, or the teleports' box opening once a type is chosen.");
    QARN_MEANS(guiBoxID, "The GUI box of the area types.");
    QARN_MEANS(guiBoxID2, "The GUI box of the teleports.");
    QARN_MEANS(startFocused, "The teleports' box, not the types' box, takes the focus as the screen opens.");
    QARN_MEANS(showTeleportPortraits, "Each teleport's entry carries its portrait of type `teleportPortraitTypeID`.");
    QARN_MEANS(teleportPortraitTypeID,
               "Which of a teleport's portraits its entry shows, with `showTeleportPortraits`.");
    QARN_MEANS(showUnavailableTeleports, "Teleports that cannot be used now are listed too, inactive.");
    QARN_MEANS(contentSorter, "The order of the teleports.");
    QARN_MEANS(backButton, "Adds a back entry to the list of teleports.");
    QARN_MEANS(useTitle, "The teleports' box shows `title` as its title.");
    QARN_MEANS(title, "The teleports' box's title in each language, with `useTitle`; \"%n\" is the type shown.");
    QARN_MEANS(contentLayout, "How each teleport is laid out.");
    QARN_MEANS(headerTexts, "Column headers shown above the teleports.");
    QARN_MEANS(useConfirmation, "Choosing a teleport asks `confirmation` first.");
    QARN_MEANS(confirmation, "The question asked before the teleport is used, with `useConfirmation`.");
}

// The types: a type counts when it leads to a teleport that can be used, or to any while unusable ones are listed.

Ref<TypeTreeData> TeleportMenuPart::TypeAt(int id) {
    return Qarn::AreaTypes()->Get(id);
}

int TeleportMenuPart::TypeCount() {
    return Qarn::AreaTypes()->Count();
}

List<int> TeleportMenuPart::KnownTypes(int parent) {
    return Qarn::Teleports()->GetAreaTypes(parent, showUnavailableTeleports);
}

// No mark for new teleports is kept here, so a question about new ones alone is answered with
// false before any lookup, in line with HoldsNewTypes.
bool TeleportMenuPart::HoldsType(bool checkParent, int id, bool onlyNew) {
    return !onlyNew && Qarn::Teleports()->HasAreaType(checkParent, id, showUnavailableTeleports);
}

bool TeleportMenuPart::HoldsAnything() {
    return Qarn::Teleports()->HasAreaType(/*checkParent=*/false, TeleportsSettings::kAnyAreaType,
                                          showUnavailableTeleports);
}

// The teleports

void TeleportMenuPart::BuildList(int /*level*/) {
    CreateTeleportChoices();
}

// Both lists are emptied before the user is looked up. Without a user the result is therefore an
// empty list, without even a back entry, rather than the entries of the last build.
void TeleportMenuPart::CreateTeleportChoices() {
    teleports.Clear();
    teleportChoice.Clear();
    auto user = MenuUser();
    if (!user) {
        return;
    }
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        CreateTypeChoices();
    }
    // Every gathered type adds to the same list, so the sort below orders all teleports together
    // and not type by type.
    for (int type : GatheredTypes()) {
        Qarn::Teleports()->GetTeleports(mergeSubTypes, type, showUnavailableTeleports, teleports);
    }
    if (!teleports.IsEmpty()) {
        // Sorting must come before the entries are made. They are added in the order of
        // `teleports`, and a later sort would pair entries with other teleports.
        contentSorter->Sort(teleports);
        for (auto teleport : teleports) {
            auto choice = contentLayout->GetChoiceContentForContent(teleport, user);
            if (showUnavailableTeleports) {
                choice->SetActive(teleport->Available());
            }
            if (showTeleportPortraits) {
                choice->portrait = teleport->GetPortrait(teleportPortraitTypeID);
            }
            teleportChoice.Add(choice);
        }
    }
    // Extends both lists together, which keeps them parallel. It also runs when no teleport was
    // found, so that an empty list can still offer a way back.
    backButton->AddButton<Ref<Teleport>>(contentLayout, teleportChoice, teleports);
}

// False both for an index outside the list and for the empty slot of the back entry, which is how
// that entry is told from a teleport.
bool TeleportMenuPart::HoldsEntry(int /*level*/, int index) {
    return teleports.HasIndex(index) && teleports[index];
}

Ref<IContentSimple> TeleportMenuPart::EntryContent(int /*level*/, int index) {
    return HoldsEntry(1, index) ? Ref<IContentSimple>(teleports[index]) : Ref<IContentSimple>();
}

// The index must pass HoldsEntry, since the empty slot has no teleport to ask. Availability is
// tested again here because the entry's active state dates from the last build of the list.
void TeleportMenuPart::ChooseEntry(int /*level*/, int index) {
    if (!teleports[index]->Available()) {
        return;
    }
    if (useConfirmation && confirmation) {
        asked = teleports[index];
        confirmation->Show(asked, QARN_BIND(this, QuestionClosed), MenuUser());
    } else {
        UseTeleport(teleports[index]);
    }
}

// The list may have been rebuilt while the question was open, so the answer goes to the teleport that was asked
// about rather than to whatever now stands at the selection.
void TeleportMenuPart::QuestionClosed(bool accepted) {
    // Emptying `asked` while taking it means that one question leads to at most one use.
    auto teleport = std::exchange(asked, {});
    // The focus returns whatever the answer was, and before the use, which may close the screen.
    // The box can be gone by now, hence the test.
    if (box2) {
        box2->SetFocus();
    }
    if (accepted && teleport) {
        UseTeleport(teleport);
    }
}

void TeleportMenuPart::UseTeleport(Ref<Teleport> teleport) {
    teleport->Use();
    if (closeAfter) {
        CloseAfterUse();
    } else {
        MarkRefresh();
    }
}

// `closeAfterAll` counts only together with `closeAfterNoReturn`. With `closeAfter` and
// `closeAfterAll` alone, just this screen closes and goes back as usual.
void TeleportMenuPart::CloseAfterUse() {
    if (!closeAfter || !screen) {
        return;
    }
    if (closeAfterNoReturn && closeAfterAll) {
        Qarn::Menu()->CloseAllMenus(/*clear=*/true);
        return;
    }
    // Clearing has to precede the closing, which would otherwise go back to what opened the
    // screen.
    if (closeAfterNoReturn) {
        screen->Clear();
    }
    screen->Close();
}

// The boxes

void TeleportMenuPart::FocusGained(Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    const auto& choices = level == 0 ? typeChoice : teleportChoice;
    // An empty list has no entry at the selection, so the description on the screen is left as it
    // is.
    if (choices.HasIndex(SelectionAt(level))) {
        ShowDescription(level);
    }
}

// The teleport box that opened for the chosen type goes the plain way; the types come back as the display says.
void TeleportMenuPart::CancelIn(int level) {
    // Only leaving the teleports for a types' box is handled here, and only for the displays where
    // the teleports' box has to go. Canceling among the types, or with both boxes open, stays with
    // the base class.
    const bool closesList = level == 1 && IsTypeBox() && Active(1) &&
                            (display == MenuBoxDisplay::One || display == MenuBoxDisplay::Sequence);
    if (!closesList) {
        JournalMenuPart::CancelIn(level);
        return;
    }
    box2->InitOut(GUIBoxClosingBehaviour::Default);
    // In a sequence the types' box is still open and only needs the focus. With one box at a time
    // nothing more is done here, since Closed shows the types once this box has gone.
    if (display == MenuBoxDisplay::Sequence && box) {
        box->SetFocus();
    }
}

// With one box at a time, whichever box has gone hands over to the other, however it was closed.
void TeleportMenuPart::Closed(Ref<GUIBox> origin) {
    const int level = LevelOf(origin);
    if (level < 0) {
        return;
    }
    BoxAt(level) = {};
    // An exit must not bring up the other box, or closing the part would open it again.
    if (origin->closingBehaviour == GUIBoxClosingBehaviour::Exit || display != MenuBoxDisplay::One) {
        return;
    }
    if (level == 0) {
        ShowLevel(1, /*openFocused=*/true);
    } else if (IsTypeBox()) {
        ShowLevel(0, /*openFocused=*/true);
    }
}

// A teleport box that opened on demand closes again when the player leaves it.
void TeleportMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (origin.IsNull() || origin != box2) {
        return;
    }
    Qarn::GUI()->Tooltip()->SetPreview({});
    if (Active(1) && typeDisplay == MenuTypeDisplay::GUIBox && display == MenuBoxDisplay::Sequence) {
        box2->InitOut();
    }
}

// Following the user

void TeleportMenuPart::Follow(bool on) {
    if (auto user = MenuUser()) {
        FollowUser(user, on);
        if (!on) {
            user->UI()->ReuseTimeChanged() -= QARN_BIND(this, MarkRefresh);
        }
    }
}

// The handler is removed before it is added, so following the same user twice still leaves a
// single subscription and one refresh mark per change.
void TeleportMenuPart::FollowUser(Ref<Combatant> user, bool on) {
    user->Changed() -= QARN_BIND(this, CombatantChanged);
    if (on) {
        user->Changed() += QARN_BIND(this, CombatantChanged);
    }
}

// MenuUser already gives the new user here, so the former one has to come in as `old` for its
// handlers to be removed.
void TeleportMenuPart::ChangeCombatant(Ref<Combatant> old) {
    if (old) {
        FollowUser(old, /*on=*/false);
        old->UI()->ReuseTimeChanged() -= QARN_BIND(this, MarkRefresh);
    }
    if (auto user = MenuUser()) {
        FollowUser(user, /*on=*/true);
    }
    MarkRefresh();
}

void TeleportMenuPart::CombatantChanged(Ref<Combatant> /*combatant*/) {
    MarkRefresh();
}

}  // namespace QarnFramework::Menu::Parts
