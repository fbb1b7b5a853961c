/*
 * Stores the settings of a combatant HUD and answers the questions that follow from them: which
 * content and instance to create, what title to show, and whether the HUD, a combatant or a
 * faction passes. The scope splits the work between a row of boxes, whose instance calls
 * `CheckCombatant`, and a box at each combatant, for which the player range counts. The checks
 * look up the active group at each call, so they keep no player state. Title, faction and
 * older-key helpers take their values as parameters instead of reading the fields.
 */
#include "framework/hud/combatant/combatant_hud_setting.h"

#include "engine/render/camera.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_instances.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework::UI {

QARN_CLASS(CombatantHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, minUpdateTimeout, comScope, invertGroup, onlyLeader,
                groupStartOffset, groupLimitDisplay, groupMaximumLength, layout, curOver, cursorOverReverse,
                cursorOverUIBlocks, cursorOverHUD, cursorOverCell, childName, comPosOff, useIndividualRangeLimit,
                invertRange, rangeToCamera, individualRangeLimit, player, playerBattleGroup, ally, enemy, showPortrait,
                ownPortraitPosition, portraitPosition);
    QARN_STORED(useTitle, gameState, isTargeted, isSelectedTarget, isGroupTarget, isIndividualTarget, needed,
                statusRequirement, variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "A box whose elements show nothing is hidden.");
    QARN_MEANS(noFlash, "The box does not flash in the combatant's colour while the combatant's colour fades.");
    QARN_MEANS(enableDrop,
               "Dropping a dragged item, ability or equipment on a combatant's box hands it to that combatant, as the "
               "menu part it came from does with a drop on a combatant.");
    QARN_MEANS(minUpdateTimeout,
               "The least time in seconds between two rebuilds of the box after its content changed.");
    QARN_MEANS(
        comScope,
        "Whether the HUD is one row of boxes for the combatants it lists, or a box at each combatant in the scene.");
    QARN_MEANS(invertGroup, "The row lists the combatants in the reverse order.");
    QARN_MEANS(onlyLeader, "The row lists only the leaders of the groups, not each member.");
    // Counts the combatants that have passed the target and status checks, in the order that
    // `invertGroup` leaves. The limit applies to what remains: with an offset of 1 and a maximum
    // of 3, the second to fourth are shown.
    QARN_MEANS(groupStartOffset, "How many of the listed combatants the row skips from its start.");
    QARN_MEANS(groupLimitDisplay, "The row shows at most `groupMaximumLength` combatants.");
    QARN_MEANS(groupMaximumLength, "The most combatants the row shows, with `groupLimitDisplay`.");
    // The GUI layout type is used only in group scope; see `GetLayout`.
    QARN_MEANS(layout, "How the row's boxes are placed next to each other: by offsets or a GUI layout.");
    QARN_MEANS(curOver, "A box at a combatant shows only while the pointer is over the combatant.");
    QARN_MEANS(cursorOverReverse,
               "With `curOver`, the box shows while the pointer is not over the combatant, and hides while it is.");
    QARN_MEANS(cursorOverUIBlocks, "With `curOver`, the pointer over the GUI counts as over no combatant.");
    // Read only with `cursorOverReverse` off.
    QARN_MEANS(cursorOverHUD, "With `curOver`, the pointer over the box itself keeps it showing.");
    QARN_MEANS(cursorOverCell,
               "With `curOver`, the pointer over the combatant's battle grid cell counts as over the combatant.");
    QARN_MEANS(childName,
               "The box follows this child object of the combatant instead of the combatant itself; none found, the "
               "combatant.");
    QARN_MEANS(comPosOff, "How far the box stands from the point it follows, on the screen.");
    // This and the three range settings below count only for boxes at single combatants; the row
    // does not use them.
    QARN_MEANS(useIndividualRangeLimit,
               "A box at a combatant shows only while the combatant is within `individualRangeLimit` of the player (or "
               "the camera).");
    QARN_MEANS(invertRange, "With `useIndividualRangeLimit`, the box shows only while the combatant is out of range.");
    QARN_MEANS(rangeToCamera,
               "With `useIndividualRangeLimit`, the range is counted from the camera instead of the player.");
    QARN_MEANS(individualRangeLimit,
               "The distance within which a box at a combatant shows, with `useIndividualRangeLimit`.");
    // `player`, `ally` and `enemy` serve the row when it collects combatants, and `CheckFaction`
    // when it judges a faction.
    QARN_MEANS(player, "The player's group is shown: its battle group, or the whole group (see `playerBattleGroup`).");
    // Has no effect with `onlyLeader`, where the leader alone stands for the player's group.
    QARN_MEANS(playerBattleGroup,
               "With `player`, only the members of the player's battle group are listed; off, the whole group.");
    QARN_MEANS(ally, "Combatants who are not the player's and not their enemies are shown.");
    QARN_MEANS(enemy, "Enemies of the player are shown.");
    QARN_MEANS(showPortrait, "Each box shows its combatant's portrait of type `portraitTypeID`.");
    QARN_MEANS(portraitTypeID, "Which of the combatant's portraits the box shows, with `showPortrait`.");
    QARN_MEANS(ownPortraitPosition,
               "The portrait is placed by this HUD's `portraitPosition` instead of the box's or the menu's.");
    QARN_MEANS(portraitPosition, "Where the portrait stands against the box, with `ownPortraitPosition`.");
    QARN_MEANS(useTitle, "Each box shows `title` as its name.");
    QARN_MEANS(title,
               "The box's name in each language, with `useTitle`; text codes fill in the combatant and its faction.");
    QARN_MEANS(gameState,
               "The HUD shows only while the game is in these states (in a menu, in battle, in control and the rest).");
    QARN_MEANS(
        isTargeted,
        "Only combatants who are targeted are shown (see `isSelectedTarget`, `isGroupTarget`, `isIndividualTarget`).");
    // This setting and the next two are alternatives, and one match is enough. With `isTargeted`
    // on and all three off, no combatant passes.
    QARN_MEANS(isSelectedTarget, "With `isTargeted`, a combatant highlighted by the target selection counts.");
    QARN_MEANS(isGroupTarget, "With `isTargeted`, a target the player's group has selected counts.");
    QARN_MEANS(isIndividualTarget, "With `isTargeted`, a target the player's leader has selected counts.");
    QARN_MEANS(needed,
               "Whether every one of `statusRequirement` must hold for a combatant to be shown, or one is enough.");
    QARN_MEANS(statusRequirement, "Conditions on a combatant's status for it to be shown.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in each box, behind or before its elements.");
    QARN_MEANS(element,
               "What each box shows of its combatant: name, status values, effects, bars, portraits and the rest.");
}

