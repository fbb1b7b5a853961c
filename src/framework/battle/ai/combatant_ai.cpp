/*
 * Decides what an AI-controlled combatant does in battle and manages the slots that hold its
 * equipped AI behaviours and rulesets. In real time, `Tick` counts down to a choice and starts it
 * through the combatant's actions. `GetAction` then takes a pending counterattack, an idle action
 * or the outcome of `DecideByAI`, and passes it through the range and cost checks, either of which
 * can replace it with an idle action. Slot changes go through the equip and unequip methods, which
 * keep the inventory, the requirement listeners and the change events in step.
 */
#include "framework/battle/ai/combatant_ai.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(CombatantAI, Managed) {
    QARN_HOLDS(owner, aiBehaviourSlot, aiRulesetSlot, realTimeCounterTarget, changed, simpleChanged);
}

// Both flags are copied from the setting once and can differ from it later, as after loading. The
// slots stay empty lists until `Init` runs.
CombatantAI::CombatantAI(Ref<Combatant> owner)
    : owner(owner), aiControlled(owner->Setting()->aiControlled), blocked(owner->Setting()->aiStartBlocked) {}

namespace {

bool AIPartHasStatusAuthority() {
    return Qarn::Access()->Combatant()->HasStatusAuthority();
}

/// The spawned battle leader of the player's group is what the battle settings' AI range is measured from.
constexpr char kBeyondPlayer[] = "the leader of the player's group is not within the battle's aiRange (useAIRange)";

// Without `useAIRange` every combatant passes. With it, a missing active group or a leader that is
// not spawned counts as out of range.
bool AIPartInPlayerRange(Ref<Combatant> owner) {
    auto settings = Qarn::Battle()->Settings();
    if (!settings->useAIRange) {
        return true;
    }
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->GetSpawnedBattleLeader() : Ref<Combatant>();
    return leader && settings->aiRange->InRange(owner, leader);
}

// Accepts null, so callers can pass the definition of an empty slot without a test of their own.
bool AIPartWithAutoUnequip(Ref<AIDefinition> definition) {
    return definition && definition->useEquipRequirements && definition->autoUnequip;
}

Ref<AIDefinition> AIPartDefinition(Ref<AISlot> slot) {
    auto content = slot->Content();
    return content ? As<AIDefinition>(content->Definition()) : Ref<AIDefinition>();
}

}  // namespace

// Slots

void CombatantAI::Init() {
    auto setting = owner->Setting();
    aiBehaviourSlot = {};
    for (int index = 0; index < setting->aiBehaviourSlot.Count(); ++index) {
        // All slots are added before any setting is used, because `Use` is given an index into
        // this list and the equip methods ignore an index beyond its end.
        aiBehaviourSlot.Add(Make<QarnFramework::AIBehaviourSlot>());
    }
    for (int index = 0; index < setting->aiBehaviourSlot.Count(); ++index) {
        setting->aiBehaviourSlot[index]->Use(owner, index, /*notify=*/false);
    }
    aiRulesetSlot = {};
    for (int index = 0; index < setting->aiRulesetSlot.Count(); ++index) {
        aiRulesetSlot.Add(Make<QarnFramework::AIRulesetSlot>());
    }
    for (int index = 0; index < setting->aiRulesetSlot.Count(); ++index) {
        setting->aiRulesetSlot[index]->Use(owner, index, /*notify=*/false);
    }
    // Runs after both lists are filled, so requirements are checked against the complete set.
    // Listeners hear of it only if a part was taken out.
    CheckSlots(/*notifyChange=*/true);
}

void CombatantAI::Clear() {
    realTimeCounterTarget = {};
    realTimeTimeout = owner->Setting()->aiTimeout;
}

void CombatantAI::AddAIBehaviourSlots(const List<Ref<AIBehaviourSlotSetting>>& settings) {
    if (settings.IsEmpty()) {
        return;
    }
    // New slots go behind the existing ones: with two slots present, the settings 0 and 1 fill the
    // slots 2 and 3.
    const int first = aiBehaviourSlot.Count();
    for (int index = 0; index < settings.Count(); ++index) {
        aiBehaviourSlot.Add(Make<QarnFramework::AIBehaviourSlot>());
    }
    for (int index = 0; index < settings.Count(); ++index) {
        settings[index]->Use(owner, first + index, /*notify=*/false);
    }
    // Kept quiet because the event below is fired in any case, which spares listeners a second one
    // for the same change.
    CheckSlots(/*notifyChange=*/false);
    FireChanged();
}

