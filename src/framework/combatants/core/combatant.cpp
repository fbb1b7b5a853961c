/*
 * Builds a combatant from its setting or from saved data, moves it between groups and runs its
 * frame. `BaseInit` makes the parts, which take a reference to the combatant, and `Init` then
 * fills them with levels, abilities, equipment and effects, so the two must run in that order.
 * Some helpers, and the group, come into being the first time they are asked for, so a plain
 * reading can create something. The per-frame path goes from `Tick` through `TickParts` to
 * `TickActive` and visits several parts only while `tick` says that they have work. Timed work
 * counted through `CountTimedWork` keeps that record and wakes a combatant that has dropped out of
 * the tick.
 */
#include "framework/combatants/core/combatant.h"

#include <bit>

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/combatant_tick.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/control_map.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/console_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/items/definitions/start_equipment.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/journal/research/research_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

// `effects` and `statusValueItems` are not in the list: they are plain pointers into what `status`
// owns, and are valid for as long as `status` is held.
QARN_CLASS(Combatant, Managed) {
    QARN_HOLDS(pendingLoad, group, inventory, research, console, grid, selectedTargets, controlMaps, variableHandler,
               selectedData, setting, classHandler, status, abilities, equipment, battle, actions, ai, animations,
               objectHandler, shortcuts, ui, bestiaryEntry, changedHandler, groupChangedHandler,
               inventoryChangedHandler, variablesChangedHandler, aggressionStateChangedHandler);
}

Combatant::Combatant() : tick(std::make_unique<CombatantTick>()) {}

// Stores its arguments and nothing more. `group` serves here as a parking place that
// `OnConstructed` empties again.
Combatant::Combatant(Ref<DataObject> data, bool loadPosition, Ref<QarnFramework::Group> group)
    : group(group), tick(std::make_unique<CombatantTick>()), pendingLoad(data), pendingLoadPosition(loadPosition) {}

// Defined here because the header only declares `CombatantTick`, and `unique_ptr` needs the
// complete type to destroy it.
Combatant::~Combatant() = default;

// With neither data nor a group there is nothing to restore, which is how the default constructor
// leaves the parts to a later `BaseInit`. With a group but no data, the ID falls back to 0 and
// `BaseInit` draws a GUID.
void Combatant::OnConstructed() {
    if (pendingLoad.IsNull() && group.IsNull()) {
        return;
    }
    // The loading constructor: the parts are virtual, so they are set up only now.
    const Ref<DataObject> data = pendingLoad;
    const Ref<QarnFramework::Group> loadingGroup = group;
    // Both fields are emptied once copied: the combatant would otherwise hold on to the saved
    // data, and would point at the group while its parts are still being made.
    pendingLoad = {};
    group = {};
    const int id = data ? data->GetOr("realID", 0) : 0;
    // A loaded combatant keeps its saved GUID, so none is drawn for it that would be thrown away at once.
    if (data) {
        data->Get("guid", guid);
    }
    BaseInit(Qarn::Combatants()->Get(id), id, loadingGroup, /*showNotification=*/false, /*showConsole=*/false,
             /*loadGame=*/true);
    LoadGame(data);
    // The position is applied last, through the object part that `BaseInit` made.
    if (pendingLoadPosition) {
        objectHandler->LoadPosition(data);
    }
}

CombatantEffects& Combatant::Effects() const {
    // Before the combatant is set up, the status's own reading raises the error of a missing status.
    return effects ? *effects : *status->Effects();
}

StatusValue& Combatant::StatusValueMissing(int statusID) const {
    // The status's own reading raises the error: no status, or no value of that index.
    return status->Value(statusID);
}

