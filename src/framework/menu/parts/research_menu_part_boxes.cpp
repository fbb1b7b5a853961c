/*
 * Turns the events of the four boxes into moves between types, trees, items and details, and into
 * starting or cancelling research. An event carries the box it came from, and comparing that box
 * with the members tells which level is meant, so the members must be reassigned before the next
 * level is shown. Accepting leads down a level and Cancel leads up. Where one box replaces
 * another, both only start the closing, and Closed reads the closing behaviour to open the right
 * neighbour. Starting and cancelling pass through the same closing handlers whether or not a
 * question was asked.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_question.h"
#include "framework/journal/research/research_tree.h"
#include "framework/journal/research/research_tree_setting.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/research_menu_part.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework::Menu::Parts {

namespace {

// Both sides are tested because a missing origin would otherwise equal the empty member of a level
// that has no box.
bool IsBox(Ref<GUIBox> origin, Ref<GUIBox> box) {
    return origin && box && origin == box;
}

/// Before the first entry comes the last, and at or past the end the first: a selection left beyond a list that has
/// since shrunk starts again at the top.
int WrappedTypeIndex(int index, int count) {
    // An empty list gives 0, which is no valid position, so callers still need a bounds-tolerant
    // lookup.
    if (count <= 0) {
        return 0;
    }
    if (index < 0) {
        return count - 1;
    }
    return index >= count ? 0 : index;
}

}  // namespace

// The selection moves.

void ResearchMenuPart::SelectionChanged(int index, Ref<GUIBox> origin) {
    // The next level is refreshed along with the selection when it stands beside this one (Multi)
    // or has already been opened (Sequence). In Same and One nothing is shown here, since the next
    // level takes this one's place.
    if (IsBox(origin, box)) {
        current = index;
        ShowDescription(box);
        // Stored under the parent type, so that Descend and Cancel can restore the position when
        // this level is listed again.
        lastTypeSelection.Set(currentParentType, current);
        if (displayTree == MenuBoxDisplay::Multi ||
            (displayTree == MenuBoxDisplay::Sequence && GUIBox::IsActive(box2))) {
            ShowTrees(/*openFocused=*/false);
        }
    } else if (IsBox(origin, box2)) {
        current2 = index;
        ShowDescription(box2);
        // The new mark goes only while the user is in this box. A selection that changes with the
        // focus elsewhere, for example through a refresh from the type box, leaves the mark in
        // place.
        if (box2->Focused()) {
            UnmarkSelectedTree();
        }
        if (displayItems == MenuBoxDisplay::Multi ||
            (displayItems == MenuBoxDisplay::Sequence && GUIBox::IsActive(box3))) {
            ShowItems(/*openFocused=*/false);
        }
    } else if (IsBox(origin, box3)) {
        current3 = index;
        ShowDescription(box3);
        ShowSelectedPreview();
        if (box3->Focused()) {
            UnmarkSelectedItem();
        }
        // Without a details mode there is nothing to update, even though displayDetails is Multi
        // by default.
        if (detailsBoxMode != MenuDetailsBoxMode::None &&
            (displayDetails == MenuBoxDisplay::Multi ||
             (displayDetails == MenuBoxDisplay::Sequence && GUIBox::IsActive(box4)))) {
            ShowDetails();
        }
    } else if (IsBox(origin, box4)) {
        current4 = index;
    }
}

// An entry is accepted.

