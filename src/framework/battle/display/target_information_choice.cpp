/*
 * Fills GUI boxes with what an action would change on its user and targets while targets are
 * picked, and writes the same parts into one question for the confirmation. Both take their
 * wording from a TargetInformationDisplay fed with a StatusChangeInformation. Show may run again
 * as the selection changes: it refills open boxes by index, creates those it lacks, sends out the
 * surplus and then applies the cursor rule. CombatantCursorOver works from the user and target
 * list that Show stored, matching boxes to targets by position, and Close drops both.
 */
#include "framework/battle/display/target_information_choice.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/target_information_display.h"
#include "framework/battle/systems/system_records.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(TargetConfirmationChoice, BaseQuestionChoice) {
    QARN_STORED_WITH(targetSeparation, Per(QarnDataType::Language));
    QARN_STORED(battleSystemCheck, ownUserInfo, userInfo, targetBestiaryInformation, ownTargetInfo, targetInfo);
    // Runtime state rather than a setting: Show replaces it for each question, and the code
    // replacement reads user, targets and shortcut from it.
    QARN_HOLDS(action);
    QARN_MEANS(battleSystemCheck, "In which battle systems the confirmation is asked.");
    QARN_MEANS(
        ownUserInfo,
        "The user's part of the question is written by `userInfo` in place of the text display settings' target info.");
    QARN_MEANS(userInfo, "How the user's part is written, with `ownUserInfo`; %user in the question.");
    QARN_MEANS(targetBestiaryInformation, "The targets' parts show only what the bestiary knows of them.");
    QARN_MEANS(ownTargetInfo,
               "Each target's part is written by `targetInfo` in place of the text display settings' target info.");
    QARN_MEANS(targetInfo, "How each target's part is written, with `ownTargetInfo`; %target in the question.");
    QARN_MEANS(targetSeparation, "The text between two targets' parts.");
}

