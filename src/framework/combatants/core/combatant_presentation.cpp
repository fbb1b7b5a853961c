/*
 * Answers what others ask of a combatant: its texts, whether it is aggressive or played by the AI,
 * what it drops and which battle animations it uses. Most answers start from the shared setting,
 * and the combatant's own state, such as a new name or a name count, goes over it. Setters store
 * the new value first, then update the scene object or notify others, so that these read the new
 * state. Loot and animations are appended to a list the caller hands in.
 */
#include "engine/gui/display_content.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/content.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/custom_text_code.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/float_value.h"

// How a combatant shows itself and answers questions about itself: names, aggression, loot and battle animations.

namespace QarnFramework {

namespace {

// The search goes on behind the inserted text, so a replacement that holds the code itself is not
// expanded again: "%n" replaced by "Sir %n" ends as "Sir %n". `code` must not be empty, since an
// empty one is found at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view code, const std::string& replacement) {
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + replacement.size())) {
        text.replace(at, code.size(), replacement);
    }
}

}  // namespace

// Names and descriptions

int Combatant::ID() {
    return realID;
}

int Combatant::TypeID() {
    return setting->typeID;
}

std::string Combatant::ToString() {
    // GetName reads the setting, so a combatant that has none yet gets a fixed text.
    return setting ? GetName() : std::string("Combatant");
}

std::string Combatant::GetName() {
    // A given name replaces the setting's, and the count goes behind either: "Goblin" with the
    // count "2" gives "Goblin 2".
    std::string name = newName.empty() ? setting->GetName() : newName;
    if (!nameCount.empty()) {
        name += " " + nameCount;
    }
    return name;
}

std::string Combatant::GetShortName() {
    return setting->GetShortName();
}

std::string Combatant::GetIconTextCode() {
    // A code for the text system rather than an image: a realID of 7 gives "#combatant.icon7#".
    return "#combatant.icon" + std::to_string(realID) + "#";
}

Ref<Texture> Combatant::GetIcon() {
    return setting->GetIcon();
}

Ref<DisplayContent> Combatant::GetContent() {
    const Ref<DisplayContent> content = setting->GetContent();
    if (content) {
        if (!newName.empty()) {
            content->text = newName;
        }
        // The count is added to whichever text stands now, the new name or the content's own, in
        // line with GetName.
        if (!nameCount.empty()) {
            content->text += " " + nameCount;
        }
    }
    return content;
}

Ref<IContentSimple> Combatant::GetTypeContent() {
    return Qarn::CombatantTypes()->Get(setting->typeID);
}

std::string Combatant::GetInfo(Ref<Combatant>) {
    return {};
}

Ref<IPortrait> Combatant::GetPortrait(int typeID) {
    return ui->GetPortrait(typeID);
}

void Combatant::ReplaceCustomTextCodes(std::string& text) {
    for (auto code : setting->textCode) {
        code->Replace(text, Qarn::Combatants()->Origin());
    }
}

// Fills the codes in a fixed order, each step working on the text the last one left. A code that
// an inserted text brings along is therefore replaced only if its turn is still to come: "%ci"
// inside a class description becomes the class icon, while "%n" there stays as it is.
std::string Combatant::GetDescription() {
    std::string text = newDescription.empty() ? setting->BaseLanguageData::GetDescription() : newDescription;
    ReplaceAll(text, "%n", GetName());
    ReplaceAll(text, "%sn", setting->GetShortName());
    ReplaceAll(text, "%i", GetIconTextCode());
    // Without a current class the class codes stay in the text unreplaced.
    if (const auto current = classHandler->Current()) {
        ReplaceAll(text, "%cn", current->GetName());
        ReplaceAll(text, "%csn", current->GetShortName());
        ReplaceAll(text, "%cd", current->GetDescription());
        ReplaceAll(text, "%ci", current->GetIconTextCode());
    }
    // The preview is only built where the text asks for a bonus. It belongs to no combatant and
    // gathers the bonuses of the setting and its automatic effects, not those the combatant has
    // picked up in play.
    if (text.find("%bonus") != std::string::npos) {
        auto preview = Make<StatusPreviewInformation>(Ref<Combatant>());
        setting->bonus->GetBonus(preview);
        setting->autoEffects->GetBonus(preview);
        text = preview->GetBonusTexts(text);
    }
    if (setting->useObjectVariableDescription) {
        // Runs last, so variable codes that came in with names, class texts or bonus texts are
        // filled too.
        TextHelper::ReplaceVariables(text, Variables());
    }
    return text;
}

