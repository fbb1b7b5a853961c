/*
 * Shows combatant HUDs in two ways: a single box that follows one combatant through the scene, and
 * a row of boxes for a filtered list. The single box gets its combatant from its owner and adds a
 * pointer check to the base visibility. The row subscribes to player, group and combatant changes
 * in its constructor, but the handlers only raise a flag. The next tick then collects the list
 * again, while filters and limits run in every tick. `CloseAndUnregister` ends the row's
 * subscriptions.
 */
#include "framework/hud/combatant/combatant_hud_instances.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/layouts/gui_base_layout.h"
#include "framework/hud/combatant/combatant_hud_content.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_layout_settings.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/journal/factions/faction_handler.h"

namespace QarnFramework {

QARN_CLASS(CombatantSingleHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings, individualCombatant);
}

QARN_CLASS(CombatantMultiHUDInstance, CombatantRowHUDInstance) {
    QARN_HOLDS(hudSettings, combatants);
}

namespace {

// Gives null for a missing box or for content of another kind, so callers need just one test.
Ref<CombatantHUDContent> ContentOf(Ref<GUIBox> box) {
    return box ? As<CombatantHUDContent>(box->Content()) : Ref<CombatantHUDContent>();
}

Ref<Combatant> PlayerLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// Compares whole object trees, so the pointer over a child object, such as a held weapon, counts
// as over the combatant. Neither object may be null.
bool SameRoot(Ref<WorldObject> a, Ref<WorldObject> b) {
    return a->GetTransform()->Root() == b->GetTransform()->Root();
}

}  // namespace

// A box at one combatant.

CombatantSingleHUDInstance::CombatantSingleHUDInstance(Ref<HUDSetting> hud, Ref<UI::CombatantHUDSetting> hudSettings)
    : HUDInstance(hud), hudSettings(hudSettings) {}

void CombatantSingleHUDInstance::SetCombatant(Ref<Combatant> combatant) {
    individualCombatant = combatant;
    // Does nothing while the box has not been made; `CreateBox` then binds the combatant stored
    // above.
    BindContent(box);
    Ref<WorldObject> followed = combatant ? combatant->WorldObject() : Ref<WorldObject>();
    if (followed && !hudSettings->childName.empty()) {
        auto child = followed->GetTransform()->Find(hudSettings->childName);
        followed = child ? child->Object() : followed;
    }
    // With nothing to follow, target and offset are both cleared, so no old position lingers.
    SetTargetObject(followed, followed ? Vector3(hudSettings->comPosOff.x, hudSettings->comPosOff.y, 0) : Vector3());
    resetIndividual = false;
}

Ref<GUIBox> CombatantSingleHUDInstance::CreateBox() {
    auto created = HUDInstance::CreateBox();
    BindContent(created);
    return created;
}

void CombatantSingleHUDInstance::BindContent(Ref<GUIBox> shown) {
    if (auto content = ContentOf(shown)) {
        content->SetCombatant(individualCombatant);
        content->SetName(hudSettings->GetTitle(individualCombatant));
    }
}

bool CombatantSingleHUDInstance::IsVisible() {
    return HUDInstance::IsVisible() && CheckCursorOver();
}

void CombatantSingleHUDInstance::CloseHUD() {
    HUDInstance::CloseHUD();
    // Closing the content drops its combatant, so the owner has to set it again when the box
    // reopens. `ResetIndividual` reports this until `SetCombatant` clears the flag.
    resetIndividual = true;
}

bool CombatantSingleHUDInstance::CursorOverHUD() const {
    return box && Qarn::GUI()->CursorOverBox() == box;
}

bool CombatantSingleHUDInstance::CursorOverCell() const {
    auto grid = Qarn::Battle()->Grid();
    auto cursor = Qarn::GUI()->CursorTransform();
    if (!grid || !individualCombatant || !cursor) {
        return false;
    }
    auto cell = individualCombatant->Grid() ? individualCombatant->Grid()->Cell() : Ref<BattleGridCellComponent>();
    // The pointer counts only when its object is a direct child of the cell's object. A combatant
    // that stands on no cell gives false.
    return cell && cursor->Parent() == cell->Object()->GetTransform();
}

bool CombatantSingleHUDInstance::CheckCursorOver() const {
    if (!hudSettings->curOver) {
        return true;
    }
    auto cursor = Qarn::GUI()->CursorTransform();
    Ref<WorldObject> cursorObject = cursor ? cursor->Object() : Ref<WorldObject>();
    // This branch is not a plain negation of the one below: without a display object, both answer
    // false.
    if (hudSettings->cursorOverReverse) {
        if (!displayObject) {
            return false;
        }
        // Nothing under the pointer, or a GUI that blocks it, counts as not over the combatant, so
        // the reversed box shows.
        if (!cursorObject || (hudSettings->cursorOverUIBlocks && Qarn::GUI()->IsCursorOver())) {
            return true;
        }
        if (!SameRoot(cursorObject, displayObject)) {
            // The pointer is on some other object here, but if that belongs to the combatant's
            // cell, it still hides the box when cells count.
            return hudSettings->cursorOverCell ? !CursorOverCell() : true;
        }
        return false;
    }
    const bool over = hudSettings->cursorOverHUD && CursorOverHUD();
    if (!displayObject || !cursorObject) {
        return false;
    }
    // Has to come before the GUI test: the box is part of the GUI itself and would otherwise hide
    // under the pointer.
    if (over) {
        return true;
    }
    if (hudSettings->cursorOverUIBlocks && Qarn::GUI()->IsCursorOver()) {
        return false;
    }
    if (SameRoot(cursorObject, displayObject)) {
        return true;
    }
    return hudSettings->cursorOverCell && CursorOverCell();
}