// The user's and the targets' settings mirror each other, but the two sides can share one row of
// boxes; UserBoxInTargets decides that from the settings alone.
QARN_CLASS(TargetInformationChoice, BaseData) {
    QARN_STORED_WITH(userBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(userHUDID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(targetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(targetHUDID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(targetSeparation, Per(QarnDataType::Language));
    QARN_STORED(battleSystemCheck, showUserChanges, userCursorOver, userCursorMoveOnly, atUserObject, userChildName,
                userPositionOffset, useUserHUD, userHUDPlacement, ownUserInfo, userInfo, showTargetChanges,
                targetBestiaryInformation, targetUseOneBox, targetCursorOver, targetCursorMoveOnly, atTargetObject,
                targetChildName, isRelative, relativeTo, targetPositionOffset, useTargetHUD, targetHUDPlacement,
                ownTargetInfo, targetInfo);
    // State of the running selection, not settings: Show fills these and Close empties them.
    QARN_HOLDS(user, targets, userBox, targetBox);

    QARN_MEANS(battleSystemCheck, "In which battle systems the boxes show while targets are chosen.");
    QARN_MEANS(showUserChanges, "A box shows what the action would change on its user.");
    QARN_MEANS(userBoxID,
               "The GUI box of the user's part; when it is `targetBoxID`, the user's part takes the first of the "
               "targets' boxes unless a part is placed at a combatant or `targetUseOneBox` is on.");
    QARN_MEANS(userCursorOver, "The user's box is hidden unless the cursor points at the user.");
    QARN_MEANS(userCursorMoveOnly,
               "With `userCursorOver`, the box follows the cursor only when the mouse moves, not on every change of "
               "the combatant under it.");
    QARN_MEANS(atUserObject, "The user's box stands at the user's object, at `userChildName`.");
    QARN_MEANS(userChildName,
               "With `atUserObject`, the child of the user's object that the box goes to; empty, the object itself.");
    QARN_MEANS(userPositionOffset, "With `atUserObject`, how far the user's box is moved from that place.");
    QARN_MEANS(useUserHUD, "The user's box also shows the combatant HUD `userHUDID` for the user.");
    QARN_MEANS(userHUDID, "The combatant HUD shown in the user's box, with `useUserHUD`.");
    QARN_MEANS(userHUDPlacement,
               "With `useUserHUD`, whether the HUD in the user's box ignores its text or sits above or below it.");
    QARN_MEANS(ownUserInfo,
               "The user's part is written by `userInfo` in place of the text display settings' target info.");
    QARN_MEANS(userInfo, "How the user's part is written, with `ownUserInfo`.");
    QARN_MEANS(showTargetChanges, "Boxes show what the action would change on each chosen target.");
    QARN_MEANS(targetBoxID, "The GUI box of each target's part.");
    QARN_MEANS(targetBestiaryInformation, "The targets' parts show only what the bestiary knows of them.");
    QARN_MEANS(
        targetUseOneBox,
        "All targets' parts go into one box, joined by `targetSeparation`, with no HUD; off, a box for each target.");
    QARN_MEANS(targetCursorOver,
               "Without `targetUseOneBox`, a target's box is hidden unless the cursor points at that target.");
    QARN_MEANS(targetCursorMoveOnly,
               "With `targetCursorOver`, the boxes follow the cursor only when the mouse moves, not on every change of "
               "the combatant under it.");
    QARN_MEANS(atTargetObject, "Each target's box stands at the target's object, at `targetChildName`.");
    QARN_MEANS(
        targetChildName,
        "With `atTargetObject`, the child of the target's object that its box goes to; empty, the object itself.");
    QARN_MEANS(isRelative,
               "Without `atTargetObject`, each box after the first is placed beside the one before it, by "
               "`relativeTo`; off, the boxes step by `targetPositionOffset` each.");
    QARN_MEANS(relativeTo, "With `isRelative`, the point of the box before it that the next box is set against.");
    QARN_MEANS(targetPositionOffset,
               "How far a target's box is moved: from its target's object with `atTargetObject`, else from the box "
               "before it, or once more for each box without `isRelative`.");
    QARN_MEANS(useTargetHUD, "Each target's box also shows the combatant HUD `targetHUDID` for its target.");
    QARN_MEANS(targetHUDID, "The combatant HUD shown in each target's box, with `useTargetHUD`.");
    QARN_MEANS(targetHUDPlacement,
               "With `useTargetHUD`, whether the HUD in a target's box ignores its text or sits above or below it.");
    QARN_MEANS(targetSeparation, "With `targetUseOneBox`, the text between two targets' parts, in each language.");
    QARN_MEANS(ownTargetInfo,
               "Each target's part is written by `targetInfo` in place of the text display settings' target info.");
    QARN_MEANS(targetInfo, "How each target's part is written, with `ownTargetInfo`.");
}

namespace {

// The own display is used when the flag is on and a display is set. With the flag on but a null
// display, the result is still the one from the text display settings.
Ref<TargetInformationDisplay> TargetInformationDisplayOf(bool own, Ref<TargetInformationDisplay> display) {
    return own && display ? display : Qarn::TextDisplaySettings()->targetInfoDisplay;
}

// Builds the HUD part of a box, or gives null when the box has none: the HUD is switched off,
// there is no combatant, or the HUD found is not a combatant HUD with at least one element.
// Callers hand the result straight to the box content, null included.
Ref<HUDWrapper> InformationHUD(Ref<Combatant> combatant, HUDWrapperPlacement placement, bool use, int hudID,
                               bool isBestiary) {
    if (!use || !combatant) {
        return {};
    }
    auto hud = Qarn::HUDs()->Get(hudID);
    auto settings = As<UI::CombatantHUDSetting>(hud->settings);
    // The type and the settings class are both checked, because the wrapper below is built from
    // the combatant settings' elements.
    if (hud->type != HUDType::Combatant || !settings || settings->element.IsEmpty()) {
        return {};
    }
    auto wrapper = Make<CombatantHUDWrapper>(combatant, settings->element, isBestiary);
    wrapper->placement = placement;
    return wrapper;
}

// Guards the InitOut calls here, so a box that is already closing or closed is not sent out a
// second time. A null box counts as not open.
bool InformationOpen(Ref<GUIBox> box) {
    return box && !box->IsClosing() && !box->IsClosed();
}

// A combatant without a world object leaves the box where its own settings put it, with no offset
// applied.
void InformationPlaceAt(Ref<GUIBox> box, Ref<Combatant> combatant, const std::string& childName, Vector2 offset) {
    if (combatant && combatant->WorldObject()) {
        box->SetBaseOffset(offset);
        box->SetAtObject(TransformHelper::GetChildObject(childName, combatant->WorldObject()));
    }
}

}  // namespace

// Information while targets are selected

void TargetInformationChoice::SetData(Ref<DataObject> data) {
    // The base reads its data first; the two HUD ids are then read by name, since their keys are
    // spelled with "Hud" while the members are spelled with "HUD".
    BaseData::SetData(data);
    data->Get("userHudID", userHUDID);
    data->Get("targetHudID", targetHUDID);
}

// Decides whether the user's part takes slot 0 of the target boxes. Worked out anew from the
// settings on each call, so Show, UserBox and CombatantCursorOver agree as long as the settings
// stay unchanged during a selection. For example, box ids 3 and 3 with both parts unplaced share
// the row, while turning on atTargetObject splits them again. It does not look at showUserChanges.
bool TargetInformationChoice::UserBoxInTargets() const {
    return userBoxID == targetBoxID && !atUserObject && !atTargetObject && showTargetChanges && !targetUseOneBox;
}

// Gives the box holding the user's part, wherever it lives. The result can be null, before the
// first Show or after Close for instance, so callers have to test it.
Ref<GUIBox> TargetInformationChoice::UserBox() const {
    if (UserBoxInTargets()) {
        return targetBox ? targetBox->GetOr(0) : Ref<GUIBox>();
    }
    return userBox;
}

// Writes one part into slot `index`, reusing the box there or creating one. A new box is appended,
// so `index` must not be greater than the current count; Show keeps to this by counting up from 0
// without gaps.
void TargetInformationChoice::FillTargetBox(int index, const std::string& title, const std::string& text,
                                            Ref<HUDWrapper> hud, Ref<Combatant> combatant, bool hidden) {
    if (!targetBox) {
        targetBox = List<Ref<GUIBox>>();
    }
    // An existing box gets new content in place and skips InitIn, so a changed selection does not
    // make it open again.
    if (targetBox->HasIndex(index)) {
        auto box = (*targetBox)[index];
        if (auto content = As<DialogueContent>(box->Content())) {
            content->SetData(hud);
            // The scroll position is kept, because this is the same box with refreshed text.
            content->Update(text, title, std::nullopt, 0, {}, /*resetScroll=*/false);
        }
        // The slot may have belonged to another target a moment ago, so the box has to move to the
        // new one's object. Boxes placed by index need no such step: their place depends on the
        // slot, not on the target.
        if (combatant && atTargetObject) {
            InformationPlaceAt(box, combatant, targetChildName, targetPositionOffset);
        }
        box->SetHidden(hidden);
        return;
    }
    auto box = Qarn::GUIBoxes()->Create(targetBoxID);
    targetBox->Add(box);
    auto content = Make<DialogueContent>(text, title, std::nullopt, this);
    content->SetData(hud);
    box->SetContent(content);
    box->controlable = false;
    if (atTargetObject && combatant) {
        // A box at an object takes its place from the target alone, so the stepping by index below
        // does not apply to it. With atTargetObject on and no combatant, as for the joined box,
        // neither branch runs.
        InformationPlaceAt(box, combatant, targetChildName, targetPositionOffset);
    } else if (!atTargetObject && index > 0) {
        // Slot 0 keeps the position from its box setting and serves as the start of the row. Here
        // each later box hangs on its neighbour, which exists already because slots are filled in
        // order.
        if (isRelative) {
            box->SetRelativeTo((*targetBox)[index - 1], relativeTo);
            box->SetBaseOffset(targetPositionOffset);
        } else {
            // Without a neighbour to follow, the offset is multiplied by the slot: with an offset
            // of (0, 40), slot 1 moves by (0, 40) and slot 2 by (0, 80).
            box->SetBaseOffset(targetPositionOffset * static_cast<float>(index));
        }
    }
    // Set before InitIn, so a box that waits for the cursor does not start opening while visible.
    box->SetHidden(hidden);
    box->InitIn();
}

// Brings the boxes in line with the current selection and can be called repeatedly without a Close
// in between. When the battle system check fails it returns before touching anything, so boxes and
// state from an earlier call stay as they are.
void TargetInformationChoice::Show(Ref<Combatant> actor, Ref<SharedList<Ref<Combatant>>> selected,
                                   Ref<IShortcut> shortcut) {
    if (!battleSystemCheck->Check()) {
        return;
    }
    user = actor;
    targets = selected;
    // Index of the next free target slot and, once the parts are written, the number of slots in
    // use.
    int next = 0;
    if (showUserChanges) {
        auto display = TargetInformationDisplayOf(ownUserInfo, userInfo);
        // Made without a target, since this part describes what the action does to the user.
        auto info = Make<StatusChangeInformation>(shortcut, user);
        const std::string title = display->GetTitle(user, info, shortcut);
        const std::string text = display->GetText(user, info, shortcut, /*isBestiary=*/false);
        auto hud = InformationHUD(user, userHUDPlacement, useUserHUD, userHUDID, /*isBestiary=*/false);
        // The user's part claims slot 0, which moves the first target to slot 1.
        if (UserBoxInTargets()) {
            FillTargetBox(0, title, text, hud, user, userCursorOver);
            next = 1;
        } else if (userBox) {
            // Only the content is refreshed on an open user box. Its placement was fixed when it
            // was created, and its visibility is settled by the cursor call at the end.
            if (auto content = As<DialogueContent>(userBox->Content())) {
                content->SetData(hud);
                content->Update(text, title, std::nullopt, 0, {}, /*resetScroll=*/false);
            }
        } else {
            userBox = Qarn::GUIBoxes()->Create(userBoxID);
            auto content = Make<DialogueContent>(text, title, std::nullopt, this);
            content->SetData(hud);
            userBox->SetContent(content);
            userBox->controlable = false;
            userBox->SetHidden(userCursorOver);
            if (atUserObject) {
                InformationPlaceAt(userBox, user, userChildName, userPositionOffset);
            }
            userBox->InitIn();
        }
    }
    // With no targets this block is skipped, `next` stays at 0 or 1, and the clean-up below closes
    // the target boxes left from the previous selection.
    if (showTargetChanges && targets && !targets->IsEmpty()) {
        auto display = TargetInformationDisplayOf(ownTargetInfo, targetInfo);
        if (targetUseOneBox) {
            // A language without an entry joins the parts with nothing between them.
            const std::string separation = targetSeparation.GetOr(CurrentLanguage(), std::string());
            std::string text;
            for (int i = 0; i < targets->Count(); ++i) {
                auto target = (*targets)[i];
                if (!target) {
                    continue;
                }
                if (i > 0) {
                    text += separation;
                }
                // Done before the text is built, because GetText looks up the target's bestiary
                // entry to decide whether status values are hidden.
                if (targetBestiaryInformation) {
                    target->FindBestiaryEntry();
                }
                auto info = Make<StatusChangeInformation>(shortcut, user, target);
                text += display->GetText(target, info, shortcut, targetBestiaryInformation);
            }
            // The title belongs to no single target, so it gets neither combatant nor change
            // information, and the codes for those come out empty. The null combatant also keeps
            // FillTargetBox from placing the box at an object, and the box is shown whatever
            // targetCursorOver says.
            FillTargetBox(next++, display->GetTitle({}, {}, shortcut), text, {}, {}, /*hidden=*/false);
        } else {
            for (auto target : *targets) {
                if (!target) {
                    continue;
                }
                if (targetBestiaryInformation) {
                    target->FindBestiaryEntry();
                }
                auto info = Make<StatusChangeInformation>(shortcut, user, target);
                FillTargetBox(
                    next++, display->GetTitle(target, info, shortcut),
                    display->GetText(target, info, shortcut, targetBestiaryInformation),
                    InformationHUD(target, targetHUDPlacement, useTargetHUD, targetHUDID, targetBestiaryInformation),
                    target, targetCursorOver);
            }
        }
    }
    // Slots from `next` upwards belong to targets no longer selected. With the user in slot 0 and
    // the selection going from three targets to one, `next` is 2 and the count is 4, so the last
    // two boxes go.
    if (targetBox) {
        while (targetBox->Count() > next) {
            // Taken from the end, so the remaining boxes keep their slots and the boxes they are
            // set against.
            auto surplus = targetBox->TakeLast();
            if (InformationOpen(surplus)) {
                surplus->InitOut();
            }
        }
    }
    // Boxes that depend on the cursor were just created or refilled as hidden, so the rule is
    // applied at once for the combatant already under the cursor. Passing true makes it run even
    // when the mouse is still.
    CombatantCursorOver(Qarn::Battle()->CursorOverCombatant(), /*changed=*/true);
}

// Shows or hides the cursor-bound boxes for the combatant under the cursor, which may be null. A
// true `changed` is enough by itself to refresh both the user's box and the targets' boxes.
void TargetInformationChoice::CombatantCursorOver(Ref<Combatant> combatant, bool changed) {
    const bool mouseMoved = Qarn::Control()->MouseMoved();
    if (userCursorOver && (changed || (userCursorMoveOnly && mouseMoved))) {
        if (auto box = UserBox()) {
            // The test for a null combatant comes first because `user` may be null too; comparing
            // alone would take two nulls for a match and show the box.
            box->SetHidden(!(combatant && combatant == user));
        }
    }
    // The joined box stands for several targets at once, so it is left out of the per-target rule.
    if (!targetCursorOver || targetUseOneBox || !targetBox) {
        return;
    }
    if (!changed && !(targetCursorMoveOnly && mouseMoved)) {
        return;
    }
    // Converts slots to target positions. With the user in slot 0, slot 1 is target 0 and slot 2
    // is target 1; without it, slot and position are equal.
    const int first = UserBoxInTargets() && showUserChanges ? 1 : 0;
    for (int k = first; k < targetBox->Count(); ++k) {
        // The list is shared with the selection and may have shrunk since the boxes were filled. A
        // position past its end gives null, which hides the box.
        auto target = targets ? targets->GetOr(k - first) : Ref<Combatant>();
        (*targetBox)[k]->SetHidden(!(combatant && combatant == target));
    }
}

// Ends the round: the user and target references go first, then the open boxes are sent out and
// forgotten. Calling it again does nothing further, as there are no boxes left to send out.
void TargetInformationChoice::Close() {
    user = {};
    targets = {};
    if (InformationOpen(userBox)) {
        userBox->InitOut();
    }
    // Dropped even while it is still closing, so the next Show creates a new box instead of
    // writing into one on its way out.
    userBox = {};
    if (targetBox) {
        for (auto box : *targetBox) {
            if (InformationOpen(box)) {
                box->InitOut();
            }
        }
        // The list itself stays but is empty, so FillTargetBox starts again at slot 0.
        targetBox->Clear();
    }
}

void TargetInformationChoice::ChoiceSelected(int index, Ref<GUIBox> /*origin*/) {
    // Close leaves `current` alone, so the chosen index outlasts the boxes.
    current = index;
    Close();
}

// Records -1 for no choice. The cancel sound comes from the originating box, so a cancel without
// one is silent.
void TargetInformationChoice::Canceled(Ref<GUIBox> origin) {
    if (origin) {
        origin->Audio()->PlayCancel();
    }
    current = -1;
    Close();
}

// Confirmation before an action is added

void TargetConfirmationChoice::Show(Ref<BaseAction> chosen, QuestionClosed callback) {
    // Action and callback are stored before the base class shows the question, because the code
    // replacements below read the action.
    action = chosen;
    parent = callback;
    BaseQuestionChoice::Show();
}

// Without an action or shortcut the title is empty, rather than the pattern with its raw codes.
std::string TargetConfirmationChoice::ReplaceTitleCodes(const std::string& pattern) {
    auto shortcut = action ? action->Shortcut() : Ref<IShortcut>();
    if (!shortcut) {
        return {};
    }
    std::string shown = Text::Replace(pattern, "%n", shortcut->GetName());
    shown = Text::Replace(shown, "%sn", shortcut->GetShortName());
    shown = Text::Replace(shown, "%d", shortcut->GetDescription());
    return Text::Replace(shown, "%i", shortcut->GetIconTextCode());
}

// Writes the question's text by replacing %user and %target, using the same displays as the
// information boxes. As with the title, a missing action or shortcut gives an empty text.
std::string TargetConfirmationChoice::ReplaceCodes(const std::string& pattern) {
    auto shortcut = action ? action->Shortcut() : Ref<IShortcut>();
    if (!shortcut) {
        return {};
    }
    auto actor = action->User();
    const std::string userText = TargetInformationDisplayOf(ownUserInfo, userInfo)
                                     ->GetText(actor, Make<StatusChangeInformation>(shortcut, actor), shortcut,
                                               /*isBestiary=*/false);
    auto display = TargetInformationDisplayOf(ownTargetInfo, targetInfo);
    const std::string separation = targetSeparation.GetOr(CurrentLanguage(), std::string());
    std::string targetText;
    // The targets come from the action itself, not from a running selection, so the question
    // describes what is about to be added.
    const auto chosenTargets = action->target;
    for (int i = 0; i < chosenTargets.Count(); ++i) {
        auto target = chosenTargets[i];
        if (!target) {
            continue;
        }
        if (i > 0) {
            targetText += separation;
        }
        if (targetBestiaryInformation) {
            target->FindBestiaryEntry();
        }
        targetText += display->GetText(target, Make<StatusChangeInformation>(shortcut, actor, target), shortcut,
                                       targetBestiaryInformation);
    }
    // With the default message, a user part "U", target parts "A" and "B" and the separation ", ",
    // the result is "U", a blank line, then "A, B".
    return Text::Replace(Text::Replace(pattern, "%user", userText), "%target", targetText);
}

}  // namespace QarnFramework