void ResearchMenuPart::ChoiceSelected(int index, Ref<GUIBox> origin) {
    if (IsBox(origin, box)) {
        if (!typeChoice || !typeChoice->HasIndex(index)) {
            return;
        }
        // Accepting an entry that was not selected first counts as a selection too, so the
        // remembered position and the trees beside it are brought up to date before going on.
        if (index != current) {
            SelectionChanged(index, box);
        }
        current = index;
        const int type = typeAction.GetOr(index, -1);
        if (type == -1) {
            Cancel(box);
            return;
        }
        // A type with subtypes opens as a new level unless subtypes are merged. The parent type
        // can itself be listed; accepting it shows its own trees, as descending would only list
        // the same level again. Testing for type >= 0 first keeps negative IDs out of the type
        // lookup.
        if (!mergeSubTypes && type >= 0 && type != currentParentType &&
            Qarn::ResearchTypes()->Get(type)->HasSubTypes()) {
            Descend(type);
            return;
        }
        switch (displayTree) {
            // The box changes its role before ShowTrees runs, so that its events count as those of
            // the trees. The cases then fall through on purpose: Same and Sequence show the trees,
            // and all three end by focusing them and replaying the tree selection.
            case MenuBoxDisplay::Same:
                box2 = box;
                box = {};
                [[fallthrough]];
            case MenuBoxDisplay::Sequence:
                ShowTrees(/*openFocused=*/true);
                [[fallthrough]];
            case MenuBoxDisplay::Multi:
                if (box2) {
                    box2->SetFocus();
                }
                SelectionChanged(current2, box2);
                break;
            // Only the closing starts here. Closed sees Default and opens the trees once the box
            // is gone.
            case MenuBoxDisplay::One:
                box->InitOut(GUIBoxClosingBehaviour::Default);
                break;
        }
    } else if (IsBox(origin, box2)) {
        if (!treeChoice || !treeChoice->HasIndex(index)) {
            return;
        }
        current2 = index;
        // The index was found valid above, so a null tree means the back entry.
        if (!trees.GetOr(index)) {
            Cancel(box2);
            return;
        }
        switch (displayItems) {
            case MenuBoxDisplay::Same:
                box3 = box2;
                box2 = {};
                ShowItems(/*openFocused=*/true);
                break;
            case MenuBoxDisplay::Sequence:
                ShowItems(/*openFocused=*/true);
                break;
            case MenuBoxDisplay::Multi:
                if (box3) {
                    box3->SetFocus();
                }
                break;
            case MenuBoxDisplay::One:
                box2->InitOut(GUIBoxClosingBehaviour::Default);
                // The type box closes with None because Default would make Closed show the trees
                // again when displayTree is One. The tree box keeps Default, which is what brings
                // up the items.
                if (itemCloseTypeBox) {
                    CloseWith(box, GUIBoxClosingBehaviour::None);
                }
                break;
        }
    } else if (IsBox(origin, box3)) {
        if (!itemChoice || !itemChoice->HasIndex(index)) {
            return;
        }
        current3 = index;
        auto item = items.GetOr(index);
        if (!item) {
            Cancel(box3);
            return;
        }
        // With a details box the item is only opened here and research waits for an entry in that
        // box. Without one, accepting starts the item if it can be researched, otherwise cancels
        // it if that is possible, and does nothing if neither holds.
        if (HasDetailsBox()) {
            switch (displayDetails) {
                case MenuBoxDisplay::Same:
                    box4 = box3;
                    box3 = {};
                    ShowDetails();
                    break;
                case MenuBoxDisplay::Sequence:
                    ShowDetails();
                    break;
                case MenuBoxDisplay::Multi:
                    if (box4) {
                        box4->SetFocus();
                    }
                    break;
                case MenuBoxDisplay::One:
                    // Closed shows the details once this box is gone. The earlier boxes below
                    // close with None, so that their own closing does not open a level again.
                    box3->InitOut(GUIBoxClosingBehaviour::Default);
                    if (detailsCloseTypeBox) {
                        CloseWith(box, GUIBoxClosingBehaviour::None);
                    }
                    if (detailsCloseTreeBox) {
                        CloseWith(box2, GUIBoxClosingBehaviour::None);
                    }
                    break;
            }
        } else if (item->CanResearch()) {
            StartResearch();
        } else if (item->CanCancel()) {
            CancelResearch();
        }
    } else if (IsBox(origin, box4)) {
        current4 = index;
        if (index < 0 || !detailsAction.HasIndex(index)) {
            return;
        }
        const int action = detailsAction[index];
        // An Info box has no use for the start and cancel actions, so only the back entry is
        // answered. In HUD mode no entry is answered at all.
        if (detailsBoxMode == MenuDetailsBoxMode::Info) {
            if (action == -1) {
                Cancel(box4);
            }
        } else if (detailsBoxMode == MenuDetailsBoxMode::Use) {
            if (action == 0) {
                StartResearch();
            } else if (action == 1) {
                CancelResearch();
            } else if (action == -1) {
                Cancel(box4);
            }
        }
    }
}

// The parent has to change first, since the remembered selection is looked up under it. A level
// entered for the first time starts at 0.
void ResearchMenuPart::Descend(int typeID) {
    currentParentType = typeID;
    current = lastTypeSelection.GetOr(currentParentType, 0);
    ShowTypes();
}

// Going back.

void ResearchMenuPart::Canceled(Ref<GUIBox> origin) {
    if (!origin) {
        return;
    }
    // The sound belongs to the cancel input. Back entries call Cancel directly and do not play it
    // here.
    origin->Audio()->PlayCancel();
    Cancel(origin);
}