void CombatantAI::AddAIRulesetSlots(const List<Ref<AIRulesetSlotSetting>>& settings) {
    if (settings.IsEmpty()) {
        return;
    }
    const int first = aiRulesetSlot.Count();
    for (int index = 0; index < settings.Count(); ++index) {
        aiRulesetSlot.Add(Make<QarnFramework::AIRulesetSlot>());
    }
    for (int index = 0; index < settings.Count(); ++index) {
        settings[index]->Use(owner, first + index, /*notify=*/false);
    }
    CheckSlots(/*notifyChange=*/false);
    FireChanged();
}

void CombatantAI::RemoveAIBehaviourSlot(int slotIndex, bool toInventory) {
    // -1 stands for the last slot. On an empty list it stays -1 and nothing is removed, though the
    // event is still fired.
    if (slotIndex == -1) {
        slotIndex = aiBehaviourSlot.Count() - 1;
    }
    if (slotIndex >= 0 && slotIndex < aiBehaviourSlot.Count()) {
        // Unequipping has to come before the removal: it hands the content back to the inventory
        // where asked and drops the requirement's listener, and both need the slot's content.
        if (aiBehaviourSlot[slotIndex]->Equipped()) {
            UnequipAIBehaviour(slotIndex, toInventory, /*notifyChange=*/false);
        }
        aiBehaviourSlot.RemoveAt(slotIndex);
    }
    FireChanged();
}

void CombatantAI::RemoveAIRulesetSlot(int slotIndex, bool toInventory) {
    if (slotIndex == -1) {
        slotIndex = aiRulesetSlot.Count() - 1;
    }
    if (slotIndex >= 0 && slotIndex < aiRulesetSlot.Count()) {
        if (aiRulesetSlot[slotIndex]->Equipped()) {
            UnequipAIRuleset(slotIndex, toInventory, /*notifyChange=*/false);
        }
        aiRulesetSlot.RemoveAt(slotIndex);
    }
    FireChanged();
}

void CombatantAI::RemoveAllAIBehaviourSlots(bool toInventory) {
    for (int index = 0; index < aiBehaviourSlot.Count(); ++index) {
        if (aiBehaviourSlot[index]->Equipped()) {
            // Unequipping empties a slot but leaves it in the list, so the indices hold until the
            // whole list is replaced after the loop.
            UnequipAIBehaviour(index, toInventory, /*notifyChange=*/false);
        }
    }
    aiBehaviourSlot = {};
    FireChanged();
}

void CombatantAI::RemoveAllAIRulesetSlots(bool toInventory) {
    for (int index = 0; index < aiRulesetSlot.Count(); ++index) {
        if (aiRulesetSlot[index]->Equipped()) {
            UnequipAIRuleset(index, toInventory, /*notifyChange=*/false);
        }
    }
    aiRulesetSlot = {};
    FireChanged();
}

bool CombatantAI::IsAIBehaviourEquipped(int id) {
    // A negative id matches nothing, not even an empty slot, since only equipped slots are
    // compared.
    return id >= 0 && aiBehaviourSlot.Any([id](const Ref<QarnFramework::AIBehaviourSlot>& slot) {
        return slot->Equipped() && slot->Content()->ID() == id;
    });
}

bool CombatantAI::IsAIRulesetEquipped(int id) {
    return id >= 0 && aiRulesetSlot.Any([id](const Ref<QarnFramework::AIRulesetSlot>& slot) {
        return slot->Equipped() && slot->Content()->ID() == id;
    });
}

bool CombatantAI::IsAITypeEquipped(int aiTypeID, bool checkParent) {
    // Remembers the types whose parents were already looked at. A type that matched has ended the
    // search, so one found in this list is known to have failed and needs no second lookup.
    List<int> tested;
    const auto matches = [&](Ref<AISlot> slot) {
        if (!slot->Equipped()) {
            return false;
        }
        const int typeID = slot->Content()->TypeID();
        // An `aiTypeID` of -1 accepts whatever is equipped, so the method then tells whether any
        // slot is filled at all.
        if (aiTypeID == -1 || typeID == aiTypeID) {
            return true;
        }
        if (checkParent && !tested.Contains(typeID)) {
            tested.Add(typeID);
            return Qarn::AITypes()->Get(typeID)->IsSubTypeOf(aiTypeID);
        }
        return false;
    };
    for (auto slot : aiBehaviourSlot) {
        if (matches(slot)) {
            return true;
        }
    }
    for (auto slot : aiRulesetSlot) {
        if (matches(slot)) {
            return true;
        }
    }
    return false;
}