void Combatant::BaseInit(Ref<CombatantSetting> setting, int id, Ref<QarnFramework::Group> group, bool showNotification,
                         bool showConsole, bool loadGame) {
    this->setting = setting;
    realID = id;
    // A new combatant gets a fresh GUID here even if it had one; a loading one gets it only if its
    // data brought none.
    if (!loadGame || guid.empty()) {
        guid = Qarn::Game()->Combatants()->CreateGUID();
    }

    const Ref<Combatant> self = this;
    classHandler = Make<CombatantClass>(self);
    status = Make<CombatantStatus>(self);
    const std::span<const Ref<StatusValue>> statusValues = status->Values();
    // Taken straight after the status is made, for `StatusValueAt`, which compares IDs with the
    // count as unsigned numbers. With 5 values, ID 4 is read in place, while 5 and -1 (which
    // becomes 4294967295) go to `StatusValueMissing`.
    statusValueItems = statusValues.data();
    statusValueCount = static_cast<int>(statusValues.size());
    effects = status->Effects().Get();
    abilities = Make<CombatantAbilities>(self);
    equipment = Make<CombatantEquipment>(self);
    battle = Make<CombatantBattle>(self);
    actions = Make<CombatantActions>(self);
    ai = Make<CombatantAI>(self);
    animations = Make<CombatantAnimations>(self);
    objectHandler = Make<CombatantObject>(self);
    shortcuts = Make<CombatantShortcuts>(self);
    ui = Make<CombatantUI>(self);

    if (loadGame) {
        // The loading group adds its members itself.
        this->group = group;
        // `SetGroup` normally adds this listener, but loading assigns the field directly. A later
        // `SetGroup` with the same group returns at once, so the listener is not added twice.
        if (group) {
            group->Abilities()->Changed() += QARN_BIND(abilities, GroupAbilitiesChanged);
        }
    } else {
        abilities->InitAttacks();
        ai->Init();
        // Without a group to join, the new combatant joins one made for it.
        const Ref<QarnFramework::Group> joined = group ? group : Make<QarnFramework::Group>();
        joined->Join(self, showNotification, showConsole);
    }

    if (setting->aggressionType == AggressionType::Always) {
        SetIsAggressive(true);
    }
    setting->ModelRegisterStatusChanges(self, objectHandler);
}

// The set-up of a new combatant: levels and class come from the setting, and every optional step
// is on.
void Combatant::Init() {
    Init(setting->startLevel, setting->startClassLevel, setting->startClassID, /*loadGame=*/false,
         /*learnAbilities=*/true, /*useStartInventory=*/true, /*useStartEquipment=*/true, /*useInitEvent=*/true,
         /*useStatusEffects=*/true);
}

// The order carries the dependencies: the class comes before the shortcuts and abilities that read
// it, and the status is worked out before anything is equipped. With `loadGame` the class's
// default shortcuts are not assigned; the other flags leave out one kind of step each.
void Combatant::Init(int level, int classLevel, int classID, bool loadGame, bool learnAbilities, bool useStartInventory,
                     bool useStartEquipment, bool useInitEvent, bool useStatusEffects) {
    const Ref<Combatant> self = this;
    classHandler->Init(classID, classLevel);
    shortcuts->Init(classHandler->Current(), /*assignDefault=*/!loadGame);
    if (learnAbilities) {
        abilities->UpdateClassAbility();
    }
    equipment->CheckAvailableParts(false);
    status->Init(level);
    if (learnAbilities) {
        setting->abilityDevelopment->Init(self, /*isClassChange=*/false);
        classHandler->Current()->abilityDevelopment->Init(self, /*isClassChange=*/false);
    }
    status->ResetStatus(false);
    status->SetConsumableStartValues();
    if (useStartEquipment) {
        EquipStartEquipment();
    }
    // The same reset and start values as before equipping, run again because the equipment put on
    // in between may have changed the status they build on. The death check has to follow, as it
    // judges the final values.
    status->ResetStatus(false);
    equipment->CheckAvailableParts(true);
    status->SetConsumableStartValues();
    status->CheckDeath();
    if (useStatusEffects) {
        ApplyAutomaticEffects();
    }
    if (useStartInventory) {
        AddStartInventory();
    }
    shortcuts->RegisterChanges();
    actions->InitActionCombos();
    // Set only after `ApplyAutomaticEffects`, which reads the flag to tell a first set-up from a
    // repeated one.
    isInitialized = true;
    if (useStatusEffects) {
        status->Effects()->SetStartEffects();
    }
    // Comes last, so that the event meets a combatant with its equipment, inventory and effects in
    // place.
    if (useInitEvent) {
        setting->eventSettings->InitEvents()->StartEvent(self, Notify());
    }
}