void CombatantHUDSetting::SetData(Ref<DataObject> data) {
    // The current keys are read first, so that the older ones can then replace what they stand
    // for.
    BaseHUDSetting::SetData(data);
    // Keys of older projects.
    if (useTitle && data->GetOr("titleName", false)) {
        // The older flag wins over any `title` that was just read.
        title = PerLanguage("%n");
    }
    ReadOlderRowKeys(data, image, element, layout);
}

// Carries older keys over into the given objects. A key that is absent leaves its target
// untouched, so newer data passes through unchanged.
void CombatantHUDSetting::ReadOlderRowKeys(Ref<DataObject> data, Ref<HUDImageSettings> image,
                                           List<Ref<HUDStatus>>& element, Ref<HUDLayoutSettings> layout) {
    // The key's presence is what counts, not its value. It marks data that holds the image
    // settings directly in this record, so the image reads from the same object.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("combatantElement")) {
        List<Ref<DataObject>> entries;
        data->Get("combatantElement", entries);
        // Emptied first, so that the older entries replace the elements already read instead of
        // following them.
        element = List<Ref<HUDStatus>>();
        for (auto entry : entries) {
            auto added = Make<HUDStatus>();
            added->SetData(entry);
            element.Add(added);
        }
    }
    List<float> offset;
    // The offset needs two numbers, and with fewer the whole block is skipped, including the
    // relative keys. A stored list of 10 and 20 gives an offset of (10, 20).
    if (data->Get("comOff", offset) && offset.Count() >= 2) {
        layout->offset = Vector2(offset[0], offset[1]);
        if (data->GetOr("isRelativeComOff", false)) {
            // Without the flag, the layout keeps the type it already has.
            layout->type = HUDLayoutType::RelativeOffset;
        }
        data->Get("comOffRelativeTo", layout->relativeTo);
    }
}

std::string CombatantHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return CombatantTitle(useTitle, title, content);
}

std::string CombatantHUDSetting::CombatantTitle(bool useTitle, const List<std::string>& title,
                                                Ref<IContentSimple> content) {
    if (!useTitle) {
        return {};
    }
    std::string text = StatusPartEntry::InLanguage(title);
    // The content's own codes are filled in before the faction's, so faction codes brought in by a
    // content text are replaced as well.
    StatusPartEntry::ReplaceContent(text, "", content);
    // The content may be something other than a combatant, or a combatant without a faction. Both
    // fall through to the last line, which handles the faction codes with no faction at hand.
    if (auto combatant = As<Combatant>(content)) {
        if (auto faction = combatant->Faction()) {
            return faction->ReplaceFactionTexts(text);
        }
    }
    return FactionSetting::ReplaceFactionTextsEmpty(text);
}