// Goes up one level from the box given. The display setting between the two levels decides whether
// the box is handed back, closed, or just loses the focus to its neighbour.
void ResearchMenuPart::Cancel(Ref<GUIBox> origin) {
    if (auto research = UserResearch()) {
        research->CheckDataChanged();
    }
    if (IsBox(origin, box)) {
        // Climbs one type level at a time. If the start is -1 and type 5 lies under type 2,
        // cancelling in the list of 5 shows the list of 2, the next cancel shows the list of 2's
        // parent, and at -1 the screen closes.
        if (currentParentType != StartParentType()) {
            currentParentType = Qarn::ResearchTypes()->Get(currentParentType)->ParentType();
            current = lastTypeSelection.GetOr(currentParentType, 0);
            ShowTypes();
        } else {
            screen->Close();
        }
    } else if (IsBox(origin, box2)) {
        // Without a type box the trees are the first level, so there is nothing to go back to.
        if (typeDisplay != MenuTypeDisplay::GUIBox) {
            screen->Close();
            return;
        }
        switch (displayTree) {
            // The box becomes the type box again before ShowTypes fills it. An item box still open
            // would belong to a tree that is no longer shown, so it closes without further effect.
            case MenuBoxDisplay::Same:
                box = box2;
                box2 = {};
                ShowTypes();
                CloseWith(box3, GUIBoxClosingBehaviour::None);
                break;
            case MenuBoxDisplay::One:
                // Cancel tells Closed to show the types afterwards; Default would lead on to the
                // items instead.
                box2->InitOut(GUIBoxClosingBehaviour::Cancel);
                CloseWith(box3, GUIBoxClosingBehaviour::None);
                break;
            case MenuBoxDisplay::Multi:
                FocusTypesAgain();
                break;
            case MenuBoxDisplay::Sequence:
                CloseWith(box2, GUIBoxClosingBehaviour::None);
                FocusTypesAgain();
                break;
        }
    } else if (IsBox(origin, box3)) {
        switch (displayItems) {
            case MenuBoxDisplay::Same:
                box2 = box3;
                box3 = {};
                ShowTrees(/*openFocused=*/true);
                // The details of an item that is no longer listed go with it.
                CloseWith(box4, GUIBoxClosingBehaviour::None);
                break;
            case MenuBoxDisplay::One:
                box3->InitOut(GUIBoxClosingBehaviour::Cancel);
                CloseWith(box4, GUIBoxClosingBehaviour::None);
                break;
            case MenuBoxDisplay::Multi:
                FocusTreesAgain();
                break;
            case MenuBoxDisplay::Sequence:
                CloseWith(box3, GUIBoxClosingBehaviour::None);
                FocusTreesAgain();
                break;
        }
    } else if (IsBox(origin, box4)) {
        switch (displayDetails) {
            case MenuBoxDisplay::Same:
                // The reverse of the handover in ChoiceSelected: the members change first, then
                // ShowItems fills the box with the items.
                box3 = box4;
                box4 = {};
                ShowItems(/*openFocused=*/true);
                break;
            case MenuBoxDisplay::One:
                // Closed opens and focuses the items once the details are gone, at the selection
                // kept in current3.
                box4->InitOut(GUIBoxClosingBehaviour::Cancel);
                break;
            case MenuBoxDisplay::Multi:
                if (box3) {
                    box3->SetFocus();
                }
                break;
            case MenuBoxDisplay::Sequence:
                CloseWith(box4, GUIBoxClosingBehaviour::None);
                if (box3) {
                    box3->SetFocus();
                }
                break;
        }
    }
}

// Going back to a box that the items or the details closed opens it again, or nothing would be left to focus.
void ResearchMenuPart::FocusTypesAgain() {
    if (!GUIBox::IsActive(box)) {
        ShowTypes();
    }
    box->SetFocus();
}

void ResearchMenuPart::FocusTreesAgain() {
    if (!GUIBox::IsActive(box2)) {
        ShowTrees(/*openFocused=*/true);
    }
    box2->SetFocus();
}

// A box has closed.