// The entries are alternatives in order of preference: the first whose `EquipOn` returns true ends
// the search. If the first returns false and the second true, a third is never tried.
void Combatant::EquipStartEquipment() {
    for (auto entry : setting->startEquipment) {
        if (entry->EquipOn(this)) {
            return;
        }
    }
}

void Combatant::ApplyAutomaticEffects() {
    // This local is the project's effect settings and hides the member `effects`, the combatant's
    // own effects part.
    const Ref<StatusEffectsSettings> effects = Qarn::StatusEffects();
    effects->CheckAuto(this);
    // A second set-up, as loading runs, must not listen twice.
    if (isInitialized) {
        effects->UnregisterStatusChanges(this);
    }
    effects->RegisterStatusChanges(this);
}

// The position in `money` is the currency's index: amounts of 50, 0 and 10 add 50 of currency 0
// and 10 of currency 2. Where inventories are not individual, all this goes to the group's
// inventory, which is founded with the group if need be.
void Combatant::AddStartInventory() {
    const Ref<QarnFramework::Inventory> own = Inventory();
    for (int currency = 0; currency < setting->money.Count(); ++currency) {
        if (setting->money[currency] > 0) {
            own->AddMoneyAccess(currency, setting->money[currency], /*showNotification=*/false,
                                /*showConsole=*/false);
        }
    }
    own->Add(setting->itemDrop, /*showNotification=*/false, /*showConsole=*/false);
}

// Identity

void Combatant::SetGUID(const std::string& value) {
    if (value == guid) {
        return;
    }
    // Kept because the registry is told after the field has changed, and needs the GUID that the
    // combatant was known by until now.
    const std::string oldGUID = guid;
    guid = value;
    Qarn::Game()->Combatants()->GUIDChanged(this, oldGUID);
}

// Parts made on first use

Ref<ResearchHandler> Combatant::Research() {
    if (research.IsNull()) {
        research = Make<ResearchHandler>(Ref<Combatant>(this));
        // `TickParts` looks at the research and console fields only while this flag is set;
        // without it the new handler would not be ticked.
        tick->hasHelpers.Set(*this, true);
    }
    return research;
}

Ref<CombatantGrid> Combatant::Grid() {
    if (grid.IsNull()) {
        grid = Make<CombatantGrid>(Ref<Combatant>(this));
    }
    return grid;
}

Ref<QarnFramework::SelectedTargets> Combatant::SelectedTargets() {
    if (selectedTargets.IsNull()) {
        selectedTargets = Make<QarnFramework::SelectedTargets>(Ref<Combatant>(this));
    }
    return selectedTargets;
}

// Reads the field rather than `SelectedTargets()`, which would make an object only to clear it.
void Combatant::ClearTargets() {
    if (selectedTargets) {
        selectedTargets->Clear();
    }
}

Ref<ConsoleHandler> Combatant::Console() {
    // The project setting guards the making only: a console that exists is still returned after
    // the setting is turned off.
    if (console.IsNull() && Qarn::ConsoleSettings()->useCombatantConsoles) {
        console = Make<ConsoleHandler>(/*isCombatantConsole=*/true);
        tick->hasHelpers.Set(*this, true);
    }
    return console;
}

Ref<QarnFramework::Inventory> Combatant::Inventory() {
    // While inventories are not individual the combatant's own `inventory` field is not looked at,
    // and the call can found a group.
    if (!Qarn::InventorySettings()->IsIndividual()) {
        return Group()->Inventory();
    }
    if (inventory.IsNull()) {
        inventory = Make<QarnFramework::Inventory>(Ref<Combatant>(this));
    }
    return inventory;
}

Ref<Engine::WorldObject> Combatant::WorldObject() {
    return objectHandler->WorldObject();
}

void Combatant::SetWorldObject(Ref<Engine::WorldObject> value) {
    objectHandler->SetWorldObject(value);
}