bool CombatantHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    // All three must hold. The variable conditions are not checked unless the game is running and
    // its state fits.
    return Qarn::Game()->Running() && gameState->Check() && variableCondition->CheckVariables();
}

std::string CombatantHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> CombatantHUDSetting::GetLayout() {
    // Returns nothing for a row placed by offsets and for boxes at single combatants. The row's
    // constructor keeps the result as its layout.
    if (comScope == CombatantScope::Group && layout && layout->type == HUDLayoutType::GUILayout) {
        return layout->GetLayout();
    }
    return {};
}

Ref<GUIBoxContent> CombatantHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    // The content copies its flags from these settings when it is made, so turning one on later
    // does not reach content that already exists.
    return Make<CombatantHUDContent>(hud, Ref<CombatantHUDSetting>(this));
}

// A single instance still has to be given its combatant through `SetCombatant`, while a row finds
// its combatants itself.
Ref<HUDInstance> CombatantHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    if (comScope == CombatantScope::Individual) {
        return Make<CombatantSingleHUDInstance>(hud, Ref<CombatantHUDSetting>(this));
    }
    return Make<CombatantMultiHUDInstance>(hud, Ref<CombatantHUDSetting>(this));
}

// The row calls this for each collected combatant in every tick, so it should stay quick and
// change nothing. A null combatant is refused.
bool CombatantHUDSetting::CheckCombatant(Ref<Combatant> combatant) const {
    if (!combatant) {
        return false;
    }
    if (isTargeted && !CheckTargetState(combatant)) {
        return false;
    }
    return StatusRequirement::Check(combatant, statusRequirement, needed);
}

// One enabled kind of targeting that matches is enough. Without an active group only the highlight
// can match, since the other two need the group or its leader.
bool CombatantHUDSetting::CheckTargetState(Ref<Combatant> combatant) const {
    if (isSelectedTarget && TargetHelper::IsHighlighted(combatant)) {
        return true;
    }
    auto group = Qarn::Game()->ActiveGroup();
    if (isGroupTarget && group && group->SelectedTargets()->IsTarget(combatant)) {
        return true;
    }
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return isIndividualTarget && leader && leader->SelectedTargets()->IsTarget(combatant);
}

bool CombatantHUDSetting::CheckFaction(int factionID) const {
    return FactionShown(factionID, player, ally, enemy);
}

// The player's own faction is tested first, and whatever is neither that nor an enemy falls under
// `ally`, neutral factions included. With player faction 1 and only faction 2 hostile, 1 gives
// `player`, 2 gives `enemy` and 3 gives `ally`. This goes by faction, while the row goes by group:
// another group of the player's faction counts as `player` here.
bool CombatantHUDSetting::FactionShown(int factionID, bool player, bool ally, bool enemy) {
    auto group = Qarn::Game()->ActiveGroup();
    // Without an active group, faction 0 stands in for the player's.
    const int playerFaction = group ? group->FactionID() : 0;
    if (factionID == playerFaction) {
        return player;
    }
    if (Qarn::Game()->Faction()->IsEnemy(playerFaction, factionID)) {
        return enemy;
    }
    return ally;
}

// `inRange` carries the caller's answer in and out. Where no range limit applies it stays as it
// came, so the caller must set it beforehand.
void CombatantHUDSetting::CheckPlayerRangeStatus(Ref<Combatant> combatant, bool& inRange) const {
    if (comScope != CombatantScope::Individual || !useIndividualRangeLimit || !individualRangeLimit) {
        return;
    }
    if (rangeToCamera) {
        auto camera = Qarn::Game()->Camera();
        if (!camera) {
            // With no camera to measure from, the combatant counts as out of range, whatever
            // `invertRange` says.
            inRange = false;
            return;
        }
        individualRangeLimit->CheckInRangeStatus(camera->Object()->GetTransform()->Position(), combatant, invertRange,
                                                 inRange);
        return;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : Ref<Combatant>();
    // Without a leader there is nothing to measure from, and `inRange` keeps the caller's value.
    if (leader) {
        individualRangeLimit->CheckInRangeStatus(leader, combatant, invertRange, inRange);
    }
}

}  // namespace QarnFramework::UI