// In `value`, "%n" stands for the name so far: "Sir %n" on a combatant called "Tom" gives "Sir
// Tom". An empty value brings the setting's name back, since GetName takes an empty newName as
// none.
void Combatant::SetRenameableName(const std::string& value) {
    std::string name = value;
    // Has to come before newName is assigned, because GetName reads it.
    ReplaceAll(name, "%n", GetName());
    newName = name;
    RenameWorldObject();
    FireChanged(true);
}

// "%d" stands for the description so far, still with its codes unfilled, so they are filled by
// each later GetDescription. An empty value brings the setting's description back.
void Combatant::SetRenameableDescription(const std::string& value) {
    std::string description = value;
    ReplaceAll(description, "%d",
               newDescription.empty() ? setting->BaseLanguageData::GetDescription() : newDescription);
    newDescription = description;
    FireChanged(true);
}

void Combatant::SetNameCount(const std::string& value) {
    nameCount = value;
    RenameWorldObject();
    FireChanged(true);
}

void Combatant::RenameWorldObject() {
    // Without this option the scene object keeps its name when the combatant is renamed.
    if (setting->setObjectName) {
        objectHandler->UpdateWorldObjectName();
    }
}

// Aggression and control

void Combatant::SetIsAggressive(bool value) {
    // Setting the present value again notifies nobody.
    if (value == isAggressive) {
        return;
    }
    // Stored before anyone is told, so that a notification which leads back here with the same
    // value ends at the test above.
    isAggressive = value;
    // Group and faction hear of it only in a running game, but the handler below is called in
    // either case.
    if (Qarn::Game() && Qarn::Game()->Running()) {
        if (setting->aggressionNotifyGroup) {
            Group()->AggressionChangeGroup(this);
        }
        if (setting->aggressionNotifyFaction) {
            Qarn::Game()->Combatants()->NotifyFactionAggressionStateChange(this);
        }
    }
    aggressionStateChangedHandler(this);
}

// Reports an event that may make the combatant aggressive. It does so only if the event is the one
// its setting waits for; other types leave the state as it is.
void Combatant::CheckAggressive(AggressionType aggressionType, Ref<Combatant> origin) {
    if (aggressionType == setting->aggressionType) {
        SetIsAggressive(true);
        // The attacker may be unknown, and then the combatant turns aggressive without noting
        // anyone.
        if (origin) {
            Qarn::Access()->Combatant()->SetAttackedBy(this, origin, /*addFaction=*/true);
        }
    }
    // The move AI hears of damage whatever event the setting waits for, and `origin` may be null
    // here.
    if (aggressionType == AggressionType::OnDamage) {
        if (const auto moveAI = objectHandler->MoveAI()) {
            moveAI->DamagedBy(origin);
        }
    }
}

// Decides in order, and the first rule that applies wins. A group the player does not control, or
// an effect that forces it, means AI. Otherwise a combatant whose own AI flag is off is played by
// hand. With the flag on, the AI takes it unless it leads the active group.
bool Combatant::IsAIControlled() {
    if (!Group()->IsPlayerControlled() || status->Effects()->ForceAIControlled()) {
        return true;
    }
    if (!ai->AIControlled()) {
        return false;
    }
    // The full name is needed because the member function Group hides the type of that name here.
    const Ref<QarnFramework::Group> active = Qarn::Game()->ActiveGroup();
    // In an active group whose members all have the flag on, the leader is left to the player and
    // the others go to the AI. The aiControlledPlayer option hands over the leader as well.
    return setting->aiControlledPlayer || !active || active->Leader() != Ref<Combatant>(this);
}

