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

QARN_CLASS(ChanceHUD, HUDStatusPart) {
    QARN_STORED(useBar, showNoChanceBar, bar, text, lineSpacing, alignment, vAlignment, textFormat);
}

QARN_CLASS(CombatantConsoletHUD, HUDStatusPart) {
    QARN_STORED_WITH(consoleTypeID, Id(QarnDataType::ConsoleType));
    QARN_STORED(consoleInvert, allConsoleTypes, lineSpacing, alignment, vAlignment, textFormat);
}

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
        const float value = hasChance ? chance : settings->maxRandomRange;
        bar->Create(labels, bounds, value, value, settings->minRandomRange, settings->maxRandomRange);
        return;
    }
    if (!text || (!hasChance && !text->showNoChance)) {
        return;
    }
    const std::string shown = TextHelper::ReplaceSpecials(text->GetValueText(hasChance, chance));
    labels.AddRange(StatusPartEntry::LayOut(box, shown, bounds, lineSpacing, alignment, vAlignment, textFormat));
}

bool CombatantConsoletHUD::IsShown(Ref<Combatant> /*combatant*/) {
    return Qarn::ConsoleSettings()->useCombatantConsoles;
}

void CombatantConsoletHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (auto console = combatant->Console()) {
        console->Changed() += notify;
    }
}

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