void CombatantAI::EquipAIBehaviour(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange) {
    // -1 asks for the first empty slot. If there is none, the range test below ends the call and
    // nothing is replaced.
    if (slotIndex == -1) {
        slotIndex = aiBehaviourSlot.FindIndex(
            [](const Ref<QarnFramework::AIBehaviourSlot>& slot) { return !slot->Equipped(); });
    }
    if (slotIndex < 0 || slotIndex >= aiBehaviourSlot.Count()) {
        return;
    }
    auto entry = Qarn::AIBehaviours()->Get(id);
    // Asked before the slot is touched, so a part that the owner may not equip leaves the current
    // content in place.
    if (!entry->CanEquip(owner)) {
        return;
    }
    auto slot = aiBehaviourSlot[slotIndex];
    if (owner->HasGroup() && owner->IsPlayerControlled()) {
        if (slot->Equipped()) {
            // The old content goes out first. With `toInventory` it is back in the inventory
            // before the new part is taken from there, which matters when the same id is equipped
            // again.
            UnequipAIBehaviour(slotIndex, toInventory, /*notifyChange=*/false);
        }
        // `GetEquip` is called only with `fromInventory`. If it fails, the slot stays empty, as
        // the old content is already out.
        if (!fromInventory || owner->Inventory()->AIBehaviours()->GetEquip(id)) {
            slot->SetContent(Make<AIBehaviourShortcut>(id, 1));
        }
    } else {
        slot->SetContent(Make<AIBehaviourShortcut>(id, 1));
    }
    // The slot is tested again because the inventory may not have given the part. A listener is
    // registered only for a part that is really in the slot and that asks to be taken out when its
    // requirement fails.
    if (slot->Equipped() && AIPartWithAutoUnequip(entry) && AIPartHasStatusAuthority()) {
        entry->equipRequirement->RegisterChanges(owner, Ref<IStatusChanged>(this), QARN_BIND(this, CheckSlots));
    }
    if (notifyChange) {
        FireChanged();
    }
}

void CombatantAI::EquipAIRuleset(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange) {
    // Follows the same order as `EquipAIBehaviour`: find a slot, ask the definition, clear the
    // slot, take the part, then register the listener. Keep the two alike when changing either.
    if (slotIndex == -1) {
        slotIndex =
            aiRulesetSlot.FindIndex([](const Ref<QarnFramework::AIRulesetSlot>& slot) { return !slot->Equipped(); });
    }
    if (slotIndex < 0 || slotIndex >= aiRulesetSlot.Count()) {
        return;
    }
    auto entry = Qarn::AIRulesets()->Get(id);
    if (!entry->CanEquip(owner)) {
        return;
    }
    auto slot = aiRulesetSlot[slotIndex];
    if (owner->HasGroup() && owner->IsPlayerControlled()) {
        if (slot->Equipped()) {
            UnequipAIRuleset(slotIndex, toInventory, /*notifyChange=*/false);
        }
        if (!fromInventory || owner->Inventory()->AIRulesets()->GetEquip(id)) {
            slot->SetContent(Make<AIRulesetShortcut>(id, 1));
        }
    } else {
        slot->SetContent(Make<AIRulesetShortcut>(id, 1));
    }
    if (slot->Equipped() && AIPartWithAutoUnequip(entry) && AIPartHasStatusAuthority()) {
        entry->equipRequirement->RegisterChanges(owner, Ref<IStatusChanged>(this), QARN_BIND(this, CheckSlots));
    }
    if (notifyChange) {
        FireChanged();
    }
}

void CombatantAI::UnequipAIBehaviour(int slotIndex, bool toInventory, bool notifyChange) {
    // Here -1 means the first filled slot, while for equipping it means the first empty one.
    if (slotIndex == -1) {
        slotIndex =
            aiBehaviourSlot.FindIndex([](const Ref<QarnFramework::AIBehaviourSlot>& slot) { return slot->Equipped(); });
    }
    // An empty slot returns early, so nothing goes to the inventory and no event is fired for it.
    if (slotIndex < 0 || slotIndex >= aiBehaviourSlot.Count() || !aiBehaviourSlot[slotIndex]->Equipped()) {
        return;
    }
    UnequipSlot(aiBehaviourSlot[slotIndex], toInventory);
    if (notifyChange) {
        FireChanged();
    }
}

void CombatantAI::UnequipAIRuleset(int slotIndex, bool toInventory, bool notifyChange) {
    if (slotIndex == -1) {
        slotIndex =
            aiRulesetSlot.FindIndex([](const Ref<QarnFramework::AIRulesetSlot>& slot) { return slot->Equipped(); });
    }
    if (slotIndex < 0 || slotIndex >= aiRulesetSlot.Count() || !aiRulesetSlot[slotIndex]->Equipped()) {
        return;
    }
    UnequipSlot(aiRulesetSlot[slotIndex], toInventory);
    if (notifyChange) {
        FireChanged();
    }
}