// Loot and space

void Combatant::GetLoot(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType) {
    // With Both, the start inventory comes first in the list and the loot tables follow.
    const CombatantLootOrigin origin = setting->lootOrigin;
    if (origin == CombatantLootOrigin::StartInventory || origin == CombatantLootOrigin::Both) {
        AddStartInventoryLoot(looter, list, useAddType);
    }
    if (origin == CombatantLootOrigin::Loot || origin == CombatantLootOrigin::Both) {
        AddLootTables(looter, list, useAddType);
    }
}

void Combatant::AddStartInventoryLoot(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType) {
    for (int currency = 0; currency < setting->money.Count(); ++currency) {
        // The index is the currency's ID, and currencies without an amount are left out: amounts
        // of 0 and 50 give a single shortcut, 50 of currency 1.
        if (setting->money[currency] > 0) {
            ShortcutHelper::Add(list, Make<MoneyShortcut>(currency, setting->money[currency]), useAddType);
        }
    }
    for (auto drop : setting->itemDrop) {
        if (auto shortcut = drop->CreateShortcutChance(this, looter)) {
            // The gain is counted when the drop is rolled, not when somebody picks it up, so each
            // further roll that hits counts again.
            Qarn::Statistic()->ItemGained(shortcut->ID(), shortcut->Quantity(), drop->type);
            ShortcutHelper::Add(list, shortcut, useAddType);
        } else if (PlayTrace::Events()) {
            PlayTrace::Write("loot of \"" + GetName() + "\": \"" + drop->GetName() +
                             "\" of its itemDrop does not drop, since its chance missed");
        }
    }
}

void Combatant::AddLootTables(Ref<Combatant> looter, List<Ref<IShortcut>>& list, bool useAddType) {
    const Ref<LootSettings> tables = Qarn::Loot();
    // With lootRandom a single table is used, otherwise all of them in turn. An ID listed twice
    // has two indexes that can be picked in the first case, and is looted twice in the second.
    if (setting->lootRandom) {
        // An empty list has no index to pick, so nothing drops.
        if (!setting->lootID.IsEmpty()) {
            const int pick = EngineWrapper::Range(0, setting->lootID.Count());
            tables->Get(setting->lootID[pick])->Get(list, this, looter, useAddType);
        }
        return;
    }
    for (int id : setting->lootID) {
        tables->Get(id)->Get(list, this, looter, useAddType);
    }
}

float Combatant::GetInventoryLimit() {
    const Ref<InventorySettings> inventorySettings = Qarn::InventorySettings();
    // No limit is given as infinity, so a caller can compare against the result without a special
    // case. A limit that is switched on but has no value counts as none.
    if (!inventorySettings->limit || !inventorySettings->limitValue) {
        return std::numeric_limits<float>::infinity();
    }
    const Ref<Combatant> self = this;
    // The combatant is passed for both roles of the formula. A value of 20 with a status bonus of
    // 5 gives 25.
    return inventorySettings->limitValue->GetValue(self, self) + status->GetItemLimitBonus();
}

// Battle animations

Ref<BattleAnimationOverride> Combatant::FindAnimationOverride(BattleAnimationType type) {
    return setting->battleAnimation.Find(
        [type](const Ref<BattleAnimationOverride>& entry) { return entry->type == type; });
}

void Combatant::GetBattleAnimation(BattleAnimationType type, List<Ref<BattleEvent>>& list) {
    // An override takes the default's place, so the events of only one of the two are added. With
    // neither, the list stays as it is.
    if (const auto found = FindAnimationOverride(type)) {
        found->animation->GetBattleAnimation(this, list);
    } else if (const auto fallback = DefaultBattleAnimation(type)) {
        fallback->GetBattleAnimation(this, list);
    }
}

