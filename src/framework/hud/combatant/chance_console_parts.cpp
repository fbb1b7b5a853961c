/*
 * Draws a chance as a bar or as text, and a combatant's console lines as text. Both parts empty
 * the caller's label list first and fill it only when there is something to show, so an early
 * return leaves the part empty. The chance comes in as a flag and a number, which `ChanceDisplay`
 * limits and formats. The console lines are read from the combatant at each layout, and the
 * subscription pair tells the HUD when they have changed. All text ends in
 * `StatusPartEntry::LayOut` with the part's own layout fields.
 */
#include "framework/hud/combatant/chance_console_parts.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/settings/game_settings.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

namespace {

/// The layout keys of the chance and console texts.
template <class Self>
void DescribeTextLayoutMeanings(Foundation::ClassBuilder& builder) {
    // Both part classes have these four fields under the same names, so one template describes
    // them for each; keep the names alike in both.
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned: left, centre, right or justified.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
}

}  // namespace

QARN_CLASS(ChanceHUD, HUDStatusPart) {
    QARN_STORED(useBar, showNoChanceBar, bar, text, lineSpacing, alignment, vAlignment, textFormat);
    QARN_MEANS(useBar,
               "The chance is drawn as `bar`, between the game's least and most random numbers; off, written as "
               "`text`.");
    QARN_MEANS(showNoChanceBar, "With `useBar`, a full bar is drawn where the action has no chance to roll.");
    QARN_MEANS(bar, "The value bar drawn with `useBar` on.");
    QARN_MEANS(text, "How the chance is written with `useBar` off, and whether it shows where there is no chance.");
    DescribeTextLayoutMeanings<Self>(builder);
}

QARN_CLASS(CombatantConsoletHUD, HUDStatusPart) {
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED(consoleInvert, allConsoleTypes, lineSpacing, alignment, vAlignment, textFormat);
    QARN_MEANS(consoleTypeID, "The console type whose lines are shown, with `allConsoleTypes` off.");
    QARN_MEANS(consoleInvert, "The newest line comes first; off, last.");
    QARN_MEANS(allConsoleTypes, "Lines of every console type are shown; off, only those of `consoleTypeID`.");
    DescribeTextLayoutMeanings<Self>(builder);
}

// The text is empty only when there is no chance and `showNoChance` is off. Otherwise the number
// passed in is written, even without a chance. The maximum is applied last, so it wins over a
// higher minimum. With a maximum of 95, a chance of 97.46 is written as 95, 95.0 or 95.00,
// depending on the code used.
std::string ChanceDisplay::GetValueText(bool hasChance, float chance) const {
    if (!hasChance && !showNoChance) {
        return {};
    }
    if (useMinChance && chance < minChance) {
        chance = minChance;
    }
    if (useMaxChance && chance > maxChance) {
        chance = maxChance;
    }
    // The longer codes come first: if the bare "%" were replaced before them, it would eat the
    // start of "%1" and "%2" and leave a stray digit.
    return Text::Replace(
        StatusPartEntry::InLanguage(infoText),
        {{"%2", FormatNumber(chance, "0.00")}, {"%1", FormatNumber(chance, "0.0")}, {"%", FormatNumber(chance, "0")}});
}

void ChanceHUD::CreateChanceLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, bool hasChance,
                                   float chance) {
    labels = List<Ref<BaseLabel>>();
    if (useBar) {
        if (!bar || (!hasChance && !showNoChanceBar)) {
            return;
        }
        auto settings = Qarn::GameSettings();
        // Without a chance the bar stands at the top of its range, so it is drawn full.
        const float value = hasChance ? chance : settings->maxRandomRange;
        bar->Create(labels, bounds, value, value, settings->minRandomRange, settings->maxRandomRange);
        return;
    }
    if (!text || (!hasChance && !text->showNoChance)) {
        return;
    }
    // Special codes are resolved after the number is in place, so they may stand anywhere in the
    // configured text.
    const std::string shown = TextHelper::ReplaceSpecials(text->GetValueText(hasChance, chance));
    labels.AddRange(StatusPartEntry::LayOut(box, shown, bounds, lineSpacing, alignment, vAlignment, textFormat));
}

// One project-wide switch decides for all combatants, so the combatant itself is not looked at.
bool CombatantConsoletHUD::IsShown(Ref<Combatant> /*combatant*/) {
    return Qarn::ConsoleSettings()->useCombatantConsoles;
}

void CombatantConsoletHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (auto console = combatant->Console()) {
        console->Changed() += notify;
    }
}

// Takes the same `notify` as the registration did, or the console would go on calling it.
void CombatantConsoletHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (auto console = combatant->Console()) {
        console->Changed() -= notify;
    }
}

void CombatantConsoletHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                        bool /*isBestiary*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    auto console = combatant->Console();
    if (!console) {
        return;
    }
    const std::string lines =
        allConsoleTypes ? console->GetLines(consoleInvert) : console->GetLines(consoleTypeID, consoleInvert);
    labels = StatusPartEntry::LayOut(box, lines, bounds, lineSpacing, alignment, vAlignment, textFormat);
}

}  // namespace QarnFramework