void ResearchMenuPart::Closed(Ref<GUIBox> origin) {
    // Carries on a transition when a box is gone. Default leads to the next level and Cancel to
    // the previous one, in both cases only where the display setting is One. None and Exit open
    // nothing, and Root is a special case of the items.
    if (!origin) {
        return;
    }
    // The block set for the details must not outlast their box, or the other boxes would stay out
    // of reach of the focus.
    if (IsBox(origin, box4) && DetailsBlockFocus()) {
        SetFocusBlocked(false);
    }
    const auto behaviour = origin->closingBehaviour;
    const bool exit = behaviour == GUIBoxClosingBehaviour::Exit;
    if (IsBox(origin, box)) {
        // The member is emptied before the trees are shown, so that nothing treats the closed box
        // as still open.
        box = {};
        if (!exit && behaviour == GUIBoxClosingBehaviour::Default && displayTree == MenuBoxDisplay::One) {
            ShowTrees(/*openFocused=*/true);
            box2->SetFocus();
            SelectionChanged(current2, box2);
        }
    } else if (IsBox(origin, box2)) {
        box2 = {};
        if (exit) {
            return;
        }
        if (behaviour == GUIBoxClosingBehaviour::Cancel && typeDisplay == MenuTypeDisplay::GUIBox &&
            displayTree == MenuBoxDisplay::One) {
            ShowTypes();
        } else if (behaviour == GUIBoxClosingBehaviour::Default && displayItems == MenuBoxDisplay::One) {
            ShowItems(/*openFocused=*/true);
        }
    } else if (IsBox(origin, box3)) {
        box3 = {};
        if (exit) {
            return;
        }
        // A box closed with Default has had an item accepted, so the details follow. Cancel and
        // Root fall to the branch below and lead back to the trees.
        if (HasDetailsBox() && behaviour == GUIBoxClosingBehaviour::Default) {
            if (displayDetails == MenuBoxDisplay::One) {
                ShowDetails();
            }
        } else if (displayItems == MenuBoxDisplay::One) {
            // Root comes from FocusGained, when the user went straight from the items to the
            // types. The trees come back without taking the focus, which stays with the type box.
            if (behaviour == GUIBoxClosingBehaviour::Root) {
                ShowTrees(/*openFocused=*/false);
                if (box) {
                    box->SetFocus();
                }
            } else if (behaviour == GUIBoxClosingBehaviour::Cancel) {
                ShowTrees(/*openFocused=*/true);
                box2->SetFocus();
                // Replaying the selection refreshes the description and whatever stands beside the
                // trees, as if the user had just moved there.
                SelectionChanged(current2, box2);
            }
        }
    } else if (IsBox(origin, box4)) {
        box4 = {};
        if (!exit && behaviour == GUIBoxClosingBehaviour::Cancel && displayDetails == MenuBoxDisplay::One) {
            ShowItems(/*openFocused=*/true);
            box3->SetFocus();
            SelectionChanged(current3, box3);
        }
    }
}

// The focus moves.

void ResearchMenuPart::FocusGained(Ref<GUIBox> origin) {
    if (screen && User()) {
        UserResearch()->CheckDataChanged();
    }
    if (!origin) {
        return;
    }
    if (IsBox(origin, box) && GUIBox::IsActive(box)) {
        ShowDescription(box);
        // In Sequence, returning to the types means starting over, so all later levels close.
        if (displayTree == MenuBoxDisplay::Sequence) {
            CloseWith(box2, GUIBoxClosingBehaviour::None);
            CloseWith(box3, GUIBoxClosingBehaviour::None);
            CloseWith(box4, GUIBoxClosingBehaviour::None);
        } else if (GUIBox::IsActive(box3) && displayItems != MenuBoxDisplay::Multi) {
            if (displayItems == MenuBoxDisplay::Sequence) {
                CloseWith(box3, GUIBoxClosingBehaviour::None);
            } else if (displayItems == MenuBoxDisplay::One) {
                // Root makes Closed bring back the trees beside the focused type box, where None
                // would leave them away.
                CloseWith(box3, GUIBoxClosingBehaviour::Root);
            } else {
                // In Same mode the shared box currently holds the items. It becomes the tree box
                // again and is filled without focus, since the focus has just reached the types.
                box2 = box3;
                box3 = {};
                ShowTrees(/*openFocused=*/false);
            }
            if (GUIBox::IsActive(box4)) {
                CloseWith(box4, GUIBoxClosingBehaviour::None);
                box4 = {};
            }
        }
    } else if (IsBox(origin, box2) && GUIBox::IsActive(box2)) {
        ShowDescription(box2);
        // Two rules apply on entering the box: one may clear the marks of all trees in view, the
        // other that of the selected tree.
        UnmarkViewedTrees();
        UnmarkSelectedTree();
        if (displayItems == MenuBoxDisplay::Sequence) {
            CloseWith(box3, GUIBoxClosingBehaviour::None);
            CloseWith(box4, GUIBoxClosingBehaviour::None);
        }
    } else if (IsBox(origin, box3) && GUIBox::IsActive(box3)) {
        ShowDescription(box3);
        UnmarkViewedItems();
        UnmarkSelectedItem();
        ShowSelectedPreview();
    } else if (IsBox(origin, box4) && GUIBox::IsActive(box4)) {
        ShowDescription(box4);
        // Leaves before the closing step below, which would otherwise close the details at the
        // moment they gain the focus.
        return;
    }
    // In Sequence the details last only as long as they are being used, so moving the focus to an
    // earlier box closes them.
    if (HasDetailsBox() && displayDetails == MenuBoxDisplay::Sequence && GUIBox::IsActive(box4)) {
        CloseWith(box4, GUIBoxClosingBehaviour::None);
    }
}

