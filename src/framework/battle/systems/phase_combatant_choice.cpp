/*
 * Offers the combatants of a phase in a GUI box and reports the player's pick to the phase battle.
 * `Show` takes the battle's shared list and either picks at once or builds the entries and opens
 * the box, which then calls back through `SelectionChanged`, `ChoiceSelected` and `Closed`.
 * `choice` and `choiceCombatants` run in parallel, so one index serves both. With `keepOpen` a
 * pick is reported at once; without it, the pick waits in `current` until the box has closed.
 */
#include "framework/battle/systems/phase_combatant_choice.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/menu/dialogues/choice_message.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_settings.h"

namespace QarnFramework {

QARN_CLASS(PhaseCombatantChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(endPhaseKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextCombatantKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(previousCombatantKeyID, Id(QarnDataType::InputKey));
    QARN_STORED(useCombatantChoice, forceAICombatants, showSelectionBox, autoSelect, autoSelectOne, allowBack,
                allowClicking, allowClickingWhileSelected, onlyAvailable, keepOpen, message, addEndPhase, endPhaseFirst,
                endPhaseButton, ownCombatantChoice, combatantChoice, useKeys, channel, endPhaseClip, endPhaseVolume,
                changeCombatantClip, changeCombatantVolume);
    QARN_HOLDS(box, combatants, choice, choiceCombatants, waitList);
    QARN_MEANS(
        useCombatantChoice,
        "In the player's phase, the player picks which of the phase's combatants acts next; off, they act in order.");
    QARN_MEANS(
        forceAICombatants,
        "With `useCombatantChoice`, an AI controlled member of the player's group acts first, without being picked.");
    QARN_MEANS(showSelectionBox, "Shows a box listing the phase's combatants to pick from.");
    QARN_MEANS(autoSelect, "Picks the first combatant by itself in place of asking.");
    QARN_MEANS(autoSelectOne, "Picks the combatant by itself when only one is left.");
    QARN_MEANS(allowBack, "The battle menu can go back to picking a combatant.");
    QARN_MEANS(allowClicking, "A combatant can be picked by clicking it in the scene.");
    QARN_MEANS(allowClickingWhileSelected, "Clicking another combatant picks it also while one is already choosing.");
    QARN_MEANS(guiBoxID, "The box of the list, with `showSelectionBox`.");
    QARN_MEANS(onlyAvailable, "The list leaves out combatants that cannot act any more this phase.");
    QARN_MEANS(keepOpen, "The list stays open after a combatant is picked.");
    QARN_MEANS(message, "The text above the list; the faction's name can be put in.");
    QARN_MEANS(addEndPhase, "The list has an entry that ends the phase.");
    QARN_MEANS(endPhaseFirst, "The end phase entry comes first in place of last.");
    QARN_MEANS(endPhaseButton, "The end phase entry, with `addEndPhase`.");
    QARN_MEANS(ownCombatantChoice,
               "Shows the combatant entries by `combatantChoice` in place of the text display settings' look.");
    QARN_MEANS(combatantChoice, "How combatant entries look, with `ownCombatantChoice`.");
    QARN_MEANS(useKeys, "Input keys end the phase or change the picked combatant.");
    QARN_MEANS(endPhaseKeyID, "The input key that ends the phase, with `useKeys`.");
    QARN_MEANS(nextCombatantKeyID, "The input key that picks the next combatant, with `useKeys`.");
    QARN_MEANS(previousCombatantKeyID, "The input key that picks the previous combatant, with `useKeys`.");
    QARN_MEANS(channel, "The sound channel of `endPhaseClip` and `changeCombatantClip`.");
    QARN_MEANS(endPhaseClip, "The sound played when the phase is ended by key.");
    QARN_MEANS(endPhaseVolume, "The volume of `endPhaseClip`.");
    QARN_MEANS(changeCombatantClip, "The sound played when the picked combatant is changed by key.");
    QARN_MEANS(changeCombatantVolume, "The volume of `changeCombatantClip`.");
}

namespace {

Ref<PhaseBattle> ChoicePhaseSystem() {
    return Qarn::Battle()->SystemSettings()->phase;
}

// A missing audio handler, source or clip means silence, so the clip fields may stay unset.
void ChoicePlayClip(int channel, Ref<AssetSource<AudioClip>> source, float volume) {
    auto audio = Qarn::Audio();
    if (!audio || !source) {
        return;
    }
    if (auto clip = source->Get()) {
        audio->GetSoundChannel(channel)->PlayOneShot(clip, volume);
    }
}

}  // namespace

// The base call comes first because the checks after it read stored flags such as `addEndPhase`.
// What follows turns older forms of the data into the present types.
void PhaseCombatantChoice::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    List<Ref<DataObject>> older;
    if (addEndPhase && data->Get("endPhaseButton", older)) {
        endPhaseButton = Make<ContentButton>();
        endPhaseButton->DataUpgrade(older);
    }
    // The stored type of `endPhaseClip` decides for both clips: if it is a bare audio clip,
    // `changeCombatantClip` is upgraded along with it.
    if (useCombatantChoice && useKeys && data->Contains<AudioClip>("endPhaseClip")) {
        endPhaseClip = Make<AssetSource<AudioClip>>();
        endPhaseClip->Upgrade(data, "endPhaseClip");
        changeCombatantClip = Make<AssetSource<AudioClip>>();
        changeCombatantClip->Upgrade(data, "changeCombatantClip");
    }
}

// Showing

void PhaseCombatantChoice::Show(Ref<SharedList<Ref<Combatant>>> list) {
    // The closing box still needs `current` and the entries to report its pick in `Closed`, so
    // nothing may be cleared yet. A further list handed in meanwhile replaces the waiting one.
    if (box && box->IsClosing()) {
        waitList = list;
        return;
    }
    Clear();
    // With three combatants, `autoSelect` picks the first, while `autoSelectOne` alone goes on to
    // the box. The pick goes straight to the battle, with no box opened and no `Closed` to follow.
    if ((autoSelect && !list->IsEmpty()) || (autoSelectOne && list->Count() == 1)) {
        ChoicePhaseSystem()->CombatantSelected((*list)[0]);
        return;
    }
    if (!showSelectionBox || list->IsEmpty()) {
        return;
    }
    // The first member's faction stands for the whole list; `Message` takes its texts from it.
    factionID = (*list)[0]->Group()->FactionID();
    combatants = list;
    Show();
}

void PhaseCombatantChoice::Show() {
    CreateChoices();
    // Must run before the content is made, since it also fills `tmpTitle`, which is passed along
    // with the text.
    const std::string text = Message();
    const bool newBox = !box || box->IsClosing() || box->IsClosed();
    if (newBox) {
        box = Qarn::GUIBoxes()->Create(guiBoxID);
    }
    // A box that stayed open, as with `keepOpen`, gets its dialogue updated in place. Otherwise
    // new content is made, with this object as the receiver of the choice callbacks.
    if (auto content = As<DialogueContent>(box->Content())) {
        content->Update(text, tmpTitle, DialogueContent::Choices(choice), 0, {}, /*resetScroll=*/true);
    } else {
        box->SetContent(Make<DialogueContent>(text, tmpTitle, DialogueContent::Choices(choice), Ref<IChoice>(this)));
    }
    if (newBox) {
        box->InitIn();
    }
    // Makes the first entry current and blinks its combatant. If the end phase entry comes first,
    // nobody blinks.
    SelectionChanged(0, box);
    // Released again in `Closed`, or in `ChoiceSelected` when the box stays open.
    Qarn::GUI()->SetFocusBlocked(true);
}

std::string PhaseCombatantChoice::Message() {
    auto faction = Qarn::Factions()->Get(factionID);
    // Emptied first, so that no title is left over from an earlier message.
    tmpTitle.clear();
    std::string text = message->GetMessage(tmpTitle, faction->GetName(), faction->GetShortName(),
                                           faction->GetDescription(), faction->GetIconTextCode());
    tmpTitle = faction->ReplaceFactionTexts(tmpTitle);
    return faction->ReplaceFactionTexts(text);
}

// Fills both lists in step. With `endPhaseFirst` and members A and B, where B cannot choose and
// `onlyAvailable` is off, the entries are end phase, A and an inactive B, beside none, A and B:
// index 0 ends the phase and index 1 picks A.
void PhaseCombatantChoice::CreateChoices() {
    if (!combatants || combatants->IsEmpty()) {
        return;
    }
    choice.Clear();
    choiceCombatants.Clear();
    auto addEndPhaseEntry = [this] {
        if (!endPhaseButton) {
            endPhaseButton = Make<ContentButton>();
        }
        choice.Add(endPhaseButton->GetChoiceContent());
        // The empty combatant keeps the indices aligned, and is what `CombatantSelected` receives
        // to end the phase.
        choiceCombatants.Add({});
    };
    if (addEndPhase && endPhaseFirst) {
        addEndPhaseEntry();
    }
    auto layout =
        ownCombatantChoice && combatantChoice ? combatantChoice : Qarn::TextDisplaySettings()->combatantChoice;
    for (auto combatant : *combatants) {
        if (!combatant) {
            continue;
        }
        const bool canChoose = combatant->Actions()->CanChoose();
        if (onlyAvailable && !canChoose) {
            continue;
        }
        auto entry = layout->GetChoiceContent(combatant);
        // Skipped before either list grows; adding to just one would shift every later pick to the
        // wrong combatant.
        if (!entry) {
            continue;
        }
        if (!canChoose) {
            entry->SetActive(false);
        }
        choice.Add(entry);
        choiceCombatants.Add(combatant);
    }
    if (addEndPhase && !endPhaseFirst) {
        addEndPhaseEntry();
    }
}

// What the player does in the box

void PhaseCombatantChoice::SelectionChanged(int index, Ref<GUIBox>) {
    // There is nothing to stop when `current` is -1 or stands on the end phase entry, which has no
    // combatant.
    if (auto previous = choiceCombatants.GetOr(current)) {
        TargetHelper::Blink(previous, false);
    }
    current = index;
    if (auto next = choiceCombatants.GetOr(current)) {
        TargetHelper::Blink(next, true);
    }
}

void PhaseCombatantChoice::ChoiceSelected(int index, Ref<GUIBox>) {
    if (auto previous = choiceCombatants.GetOr(current)) {
        TargetHelper::Blink(previous, false);
    }
    // The picked index can differ from `current`, so both combatants stop blinking.
    if (auto picked = choiceCombatants.GetOr(index)) {
        TargetHelper::Blink(picked, false);
    }
    current = index;
    // Closing comes before reporting here: `current` keeps the index, and `Closed` hands the pick
    // to the battle.
    if (!keepOpen) {
        box->InitOut();
        return;
    }
    Qarn::GUI()->SetFocusBlocked(false);
    // An index out of range must not be reported as an empty combatant, because that would end the
    // phase.
    if (current >= 0 && current < choiceCombatants.Count()) {
        ChoicePhaseSystem()->CombatantSelected(choiceCombatants[current]);
    }
}

void PhaseCombatantChoice::Closed(Ref<GUIBox>) {
    Qarn::GUI()->SetFocusBlocked(false);
    // Kept apart from `pick`, which is empty both for the end phase entry and for no pick at all.
    // With `current` at -1, as `Close` leaves it, nothing is reported.
    const bool picked = current >= 0 && current < choiceCombatants.Count();
    auto pick = picked ? choiceCombatants[current] : Ref<Combatant>();
    current = -1;
    // The listed members are the phase battle's: they are let go, not emptied.
    combatants = {};
    choice.Clear();
    choiceCombatants.Clear();
    box = {};
    // Reported only after the state is reset, so that a `Show` called by the battle in response
    // finds no closing box and its new entries are not wiped here.
    if (picked) {
        ChoicePhaseSystem()->CombatantSelected(pick);
    }
    // Read after the pick is reported: if the battle has already shown another list in response,
    // `Clear` has dropped this one. The local reference keeps the list while `Show` clears the
    // field.
    if (auto list = waitList) {
        waitList = {};
        Show(list);
    }
}

bool PhaseCombatantChoice::Tick(Ref<GUIBox>) {
    return false;
}

void PhaseCombatantChoice::Canceled(Ref<GUIBox>) {}

void PhaseCombatantChoice::Close() {
    if (!GUIBox::IsActive(box)) {
        return;
    }
    for (auto combatant : choiceCombatants) {
        if (combatant) {
            TargetHelper::Blink(combatant, false);
        }
    }
    // Tells `Closed` that there is no pick; it has to be set before the box starts to close.
    current = -1;
    box->InitOut();
}

// Leaves `box` and `current` alone, so an open box can be used again by the next `Show`.
void PhaseCombatantChoice::Clear() {
    combatants = {};
    choice.Clear();
    choiceCombatants.Clear();
    waitList = {};
    tmpTitle.clear();
}

void PhaseCombatantChoice::PlayEndPhaseClip() {
    ChoicePlayClip(channel, endPhaseClip, endPhaseVolume);
}

void PhaseCombatantChoice::PlayChangeCombatantClip() {
    ChoicePlayClip(channel, changeCombatantClip, changeCombatantVolume);
}

}  // namespace QarnFramework
