/*
 * Keeps a row of combatant boxes in step with the turn order of a turn-based battle. The setting
 * decides when the row is visible and creates the instance. The instance subscribes to the battle
 * system's UpdateHUD and, with allowPreview, to the tooltip's PreviewChanged; both lead to
 * UpdateTurnOrder. That method fetches the order, trims and perhaps reverses it, and hands it to
 * SetCombatants, which releases outdated boxes before ArrangeRow places the rest. The row stays
 * empty until the first of these notifications arrives.
 */
#include "framework/hud/battle/turn_order_hud.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(TurnOrderHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, allowPreview, minUpdateTimeout, invertGroup,
                addSelectingCombatant, startOffset, limitTurnOrder, turnOrderLimit, layout, showPortrait,
                ownPortraitPosition, portraitPosition, useTitle, variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in a box.");
    QARN_MEANS(hideEmptyHUD, "A box whose elements show nothing is hidden.");
    QARN_MEANS(noFlash, "A box does not flash in its combatant's colour while the combatant's colour fades.");
    QARN_MEANS(enableDrop,
               "Dropping a dragged item, ability or equipment on a combatant's box hands it to that combatant.");
    QARN_MEANS(allowPreview, "The order shows how a previewed action would change it.");
    QARN_MEANS(minUpdateTimeout, "The least time in seconds between two rebuilds of a box after its content changed.");
    QARN_MEANS(invertGroup, "The row lists the turn order from last to first.");
    QARN_MEANS(addSelectingCombatant, "The combatant who is choosing an action stands at the head of the order.");
    QARN_MEANS(startOffset, "How many combatants at the head of the order are left out.");
    QARN_MEANS(limitTurnOrder, "The row shows at most `turnOrderLimit` combatants.");
    QARN_MEANS(turnOrderLimit, "The most combatants the row shows, with `limitTurnOrder`.");
    QARN_MEANS(layout, "How the boxes are placed next to each other: by offsets or a GUI layout.");
    QARN_MEANS(showPortrait, "Each box shows its combatant's portrait of type `portraitTypeID`.");
    QARN_MEANS(portraitTypeID, "Which of the combatant's portraits a box shows, with `showPortrait`.");
    QARN_MEANS(ownPortraitPosition,
               "The portrait is placed by this HUD's `portraitPosition` instead of the box's or the menu's.");
    QARN_MEANS(portraitPosition, "Where the portrait stands against the box, with `ownPortraitPosition`.");
    QARN_MEANS(useTitle, "Each box shows `title` as its name.");
    QARN_MEANS(title,
               "A box's name in each language, with `useTitle`; text codes fill in the combatant and its faction.");
    QARN_MEANS(variableCondition,
               "Conditions on game variables for the HUD to show; it shows only in turn-based battles.");
    QARN_MEANS(image, "Images drawn in each box, behind or before its elements.");
    QARN_MEANS(element, "What each box shows of its combatant.");
}

void TurnOrderHUDSetting::SetData(Ref<DataObject> data) {
    // The base class reads the data first, so ReadOlderRowKeys works on image, element and layout
    // as the current keys left them.
    BaseHUDSetting::SetData(data);
    CombatantHUDSetting::ReadOlderRowKeys(data, image, element, layout);
}

std::string TurnOrderHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return CombatantHUDSetting::CombatantTitle(useTitle, title, content);
}

// The battle must be both turn-based and running; the variable conditions are evaluated only after
// that.
bool TurnOrderHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    auto battle = Qarn::Battle();
    return Qarn::Game()->Running() && battle->IsTurnBased() && battle->IsBattleRunning() &&
           variableCondition->CheckVariables();
}

std::string TurnOrderHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Names the same battle type that IsVisible demands, so the two have to be changed together.
    return BattleHidden(BattleSystemType::TurnBased, *variableCondition);
}