// The defaults shared by all combatants, used where the setting has no override for the type.
Ref<BattleAnimationSetting> Combatant::DefaultBattleAnimation(BattleAnimationType type) {
    const Ref<DefaultBattleAnimations> defaults = Qarn::BattleSettings()->battleAnimations;
    switch (type) {
        case BattleAnimationType::Defend:
            return defaults->defendAnimation;
        case BattleAnimationType::Escape:
            return defaults->escapeAnimation;
        case BattleAnimationType::Death:
            return defaults->deathAnimation;
        case BattleAnimationType::None:
            return defaults->noneAnimation;
        case BattleAnimationType::Retreat:
            return defaults->retreatAnimation;
        case BattleAnimationType::EnterBattle:
            return defaults->enterBattleAnimation;
        case BattleAnimationType::JoinBattle:
            return defaults->joinBattleAnimation;
        case BattleAnimationType::AbilityStart:
            return defaults->abilityStartAnimation;
        case BattleAnimationType::AbilityEnd:
            return defaults->abilityEndAnimation;
        case BattleAnimationType::ItemStart:
            return defaults->itemStartAnimation;
        case BattleAnimationType::ItemEnd:
            return defaults->itemEndAnimation;
        case BattleAnimationType::GridMove:
            // The grid move's default lives with the move command of the battle system, not with
            // the others.
            return Qarn::BattleSystem()->gridSettings->moveCommand->battleAnimation;
        // These have no shared default, so the result is empty. They are listed all the same, so
        // that the switch names them on purpose.
        case BattleAnimationType::Ability:
        case BattleAnimationType::Item:
            break;
    }
    return {};
}

// True means that an override was found, even if its animation adds no event; false leaves the
// list untouched, so the caller can tell that it has to look elsewhere.
bool Combatant::GetAbilityAnimation(int abilityID, int abilityLevel, List<Ref<BattleEvent>>& list) {
    const auto found = setting->battleAnimation.Find([&](const Ref<BattleAnimationOverride>& entry) {
        // An entry for ability 3 at level 2 fits only that level, while one with abilityAllLevels
        // fits ability 3 at every level and its abilityLevel is not looked at.
        return entry->type == BattleAnimationType::Ability && entry->abilityID == abilityID &&
               (entry->abilityAllLevels || entry->abilityLevel == abilityLevel);
    });
    if (found) {
        found->animation->GetBattleAnimation(this, list);
    }
    return !found.IsNull();
}

// Works like GetAbilityAnimation, but an item has no level to compare.
bool Combatant::GetItemAnimation(int itemID, List<Ref<BattleEvent>>& list) {
    const auto found = setting->battleAnimation.Find([itemID](const Ref<BattleAnimationOverride>& entry) {
        return entry->type == BattleAnimationType::Item && entry->itemID == itemID;
    });
    if (found) {
        found->animation->GetBattleAnimation(this, list);
    }
    return !found.IsNull();
}

bool Combatant::IsAnimateJoinBattle() {
    // The combatant's override decides alone, also where its answer is false; the shared default
    // only counts without one.
    if (const auto found = FindAnimationOverride(BattleAnimationType::JoinBattle)) {
        return found->animation->animate;
    }
    return Qarn::BattleSettings()->battleAnimations->joinBattleAnimation->animate;
}

bool Combatant::IsLookAtJoinBattle() {
    if (const auto found = FindAnimationOverride(BattleAnimationType::JoinBattle)) {
        // This flag sits on the override entry itself, not on its animation as `animate` does.
        return found->joinLookAt;
    }
    return Qarn::BattleSettings()->battleAnimations->joinLookAt;
}

}  // namespace QarnFramework
