/*
 * Declares a chance part and a console part for the status HUD, each a set of layout fields with
 * the override that turns them into labels. The chance part is handed its number by the caller,
 * while the console part pulls its lines from the combatant and so also has to subscribe to
 * changes.
 */
#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/fwd.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// The hit or critical chance that the previewed action has against a combatant.
class ChanceHUD : public HUDStatusPart {
    QARN_DECLARE(ChanceHUD);

public:
    // Picks `bar` or `text`, and the other is ignored. `showNoChanceBar` counts only for the bar;
    // the text has its own `showNoChance`.
    bool useBar = false;
    bool showNoChanceBar = false;
    Ref<ValueBar> bar = MakeDefault();
    Ref<ChanceDisplay> text = MakeDefault();
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = MakeDefault();

    void CreateChanceLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect bounds, bool hasChance,
                            float chance) override;
};

/// The lines of a combatant's own console.
class CombatantConsoletHUD : public HUDStatusPart {
    QARN_DECLARE(CombatantConsoletHUD);

public:
    bool consoleInvert = false;
    // On by default, so `consoleTypeID` has no effect until this is turned off.
    bool allConsoleTypes = true;
    List<int> consoleTypeID;
    float lineSpacing = 10;
    HorizontalTextAlignment alignment = HorizontalTextAlignment::Left;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Bottom;
    Ref<TextFormatSetting> textFormat = MakeDefault();

    bool IsShown(Ref<Combatant> combatant) override;
    void RegisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) override;
    void CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant, bool isBestiary,
                      Rect bounds) override;
};

}  // namespace QarnFramework
