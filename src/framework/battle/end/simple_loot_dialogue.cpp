/*
 * Hands out the gains of a battle, turns them into text entries and shows these in boxes, one
 * after another. CollectGains does the hand-out first, builds the texts from its result and gives
 * them to a new dialogue, which queues them. Each box that closes calls back into the dialogue,
 * which opens the next entry or, with the queue empty, lets the waiting event go on. The settings
 * keep a reference to the running dialogue until it reports its end, so that a later call can
 * close it.
 */
#include "framework/battle/end/simple_loot_dialogue.h"

#include "framework/battle/end/combatant_box_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/portrait.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/text/text_code.h"

namespace QarnFramework::UI {

QARN_CLASS(SimpleLootDialogueSettings, BaseLootDialogueSettings) {
    QARN_STORED(blockFocus, showBattleGains, battleGainsFirst, showCombatantGains, showLevelUpNotification,
                showNotification, showConsole, battleGains, combatantGains, levelUpNotification);
    // Held apart from the stored fields, as it is set only while a dialogue runs.
    QARN_HOLDS(dialogueInstance);
    QARN_MEANS(blockFocus, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(showBattleGains, "Shows one box with everything the battle gave.");
    QARN_MEANS(battleGainsFirst,
               "The box of `showBattleGains` comes before the members' boxes in place of after them.");
    QARN_MEANS(showCombatantGains, "Shows a box for each member with what it gained.");
    QARN_MEANS(showLevelUpNotification,
               "Shows a box for each member that gained a level, unless its gains box already tells of it.");
    QARN_MEANS(showNotification, "Items and money handed out show their notices.");
    QARN_MEANS(showConsole, "Items and money handed out are written into the console.");
    QARN_MEANS(battleGains, "The texts and box of `showBattleGains`.");
    QARN_MEANS(combatantGains, "The texts and box of `showCombatantGains`.");
    QARN_MEANS(levelUpNotification, "The box of `showLevelUpNotification`.");
}

QARN_CLASS(SimpleLootDialogueChoice, Managed) {
    QARN_HOLDS(settings, box, baseEvent, nextTexts);
}

// The settings

void SimpleLootDialogueSettings::SetData(Ref<DataObject> data) {
    // The order matters: each later block may overwrite what an earlier one read into
    // `battleGains`.
    BaseLootDialogueSettings::SetData(data);
    // A plain bool under this key marks data that keeps the gains texts at its own level, so
    // `battleGains` reads from the same object.
    if (data->Contains<bool>("showGains")) {
        battleGains->SetData(data);
    }
    if (auto end = data->GetFile("end")) {
        end->Get("guiBoxID", battleGains->guiBoxID);
        if (end->GetOr("useLevelUpBox", false)) {
            end->Get("levelUpBoxID", combatantGains->box->guiBoxID);
        } else {
            // Without a level-up box of their own, the members' boxes use the box just read for
            // the battle's gains. With `guiBoxID` 4 and no `useLevelUpBox`, both end up as 4.
            combatantGains->box->guiBoxID = battleGains->guiBoxID;
        }
        data->Get("useTitle", battleGains->useTitle);
        if (battleGains->useTitle) {
            data->Get("title", battleGains->title);
            combatantGains->box->useTitle = true;
            combatantGains->box->title = battleGains->title;
        }
    }
    if (data->Get("showVictoryGains", showBattleGains)) {
        if (auto victory = data->GetFile("victoryGains")) {
            battleGains->SetData(victory);
        }
    }
}

namespace {

// Skips empty lines, so a block stays empty until it has real text. CreateTexts relies on this
// when it tests whether there is anything to show.
void SimpleAddLine(std::string& lines, const std::string& line) {
    if (!line.empty()) {
        lines += line;
        lines += "\n";
    }
}

}  // namespace

// Builds the entries in the order in which they are shown. Experience and value changes are
// written twice, with the texts of `battleGains` for the shared summary and with those of
// `combatantGains` for the receiver's own box.
List<BattleGainsTextEntry> SimpleLootDialogueSettings::CreateTexts(const HandedOutGains& gains) {
    std::string moneyLines, itemLines, experienceLines, valueLines;
    for (auto given : gains.loot) {
        // Loot that isn't listed is missing from the text only; the hand-out is already done by
        // now.
        if (IsListedLoot(given.entry)) {
            SimpleAddLine(itemLines, battleGains->GetItemText(gains.leader, given.entry, given.quantity));
        }
    }
    for (auto [currencyID, sum] : gains.money) {
        SimpleAddLine(moneyLines, battleGains->GetMoneyText(gains.leader, currencyID, sum));
    }

    List<BattleGainsTextEntry> texts;
    for (auto receiver : gains.receivers) {
        std::string ownExperience, ownValues;
        for (auto value : receiver.values) {
            if (value.experience) {
                SimpleAddLine(experienceLines,
                              battleGains->GetExperienceText(receiver.combatant, value.statusID, value.change,
                                                             value.oldValue, value.newValue));
                SimpleAddLine(ownExperience,
                              combatantGains->GetExperienceText(receiver.combatant, value.statusID, value.change,
                                                                value.oldValue, value.newValue));
            } else {
                SimpleAddLine(valueLines, battleGains->GetNormalStatusValueText(
                                              receiver.combatant, value.statusID, value.change, value.oldValue,
                                              value.newValue, value.oldBaseValue, value.newBaseValue));
                SimpleAddLine(ownValues, combatantGains->GetNormalStatusValueText(
                                             receiver.combatant, value.statusID, value.change, value.oldValue,
                                             value.newValue, value.oldBaseValue, value.newBaseValue));
            }
        }
        // Comes after the value loop on purpose: a hidden receiver still counts in the summary but
        // gets no box of its own.
        if (receiver.hidden) {
            continue;
        }
        bool separateLevelUp = receiver.levelled;
        if (showCombatantGains) {
            auto text = combatantGains->GetGainText(receiver.combatant, ownExperience, ownValues, receiver.levelUpText,
                                                    receiver.levelled);
            if (!text.empty()) {
                texts.Add({.type = BattleGainsTextType::Combatant, .combatant = receiver.combatant, .text = text});
            }
            // A level-up gets its own box only if the gains box doesn't combine it. For a receiver
            // that levelled, `combineLevelUps` gives one entry at most; without it, a Combatant
            // entry can be followed by a LevelUp entry. With `showCombatantGains` off,
            // `combineLevelUps` plays no part.
            separateLevelUp = receiver.levelled && !combatantGains->combineLevelUps;
        }
        if (separateLevelUp && showLevelUpNotification && !receiver.levelUpText.empty()) {
            texts.Add(
                {.type = BattleGainsTextType::LevelUp, .combatant = receiver.combatant, .text = receiver.levelUpText});
        }
    }

    // Added last, since the summary needs the lines of all receivers; `battleGainsFirst` then
    // moves it to the front.
    if (showBattleGains &&
        !(moneyLines.empty() && itemLines.empty() && experienceLines.empty() && valueLines.empty())) {
        auto summary = battleGains->GetGainText(moneyLines, itemLines, experienceLines, valueLines);
        if (!summary.empty()) {
            BattleGainsTextEntry entry{.type = BattleGainsTextType::Gains, .text = summary};
            if (battleGainsFirst) {
                texts.Insert(0, entry);
            } else {
                texts.Add(entry);
            }
        }
    }
    return texts;
}

void SimpleLootDialogueSettings::CollectGains(const GainsRequest& request) {
    // Runs whether or not anything is shown, so `showGains` affects the boxes and never the gains
    // themselves.
    auto gains = HandOutBattleGains(request, showNotification, showConsole);
    auto texts = CreateTexts(gains);
    if (request.showGains && !texts.IsEmpty()) {
        // An older dialogue may still be closing when the new one takes its place; Closed compares
        // instances for that reason.
        Close();
        dialogueInstance = Make<SimpleLootDialogueChoice>(this);
        dialogueInstance->Show(texts, request.autoClose, request.autoCloseControlable, request.baseEvent, request.next);
    } else if (request.baseEvent) {
        // With no dialogue to wait for, the event has to be continued here, or it would stay on
        // this step.
        request.baseEvent->StepFinished(request.next);
    }
}

void SimpleLootDialogueSettings::Close() {
    if (dialogueInstance) {
        // Only starts the closing. The reference is dropped in Closed, once the dialogue's last
        // box is gone.
        dialogueInstance->Close();
    }
}

void SimpleLootDialogueSettings::Closed(Ref<SimpleLootDialogueChoice> instance) {
    // A replaced dialogue that finishes late must not clear the reference to its successor.
    if (dialogueInstance == instance) {
        dialogueInstance = {};
    }
}

// The running dialogue

void SimpleLootDialogueChoice::Show(const List<BattleGainsTextEntry>& texts, float closeAfter, bool blockAccept,
                                    Ref<BaseEvent> waiting, int next) {
    // Has to be set before the texts are queued, because EnqueueText splits them by it.
    autoClose = closeAfter;
    autoCloseBlockAccept = blockAccept;
    baseEvent = waiting;
    current = next;
    for (auto entry : texts) {
        EnqueueText(entry);
    }
    // While a box is still open the entries just wait in the queue, and Closed takes them up.
    if (!box || box->IsClosed()) {
        Show();
    }
}

// Without a closing time the text stays whole, page codes included. With one, each page becomes an
// entry, so each gets the full time: two pages at 3 are two boxes of 3 each.
void SimpleLootDialogueChoice::EnqueueText(const BattleGainsTextEntry& entry) {
    if (autoClose < 0) {
        nextTexts.Add(entry);
        return;
    }
    auto pages =
        Text::Split(entry.text, TextCode::NextPage).Filter([](const std::string& page) { return !page.empty(); });
    // A text of nothing but page breaks is queued as it is. Dropping it could leave the queue
    // empty, and then no box would open whose closing continues the event.
    if (pages.IsEmpty()) {
        nextTexts.Add(entry);
        return;
    }
    for (const auto& page : pages) {
        nextTexts.Add({.type = entry.type, .combatant = entry.combatant, .text = page});
    }
}

// Opens a box for the first queued entry only; the rest follow from Closed.
void SimpleLootDialogueChoice::Show() {
    if (nextTexts.IsEmpty()) {
        return;
    }
    auto entry = nextTexts.TakeFirst();
    std::string title;
    Ref<IPortrait> portrait;
    Ref<CombatantHUDWrapper> hud;
    switch (entry.type) {
        case BattleGainsTextType::Combatant:
            box = Qarn::GUIBoxes()->Create(settings->combatantGains->box->guiBoxID);
            settings->combatantGains->box->GetDialogueContent(entry.combatant, title, portrait, hud);
            break;
        case BattleGainsTextType::LevelUp:
            box = Qarn::GUIBoxes()->Create(settings->levelUpNotification->guiBoxID);
            settings->levelUpNotification->GetDialogueContent(entry.combatant, title, portrait, hud);
            break;
        default:
            box = Qarn::GUIBoxes()->Create(settings->battleGains->guiBoxID);
            title = settings->battleGains->GetTitle();
            break;
    }
    // Passes this dialogue as the choice, which is how the box reaches ChoiceSelected and Closed.
    auto content = Make<DialogueContent>(entry.text, title, std::nullopt, this, 0, portrait);
    content->SetData(hud);
    box->SetContent(content);
    // Negative means no closing time; 0 already counts as one.
    if (autoClose >= 0) {
        box->CloseAfter(autoClose, !autoCloseBlockAccept);
    }
    box->InitIn();
    Qarn::GUI()->SetFocusBlocked(true);
}

void SimpleLootDialogueChoice::Close() {
    // Must come before the box closes, or Closed would find entries left and open the next box.
    nextTexts.Clear();
    if (GUIBox::IsActive(box)) {
        box->InitOut();
    }
}

void SimpleLootDialogueChoice::ChoiceSelected(int, Ref<GUIBox> origin) {
    // Accepting only starts the closing; what follows waits for Closed.
    origin->InitOut();
}

void SimpleLootDialogueChoice::Closed(Ref<GUIBox> origin) {
    // Ignores a box that is no longer the current one, so it can't advance the queue.
    if (origin != box) {
        return;
    }
    // Lifted after every box; Show sets it again if another entry follows.
    Qarn::GUI()->SetFocusBlocked(false);
    box = {};
    if (!nextTexts.IsEmpty()) {
        Show();
        return;
    }
    // Comes before the event goes on, so a step that collects gains again doesn't find this
    // finished dialogue.
    settings->Closed(this);
    if (auto event = baseEvent) {
        // Cleared before the call, so this dialogue can't finish the same step twice.
        baseEvent = {};
        event->StepFinished(current);
    }
}

}  // namespace QarnFramework::UI