void Combatant::FindBestiaryEntry() {
    // An entry that was not found stays empty, so the next call asks the bestiary again.
    if (bestiaryEntry.IsNull()) {
        bestiaryEntry = Qarn::Game()->Bestiary()->GetEntry(Ref<Combatant>(this));
    }
}

// Variables and selected data

Ref<VariableHandler> Combatant::Variables() {
    // The first handler found is kept. A model that appears later does not replace it; that takes
    // a call of `SetVariables`.
    if (variableHandler) {
        return variableHandler;
    }
    if (const auto model = WorldObject()) {
        if (auto found = ObjectVariablesComponent::GetInChildren(model)) {
            variableHandler = found;
            return variableHandler;
        }
    }
    // Second choice after the model's variables: a handler from the setting. If that gives none
    // either, the combatant gets one of its own.
    if (setting->useObjectVariables && setting->objectVariables) {
        variableHandler = setting->objectVariables->GetHandler();
    }
    if (variableHandler.IsNull()) {
        variableHandler = Make<VariableHandler>(/*navigationNotices=*/false);
    }
    variableHandler->Changed() += QARN_BIND(this, FireVariablesChanged);
    return variableHandler;
}

void Combatant::SetVariables(Ref<VariableHandler> value) {
    // The old handler must lose its listener first, or its changes would still be reported as this
    // combatant's. Setting an empty value makes the next `Variables()` search afresh.
    if (variableHandler) {
        variableHandler->Changed() -= QARN_BIND(this, FireVariablesChanged);
    }
    variableHandler = value;
    if (variableHandler) {
        variableHandler->Changed() += QARN_BIND(this, FireVariablesChanged);
    }
}

Ref<SelectedDataHandler> Combatant::SelectedData() {
    if (selectedData) {
        return selectedData;
    }
    if (const auto model = WorldObject()) {
        selectedData = ObjectVariablesComponent::GetSelectedDataInChildren(model);
    }
    // The same order of sources as in `Variables`: the model, then the setting, then a new handler
    // of its own.
    if (selectedData.IsNull() && setting->useObjectVariables && setting->objectVariables) {
        selectedData = setting->objectVariables->GetSelectedData();
    }
    if (selectedData.IsNull()) {
        selectedData = Make<SelectedDataHandler>();
    }
    return selectedData;
}

// Group

void Combatant::FoundGroup() {
    // `Group()` returns the `group` field right after this call, so joining has to have filled it
    // by then. The field is also what keeps the new group alive, since no other reference is taken
    // here.
    Make<QarnFramework::Group>()->Join(this, /*showNotification=*/false, /*showConsole=*/false);
}

void Combatant::SetGroup(Ref<QarnFramework::Group> value) {
    if (value == group) {
        return;
    }
    const Ref<Combatant> self = this;
    // The ties to the old group are cut while `group` still points at it. The shortcuts go first,
    // because the inventory they listen to may be that group's.
    if (group) {
        shortcuts->UnregisterChanges();
        Qarn::Access()->Group()->Remove(group, self, /*setGroup=*/false, /*destroyModel=*/false,
                                        /*showNotification=*/false, /*showConsole=*/false);
        group->Abilities()->Changed() -= QARN_BIND(abilities, GroupAbilitiesChanged);
    }
    MoveGroupRegistration(group, value);
    group = value;
    // Another group may be the player's, for which the battle part makes a menu, or have a spawn origin.
    WakePart(TickPart::Battle);
    FollowSpawnOrigin();
    // `Inventory()` leaves the own field unread while inventories are not individual, so anything
    // still in it would be out of reach. Its contents are handed to the player group's inventory
    // and the own one is dropped.
    if (group && group->IsPlayerControlled() && Qarn::InventorySettings()->IsGroup() && inventory) {
        group->Inventory()->Add(inventory);
        inventory = {};
    }
    if (group.IsNull() && inventory.IsNull()) {
        inventory = Make<QarnFramework::Inventory>(self);
    }
    if (group) {
        group->Abilities()->Changed() += QARN_BIND(abilities, GroupAbilitiesChanged);
    }
    // Listens again only now that the group and inventory are settled, so that the shortcuts
    // attach to the inventory in use from here on. The change notices follow once all of this is
    // in place.
    shortcuts->RegisterChanges();
    abilities->GroupAbilitiesChanged(group);
    FireChanged(true);
    FireGroupChanged();
}