// Only the GUILayout type yields a layout here. For other types, or with no layout settings, the
// result is null, and the row is arranged from the settings that SetCombatants passes to
// ArrangeRow.
Ref<GUIBaseLayout> TurnOrderHUDSetting::GetLayout() {
    return layout && layout->type == HUDLayoutType::GUILayout ? layout->GetLayout() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> TurnOrderHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<CombatantHUDContent>(hud, CombatantHUDContent::Options::Of(*this));
}

Ref<HUDInstance> TurnOrderHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    return Make<TurnOrderHUDInstance>(hud, Ref<TurnOrderHUDSetting>(this));
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

QARN_CLASS(TurnOrderHUDInstance, CombatantRowHUDInstance) {
    QARN_HOLDS(hudSettings, turnBased);
}

TurnOrderHUDInstance::TurnOrderHUDInstance(Ref<HUDSetting> hud, Ref<UI::TurnOrderHUDSetting> hudSettings)
    : hudSettings(hudSettings), turnBased(Qarn::Battle()->SystemSettings()->turnBased) {
    settings = hud;
    layout = hudSettings->GetLayout();
    turnBased->UpdateHUD() += QARN_BIND(this, UpdateTurnOrder);
    if (hudSettings->allowPreview) {
        Qarn::GUI()->Tooltip()->PreviewChanged() += QARN_BIND(this, UpdateTurnOrder);
    }
}

void TurnOrderHUDInstance::CloseAndUnregister() {
    turnBased->UpdateHUD() -= QARN_BIND(this, UpdateTurnOrder);
    // This must mirror the condition in the constructor; allowPreview has to keep its value for as
    // long as the instance lives, so that the callback is removed exactly when it was added.
    if (hudSettings->allowPreview) {
        Qarn::GUI()->Tooltip()->PreviewChanged() -= QARN_BIND(this, UpdateTurnOrder);
    }
    CombatantRowHUDInstance::CloseAndUnregister();
}

void TurnOrderHUDInstance::UpdateTurnOrder() {
    // The limit counts boxes shown, so the combatants skipped by startOffset are requested on top.
    // With startOffset 2 and turnOrderLimit 10, 12 are requested and 10 remain after the first 2
    // are removed. Without a limit, -1 is passed.
    const int maximum = hudSettings->limitTurnOrder ? hudSettings->startOffset + hudSettings->turnOrderLimit : -1;
    auto order = turnBased->GetTurnOrder(hudSettings->addSelectingCombatant, maximum, hudSettings->allowPreview);
    if (hudSettings->startOffset > 0) {
        // The count is capped by the length of the order: with startOffset 3 and only 2
        // combatants, 2 are removed and the row becomes empty.
        order.RemoveRange(0, std::min(hudSettings->startOffset, order.Count()));
    }
    // Reversing comes after the offset, so that the offset still drops the combatants who act
    // soonest. For A, B, C, D with an offset of 1, the row reads D, C, B.
    if (hudSettings->invertGroup) {
        order.Reverse();
    }
    SetCombatants(order);
}

// An empty order clears the whole row here and returns, which also lets the code below read
// shown[0] without a check.
void TurnOrderHUDInstance::SetCombatants(const List<Ref<Combatant>>& shown) {
    if (shown.IsEmpty()) {
        while (!boxList.IsEmpty()) {
            // Boxes go from the end of the list, and the loop relies on ReleaseBox taking the box
            // off boxList.
            ReleaseBox(boxList.Count() - 1);
        }
        return;
    }
    // The combatant whose turn has passed leaves with its closing effect, and the others move up.
    if (!boxList.IsEmpty()) {
        // If the row holds A, B, C and the new order is B, C, D, then A differs from B and box 0
        // is released, leaving the boxes of B and C for ArrangeRow to work with. A first box
        // without combatant content is released as well.
        auto head = ContentOf(boxList[0]);
        if (!head || head->Combatant() != shown[0]) {
            ReleaseBox(0);
        }
    }
    ArrangeRow(shown, hudSettings, hudSettings->layout);
}

}  // namespace QarnFramework
