/*
 * Draws a combatant's battle and inventory numbers as a bar or a text, and tells the HUD when they
 * change. ValueStatusPart holds the shared path: its CreateLabels asks the derived part for a
 * value and a maximum through GetValue, and its registering methods subscribe to whatever
 * ValueChanged returns. The derived parts mostly supply those answers and decide when they are
 * shown. ActionsPerTurnHUD stands apart with its own drawing, because it also weighs the value of
 * a preview against the current one.
 */
#include "framework/hud/combatant/value_status_parts.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/sequenced_battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/qarn.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/items/inventory/inventory.h"

namespace QarnFramework {

// The fields shared by the value parts are listed here; the derived parts list just what they add,
// such as the format that their ValueFormat returns.
QARN_CLASS(ValueStatusPart, HUDStatusPart) {
    QARN_STORED(useBar, bar, text, percentFormat);
    QARN_MEANS(useBar, "The value is drawn as `bar`, from 0 to its most; off, written as `text`.");
    QARN_MEANS(bar, "The value bar drawn with `useBar` on.");
    QARN_MEANS(text,
               "The text written with `useBar` off: `%` is the value, `%m` its most and `%p` the value in percent of "
               "the most.");
    QARN_MEANS(percentFormat, "The number format of `%p` in `text`.");
}

QARN_CLASS(DelayTimeHUD, ValueStatusPart) {
    QARN_STORED(reverseValue, timeFormat);
    QARN_MEANS(reverseValue, "Shows the delay time already passed; off, the time still left.");
    QARN_MEANS(timeFormat, "The number format of the delay time and its most in `text`.");
}

QARN_CLASS(ActionTimeHUD, ValueStatusPart) {
    QARN_STORED(invertTime, format);
    QARN_MEANS(invertTime, "Shows the action time still left; off, the time already used.");
    QARN_MEANS(format, "The number format of the action time and its most in `text`.");
}

QARN_CLASS(TimebarHUD, ValueStatusPart) {
    QARN_STORED(usedTB, timeFormat);
    QARN_MEANS(usedTB, "Shows the part of the timebar already spent; off, the timebar itself.");
    QARN_MEANS(timeFormat, "The number format of the timebar and its most in `text`.");
}

QARN_CLASS(InventorySpaceHUD, ValueStatusPart) {
    QARN_STORED(spaceFormat);
    QARN_MEANS(spaceFormat, "The number format of the space taken and the whole space of the inventory in `text`.");
}

// This part does not derive from ValueStatusPart, so it has to list its own `useBar`, `bar` and
// `text`.
QARN_CLASS(ActionsPerTurnHUD, PreviewStatusPart) {
    QARN_STORED(invertUsedActions, previewPositiveFormat, previewNegativeFormat, useBar, bar, text, format);
    QARN_MEANS(invertUsedActions, "Shows the actions still left this turn; off, the actions already used.");
    QARN_MEANS(previewPositiveFormat, "The text format while a preview raises the actions used.");
    QARN_MEANS(previewNegativeFormat, "The text format while a preview lowers the actions used.");
    QARN_MEANS(useBar, "The actions are drawn as `bar`, from 0 to the turn's actions; off, written as `text`.");
    QARN_MEANS(bar, "The value bar drawn with `useBar` on.");
    QARN_MEANS(text,
               "The text written with `useBar` off: `%` is the turn's actions, `%u` those shown, `%r` the rest and "
               "`%m` the most a turn can have.");
    QARN_MEANS(format, "The number format of the numbers in `text`.");
}

void ValueStatusPart::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                   bool /*isBestiary*/, Rect bounds) {
    // The list is replaced before anything else, so a part with `useBar` on and a null `bar` ends
    // up with no labels rather than with old ones.
    labels = List<Ref<BaseLabel>>();
    float value = 0;
    float maximum = 0;
    GetValue(combatant, value, maximum);
    if (useBar) {
        if (bar) {
            bar->Create(labels, bounds, value, value, 0, maximum);
        }
        return;
    }
    // A maximum of 0, as for a combatant without an inventory, gives 0 percent instead of a
    // division by zero. Otherwise 3 of 12 gives 25.
    const float percent = maximum == 0 ? 0.0f : value / maximum * 100.0f;
    // The bare `%` stands last because it is also the start of `%m` and `%p`: replaced earlier, it
    // would break up the longer codes.
    const std::string shown =
        Text::Replace(StatusPartEntry::InLanguage(text->text), {{"%m", FormatNumber(maximum, ValueFormat())},
                                                                {"%p", FormatNumber(percent, percentFormat)},
                                                                {"%", FormatNumber(value, ValueFormat())}});
    labels.AddRange(StatusPartEntry::LayOut(box, text, text->textFormat, shown, bounds,
                                            StatusPartEntry::TextVariables(text, combatant)));
}

