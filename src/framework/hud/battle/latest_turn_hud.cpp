/*
 * Shows one box for the combatant who last took a turn, provided that combatant passes the faction
 * and status filters. The setting holds the filters and creates both the instance and the content
 * of its box. The instance listens to the battle's LatestTurn and BattleStarted from construction
 * until CloseAndUnregister. Each reported turn goes through CheckCombatant: a match is written
 * into the box, which is made if there is none, while a miss keeps or drops the box by
 * keepLastMatch. A battle start drops the box whatever keepLastMatch says.
 */
#include "framework/hud/battle/latest_turn_hud.h"

#include "framework/battle/core/battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(LatestTurnHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, minUpdateTimeout, useLayout, layout, player, ally,
                enemy, keepLastMatch, showPortrait, ownPortraitPosition, portraitPosition, useTitle, needed,
                statusRequirement, variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "The box is hidden while its elements show nothing.");
    QARN_MEANS(noFlash, "The box does not flash in its combatant's colour while the combatant's colour fades.");
    QARN_MEANS(enableDrop, "Dropping a dragged item, ability or equipment on the box hands it to its combatant.");
    QARN_MEANS(minUpdateTimeout,
               "The least time in seconds between two rebuilds of the box after its content changed.");
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(player, "The box shows combatants of the player's faction whose turn it was.");
    QARN_MEANS(ally, "The box shows allies whose turn it was.");
    QARN_MEANS(enemy, "The box shows enemies whose turn it was.");
    QARN_MEANS(keepLastMatch,
               "When a combatant the box does not show takes a turn, the last one shown stays; off, the box closes.");
    QARN_MEANS(showPortrait, "The box shows the combatant's portrait of type `portraitTypeID`.");
    QARN_MEANS(portraitTypeID, "Which of the combatant's portraits the box shows, with `showPortrait`.");
    QARN_MEANS(ownPortraitPosition,
               "The portrait is placed by this HUD's `portraitPosition` instead of the box's or the menu's.");
    QARN_MEANS(portraitPosition, "Where the portrait stands against the box, with `ownPortraitPosition`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title,
               "The box's name in each language, with `useTitle`; text codes fill in the combatant and its faction.");
    QARN_MEANS(needed,
               "Whether every one of `statusRequirement` must hold for a combatant to be shown, or one is enough.");
    QARN_MEANS(statusRequirement, "Conditions on a combatant's status for it to be shown.");
    QARN_MEANS(variableCondition,
               "Conditions on game variables for the HUD to show; it shows only while a battle runs.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its elements.");
    QARN_MEANS(element, "What the box shows of the combatant whose turn it was.");
}

std::string LatestTurnHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return CombatantHUDSetting::CombatantTitle(useTitle, title, content);
}

// The variable conditions are evaluated last, only once the game and a battle are both running.
bool LatestTurnHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return Qarn::Game()->Running() && Qarn::Battle()->IsBattleRunning() && variableCondition->CheckVariables();
}

std::string LatestTurnHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // No battle system type is named here because IsVisible accepts a battle of any type;
    // TurnOrderHUDSetting passes TurnBased instead.
    return BattleHidden(std::nullopt, *variableCondition);
}

// Gives a null layout when useLayout is off or no layout is chosen, so callers must accept null.
Ref<GUIBaseLayout> LatestTurnHUDSetting::GetLayout() {
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> LatestTurnHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    return Make<CombatantHUDContent>(hud, CombatantHUDContent::Options::Of(*this));
}

Ref<HUDInstance> LatestTurnHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    return Make<LatestTurnHUDInstance>(hud, Ref<LatestTurnHUDSetting>(this));
}

// The null test has to stay first, since the faction test goes through the combatant's group. A
// null combatant therefore counts as one that does not match.
bool LatestTurnHUDSetting::CheckCombatant(Ref<Combatant> combatant) const {
    return combatant && CheckFaction(combatant->Group()->FactionID()) &&
           StatusRequirement::Check(combatant, statusRequirement, needed);
}

bool LatestTurnHUDSetting::CheckFaction(int factionID) const {
    return CombatantHUDSetting::FactionShown(factionID, player, ally, enemy);
}

}  // namespace QarnFramework::UI

namespace QarnFramework {

QARN_CLASS(LatestTurnHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings);
}

LatestTurnHUDInstance::LatestTurnHUDInstance(Ref<HUDSetting> hud, Ref<UI::LatestTurnHUDSetting> hudSettings)
    : hudSettings(hudSettings) {
    settings = hud;
    layout = hudSettings->GetLayout();
    auto battle = Qarn::Battle();
    // Nothing is shown yet at this point: the box waits for the next LatestTurn, even if a battle
    // is already under way.
    battle->BattleStarted() += QARN_BIND(this, BattleStarted);
    battle->LatestTurn() += QARN_BIND(this, UpdateLatestTurn);
}

// Removes the same two callbacks the constructor added, before the base class closes the HUD. A
// callback added in the constructor needs its counterpart here, or the battle would go on calling
// a closed instance.
void LatestTurnHUDInstance::CloseAndUnregister() {
    auto battle = Qarn::Battle();
    battle->BattleStarted() -= QARN_BIND(this, BattleStarted);
    battle->LatestTurn() -= QARN_BIND(this, UpdateLatestTurn);
    HUDInstance::CloseAndUnregister();
}

// With only `player` on, a hero's turn fills the box. If an enemy acts next, the hero stays while
// keepLastMatch is on, and the box is dropped when it is off. The next hero's turn then makes a
// new box.
void LatestTurnHUDInstance::UpdateLatestTurn(Ref<Combatant> combatant) {
    if (hudSettings->CheckCombatant(combatant)) {
        if (!box) {
            box = CreateBox();
        }
        // An existing box is reused for the next match, so only its combatant and name change. The
        // title is worked out anew each time because its text codes depend on the combatant.
        if (auto content = As<CombatantHUDContent>(box->Content())) {
            content->SetCombatant(combatant);
            content->SetName(hudSettings->GetTitle(combatant));
        }
    } else if (!hudSettings->keepLastMatch) {
        DropBox();
    }
}

// Without this, keepLastMatch would carry the last combatant of one battle into the next.
void LatestTurnHUDInstance::BattleStarted() {
    DropBox();
}

// Does nothing without a box, so it can be called for every miss and every battle start.
void LatestTurnHUDInstance::DropBox() {
    if (!box) {
        return;
    }
    // A box that is shown closes with its effect; one that the HUD has closed is already gone from the screen.
    if (box->Registered()) {
        box->InitOut();
    }
    // The content is unsubscribed even when the box was already closed, so that it stops following
    // its combatant once this HUD lets go of it.
    if (auto content = box->Content()) {
        content->UnregisterChanges();
    }
    // The empty reference is what makes UpdateLatestTurn create a fresh box for the next match.
    box = Ref<GUIBox>();
}

}  // namespace QarnFramework