void CombatantAI::UnequipSlot(Ref<Managed> item, bool toInventory) {
    auto slot = As<AISlot>(item);
    auto content = slot->Content();
    // Content goes back only for a player-controlled combatant with a group, the same condition
    // under which equipping takes it from the inventory. For others it is simply dropped.
    if (toInventory && owner->HasGroup() && owner->IsPlayerControlled()) {
        owner->Inventory()->AddAccess(content, /*showNotification=*/false, /*showConsole=*/false,
                                      /*markNewContent=*/false);
    }
    // The definition is reached through the slot's content, so it has to be read before the
    // content is cleared below.
    auto definition = AIPartDefinition(slot);
    if (AIPartWithAutoUnequip(definition) && AIPartHasStatusAuthority()) {
        // Owner, listener and bound method are the same as at registration, so that the two calls
        // name the same listener.
        definition->equipRequirement->UnregisterChanges(owner, Ref<IStatusChanged>(this), QARN_BIND(this, CheckSlots));
    }
    slot->SetContent({});
}

void CombatantAI::UnequipAIBehaviourID(int id, bool toInventory, bool notifyChange) {
    // Takes the first slot with this id. If the same part sits in two slots, the second keeps it
    // until the next call.
    const int index = aiBehaviourSlot.FindIndex([id](const Ref<QarnFramework::AIBehaviourSlot>& slot) {
        return slot->Equipped() && slot->Content()->ID() == id;
    });
    if (index >= 0) {
        UnequipAIBehaviourAccess(index, toInventory, notifyChange);
    }
}

void CombatantAI::UnequipAIRulesetID(int id, bool toInventory, bool notifyChange) {
    const int index = aiRulesetSlot.FindIndex([id](const Ref<QarnFramework::AIRulesetSlot>& slot) {
        return slot->Equipped() && slot->Content()->ID() == id;
    });
    if (index >= 0) {
        UnequipAIRulesetAccess(index, toInventory, notifyChange);
    }
}

// Also the callback that equip requirements are registered with, so it runs when something they
// depend on changes as well as after slots are set up. It takes out each part with `autoUnequip`
// whose requirement is no longer met.
void CombatantAI::CheckSlots(bool notifyChange) {
    bool any = false;
    const auto fails = [this](Ref<AISlot> slot) {
        auto definition = slot->Equipped() ? AIPartDefinition(slot) : Ref<AIDefinition>();
        return AIPartWithAutoUnequip(definition) && !definition->equipRequirement->Check(owner);
    };
    for (int index = 0; index < aiBehaviourSlot.Count(); ++index) {
        if (fails(aiBehaviourSlot[index])) {
            // The list keeps its length when a slot is emptied, so the loop can go on with the
            // next index. The event is held back, so several parts taken out at once cause one
            // event and not one each.
            UnequipAIBehaviour(index, /*toInventory=*/true, /*notifyChange=*/false);
            any = true;
        }
    }
    for (int index = 0; index < aiRulesetSlot.Count(); ++index) {
        if (fails(aiRulesetSlot[index])) {
            UnequipAIRuleset(index, /*toInventory=*/true, /*notifyChange=*/false);
            any = true;
        }
    }
    if (any && notifyChange) {
        FireChanged();
    }
}

void CombatantAI::FireChanged() {
    // Two events for one change: the first passes the owner on, the second carries nothing.
    changed(owner);
    simpleChanged();
}

// Deciding

Ref<BaseAction> CombatantAI::GetAction(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies,
                                       bool checkTime, bool checkUseCosts, bool inBattleRange) {
    auto battle = Qarn::Battle();
    Ref<BaseAction> action;
    // Comes before everything else, so a pending counterattack is kept for a later decision. The
    // wait until then is `aiRecheckTime` and not the combatant's own `aiTimeout`.
    if (!AIPartInPlayerRange(owner)) {
        action = Idle(kBeyondPlayer);
        realTimeTimeout = battle->Settings()->aiRecheckTime;
        return CheckActionCost(action);
    }

    // A counterattack goes before the `blocked` test, so a combatant whose AI is blocked still
    // strikes back.
    if (realTimeCounterTarget) {
        action = BaseAction::CreateAbility(owner, owner->Abilities()->GetCounterAttack(), -2, checkTime, checkUseCosts);
        if (action) {
            action->SetTarget(realTimeCounterTarget);
        }
    } else if (blocked) {
        action = Idle("its AI is blocked");
    } else {
        action = DecideByAI(allies, enemies, checkTime, checkUseCosts, inBattleRange);
    }
    if (action) {
        action = CheckActionRange(action);
    }

    // The target is dropped whether or not the counterattack could be made, so each one gets a
    // single try. The timeout of 0 lets the next tick choose again at once, where a normal
    // decision has to wait for `aiTimeout`.
    if (realTimeCounterTarget) {
        realTimeCounterTarget = {};
        realTimeTimeout = 0;
    } else {
        realTimeTimeout = owner->Setting()->aiTimeout;
    }

    // Reached only when a counterattack could not be created: `DecideByAI`, `Idle` and the range
    // check each give an action, if only an idle one. The turn is ended here since there is
    // nothing to hand back.
    if (!action) {
        owner->Battle()->EndTurnCommand(/*isSilent=*/false);
        return {};
    }
    return CheckActionCost(action);
}