// A registered combatant counts for the group it is in now: the group it left would otherwise stay registered, and
// alive, after the combatant's registration is gone.
void Combatant::MoveGroupRegistration(Ref<QarnFramework::Group> from, Ref<QarnFramework::Group> to) {
    const Ref<CombatantHandler> handler = Qarn::Game()->Combatants();
    if (handler->Get(guid) != this) {
        return;
    }
    handler->RemoveGroup(from);
    handler->AddGroup(to);
}

// Unlike `SetGroup` with an empty value, this does not remove the combatant from the group through
// the access handler, and it makes no inventory of its own.
void Combatant::ClearGroup() {
    if (group.IsNull()) {
        return;
    }
    // The inventory listened to may be the group's, which would keep the combatant alive.
    shortcuts->UnregisterChanges();
    group->Abilities()->Changed() -= QARN_BIND(abilities, GroupAbilitiesChanged);
    MoveGroupRegistration(group, {});
    group = {};
    FollowSpawnOrigin();
    // The battle part's next tick founds a group for the combatant again, as it asks whether the group is the player's.
    tick->reached |= PartBit(TickPart::Battle);
    abilities->GroupAbilitiesChanged(group);
    FireChanged(true);
    FireGroupChanged();
}

// Like `Faction`, `IsPlayerControlled` and `IsEnemy`, this goes through `Group()` and so founds a
// group for a combatant that has none. Ask `HasGroup` first where that is unwanted.
bool Combatant::IsLeader() {
    return Group()->Leader() == Ref<Combatant>(this);
}

Ref<FactionSetting> Combatant::Faction() {
    return Qarn::Factions()->Get(Group()->FactionID());
}

bool Combatant::IsPlayerControlled() {
    return Group()->IsPlayerControlled();
}

bool Combatant::IsEnemy(Ref<Combatant> combatant) {
    return Group()->IsEnemy(combatant);
}

// Per frame

void Combatant::Tick(float time, float battleTime) {
    // Raised before the parts tick, so that work its listeners start is reached in this same
    // frame.
    FireInventoryChangeOfFrame();
    TickParts(time, battleTime);
}

void Combatant::TickInventoryChange(float time, float battleTime) {
    FireInventoryChangeOfFrame();
    // Raising the change may have started timed work, which wakes the combatant through
    // `CountTimedWork`. If so, its parts tick in this frame already.
    if (tick->isTicked) {
        TickParts(time, battleTime);
    }
}

void Combatant::TickParts(float time, float battleTime) {
    if (HasWork(TickPart::Abilities)) {
        abilities->CheckAbilityChanges();
    }
    if (HasWork(TickPart::Status)) {
        // Runs on the interface's time step rather than on `time`, and also while the game is
        // paused.
        status->Tick(QarnCore::Instance()->GUITimeDelta());
    }
    if (tick->hasHelpers && console) {
        console->Tick();
    }
    ui->Tick();
    if (HasWork(TickPart::Animations)) {
        animations->Tick();
    }
    const Ref<GameHandler> game = Qarn::Game();
    if (tick->hasHelpers && research) {
        if (!game->Paused()) {
            research->Tick(time);
        } else if (PlayTrace::Research()) {
            research->TracePause();
        }
    }
    // Blocked control stops a combatant in the field but not one in a battle. Pause and death stop
    // both.
    if (!game->Paused() && !tick->isDead && (!Qarn::Control()->Blocked() || InBattle())) {
        TickActive(time, battleTime);
    }
    // Left out, the battle part has no menu, and one that it would make now starts without a special tick.
    if (HasWork(TickPart::Battle)) {
        // Stands outside `TickActive`, so a menu with a special tick is still ticked when the game
        // is paused or the combatant is dead.
        if (const auto menu = battle->BattleMenu(); menu && menu->IsSpecialTick()) {
            menu->Tick(Ref<GUIBox>());
        }
    }
    ui->FireChanged();
    effects->FireChecks();
    if (HasWork(TickPart::Equipment)) {
        equipment->FireCollectedChange();
    }
    if (HasWork(TickPart::Despawn)) {
        // Only the leader drives the origin, so its time advances once a frame: with three members
        // each ticking it, it would run three times as fast. The field is read directly, as
        // `Group()` would found a group just to look for an origin.
        if (const auto origin = group ? group->SpawnOrigin() : Ref<QarnFramework::SpawnOrigin>();
            origin && group->Leader().Get() == this) {
            origin->DespawnTick(time);
        }
    }
    // Has to be last, since the calls above may still give a part work in this frame.
    tick->LeaveOutIdleParts();
}