// The preview describes the item under selection and makes sense only while the item box has the
// focus. FocusGained sets it again.
void ResearchMenuPart::FocusLost(Ref<GUIBox> origin) {
    if (IsBox(origin, box3)) {
        Qarn::GUI()->Tooltip()->SetPreview({});
    }
}

void ResearchMenuPart::TabChanged(int index, Ref<GUIBox> origin) {
    if (IsBox(origin, box2)) {
        // The tabs sit on the tree box and stand for types, so the tab index is stored as the type
        // selection and not as the tree selection.
        current = index;
        ShowTrees(/*openFocused=*/false);
    }
}

// The type keys.

bool ResearchMenuPart::Tick(Ref<GUIBox> origin) {
    // Returns true only if a type key was used. The next key is asked first and wins when both are
    // pressed.
    if (!useTypeKeys || !origin) {
        return false;
    }
    int change = 0;
    if (Qarn::InputKeys()->Get(nextTypeKey)->GetButton()) {
        change = 1;
    } else if (Qarn::InputKeys()->Get(prevTypeKey)->GetButton()) {
        change = -1;
    } else {
        return false;
    }
    ChangeTypeKey(change, origin);
    return true;
}

// Where the type position is kept depends on the type display: in the type box's selection, in
// current for tabs, or as an ID in tmpTypeID. Outside the type box display, the keys work from the
// tree box alone.
void ResearchMenuPart::ChangeTypeKey(int change, Ref<GUIBox> origin) {
    origin->Audio()->Play(typeKeysAudioType);
    const bool fromTrees = IsBox(origin, box2);
    if (typeDisplay == MenuTypeDisplay::GUIBox) {
        const int index = WrappedTypeIndex(current + change, typeChoice ? typeChoice->Count() : 0);
        if (box) {
            if (auto content = box->Content()) {
                content->SetSelection(index);
            }
        }
        if (fromTrees) {
            ShowTrees(/*openFocused=*/false);
        }
        return;
    }
    if (!fromTrees) {
        return;
    }
    // The list is built again before stepping, so the wrap uses the present number of types. With
    // four of them, a step forward from 3 gives 0 and a step back from 0 gives 3.
    CreateTypeList();
    if (typeDisplay == MenuTypeDisplay::Tabs) {
        current = WrappedTypeIndex(current + change, researchTypes.Count());
    } else {
        const int at = researchTypes.IndexOf(tmpTypeID);
        // An ID that is not in the list counts as position 0: with four types a step forward then
        // gives 1, and a step back gives -1, which wraps to 3.
        const int index = WrappedTypeIndex(at < 0 ? change : at + change, researchTypes.Count());
        tmpTypeID = researchTypes.GetOr(index, -1);
    }
    ShowTrees(/*openFocused=*/false);
}

// New marks.

void ResearchMenuPart::UnmarkViewedTrees() {
    auto rule = MarkNewContent::ResearchTree();
    if (!rule->IsUnmarkView()) {
        return;
    }
    for (auto tree : trees) {
        if (tree && tree->IsNewContent()) {
            rule->UnmarkView(tree, -1);
        }
    }
}

void ResearchMenuPart::UnmarkSelectedTree() {
    // A back entry or an index past the end gives null, and then no mark is touched.
    auto tree = trees.GetOr(current2);
    if (tree && MarkNewContent::ResearchTree()->UnmarkSelection(tree, -1)) {
        // Reported only if a mark was really removed. It is announced as a plain change, not as a
        // change of research state.
        UserResearch()->MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/false);
    }
}