Ref<BaseAction> CombatantAI::DecideByAI(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies,
                                        bool checkTime, bool checkUseCosts, bool inBattleRange) {
    // A search that kept only those within a limited battle range leaves nothing for the same test to drop: nothing
    // has moved since. An unlimited range is not tested by the search, which then keeps combatants without a scene
    // object that the test here drops.
    const bool tested = inBattleRange && !Range::Battle()->IsInfinity();
    List<Ref<Combatant>> allyInRange;
    List<Ref<Combatant>> enemyInRange;
    if (!tested) {
        allyInRange = TargetHelper::GetCombatantsInRange(owner, allies);
        enemyInRange = TargetHelper::GetCombatantsInRange(owner, enemies);
    }
    // References to whichever lists apply, so nothing is copied. The local lists stay empty when
    // the caller's lists are used.
    const auto& allyList = tested ? allies : allyInRange;
    const auto& enemyList = tested ? enemies : enemyInRange;
    // Asked before the attack block and the enemy list are looked at, so battle AIs can still act
    // while a status effect blocks the base attack or no enemy is near.
    auto action = GetBattleAIOutcome(allyList, enemyList, checkTime, checkUseCosts);
    if (action) {
        return action;
    }
    if (owner->Status()->Effects()->BlockAttack()) {
        return Idle("its battle AIs give no action, and a status effect blocks its base attack");
    }
    if (enemyList.IsEmpty()) {
        return Idle("its battle AIs give no action, and no enemy is within the battle range");
    }
    auto abilities = owner->Abilities();
    auto attack = BaseAction::CreateAbility(owner, abilities->GetBaseAttack(abilities->AttackIndex()), -2, checkTime,
                                            checkUseCosts);
    if (!attack) {
        return Idle("its battle AIs give no action, and its base attack cannot be used now");
    }
    auto setting = owner->Setting();
    // The targets are tried in a fixed order: the group's target, the combatant's individual
    // target, then an automatic choice that gets the last targets as its preference. The first
    // that can be set wins.
    if (setting->attackGroupTarget && attack->SetGroupTarget()) {
        return attack;
    }
    if (setting->attackIndividualTarget && attack->SetIndividualTarget()) {
        return attack;
    }
    List<Ref<Combatant>> preferred;
    if (setting->attackLastTarget) {
        preferred = owner->Battle()->LastTargets();
    }
    // The result is not needed here: an attack left without targets is turned into an idle action
    // by `CheckActionRange`.
    attack->AutoTarget(preferred, allyList, enemyList);
    return attack;
}

Ref<BaseAction> CombatantAI::CheckActionRange(Ref<BaseAction> action) {
    // An idle action passes as it is, and the move AI is not stopped for it.
    if (action->IsType(ActionType::None)) {
        return action;
    }
    auto battle = Qarn::Battle();
    const bool canMove = battle->CanUseMoveAI(owner);
    // An action goes on if it has targets, or if it has only targets out of range and the move AI
    // may go for them. With targets out of range and no movement allowed, it ends as idle.
    if (!action->HasTargets() && !(action->HasOutOfRangeTargets() && canMove)) {
        return Idle(action->HasOutOfRangeTargets() ? "its action's targets are all out of its use range, and the "
                                                     "battle does not let its move AI go for them"
                                                   : "its action has no target");
    }
    auto moveAI = owner->Object()->MoveAI();
    if (canMove && !action->InRange()) {
        if (moveAI && moveAI->SetActionTarget(action)) {
            // The action is kept and marked instead of being replaced, once the move AI has
            // accepted its target. If the move AI is missing or refuses, the combatant idles.
            action->moveToTarget = true;
            return action;
        }
        return Idle(moveAI ? "its action's target is out of its use range, and its move AI does not go for it"
                           : "its action's target is out of its use range, and it has no move AI to go for it");
    }
    if (moveAI) {
        // Reached when the action can be carried out from here or when moving is not allowed, so
        // any movement under way is ended before the action starts.
        moveAI->Stop();
    }
    return action;
}

