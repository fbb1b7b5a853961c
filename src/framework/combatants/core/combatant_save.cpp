/*
 * Turns a combatant into a DataObject and back. SaveGame stores one nested object per part beside
 * a few plain values, and leaves out what is empty or was never made. LoadGame reads these entries
 * in a fixed order: identity, inventory, death state and class come before Init, which needs the
 * class and the level, and the other parts are loaded on top of what Init set up. Small helpers
 * decide whether a value lies in its part's entry or at the top level, so both layouts load
 * through the same path.
 */
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_tick.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/journal/research/research_handler.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

// Keys are spelled out here, while loading takes them from kCombatantSaveKeys. The two spellings
// must stay equal, as a value stored under a key that loading does not ask for is simply not
// found.
Ref<DataObject> Combatant::SaveGame() {
    auto data = Make<DataObject>();
    // LoadGame does not read this entry itself; it fills a combatant that already exists.
    data->Set("realID", realID);
    data->Set("guid", guid);
    data->Set("autoMoveAnimation", animations->AutoMoveAnimation());
    data->Set("isTemporary", isTemporary);
    data->Set("class", classHandler->SaveGame());
    data->Set("status", status->SaveGame());
    data->Set("abilities", abilities->SaveGame());
    data->Set("equipment", equipment->SaveGame());
    data->Set("ai", ai->SaveGame());
    data->Set("shortcuts", shortcuts->SaveGame());
    data->Set("actions", actions->SaveGame());
    data->Set("battle", battle->SaveGame());
    // The three texts are stored only when set, so a missing key means that the combatant had no
    // such text when it was saved.
    if (!newName.empty()) {
        data->Set("newName", newName);
    }
    if (!newDescription.empty()) {
        data->Set("newDescription", newDescription);
    }
    if (!nameCount.empty()) {
        data->Set("nameCount", nameCount);
    }
    data->Set("portraitIndex", ui->PortraitIndex());
    // Written only for a combatant with an inventory of its own. LoadGame asks the same setting,
    // so a stored inventory is passed over when inventories are not individual at loading.
    if (Qarn::InventorySettings()->IsIndividual() && inventory) {
        data->Set("inventory", inventory->SaveGame());
    }
    if (research) {
        data->Set("research", research->SaveGame());
    }
    // The object handler gets the whole DataObject instead of a key of its own, so its entries lie
    // beside the ones set here and must not reuse their names. LoadGame passes the same top-level
    // object to LoadData.
    objectHandler->StoreData(data);
    // The grid part is tested first, so saving a combatant without one adds no entry.
    if (grid && grid->HasStoredCell()) {
        data->Set("storedCell", grid->Stored()->SaveGame());
    }
    if (variableHandler) {
        data->Set("variables", variableHandler->SaveGame());
    }
    return data;
}

namespace {

/// A group's members are read one after another, all with the same keys.
const struct CombatantSaveKeys {
    DataKey guid{"guid"};
    DataKey inventory{"inventory"};
    DataKey autoMoveAnimation{"autoMoveAnimation"};
    DataKey isTemporary{"isTemporary"};
    DataKey classPart{"class"};
    DataKey status{"status"};
    DataKey equipment{"equipment"};
    DataKey abilities{"abilities"};
    DataKey ai{"ai"};
    DataKey actions{"actions"};
    DataKey battle{"battle"};
    DataKey shortcuts{"shortcuts"};
    DataKey variables{"variables"};
    DataKey newName{"newName"};
    DataKey newDescription{"newDescription"};
    DataKey nameCount{"nameCount"};
    DataKey portraitIndex{"portraitIndex"};
    DataKey research{"research"};
    DataKey storedCell{"storedCell"};
    // SaveGame sets none of the keys from here on itself. The loading helpers look for them at the
    // top level to recognise the flat layout; currentLevel is also looked up inside the status
    // entry.
    DataKey isDead{"isDead"};
    DataKey deathState{"deathState"};
    DataKey currentLevel{"currentLevel"};
    DataKey currentClassID{"currentClassID"};
    DataKey shortcutList{"shortcutList"};
} kCombatantSaveKeys;

}  // namespace