void ResearchMenuPart::UnmarkViewedItems() {
    // Items follow the same rule object as trees, so changing its settings affects both lists.
    auto rule = MarkNewContent::ResearchTree();
    if (!rule->IsUnmarkView()) {
        return;
    }
    for (auto item : items) {
        if (item && item->IsNewContent()) {
            rule->UnmarkView(item, -1);
        }
    }
}

void ResearchMenuPart::UnmarkSelectedItem() {
    auto item = items.GetOr(current3);
    if (item && MarkNewContent::ResearchTree()->UnmarkSelection(item, -1)) {
        UserResearch()->MarkDataChanged(/*fireChanged=*/true, /*fireStateChanged=*/false);
    }
}

// Also clears the preview when the selection rests on a back entry, so that the item selected
// before does not linger.
void ResearchMenuPart::ShowSelectedPreview() {
    auto item = items.GetOr(current3);
    if (!item) {
        Qarn::GUI()->Tooltip()->SetPreview({});
        return;
    }
    Qarn::GUI()->Tooltip()->SetPreview(
        Make<PreviewSelection>(User(), std::nullopt, Ref<IPreviewable>(item), enableItemTooltip, box3));
}

// Starting and cancelling.

void ResearchMenuPart::StartResearch() {
    // If the question is switched off, not set, or has no item to ask about, the code goes on as
    // though the user had agreed, which keeps the start itself in one place.
    if (showStartQuestion && startQuestion && items.GetOr(current3)) {
        // The details may be holding the focus for themselves. The hold is lifted while the
        // question is open, and ReturnFocusAfterQuestion sets it again.
        if (box4 && DetailsBlockFocus()) {
            SetFocusBlocked(false);
        }
        startQuestion->Show(items.GetOr(current3), QARN_BIND(this, StartQuestionClosed), User());
        // If the item box loses the focus to the question, FocusLost removes the preview, so it is
        // set once more for the item being asked about.
        ShowSelectedPreview();
        return;
    }
    StartQuestionClosed(/*accepted=*/true);
}

void ResearchMenuPart::CancelResearch() {
    if (showCancelQuestion && cancelQuestion && items.GetOr(current3)) {
        if (box4 && DetailsBlockFocus()) {
            SetFocusBlocked(false);
        }
        cancelQuestion->Show(items.GetOr(current3), QARN_BIND(this, CancelQuestionClosed), User());
        ShowSelectedPreview();
        return;
    }
    CancelQuestionClosed(/*accepted=*/true);
}

// Runs after each answer and also when no question was asked. The block is set again before the
// details get the focus, and a HUD details box is passed over in favour of the items.
void ResearchMenuPart::ReturnFocusAfterQuestion() {
    if (box4 && detailsBoxMode != MenuDetailsBoxMode::HUD) {
        if (DetailsBlockFocus()) {
            SetFocusBlocked(true);
        }
        box4->SetFocus();
    } else if (box3) {
        box3->SetFocus();
    }
}

void ResearchMenuPart::StartQuestionClosed(bool accepted) {
    ReturnFocusAfterQuestion();
    // The item is looked up again through current3 and not taken from the question. If the list no
    // longer has an entry there, nothing is started.
    auto item = items.GetOr(current3);
    if (accepted && item) {
        Qarn::Access()->Combatant()->StartResearch(item);
        if (closeAfterStart) {
            CloseAfterUse();
        }
    }
}

void ResearchMenuPart::CancelQuestionClosed(bool accepted) {
    // Refusing also gives the focus back; only the cancelling and the closing of the menu depend
    // on the answer.
    ReturnFocusAfterQuestion();
    auto item = items.GetOr(current3);
    if (accepted && item) {
        Qarn::Access()->Combatant()->CancelResearch(item);
        if (closeAfterStop) {
            CloseAfterUse();
        }
    }
}

// Three outcomes: both flags set closes all menus, closeAfterNoReturn alone clears this screen and
// then closes it, and anything else, including closeAfterAll alone, simply closes the screen.
void ResearchMenuPart::CloseAfterUse() {
    if (closeAfterNoReturn && closeAfterAll) {
        Qarn::Menu()->CloseAllMenus(/*clear=*/true);
    } else if (closeAfterNoReturn) {
        screen->Clear();
        screen->Close();
    } else {
        screen->Close();
    }
}

}  // namespace QarnFramework::Menu::Parts