void ValueStatusPart::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    // ValueChanged returns a reference, so the subscription lands on the combatant's own Notify
    // and not on a copy.
    ValueChanged(combatant) += notify;
}

void ValueStatusPart::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    // ValueChanged must lead to the same Notify as it did on registering, or the subscription made
    // there stays in place.
    ValueChanged(combatant) -= notify;
}

bool DelayTimeHUD::IsShown(Ref<Combatant> combatant) {
    // Once the delay has run down to 0 the part is hidden, also with `reverseValue` on, where it
    // would otherwise show the full time as passed.
    return combatant->Battle()->DelayTime() > 0;
}

Notify& DelayTimeHUD::ValueChanged(Ref<Combatant> combatant) {
    return combatant->Battle()->DelayTimeChanged();
}

void DelayTimeHUD::GetValue(Ref<Combatant> combatant, float& value, float& maximum) {
    auto battle = combatant->Battle();
    maximum = battle->DelayTimeMax();
    // With a most of 4 and a delay of 1 still to wait, `reverseValue` shows 3, otherwise 1 is
    // shown.
    value = reverseValue ? maximum - battle->DelayTime() : battle->DelayTime();
}

bool ActionTimeHUD::IsShown(Ref<Combatant> /*combatant*/) {
    auto battle = Qarn::Battle();
    auto system = As<SequencedBattle>(battle->System());
    // The cast gives null when the battle runs under another system, so `system` is tested before
    // its action time setting is read.
    return battle->IsBattleRunning() && system && system->actionTime->useActionTime;
}

Notify& ActionTimeHUD::ValueChanged(Ref<Combatant> combatant) {
    return combatant->Battle()->ActionTimeChanged();
}

void ActionTimeHUD::GetValue(Ref<Combatant> combatant, float& value, float& maximum) {
    auto battle = combatant->Battle();
    maximum = battle->ActionTimeMax();
    // With 10 as the most and 4 used, `invertTime` shows 6, otherwise 4 is shown.
    value = invertTime ? maximum - battle->ActionTime() : battle->ActionTime();
}

bool TimebarHUD::IsShown(Ref<Combatant> /*combatant*/) {
    return Qarn::Battle()->IsBattleRunning() && Qarn::Battle()->IsActiveTime();
}

// The bar shows only while an active-time battle runs, so its element is laid out anew as a battle starts, ends or
// changes its system, not only as the bar fills: else its box would keep the bar of a fight that is over.
void TimebarHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    ValueStatusPart::RegisterChanges(combatant, notify);
    // Without a battle handler the part still follows the combatant's own bar, as the base call
    // above does not depend on it.
    if (auto battle = Qarn::Battle()) {
        battle->BattleStarted() += notify;
        battle->BattleEnded() += notify;
        battle->SystemChanged() += notify;
    }
}

void TimebarHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    ValueStatusPart::UnregisterChanges(combatant, notify);
    // Takes back the same three subscriptions that RegisterChanges made; an event added there must
    // be added here too, or `notify` stays attached to it.
    if (auto battle = Qarn::Battle()) {
        battle->BattleStarted() -= notify;
        battle->BattleEnded() -= notify;
        battle->SystemChanged() -= notify;
    }
}

Notify& TimebarHUD::ValueChanged(Ref<Combatant> combatant) {
    // One notification serves both settings of `usedTB`, so switching between the bar and its used
    // part needs no other subscription.
    return combatant->Battle()->SimpleActionBarChanged();
}