Ref<BaseAction> CombatantAI::CheckActionCost(Ref<BaseAction> action) {
    auto battle = Qarn::Battle();
    // With 70 already used and a cost of 40, the sum of 110 is more than a `maxTimebar` of 100, so
    // the action becomes idle. A sum of exactly 100 passes. The action must not be null here.
    const float used = owner->Battle()->UsedActionBar() + action->ActionCost();
    if (battle->IsActiveTime()) {
        if (used > battle->SystemSettings()->activeTime->maxTimebar) {
            return Idle("its action costs more than its timebar has left below the maxTimebar");
        }
    } else if (battle->IsTurnBased() || battle->IsPhase()) {
        // Turn-based and phase battles compare with the combatant's own action bar and not with a
        // common maximum. In other battle systems the cost is not tested.
        if (used > owner->Battle()->ActionBar()) {
            return Idle("its action costs more than its action bar has left");
        }
    }
    if (!action->IsType(ActionType::None)) {
        // A real action ends the run of idling, so the same reason is written again when it next
        // applies.
        tracedIdle = nullptr;
    }
    return action;
}

Ref<BaseAction> CombatantAI::Idle(const char* why) {
    TraceIdle(why);
    // A real action object and not null, so that callers can go on to the range and cost checks
    // without a special case.
    return Make<NoneAction>(owner, /*isSilent=*/false);
}

void CombatantAI::TraceIdle(const char* why) {
    // Compares pointers, not texts, so the same reason is written once and not on every tick. Pass
    // only strings that live as long as the program, such as literals, because the pointer is
    // kept. `kBeyondPlayer` is one shared array for this reason.
    if (why != tracedIdle && PlayTrace::AI()) {
        tracedIdle = why;
        PlayTrace::Write("ai for \"" + owner->GetName() + "\": does nothing, since " + why);
    }
}

Ref<BaseAction> CombatantAI::GetBattleAIOutcome(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies,
                                                bool checkTime, bool checkUseCosts) {
    // One call for every ruleset and behaviour asked, made when the first is asked: most fighters have none, and
    // the call copies both lists.
    Ref<BattleAICall> made;
    // Returns a reference to `made`, so the call is built once and then shared. Targets found by a
    // ruleset are thus still there for a behaviour asked later, unless its graph clears them.
    const auto call = [&]() -> const Ref<BattleAICall>& {
        if (!made) {
            made = Make<BattleAICall>(owner, allies, enemies, checkTime, checkUseCosts);
        }
        return made;
    };
    // The order sets the priority: rulesets first, then equipped behaviours, then the selections
    // from the combatant's own setting. The first action ends the search, so the rest are not
    // asked, and blocked or empty slots are passed over.
    for (auto slot : aiRulesetSlot) {
        if (!slot->Blocked() && slot->Equipped()) {
            if (auto action = slot->AIRuleset()->Setting()->GetAction(call())) {
                return action;
            }
        }
    }
    for (auto slot : aiBehaviourSlot) {
        if (!slot->Blocked() && slot->Equipped()) {
            if (auto action = slot->AIBehaviour()->Setting()->GetAction(call())) {
                return action;
            }
        }
    }
    for (auto selection : owner->Setting()->aiBehaviour) {
        if (auto action = selection->GetAction(call())) {
            return action;
        }
    }
    return {};
}

// Tries the sources of targets from the most to the least specific and stops at the first that
// succeeds. The combatant's group and individual targets go before the found targets, even if the
// action is set to force those.
bool CombatantAI::SetActionTargets(Ref<BaseAction> action, const List<Ref<Combatant>>& preferredTargets,
                                   const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies) {
    if (!action) {
        return false;
    }
    auto setting = owner->Setting();
    if (setting->attackGroupTarget && action->SetGroupTarget()) {
        return true;
    }
    if (setting->attackIndividualTarget && action->SetIndividualTarget()) {
        return true;
    }
    if (action->forceFoundTargets && action->ForceFoundTargets(preferredTargets, allies, enemies)) {
        return true;
    }
    for (auto slot : aiRulesetSlot) {
        if (!slot->Blocked() && slot->Equipped() &&
            slot->AIRuleset()->Setting()->SetActionTargets(action, owner, allies, enemies)) {
            return true;
        }
    }
    return action->AutoTarget(preferredTargets, allies, enemies);
}

bool CombatantAI::ChangeMoveAI() {
    // The first part that makes a change ends the search, with rulesets before behaviours, so at
    // most one of them changes the move AI in a call.
    for (auto slot : aiRulesetSlot) {
        if (!slot->Blocked() && slot->Equipped() && slot->AIRuleset()->Setting()->ChangeMoveAI(owner)) {
            return true;
        }
    }
    for (auto slot : aiBehaviourSlot) {
        if (!slot->Blocked() && slot->Equipped() && slot->AIBehaviour()->Setting()->ChangeMoveAI(owner)) {
            return true;
        }
    }
    return false;
}

// What the rulesets allow