bool Combatant::IsTicked() const {
    return tick->isTicked;
}

bool Combatant::HasWork(TickPart part) const {
    return tick->Reaches(part);
}

// Each hold needs exactly one release. Two holds bring the count to 2 and one release to 1, so the
// part still has work; a release at 0 would wrap the 8-bit count to 255 and the part would look
// busy. A release leaves the `reached` bit alone, so it does not cut the part out of the tick
// under way.
void CountTimedWork(Combatant& owner, TickPart part, bool holds) {
    std::uint8_t& ofPart = owner.tick->work[static_cast<int>(part)];
    if (holds) {
        ++ofPart;
        owner.tick->reached |= PartBit(part);
        owner.WakeTick();
    } else {
        --ofPart;
    }
}

void Combatant::WakeTick() {
    // A negative `order` marks a combatant that is not registered, which the handler has no place
    // for. The first test avoids waking one that is ticked already.
    if (!tick->isTicked && tick->order >= 0) {
        Wake();
    }
}

// Sets the bit without raising the count, so nothing has to be released afterwards.
void Combatant::WakePart(TickPart part) {
    tick->reached |= PartBit(part);
    WakeTick();
}

void Combatant::FollowSpawnOrigin() {
    tick->followsSpawnOrigin.Set(*this, group && group->SpawnOrigin());
}

void Combatant::TickEveryPart(float time, float battleTime) {
    tick->reached = kEveryTickPart;
    Tick(time, battleTime);
}

bool Combatant::InBattle() const {
    // Answers false without touching the battle part when that part is left out. This relies on
    // the battle part holding work for as long as the combatant is in a battle.
    return HasWork(TickPart::Battle) && battle && battle->InBattle();
}

void Combatant::Wake() {
    Qarn::Game()->Combatants()->Wake(this);
}

std::optional<float> Combatant::IdleUntil() {
    if (!PartsIdle()) {
        return std::nullopt;
    }
    const std::optional<float> due = ui->IdleUntil();
    // A check already due counts as work: due at 12.0 with the clock at 12.5 gives nothing, while
    // at 11.0 the result is 12.0.
    if (due && *due <= Engine::Time::RealNow()) {
        return std::nullopt;
    }
    return due;
}

// Timed work counts itself; what the combatant's setting gives it to do every frame is read from the setting, which the
// editor may change.
bool Combatant::PartsIdle() {
    if (tick->AnyWork() || !setting->fieldStatusChange.IsEmpty() || !setting->battleStatusChange.IsEmpty()) {
        return false;
    }
    // A combatant that lacks the inventory or group it needs is not idle, because
    // `FireInventoryChangeOfFrame` has yet to create it.
    return Qarn::InventorySettings()->IsIndividual() ? !inventory.IsNull() : !group.IsNull();
}

void Combatant::FireInventoryChangeOfFrame() {
    // Most frames no inventory has a change to raise. Then the look-up matters only where it would found the group or
    // the individual inventory that the combatant still lacks.
    const bool holderMissing = Qarn::InventorySettings()->IsIndividual() ? inventory.IsNull() : group.IsNull();
    if (QarnFramework::Inventory::AnyChangeToFire() || holderMissing) {
        Inventory()->FireChanged();
    }
}