// Works on an existing combatant. With null data only the shortcuts are cleared; nothing else is
// touched and Init is not run.
void Combatant::LoadGame(Ref<DataObject> data) {
    shortcuts->Clear();
    if (data.IsNull()) {
        return;
    }
    const auto& keys = kCombatantSaveKeys;
    data->Get(keys.guid, guid);
    objectHandler->LoadData(data);
    if (Qarn::InventorySettings()->IsIndividual()) {
        // Without a stored inventory the combatant keeps the one it has. Otherwise a new one,
        // owned by this combatant, replaces it before the contents are read.
        if (const auto saved = data->GetFile(keys.inventory)) {
            inventory = Make<QarnFramework::Inventory>(Ref<Combatant>(this));
            inventory->LoadGame(saved);
        }
    }
    // Comes before Init and status->LoadGame, so a death state from a flat save is already set
    // when they run.
    LoadDeathState(data);
    bool autoMoveAnimation = animations->AutoMoveAnimation();
    if (data->Get(keys.autoMoveAnimation, autoMoveAnimation)) {
        animations->SetAutoMoveAnimation(autoMoveAnimation);
    }
    data->Get(keys.isTemporary, isTemporary);
    // An integer class id at the top level marks the flat layout, and the class handler then reads
    // from the whole object. This has to precede Init, which is given the handler's level and id.
    classHandler->LoadGame(data->Contains<int>(keys.currentClassID) ? data : data->GetFile(keys.classPart));
    // The switches turned off here keep Init from handing out starting abilities, items, equipment
    // and effects on top of the loaded ones.
    Init(LoadedLevel(data), classHandler->Level(), classHandler->ID(), /*loadGame=*/true, /*learnAbilities=*/false,
         /*useStartInventory=*/false, /*useStartEquipment=*/false, /*useInitEvent=*/false,
         /*useStatusEffects=*/false);
    status->LoadGame(data->GetFile(keys.status));
    equipment->LoadGame(data->GetFile(keys.equipment));
    abilities->LoadGame(data->GetFile(keys.abilities));
    ai->LoadGame(data->GetFile(keys.ai));
    // Needs equipment and abilities to be loaded already, since it resets the attacks that come
    // from equipment.
    abilities->ResetEquipmentAttacks();
    actions->LoadGame(data->GetFile(keys.actions));
    battle->LoadGame(data->GetFile(keys.battle));
    shortcuts->LoadGame(HoldsFlatShortcuts(data) ? data : data->GetFile(keys.shortcuts));
    LoadOwnHelpers(data);
    abilities->ResetEquipmentAbilities();
    // Automatic effects are checked only after status, equipment, abilities and variables are
    // back, because their conditions may depend on them.
    Qarn::StatusEffects()->CheckAuto(this);
    Qarn::StatusEffects()->RegisterStatusChanges(this);
    status->Effects()->SetStartEffects();
    status->ResetStatus(true);
    WakePart(TickPart::Battle);
    FollowSpawnOrigin();
}

void Combatant::LoadOwnHelpers(Ref<DataObject> data) {
    const auto& keys = kCombatantSaveKeys;
    if (const auto saved = data->GetFile(keys.variables)) {
        // The store is filled before SetVariables takes it, so the combatant never holds a
        // half-loaded one.
        auto store = Make<VariableHandler>(/*notifyNavigation=*/false);
        store->LoadGame(saved);
        SetVariables(store);
    }
    data->Get(keys.newName, newName);
    data->Get(keys.newDescription, newDescription);
    data->Get(keys.nameCount, nameCount);
    ui->SetPortraitIndex(data->GetOr(keys.portraitIndex, 0));
    if (const auto saved = data->GetFile(keys.research)) {
        // The field is assigned directly, so the tick's helper flag is set along with it.
        research = Make<ResearchHandler>(Ref<Combatant>(this));
        tick->hasHelpers.Set(*this, true);
        research->LoadGame(saved);
    }
    if (const auto saved = data->GetFile(keys.storedCell)) {
        Grid()->Stored()->LoadGame(saved);
    }
}

// Older saves kept the death state, class, level and shortcuts at the top level; they are still read.

void Combatant::LoadDeathState(Ref<DataObject> data) {
    bool isDead = false;
    if (data->Get(kCombatantSaveKeys.isDead, isDead)) {
        if (isDead) {
            status->SetDeathState(CombatantDeathState::Dead);
        }
        return;
    }
    int deathState = 0;
    if (data->Get(kCombatantSaveKeys.deathState, deathState)) {
        // The stored number is cast straight to the enum, so the enum's numeric values are part of
        // the save format and must not be reordered.
        status->SetDeathState(static_cast<CombatantDeathState>(deathState));
    }
}

// The flat list counts whether it was stored as a single object or as an array.
bool Combatant::HoldsFlatShortcuts(Ref<DataObject> data) {
    const auto& key = kCombatantSaveKeys.shortcutList;
    return data->Contains<DataObject>(key) || data->ContainsArray<DataObject>(key);
}

// Looks at the top level first, then in the status entry, and falls back to 1. With 5 at the top
// level and 7 in the status entry, the result is 5.
int Combatant::LoadedLevel(Ref<DataObject> data) {
    int level = 1;
    if (!data->Get(kCombatantSaveKeys.currentLevel, level)) {
        if (const auto saved = data->GetFile(kCombatantSaveKeys.status)) {
            saved->Get(kCombatantSaveKeys.currentLevel, level);
        }
    }
    return level;
}

}  // namespace QarnFramework
