/*
 * Has a battle's gains handed out and shows them in separate boxes for the outcome, the loot and
 * money, the members' gains and the custom loot. LayoutScreenLootDialogueSettings::CollectGains
 * builds the contents and gives them to a LayoutScreenLootDialogueChoice, which goes through
 * display steps 1 to 3 and stops at a group that waits. When the last group box reports to Closed,
 * Show goes on from that step. The groups opened in one run share a running delay. The screen ends
 * in Finish, which frees the focus and lets the waiting event go on.
 */
#include "framework/battle/end/layout_screen_loot_dialogue.h"

#include "framework/battle/end/combatant_box_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/events/core/base_event.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_controls.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/hud/combatant/combatant_hud_wrapper.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/tooltip_hud_content.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(LayoutScreenOutcomeNotificationSettings, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(showOkButton, useTitle, background);
    QARN_MEANS(boxID, "The box that tells the battle's outcome.");
    QARN_MEANS(useTitle, "The box shows `title`.");
    QARN_MEANS(title, "The box's title in each language, with `useTitle`.");
    QARN_MEANS(text, "The box's text in each language.");
    QARN_MEANS(showOkButton, "The box can be accepted to close the dialogue.");
    QARN_MEANS(background, "Images shown behind the box.");
}
QARN_CLASS(LayoutScreenLootBox, BaseData) {
    QARN_STORED_WITH(boxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(layout, showTooltip, countToQuantity, quantityInterpolate, quantityTime);
    QARN_MEANS(boxID, "The box each entry is shown in.");
    QARN_MEANS(hudID, "The HUD that lays out each entry in its box.");
    QARN_MEANS(layout, "How the boxes are placed on the screen.");
    QARN_MEANS(showTooltip, "Each entry shows a tooltip.");
    QARN_MEANS(countToQuantity, "Quantities count up to their value in place of showing it at once.");
    QARN_MEANS(quantityInterpolate, "How the count runs, with `countToQuantity`.");
    QARN_MEANS(quantityTime, "The seconds the count takes, with `countToQuantity`.");
}
QARN_CLASS(LayoutScreenLootNotificationSettings, BaseData) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, loot, ownCurrency, currency, background);
    QARN_MEANS(displayIndex, "When this group shows: first, second or third of the groups.");
    QARN_MEANS(wait, "The next group waits until this one is closed.");
    QARN_MEANS(delay, "Seconds before the group's boxes open.");
    QARN_MEANS(addDelay, "`delay` is added to the delay of the groups before it.");
    QARN_MEANS(timeBetween, "Seconds between the opening of two of the group's boxes.");
    QARN_MEANS(loot, "The boxes of the items gained.");
    QARN_MEANS(ownCurrency, "Money gained is shown in `currency`'s boxes in place of `loot`'s.");
    QARN_MEANS(currency, "The boxes of the money gained, with `ownCurrency`.");
    QARN_MEANS(background, "Images shown behind the group.");
}
// The texts and the members' box come from CombatantGainsText; this class adds the timing and
// placement of the group.
QARN_CLASS(LayoutScreenCombatantNotificationSettings, CombatantGainsText) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, layout, background);
    QARN_MEANS(displayIndex, "When this group shows: first, second or third of the groups.");
    QARN_MEANS(wait, "The next group waits until this one is closed.");
    QARN_MEANS(delay, "Seconds before the group's boxes open.");
    QARN_MEANS(addDelay, "`delay` is added to the delay of the groups before it.");
    QARN_MEANS(timeBetween, "Seconds between the opening of two members' boxes.");
    QARN_MEANS(layout, "How the members' boxes are placed on the screen.");
    QARN_MEANS(background, "Images shown behind the group.");
}
QARN_CLASS(LayoutScreenCustomLootNotificationSettings, BaseData) {
    QARN_STORED(displayIndex, wait, delay, addDelay, timeBetween, loot, background, customLoot);
    QARN_MEANS(displayIndex, "When this group shows: first, second or third of the groups.");
    QARN_MEANS(wait, "The next group waits until this one is closed.");
    QARN_MEANS(delay, "Seconds before the group's boxes open.");
    QARN_MEANS(addDelay, "`delay` is added to the delay of the groups before it.");
    QARN_MEANS(timeBetween, "Seconds between the opening of two of the group's boxes.");
    QARN_MEANS(loot, "The boxes of the custom loot.");
    QARN_MEANS(background, "Images shown behind the group.");
    QARN_MEANS(customLoot, "The custom loot shown, each while its conditions hold.");
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

QARN_CLASS(LayoutScreenLootDialogueSettings, BaseLootDialogueSettings) {
    QARN_STORED(blockFocus, showOutcomeNotification, showLootNotification, showCombatantGains, showLevelUpNotification,
                showCustomLootNotification, showNotification, showConsole, outcomeNotification, lootNotification,
                combatantGains, levelUpNotification, customLootNotification);
    // The running screen is held but not stored, as it is no setting.
    QARN_HOLDS(dialogueInstance);
    QARN_MEANS(blockFocus, "With the dialogue open, it keeps the focus from every other box.");
    QARN_MEANS(showOutcomeNotification, "Shows the outcome's box first.");
    QARN_MEANS(showLootNotification, "Shows the items and money gained, by `lootNotification`.");
    QARN_MEANS(showCombatantGains, "Shows each member's gains, by `combatantGains`.");
    QARN_MEANS(showLevelUpNotification,
               "Shows a box for each member that gained a level, unless its gains box already tells of it.");
    QARN_MEANS(showCustomLootNotification, "Shows the custom loot, by `customLootNotification`.");
    QARN_MEANS(showNotification, "Items and money handed out show their notices.");
    QARN_MEANS(showConsole, "Items and money handed out are written into the console.");
    QARN_MEANS(outcomeNotification, "The outcome's box.");
    QARN_MEANS(lootNotification, "The group of boxes of the items and money gained.");
    QARN_MEANS(combatantGains, "The group of boxes of the members' gains.");
    QARN_MEANS(levelUpNotification, "The box of `showLevelUpNotification`.");
    QARN_MEANS(customLootNotification, "The group of boxes of the custom loot.");
}
QARN_CLASS(LayoutScreenLootDialogueChoice, Managed) {
    QARN_HOLDS(settings, outcomeBox, outcomeBackground, lootBoxes, lootBackground, combatantBoxes, combatantBackground,
               customLootBoxes, customLootBackground, baseEvent, collectedLoot, collectedCurrency, combatantTexts,
               customLoot);
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

// The settings of the groups

Ref<FloatFader> LayoutScreenLootBox::GetQuantityFader() const {
    // Makes a new fader at each call, so that each box counts on its own.
    return countToQuantity ? Make<FloatFader>(quantityInterpolate, quantityTime) : Ref<FloatFader>();
}

// Older data kept the loot box's keys on this level, and the currency box's beside them.
void LayoutScreenLootNotificationSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // boxID is no key of this class, so it marks such data. The base call has to come first,
    // because ownCurrency decides whether the currency keys are read.
    if (data->Contains<int>("boxID")) {
        loot->SetData(data);
        if (ownCurrency) {
            // Starts from a fresh box, so settings without a key here, such as countToQuantity,
            // have their defaults.
            currency = Make<LayoutScreenLootBox>();
            data->Get("currencyBoxID", currency->boxID);
            data->Get("currencyHUDID", currency->hudID);
            data->Get("currencyShowTooltip", currency->showTooltip);
            if (auto layoutData = data->GetFile("currencyLayout")) {
                currency->layout->SetData(layoutData);
            }
        }
    }
}

void LayoutScreenCombatantNotificationSettings::SetData(Ref<DataObject> data) {
    CombatantGainsText::SetData(data);
    // A second key for addDelay, read after the base call so that it wins where both are present.
    data->Get("delayAfterLoot", addDelay);
}

// The conditions are checked while the list is built, so a later change does not alter a screen
// that is already open. Empty entries and those whose check fails are skipped.
List<Ref<CustomLootShortcut>> LayoutScreenCustomLootNotificationSettings::GetCustomLoot() const {
    List<Ref<CustomLootShortcut>> found;
    for (auto entry : customLoot) {
        if (entry && entry->Check()) {
            found.Add(entry->Create());
        }
    }
    return found;
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

// The settings

void LayoutScreenLootDialogueSettings::SetData(Ref<DataObject> data) {
    BaseLootDialogueSettings::SetData(data);
    // The key serves twice: as the flag for showOutcomeNotification and as the name of the data
    // with the box's settings, which is looked for only if the flag is found.
    if (data->Get("showVictoryNotification", showOutcomeNotification)) {
        if (auto outcome = data->GetFile("showVictoryNotification")) {
            outcomeNotification->SetData(outcome);
        }
    }
}

// The hand-out comes first and does not depend on whether anything will be shown. A waiting event
// has to hear of the end either way: from the screen's Finish if one opens, otherwise from here.
void LayoutScreenLootDialogueSettings::CollectGains(const GainsRequest& request) {
    auto gains = HandOutBattleGains(request, showNotification, showConsole);
    List<Ref<IShortcut>> loot;
    List<Ref<MoneyShortcut>> money;
    if (showLootNotification) {
        for (auto given : gains.loot) {
            if (IsListedLoot(given.entry)) {
                // A copy with the quantity that got there, so the entry handed out stays as it is.
                // If 3 of 5 potions fitted, the box shows 3.
                loot.Add(given.entry->GetCopy(given.quantity));
            }
        }
        for (auto [currencyID, sum] : gains.money) {
            money.Add(Make<MoneyShortcut>(currencyID, sum));
        }
    }
    List<BattleGainsTextEntry> texts;
    for (auto receiver : gains.receivers) {
        // Hidden members have received their gains by now; they are only left out of the texts.
        if (receiver.hidden) {
            continue;
        }
        // Whether the new level needs a text of its own. With combineLevelUps the gains text
        // already contains it, so this is switched off below.
        bool separateLevelUp = receiver.levelled;
        if (showCombatantGains) {
            std::string ownExperience, ownValues;
            for (auto value : receiver.values) {
                const std::string line =
                    value.experience ? combatantGains->GetExperienceText(receiver.combatant, value.statusID,
                                                                         value.change, value.oldValue, value.newValue)
                                     : combatantGains->GetNormalStatusValueText(
                                           receiver.combatant, value.statusID, value.change, value.oldValue,
                                           value.newValue, value.oldBaseValue, value.newBaseValue);
                // Hidden status values give an empty line; adding it would leave a blank one in
                // the text.
                if (!line.empty()) {
                    (value.experience ? ownExperience : ownValues) += line + "\n";
                }
            }
            auto text = combatantGains->GetGainText(receiver.combatant, ownExperience, ownValues, receiver.levelUpText,
                                                    receiver.levelled);
            if (!text.empty()) {
                texts.Add({.type = BattleGainsTextType::Combatant, .combatant = receiver.combatant, .text = text});
            }
            separateLevelUp = receiver.levelled && !combatantGains->combineLevelUps;
        }
        if (separateLevelUp && showLevelUpNotification && !receiver.levelUpText.empty()) {
            texts.Add(
                {.type = BattleGainsTextType::LevelUp, .combatant = receiver.combatant, .text = receiver.levelUpText});
        }
    }
    // Items, money or texts have to be there for the screen to open; the outcome and the custom
    // loot do not open it by themselves.
    if (request.showGains && !(loot.IsEmpty() && money.IsEmpty() && texts.IsEmpty())) {
        // Closes an earlier screen while dialogueInstance still leads to it, since the next line
        // replaces it.
        Close();
        dialogueInstance = Make<LayoutScreenLootDialogueChoice>(this);
        // Unset means that custom loot is switched off; an empty list means that no entry's
        // conditions hold.
        std::optional<List<Ref<CustomLootShortcut>>> custom;
        if (showCustomLootNotification) {
            custom = customLootNotification->GetCustomLoot();
        }
        dialogueInstance->Show(loot, money, texts, custom, request.autoClose, request.autoCloseControlable,
                               request.baseEvent, request.next);
    } else if (request.baseEvent) {
        request.baseEvent->StepFinished(request.next);
    }
}

void LayoutScreenLootDialogueSettings::Close() {
    if (dialogueInstance) {
        dialogueInstance->Close(/*clearContent=*/true);
    }
}

void LayoutScreenLootDialogueSettings::Closed(Ref<LayoutScreenLootDialogueChoice> instance) {
    // A screen that was replaced in CollectGains may finish late, once its boxes are gone. The
    // comparison keeps it from clearing its successor.
    if (dialogueInstance == instance) {
        dialogueInstance = {};
    }
}

// The running screen

void LayoutScreenLootDialogueChoice::Show(const List<Ref<IShortcut>>& loot, const List<Ref<MoneyShortcut>>& money,
                                          const List<BattleGainsTextEntry>& texts,
                                          std::optional<List<Ref<CustomLootShortcut>>> custom, float closeAfter,
                                          bool blockAccept, Ref<BaseEvent> waiting, int nextStep) {
    // The whole state is set before Show runs, as that may open boxes or even finish the screen at
    // once. Steps count from 1, like the displayIndex of the groups.
    collectedLoot = loot;
    collectedCurrency = money;
    combatantTexts = texts;
    customLoot = std::move(custom);
    autoClose = closeAfter;
    autoCloseBlockAccept = blockAccept;
    baseEvent = waiting;
    next = nextStep;
    displayIndex = 1;
    Show();
}

// Looks at what is left whatever the settings and the step are; ContentToShow is what decides
// whether the screen goes on.
bool LayoutScreenLootDialogueChoice::HasContent() const {
    return !collectedLoot.IsEmpty() || !collectedCurrency.IsEmpty() || !combatantTexts.IsEmpty() ||
           (customLoot && !customLoot->IsEmpty());
}

// Whether a display step still to come shows some of what is left. Content that no step shows would keep the screen
// open for ever, so it counts as none.
bool LayoutScreenLootDialogueChoice::ContentToShow() const {
    // The current step counts too, as a group that was opened has emptied its list and is not
    // found again. At step 2, an index of 1 is past, 2 and 3 are still to come, and 4 is not
    // reached.
    const auto comes = [this](int index) { return index >= displayIndex && index >= 1 && index <= 3; };
    const bool loot = settings->showLootNotification && comes(settings->lootNotification->displayIndex) &&
                      (!collectedLoot.IsEmpty() || !collectedCurrency.IsEmpty());
    const bool receivers =
        settings->showCombatantGains && comes(settings->combatantGains->displayIndex) && !combatantTexts.IsEmpty();
    const bool custom = settings->showCustomLootNotification && comes(settings->customLootNotification->displayIndex) &&
                        customLoot && !customLoot->IsEmpty();
    return loot || receivers || custom;
}

bool LayoutScreenLootDialogueChoice::AnyGroupBoxOpen() const {
    return !lootBoxes.IsEmpty() || !combatantBoxes.IsEmpty() || !customLootBoxes.IsEmpty();
}

// Suppose the loot waits at step 1 and the members' texts are at step 2. The first run opens the
// loot and stops with displayIndex still 1. Once the last loot box is gone, Closed calls this
// again: step 1 has no loot left, so the loop moves on and step 2 opens the texts. Without wait,
// both would open in the same run.
void LayoutScreenLootDialogueChoice::Show() {
    while (!finished) {
        OpenOutcome();
        bool waits = false;
        // The order of the conditions matters: a group opens only at its own step, and wait is
        // asked last, so that the group opens whether it waits or not.
        if (settings->lootNotification->displayIndex == displayIndex && ShowLoot() &&
            settings->lootNotification->wait) {
            waits = true;
        }
        if (settings->combatantGains->displayIndex == displayIndex && ShowCombatantTexts() &&
            settings->combatantGains->wait) {
            waits = true;
        }
        if (settings->customLootNotification->displayIndex == displayIndex && ShowCustomLoot() &&
            settings->customLootNotification->wait) {
            waits = true;
        }
        if (autoClose >= 0) {
            // The running delay is added so that the opening of the boxes does not use up the time
            // to read them: an autoClose of 3 with a delay of 1.5 gives 4.5 seconds.
            autoCloseTime = autoClose + delay;
        }
        if (settings->blockFocus) {
            Qarn::GUI()->SetFocusBlocked(true);
        }
        if (waits || displayIndex >= 3) {
            break;
        }
        displayIndex++;
    }
    // The next run starts its delays from 0, while groups within one run can build on each other
    // through addDelay.
    delay = 0;
    // Nothing could be opened: there is nothing to wait for.
    if (!outcomeBox && !AnyGroupBoxOpen()) {
        Finish();
    }
}

void LayoutScreenLootDialogueChoice::OpenOutcome() {
    auto outcome = settings->outcomeNotification;
    // Called at each step, but an outcome box that is already up is kept, so it stays while the
    // groups come and go.
    if (!settings->showOutcomeNotification || outcomeBox) {
        return;
    }
    outcomeBackground = BackgroundImage::Init(outcome->background);
    outcomeBox = Qarn::GUIBoxes()->Create(outcome->boxID);
    // The screen's boxes take no focus; accepting and closing by time go through BoxTick of one
    // main box instead.
    outcomeBox->focusable = false;
    const int language = Qarn::Game()->Language();
    const std::string title = outcome->useTitle ? outcome->title.GetOr(language) : std::string();
    outcomeBox->SetContent(Make<DialogueContent>(outcome->text.GetOr(language), title, std::nullopt, this));
    outcomeBox->InitIn();
}

float LayoutScreenLootDialogueChoice::StartGroup(float groupDelay, bool addDelay,
                                                 const List<Ref<BackgroundImage>>& images,
                                                 List<Ref<GUIBox>>& backgrounds) {
    // If the groups before have brought the delay to 0.9 seconds, a groupDelay of 0.5 starts this
    // group at 1.4 with addDelay and at 0.5 without.
    delay = addDelay ? delay + groupDelay : groupDelay;
    backgrounds = BackgroundImage::Init(images, delay);
    return delay;
}

bool LayoutScreenLootDialogueChoice::OpenContentBoxes(Ref<LayoutScreenLootBox> boxSettings,
                                                      const List<Ref<IContentSimple>>& contents,
                                                      List<Ref<GUIBox>>& boxes, float timeBetween) {
    auto hud = Qarn::HUDs()->Get(boxSettings->hudID);
    // Entries are laid out by TooltipHUDContent, so a HUD of any other type opens no boxes.
    if (hud->type != HUDType::Tooltip) {
        return false;
    }
    auto layout = boxSettings->layout->GetScreen();
    for (auto content : contents) {
        auto box = Qarn::GUIBoxes()->Create(boxSettings->boxID);
        box->focusable = false;
        auto shown = Make<TooltipHUDContent>(hud, hud->settings, content, boxSettings->showTooltip,
                                             boxSettings->GetQuantityFader());
        shown->SetControlInterface(this);
        box->SetContent(shown);
        if (layout) {
            box->SetLayout(layout);
        }
        box->InitIn(delay);
        boxes.Add(box);
        if (timeBetween > 0) {
            // delay belongs to the screen, so the spacing runs on into the next call. From 0.5
            // with 0.2 between, three boxes open at 0.5, 0.7 and 0.9, and a fourth from the money
            // list at 1.1.
            delay += timeBetween;
        }
    }
    return !contents.IsEmpty();
}

bool LayoutScreenLootDialogueChoice::ShowLoot() {
    auto group = settings->lootNotification;
    if (!settings->showLootNotification || !lootBoxes.IsEmpty() ||
        (collectedLoot.IsEmpty() && collectedCurrency.IsEmpty())) {
        return false;
    }
    StartGroup(group->delay, group->addDelay, group->background, lootBackground);
    OpenContentBoxes(group->loot, collectedLoot.Map([](Ref<IShortcut> entry) { return As<IContentSimple>(entry); }),
                     lootBoxes, group->timeBetween);
    // Emptied even if no box could be opened, so that ContentToShow does not count these entries
    // again.
    collectedLoot.Clear();
    // currency may be missing even with ownCurrency, so the money then falls back to the loot's
    // boxes.
    auto moneyBox = group->ownCurrency && group->currency ? group->currency : group->loot;
    OpenContentBoxes(moneyBox,
                     collectedCurrency.Map([](Ref<MoneyShortcut> entry) { return As<IContentSimple>(entry); }),
                     lootBoxes, group->timeBetween);
    collectedCurrency.Clear();
    if (!lootBoxes.IsEmpty() && group->timeBetween > 0) {
        // Takes back the gap added after the last box: with boxes at 0.5, 0.7 and 0.9 the delay
        // stands at 1.1 and returns to 0.9, when the last one opens.
        delay -= group->timeBetween;
    }
    return !lootBoxes.IsEmpty();
}

// Gains and level-up texts share this group's timing and layout, in the order CollectGains added
// them, so a member's level-up follows its gains. Only the settings of the box differ by type.
bool LayoutScreenLootDialogueChoice::ShowCombatantTexts() {
    auto group = settings->combatantGains;
    if (!settings->showCombatantGains || !combatantBoxes.IsEmpty() || combatantTexts.IsEmpty()) {
        return false;
    }
    StartGroup(group->delay, group->addDelay, group->background, combatantBackground);
    auto layout = group->layout->GetScreen();
    for (auto entry : combatantTexts) {
        Ref<CombatantBoxSettings> boxSettings;
        if (entry.type == BattleGainsTextType::Combatant) {
            boxSettings = group->box;
        } else if (entry.type == BattleGainsTextType::LevelUp) {
            boxSettings = settings->levelUpNotification;
        } else {
            // A summary text has no box on this screen.
            continue;
        }
        // Fresh for each entry, so that nothing is carried over from the member before.
        std::string title;
        Ref<IPortrait> portrait;
        Ref<CombatantHUDWrapper> hud;
        boxSettings->GetDialogueContent(entry.combatant, title, portrait, hud);
        auto box = Qarn::GUIBoxes()->Create(boxSettings->guiBoxID);
        box->focusable = false;
        auto content = Make<DialogueContent>(entry.text, title, std::nullopt, this, 0, portrait);
        content->SetData(hud);
        box->SetContent(content);
        if (layout) {
            box->SetLayout(layout);
        }
        box->InitIn(delay);
        combatantBoxes.Add(box);
        if (group->timeBetween > 0) {
            delay += group->timeBetween;
        }
    }
    combatantTexts.Clear();
    return !combatantBoxes.IsEmpty();
}

bool LayoutScreenLootDialogueChoice::ShowCustomLoot() {
    auto group = settings->customLootNotification;
    // customLoot is unset while custom loot is switched off, so this is tested before its list is
    // read.
    if (!settings->showCustomLootNotification || !customLootBoxes.IsEmpty() || !customLoot || customLoot->IsEmpty()) {
        return false;
    }
    StartGroup(group->delay, group->addDelay, group->background, customLootBackground);
    OpenContentBoxes(group->loot,
                     customLoot->Map([](Ref<CustomLootShortcut> entry) { return As<IContentSimple>(entry); }),
                     customLootBoxes, group->timeBetween);
    customLoot->Clear();
    if (!customLootBoxes.IsEmpty() && group->timeBetween > 0) {
        delay -= group->timeBetween;
    }
    return !customLootBoxes.IsEmpty();
}

// Input and closing

Ref<GUIBox> LayoutScreenLootDialogueChoice::MainBox() const {
    // One open box acts for the whole screen: the outcome's if there is one, otherwise the first
    // of the loot, the members or the custom loot. The part passes to another box once that one is
    // gone.
    if (outcomeBox) {
        return outcomeBox;
    }
    for (const auto* boxes : {&lootBoxes, &combatantBoxes, &customLootBoxes}) {
        if (!boxes->IsEmpty()) {
            return boxes->First();
        }
    }
    return {};
}

// Only the outcome's box can have an OK button; without that box, the accept key in BoxTick does
// the same work.
bool LayoutScreenLootDialogueChoice::ShowOKButton(Ref<GUIBox> origin) {
    return origin == outcomeBox && AcceptAllowed() && settings->outcomeNotification->showOkButton;
}

bool LayoutScreenLootDialogueChoice::IsOKButtonActive(Ref<GUIBox> origin) {
    return origin == outcomeBox && AcceptAllowed();
}

bool LayoutScreenLootDialogueChoice::BoxTick(Ref<GUIBox> origin) {
    // Only the main box reads the accept key and counts the time. Otherwise, with four boxes open,
    // one press would be taken four times and the screen would close four times as fast.
    if (origin != MainBox()) {
        return origin != outcomeBox;
    }
    if (AcceptAllowed() && origin->Controls()->AcceptKey()->GetButton()) {
        origin->Audio()->PlayAccept();
        Accepted();
        return true;
    }
    if (autoClose >= 0 && autoCloseTime >= 0) {
        autoCloseTime -= Qarn::Core()->GUITimeDelta();
        if (autoCloseTime <= 0) {
            // Below 0 the countdown rests, so Close is not called again while the boxes are going
            // out. Show sets the time anew for the next step.
            autoCloseTime = -1;
            Close(/*clearContent=*/false);
        }
        return true;
    }
    return origin != outcomeBox;
}

void LayoutScreenLootDialogueChoice::ChoiceSelected(int index, Ref<GUIBox> origin) {
    // Choices from another box or with another index are ignored.
    if (index == 0 && origin == outcomeBox) {
        Accepted();
    }
}

void LayoutScreenLootDialogueChoice::Accepted() {
    bool opened = false;
    for (auto* boxes : {&lootBoxes, &combatantBoxes, &customLootBoxes}) {
        for (auto box : *boxes) {
            // The call stands first in the condition so that each box is asked. The other way
            // round, the first box to open would leave the rest waiting.
            opened = box->CancelDelayInitIn() || opened;
        }
    }
    // This accept only brought up boxes that were still delayed, so none is closed unseen. The
    // next accept goes on from here.
    if (opened) {
        return;
    }
    // Each content is offered the accept before the screen closes, and one that makes use of it
    // keeps the screen open. As above, the calls stand first so that no box is passed over.
    bool used = outcomeBox && outcomeBox->Content() && outcomeBox->Content()->ExternalOk();
    for (auto* boxes : {&lootBoxes, &combatantBoxes, &customLootBoxes}) {
        for (auto box : *boxes) {
            used = (box->Content() && box->Content()->ExternalOk()) || used;
        }
    }
    if (!used) {
        Close(/*clearContent=*/false);
    }
}

void LayoutScreenLootDialogueChoice::Close(bool clearContent) {
    if (clearContent) {
        collectedLoot.Clear();
        collectedCurrency.Clear();
        combatantTexts.Clear();
    }
    // While a later step still has something to show, the outcome's box stays up; it goes out
    // together with the last group.
    if (!ContentToShow()) {
        if (GUIBox::IsActive(outcomeBox)) {
            outcomeBox->InitOut();
        }
        GUIBox::Close(outcomeBackground);
    }
    for (auto* boxes : {&lootBoxes, &combatantBoxes, &customLootBoxes}) {
        GUIBox::Close(*boxes);
    }
    GUIBox::Close(lootBackground);
    GUIBox::Close(combatantBackground);
    GUIBox::Close(customLootBackground);
    // Boxes still open will report to Closed, which then goes on. With none open no report would
    // come, so the screen ends here.
    if (!outcomeBox && !AnyGroupBoxOpen()) {
        Finish();
    }
}

void LayoutScreenLootDialogueChoice::Closed(Ref<GUIBox> origin) {
    // Comes from a box that is gone. Nothing moves on until the last group box has closed; then a
    // further step is shown or, if none has anything left, the outcome's box is waited for before
    // the end.
    if (origin == outcomeBox) {
        outcomeBox = {};
    } else {
        // The report does not say which group the box belonged to, so it is taken out of all three
        // lists.
        lootBoxes.Remove(origin);
        combatantBoxes.Remove(origin);
        customLootBoxes.Remove(origin);
    }
    if (AnyGroupBoxOpen()) {
        return;
    }
    if (ContentToShow()) {
        Show();
        return;
    }
    if (outcomeBox) {
        return;
    }
    Finish();
}

void LayoutScreenLootDialogueChoice::Finish() {
    // Show, Close and Closed can each lead here. The flag makes the end happen once, so the
    // event's step is not finished twice, and it also stops the loop in Show.
    if (finished) {
        return;
    }
    finished = true;
    collectedLoot.Clear();
    collectedCurrency.Clear();
    combatantTexts.Clear();
    customLoot.reset();
    if (settings->blockFocus) {
        // Undoes the block that Show set; without this no other box could take the focus after the
        // screen.
        Qarn::GUI()->SetFocusBlocked(false);
    }
    settings->Closed(this);
    if (auto event = baseEvent) {
        // Cleared before the call, so that the event cannot be told twice. The call itself comes
        // last because the event may open something new, which then finds the focus free and this
        // screen signed off from its settings.
        baseEvent = {};
        event->StepFinished(next);
    }
}

}  // namespace QarnFramework::UI