void Combatant::TickActive(float time, float battleTime) {
    // Left out, the battle and actions parts have nothing to count down, and the AI's checks need a battle.
    if (!Qarn::Battle()->DoCombatantTick()) {
        if (HasWork(TickPart::Battle)) {
            battle->TickActionTime();
            actions->Tick(battleTime);
            ai->TickDecisionTime(battleTime, /*checkConditions=*/true);
        }
        return;
    }
    // Changes in a battle run on battle time, those in the field on the game's time. One of the
    // two lists runs in a frame, not both.
    if (InBattle()) {
        for (auto change : setting->battleStatusChange) {
            change->Tick(battleTime, Ref<Combatant>(this));
        }
    } else {
        for (auto change : setting->fieldStatusChange) {
            change->Tick(time, Ref<Combatant>(this));
        }
    }
    effects->CheckTime(battleTime);
    // The effects may have given the battle part work just now.
    const bool ticksBattle = HasWork(TickPart::Battle);
    const bool changed = ticksBattle && battle->Tick(battleTime);
    if (ticksBattle) {
        actions->Tick(battleTime);
    }
    // The AI's tick does nothing outside a battle: its part is not read then.
    if (InBattle()) {
        ai->Tick(battleTime);
    }
    if (HasWork(TickPart::Abilities)) {
        abilities->TickBaseAttackTimeout(battleTime);
    }
    // Held back until the AI and abilities have ticked, so that listeners see the outcome of the
    // whole step.
    if (changed) {
        FireChanged(true);
    }
}

bool Combatant::ControlMapTick() {
    if (status->IsDead()) {
        return false;
    }
    // An empty optional means not yet collected, while an empty list means that there are no maps.
    // A combatant without maps is therefore not searched again on each call.
    if (!controlMaps) {
        controlMaps = CollectControlMaps();
    }
    // The first map that reports true takes the input and the rest are not asked. The setting's
    // maps stand before the class's and so win over them.
    for (auto map : *controlMaps) {
        if (map->Tick(this)) {
            return true;
        }
    }
    return false;
}

void Combatant::TraceControlMapInput(const char* why) {
    if (status->IsDead()) {
        return;
    }
    if (!controlMaps) {
        controlMaps = CollectControlMaps();
    }
    // Goes through all maps, as nothing is carried out here that could use up the input.
    for (auto map : *controlMaps) {
        map->TraceRefusedInput(this, why);
    }
}

// An ID in both the setting's and the class's list is added twice.
List<Ref<ControlMap>> Combatant::CollectControlMaps() {
    List<Ref<ControlMap>> maps;
    const Ref<ControlMapsSettings> registry = Qarn::ControlMaps();
    for (int id : setting->controlMap) {
        maps.Add(registry->Get(id));
    }
    if (const auto current = classHandler->Current()) {
        for (int id : current->controlMap) {
            maps.Add(registry->Get(id));
        }
    }
    return maps;
}

// Needed whenever the class changes, since the collected list contains that class's maps. The next
// use collects them again.
void Combatant::ClearControlMaps() {
    controlMaps.reset();
}

// Change notices

void Combatant::FireChanged(bool markUIChanged) {
    // Listeners run first, so the preview that follows takes in what they changed. The interface
    // and the start effects are merely marked here, which lets several changes in one frame share
    // a single check.
    changedHandler(this);
    status->UpdatePreview();
    if (markUIChanged) {
        ui->MarkChange();
    }
    status->Effects()->MarkStartEffectCheck();
}

void Combatant::FireGroupChanged() {
    groupChangedHandler(this);
}

void Combatant::FireInventoryChanged() {
    inventoryChangedHandler(this);
    // Marks just the inventory's display and does not go through `FireChanged`, so the preview and
    // start effects are left as they are.
    ui->MarkChangeInventory();
}

void Combatant::FireVariablesChanged() {
    variablesChangedHandler(this);
    // With this setting the description depends on the variables, so a change of a variable counts
    // as a change of the combatant itself.
    if (setting->useObjectVariableDescription) {
        FireChanged(true);
    }
}

void Combatant::VariablesHaveChanged() {
    // The effect check is only marked for later, while the spawned model is checked at once.
    status->Effects()->MarkStartEffectCheck();
    objectHandler->CheckSpawnedModel();
}

}  // namespace QarnFramework