void TimebarHUD::GetValue(Ref<Combatant> combatant, float& value, float& maximum) {
    auto battle = combatant->Battle();
    value = usedTB ? battle->UsedActionBar() : battle->ActionBar();
    // The most comes from the settings of the battle system and not from the combatant, so bars of
    // different combatants share one scale.
    maximum = Qarn::BattleSystem()->activeTime->maxTimebar;
}

Notify& InventorySpaceHUD::ValueChanged(Ref<Combatant> combatant) {
    // The subscription goes through the combatant's UI and not through its inventory, so it does
    // not need an inventory to exist.
    return combatant->UI()->InventoryChanged();
}

void InventorySpaceHUD::GetValue(Ref<Combatant> combatant, float& value, float& maximum) {
    auto inventory = combatant->Inventory();
    // A combatant without an inventory shows 0 of 0, which CreateLabels turns into 0 percent.
    value = inventory ? inventory->Space() : 0.0f;
    maximum = inventory ? inventory->TotalSpace() : 0.0f;
}

// Actions per turn.

bool ActionsPerTurnHUD::IsShown(Ref<Combatant> /*combatant*/) {
    auto battle = Qarn::Battle();
    // Actions are counted per turn in turn-based and phase battles; under another system the part
    // is hidden.
    return battle->IsBattleRunning() && (battle->IsTurnBased() || battle->IsPhase());
}

void ActionsPerTurnHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Battle()->SimpleActionBarChanged() += notify;
}

void ActionsPerTurnHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Battle()->SimpleActionBarChanged() -= notify;
}

// Works out the current and the previewed number, lets PreviewChoice pick one of them, and draws
// it. With 5 actions, 2 used and 3 used in the preview, the numbers are 2 and 3, or 3 and 2 with
// `invertUsedActions` on.
void ActionsPerTurnHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                     bool /*isBestiary*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    auto battle = combatant->Battle();
    auto preview = combatant->Status()->Preview();
    const float used = battle->UsedActionBar();
    const float actionBar = battle->ActionBar();
    // Without a preview this equals `used`, so the comparison passed to Choose below reports no
    // change.
    const float previewUsed = preview ? preview->usedActionBar : used;
    const float current = invertUsedActions ? actionBar - used : used;
    const float previewed = invertUsedActions ? actionBar - previewUsed : previewUsed;
    // The local `origin` hides the field of the same name, even within its own initializer, so
    // `this->` is needed to reach the setting.
    const auto origin = PreviewChoice::Choose(this->origin, usePreviewBlink, !preview.IsNull(), previewUsed != used);
    // The labels were emptied above, so a hidden choice leaves the part blank.
    if (!origin.shown) {
        return;
    }
    // `zero` is tested first, as an unknown origin shows 0 whatever the combatant's numbers are.
    const float shown = origin.zero ? 0.0f : origin.previewed ? previewed : current;
    if (useBar) {
        if (bar) {
            // The bar gets the current number beside the shown one, so it has both while a preview
            // is displayed; without one they are equal, unless the origin is unknown.
            bar->Create(labels, bounds, current, shown, shown, 0, actionBar, origin.previewed);
        }
        return;
    }
    // `%r` is what the shown number leaves of the turn's actions: of 5 with 2 shown it is 3. With
    // `invertUsedActions` on, `%u` is thus the actions left and `%r` those used.
    const std::string replaced =
        Text::Replace(StatusPartEntry::InLanguage(text->text), {{"%m", FormatNumber(battle->MaxActionBar(), format)},
                                                                {"%r", FormatNumber(actionBar - shown, format)},
                                                                {"%u", FormatNumber(shown, format)},
                                                                {"%", FormatNumber(actionBar, format)}});
    // Compares the used actions and not the shown numbers, so `invertUsedActions` does not swap
    // the formats: a preview that raises the use from 2 to 3 takes the positive one, although the
    // number shown then falls from 3 to 2.
    auto textFormat = PreviewChoice::Format(origin.previewed, previewUsed, used, text->textFormat,
                                            previewPositiveFormat, previewNegativeFormat);
    labels.AddRange(StatusPartEntry::LayOut(box, text, textFormat, replaced, bounds,
                                            StatusPartEntry::TextVariables(text, combatant)));
}

}  // namespace QarnFramework