bool CombatantAI::CanUseAction(Ref<BaseAction> action) {
    // No action means nothing to forbid, so null counts as allowed.
    if (!action) {
        return true;
    }
    // Abilities, base attacks and counterattacks share this class, so the action type decides
    // which rule is asked. An ability action of another type is allowed without asking.
    if (auto abilityAction = As<AbilityAction>(action)) {
        if (action->IsType(ActionType::Ability)) {
            return CanUseAbility(abilityAction->Ability()->ID());
        }
        if (action->IsType(ActionType::Attack)) {
            return CanUseAttack();
        }
        if (action->IsType(ActionType::CounterAttack)) {
            return CanUseCounterAttack();
        }
        return true;
    }
    if (auto itemAction = As<ItemAction>(action)) {
        return CanUseItem(itemAction->Item()->ID());
    }
    return true;
}

// Each ruleset has a veto: the first one that refuses settles it, and with no active ruleset
// everything is allowed. Behaviours are not asked, and neither are rulesets in blocked slots.
bool CombatantAI::RulesetsAllow(FunctionRef<bool(Ref<AIRuleset>)> allows) {
    for (auto slot : aiRulesetSlot) {
        if (!slot->Blocked() && slot->Equipped() && !allows(slot->AIRuleset()->Setting())) {
            return false;
        }
    }
    return true;
}

bool CombatantAI::CanUseAbility(int abilityID) {
    return RulesetsAllow([&](Ref<AIRuleset> ruleset) { return ruleset->CanUseAbility(owner, abilityID); });
}

bool CombatantAI::CanUseAttack() {
    return RulesetsAllow([&](Ref<AIRuleset> ruleset) { return ruleset->CanUseAttack(owner); });
}

bool CombatantAI::CanUseCounterAttack() {
    return RulesetsAllow([&](Ref<AIRuleset> ruleset) { return ruleset->CanUseCounterAttack(owner); });
}

bool CombatantAI::CanUseItem(int itemID) {
    return RulesetsAllow([&](Ref<AIRuleset> ruleset) { return ruleset->CanUseItem(owner, itemID); });
}

// Ticks

bool CombatantAI::CanTick() {
    auto battle = Qarn::Battle();
    // The combatant being in battle is not enough: the battle has to be running and the game's
    // control has to be in battle too, so a pause of either holds the AI's timers.
    return owner->Battle()->InBattle() && Qarn::Control()->InBattle() && !owner->Status()->IsDead() &&
           battle->IsBattleRunning() && owner->IsAIControlled();
}

void CombatantAI::Tick(float battleTime) {
    // Outside a battle, as most combatants are most frames, nothing is looked up.
    if (!owner->Battle()->InBattle()) {
        return;
    }
    // Outside real time only a decision time that runs has anything to do; nothing else is looked up then.
    if (decisionTime <= 0 && !Qarn::Battle()->IsRealTime()) {
        return;
    }
    if (!Qarn::Access()->Combatant()->HasBattleAIAuthority() || !CanTick()) {
        return;
    }
    // `CanTick` has just passed, so it is not asked a second time.
    TickDecisionTime(battleTime, /*checkConditions=*/false);
    // Asked again because a running decision time also brings turn-based and other battles this
    // far. The rest of the method is for real time.
    if (!Qarn::Battle()->IsRealTime()) {
        return;
    }
    if (!owner->IsAggressive()) {
        TraceIdle("it is not aggressive, as its aggressionType asks");
        return;
    }
    if (!owner->Actions()->CanChoose()) {
        return;
    }
    auto setting = owner->Setting();
    // The leader itself is exempt. For other members a missing leader or a missing `aiRange`
    // counts as out of range, so they do nothing.
    if (setting->limitAIRange && !owner->IsLeader()) {
        auto leader = owner->Group()->Leader();
        if (!leader || !setting->aiRange || !setting->aiRange->InRange(owner, leader)) {
            TraceIdle("it is not within its aiRange of its group's leader (limitAIRange)");
            return;
        }
    }
    if (!AIPartInPlayerRange(owner)) {
        TraceIdle(kBeyondPlayer);
        return;
    }
    // Counted only after all tests above have passed, so the timeout stands still while the
    // combatant is out of range or cannot choose. With 0.5 left and ticks of 0.2, it goes to 0.3,
    // 0.1 and then below 0, and the third tick chooses.
    if (realTimeTimeout > 0) {
        realTimeTimeout -= battleTime;
    }
    // A pending counterattack skips the rest of the timeout, though not the tests above.
    if (realTimeTimeout <= 0 || realTimeCounterTarget) {
        owner->Actions()->ChooseAccess(/*newTurn=*/true, /*autoCallMenu=*/true);
    }
}