// A row of boxes.

CombatantMultiHUDInstance::CombatantMultiHUDInstance(Ref<HUDSetting> hud, Ref<UI::CombatantHUDSetting> hudSettings)
    : hudSettings(hudSettings) {
    settings = hud;
    layout = hudSettings->GetLayout();
    auto players = Qarn::Game()->PlayerHandler();
    players->Changed() += QARN_BIND(this, PlayerChanged);
    players->GroupChanged() += QARN_BIND(this, CombatantsChanged);
    Qarn::Game()->Combatants()->Changed() += QARN_BIND(this, CombatantsChanged);
}

// Mirrors the constructor's three subscriptions. An event added there has to be removed here too,
// or it would go on calling a closed row.
void CombatantMultiHUDInstance::CloseAndUnregister() {
    auto players = Qarn::Game()->PlayerHandler();
    players->Changed() -= QARN_BIND(this, PlayerChanged);
    players->GroupChanged() -= QARN_BIND(this, CombatantsChanged);
    Qarn::Game()->Combatants()->Changed() -= QARN_BIND(this, CombatantsChanged);
    CombatantRowHUDInstance::CloseAndUnregister();
}

// Matches the signature of the player event. Who changed does not matter, as the whole list is
// collected again.
void CombatantMultiHUDInstance::PlayerChanged(Ref<Combatant> /*newPlayer*/, Ref<Combatant> /*oldPlayer*/) {
    combatantsChanged = true;
}

void CombatantMultiHUDInstance::UpdateFromTick() {
    if (combatantsChanged) {
        combatantsChanged = false;
        CollectCombatants();
    }
    // Checked in every tick, not just after a change event, because status and target conditions
    // can change without one.
    List<Ref<Combatant>> updateList;
    for (auto combatant : combatants) {
        if (hudSettings->CheckCombatant(combatant)) {
            updateList.Add(combatant);
        }
    }
    if (hudSettings->groupStartOffset > 0) {
        // The smaller number keeps the range inside the list: an offset of 7 with five combatants
        // removes five and leaves an empty row.
        updateList.RemoveRange(0, std::min(hudSettings->groupStartOffset, updateList.Count()));
    }
    if (hudSettings->groupLimitDisplay && updateList.Count() > hudSettings->groupMaximumLength) {
        // A negative maximum counts as 0. With four combatants left and a maximum of 3, one is
        // removed from the end.
        const int kept = std::max(hudSettings->groupMaximumLength, 0);
        updateList.RemoveRange(kept, updateList.Count() - kept);
    }
    SetCombatants(updateList);
}

void CombatantMultiHUDInstance::CollectCombatants() {
    // Starts from an empty list, so without a leader the row shows nobody.
    combatants = List<Ref<Combatant>>();
    auto leader = PlayerLeader();
    if (!leader) {
        return;
    }
    auto playerGroup = leader->Group();
    if (hudSettings->player) {
        if (hudSettings->onlyLeader) {
            combatants.Add(leader);
        } else {
            combatants.AddRange(hudSettings->playerBattleGroup ? playerGroup->GetBattle() : playerGroup->GetGroup());
        }
    }
    if (hudSettings->ally || hudSettings->enemy) {
        const List<Ref<Combatant>> registered =
            Qarn::Game()->Combatants()->Get(/*addPlayerGroup=*/false, Consider::Ignore, Consider::Ignore);
        // Two passes over one list put allies before enemies, both after the player's group.
        AddOthers(registered, leader, /*enemies=*/false, hudSettings->ally);
        AddOthers(registered, leader, /*enemies=*/true, hudSettings->enemy);
    }
    // Turns the whole list around, not each group, so enemies come first. The tick's offset and
    // limit then count from that new start.
    if (hudSettings->invertGroup) {
        combatants.Reverse();
    }
}

void CombatantMultiHUDInstance::AddOthers(const List<Ref<Combatant>>& registered, Ref<Combatant> leader, bool enemies,
                                          bool wanted) {
    if (!wanted) {
        return;
    }
    auto playerGroup = leader->Group();
    for (auto combatant : registered) {
        if (combatant->Group() == playerGroup || combatant->IsEnemy(leader) != enemies) {
            continue;
        }
        // Each member stands for its leader with `onlyLeader`, and the `Contains` test keeps that
        // leader from being added again: a group of three gives one box.
        auto shown = hudSettings->onlyLeader ? combatant->Group()->Leader() : combatant;
        if (shown && !combatants.Contains(shown)) {
            combatants.Add(shown);
        }
    }
}

void CombatantMultiHUDInstance::SetCombatants(const List<Ref<Combatant>>& shown) {
    ArrangeRow(shown, hudSettings, hudSettings->layout);
}

}  // namespace QarnFramework