// Pass true for `checkConditions` when calling this from outside `Tick`, which has already tested
// them.
void CombatantAI::TickDecisionTime(float battleTime, bool checkConditions) {
    if (checkConditions && !CanTick()) {
        return;
    }
    if (decisionTime <= 0 || !owner->Actions()->IsChoosing()) {
        return;
    }
    decisionTime -= battleTime;
    if (decisionTime <= 0) {
        // Set to exactly 0, which `Tick` reads as no decision time running. The choice was already
        // open, hence no new turn, whereas a real-time choice in `Tick` starts one.
        decisionTime = 0;
        owner->Actions()->ChooseAccess(/*newTurn=*/false, /*autoCallMenu=*/true);
    }
}

// Saving

Ref<DataObject> CombatantAI::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("aiControlled", aiControlled);
    data->Set("blocked", blocked);
    // The save settings decide which lists are written. `LoadGame` asks the same settings, so a
    // list that is switched off stays as `Init` made it.
    auto settings = Qarn::SaveGameMenu();
    if (settings->aiBehaviours) {
        List<Ref<DataObject>> slots;
        for (auto slot : aiBehaviourSlot) {
            // Each slot gets an entry, empty ones too, so that loading brings back the number of
            // slots and their order.
            slots.Add(slot->SaveGame());
        }
        data->Set("aiBehaviourSlot", slots);
    }
    if (settings->aiRulesets) {
        List<Ref<DataObject>> slots;
        for (auto slot : aiRulesetSlot) {
            slots.Add(slot->SaveGame());
        }
        data->Set("aiRulesetSlot", slots);
    }
    return data;
}

void CombatantAI::LoadGame(Ref<DataObject> data) {
    // Sets up the slots from the combatant's setting first, so that missing data, or data without
    // slot lists, still leaves usable slots.
    Init();
    if (!data) {
        return;
    }
    // Every combatant saves its AI with these keys.
    static const DataKey kAIControlled("aiControlled");
    static const DataKey kBlocked("blocked");
    static const DataKey kBehaviourSlots("aiBehaviourSlot");
    static const DataKey kRulesetSlots("aiRulesetSlot");
    data->Get(kAIControlled, aiControlled);
    data->Get(kBlocked, blocked);
    auto settings = Qarn::SaveGameMenu();
    List<Ref<DataObject>> stored;
    if (settings->aiBehaviours && data->Get(kBehaviourSlots, stored)) {
        WatchSlots(/*behaviours=*/true, /*watch=*/false);
        aiBehaviourSlot = {};
        for (auto entry : stored) {
            auto slot = Make<QarnFramework::AIBehaviourSlot>();
            slot->LoadGame(entry);
            aiBehaviourSlot.Add(slot);
        }
        // Loading fills the slots without the equip methods, which would have registered the
        // requirement listeners, so it is done here for the new slots.
        WatchSlots(/*behaviours=*/true, /*watch=*/true);
    }
    if (settings->aiRulesets && data->Get(kRulesetSlots, stored)) {
        WatchSlots(/*behaviours=*/false, /*watch=*/false);
        aiRulesetSlot = {};
        for (auto entry : stored) {
            auto slot = Make<QarnFramework::AIRulesetSlot>();
            slot->LoadGame(entry);
            aiRulesetSlot.Add(slot);
        }
        WatchSlots(/*behaviours=*/false, /*watch=*/true);
    }
}

// The listeners of the slots that loading replaces go first, so that no status change reaches a slot that is gone.
void CombatantAI::WatchSlots(bool behaviours, bool watch) {
    if (!AIPartHasStatusAuthority()) {
        return;
    }
    // Gathers either kind under the common slot type, so that one loop serves both. Only
    // references are gathered, and the slots stay the same objects.
    List<Ref<AISlot>> slots;
    if (behaviours) {
        for (auto slot : aiBehaviourSlot) {
            slots.Add(slot);
        }
    } else {
        for (auto slot : aiRulesetSlot) {
            slots.Add(slot);
        }
    }
    for (auto slot : slots) {
        auto definition = slot->Equipped() ? AIPartDefinition(slot) : Ref<AIDefinition>();
        if (!AIPartWithAutoUnequip(definition)) {
            continue;
        }
        if (watch) {
            // Has to name the same owner, listener and method as the equip methods and
            // `UnequipSlot`, so that a listener registered here can be removed there and the other
            // way round.
            definition->equipRequirement->RegisterChanges(owner, Ref<IStatusChanged>(this),
                                                          QARN_BIND(this, CheckSlots));
        } else {
            definition->equipRequirement->UnregisterChanges(owner, Ref<IStatusChanged>(this),
                                                            QARN_BIND(this, CheckSlots));
        }
    }
}

}  // namespace QarnFramework
