/*
 * Holds one weapon or armour piece: its level, durability, rolled bonuses and learning progress,
 * and what happens when it is put on or taken off. Setting() finds the shared definition by type
 * and id, GetEquipmentLevel() picks the settings of the current level, and much of the rest reads
 * through these two. A new piece rolls its values in OnConstructed, while a loaded one takes them
 * from its save. Equipped and Unequipped belong in pairs, because the one adds the listeners, lent
 * abilities and effects that the other removes. Points from use, experience or payment lead to
 * LevelUp.
 */
#include "framework/items/shortcuts/equip_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/bonus_settings.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/equipment_part.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/status_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(EquipShortcut, GoodsShortcut) {
    QARN_HOLDS(viewerModelInstance, statusValue, abilityLearnPoints, atkAttr, defAttr, equipment);
}

namespace {

// Without an access handler there is nothing to ask, so the answer is yes. Registering,
// unregistering and checking below all stop when this is false.
bool HoldsStatusAuthority() {
    auto access = Qarn::Access();
    return !access || access->Combatant()->HasStatusAuthority();
}

// A new piece has no wearer yet, so OnConstructed uses this combatant for the durability and the
// first event. It is null when there is no game, no active group or no leader.
Ref<Combatant> ActiveLeader() {
    auto game = Qarn::Game();
    auto group = game ? game->ActiveGroup() : Ref<Group>();
    return group ? group->Leader() : Ref<Combatant>();
}

// A missing source, an asset that gives no event or a game that is not running means that nothing
// starts, so callers pass the settings on unchecked.
void StartGameEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Managed> startingObject,
                    Ref<SelectedDataHandler> selectedData) {
    auto gameEvent = source ? AssetOf(source) : Ref<QarnGameEvent>();
    auto game = Qarn::Game();
    if (gameEvent && game && game->Running()) {
        Qarn::GameEventTicker()->StartEvent(gameEvent, Ref<IEventStarter>(), startingObject, selectedData,
                                            /*inPause=*/true);
    }
}

/// Copies what was saved into a zeroed list of the size that the project has now.
List<int> Resized(const List<int>& saved, int count) {
    // Saved {5, 3, 2} becomes {5, 3} for a count of 2 and {5, 3, 2, 0} for a count of 4, so a save
    // still fits after the project's lists have changed.
    auto values = List<int>::Filled(count, 0);
    for (int i = 0; i < count && i < saved.Count(); ++i) {
        values[i] = saved[i];
    }
    return values;
}

/// A list of the piece's own that nobody else holds yet, such as a piece being made or copied has.
template <class T>
void Fill(Ref<SharedList<T>>& own, List<T> values) {
    own->Items() = std::move(values);
}

void SaveAttributes(Ref<DataObject> data, const char* key, const List<Ref<AttributeChange>>& attributes) {
    // No key is written for an empty list; LoadAttributes reads the missing key back as an empty
    // list and not as a fresh layout.
    if (attributes.IsEmpty()) {
        return;
    }
    List<Ref<DataObject>> saved;
    for (auto attribute : attributes) {
        saved.Add(attribute->SaveGame());
    }
    data->Set(key, saved);
}

/// Fills an attribute of the project's layout from a bonus, as far as both reach.
void TakeBonus(AttributeChange& attribute, const List<float>& bonus) {
    // Overwrites, where AddAttributes further down sums. Places beyond the shorter list keep what
    // the layout gave them.
    auto& target = attribute.bonus;
    for (int j = 0; j < target.Count() && j < bonus.Count(); ++j) {
        target[j] = bonus[j];
    }
}

/// A fresh layout of the project's attributes, each filled from the entry saved at its place.
List<Ref<AttributeChange>> LoadAttributes(Ref<DataObject> data, const char* key,
                                          List<Ref<AttributeChange>> (*createLayout)()) {
    if (!data->Contains(DataKind::ObjectArray, key)) {
        return {};
    }
    auto attributes = createLayout();
    auto saved = data->GetFileArray(key);
    for (int i = 0; i < attributes.Count() && i < saved.Count(); ++i) {
        // An empty entry leaves the fresh values at this place, and the entries after it keep
        // their positions.
        if (!saved[i]) {
            continue;
        }
        List<float> bonus;
        saved[i]->Get("bonus", bonus);
        TakeBonus(*attributes[i], bonus);
    }
    return attributes;
}

/// What `LoadAttributes` makes of the save of these attributes: nothing for none, else a fresh layout filled from them.
List<Ref<AttributeChange>> CopyAttributes(const List<Ref<AttributeChange>>& attributes,
                                          List<Ref<AttributeChange>> (*createLayout)()) {
    if (attributes.IsEmpty()) {
        return {};
    }
    auto copied = createLayout();
    for (int i = 0; i < copied.Count() && i < attributes.Count(); ++i) {
        TakeBonus(*copied[i], attributes[i]->bonus);
    }
    return copied;
}

}  // namespace

// Making a piece

EquipShortcut::EquipShortcut() = default;

// Clears isBlank, which makes OnConstructed roll the bonuses, set up variables and durability and
// start the first event.
EquipShortcut::EquipShortcut(EquipSet type, int id, int level, int quantity)
    : GoodsShortcut(id, quantity), isBlank(false), type(type), level(level) {}

void EquipShortcut::OnConstructed() {
    GoodsShortcut::OnConstructed();
    if (isBlank) {
        return;
    }
    // The list needs its full size before RollBonuses works on it, with one entry for each status
    // value of the project.
    Fill(statusValue, List<int>::Filled(Qarn::Count(QarnDataType::StatusValue), 0));
    auto levelSettings = GetEquipmentLevel();
    if (levelSettings) {
        // Points are a running total over all levels, so a piece made at level 3 starts with what
        // level 3 asks for and not with 0.
        lvlPoints = levelSettings->lvlPoints;
        Fill(abilityLearnPoints, List<int>::Filled(levelSettings->equipmentAbility.Count(), 0));
    }
    auto setting = Setting();
    if (!setting || !levelSettings) {
        return;
    }
    // The order matters for what follows: bonuses, variables and durability are in place before
    // the game event starts, so the event meets a finished piece.
    RollBonuses(setting, levelSettings);
    InitVariables();
    RegisterUpdateVariables();
    if (levelSettings->useDurability && levelSettings->autoInitDurability) {
        InitDurability(ActiveLeader());
    }
    StartGameEvent(levelSettings->initGameEvent, ActiveLeader(), GetSelectedData());
}

// A piece made at a higher level rolls each earlier level in turn where the level asks for that.
void EquipShortcut::RollBonuses(Ref<Equipment> setting, Ref<EquipmentLevel> current) {
    // With level 3 of 5, adding previous levels walks the indexes 0, 1 and 2; without it the walk
    // starts at 2 and takes the current level alone.
    auto levels = [&](bool addPrevious) {
        List<Ref<EquipmentLevel>> rolled;
        for (int index = addPrevious ? 0 : level - 1; index < level && index < setting->level.Count(); ++index) {
            rolled.Add(setting->level[index]);
        }
        return rolled;
    };
    // Each of the three kinds of bonus has its own switch, so one may roll for each level passed
    // while another rolls once.
    for (auto roll : levels(current->svBonusAddPrevious)) {
        roll->GetRandomStatusValueBonus(*statusValue);
    }
    for (auto roll : levels(current->atkAttrBonusAddPrevious)) {
        roll->GetRandomAttackAttributeBonus(*atkAttr);
    }
    for (auto roll : levels(current->defAttrBonusAddPrevious)) {
        roll->GetRandomDefenceAttributeBonus(*defAttr);
    }
}

// Definition and level

Ref<Equipment> EquipShortcut::Setting() {
    // Looked up once and then kept. A type of None or an id outside the registry leaves it null,
    // so the lookup is tried again at the next call and callers have to reckon with null.
    if (equipment.IsNull()) {
        if (type == EquipSet::Weapon && Qarn::Weapons()->data.HasIndex(id)) {
            equipment = Qarn::Weapons()->data[id];
        } else if (type == EquipSet::Armor && Qarn::Armors()->data.HasIndex(id)) {
            equipment = Qarn::Armors()->data[id];
        }
    }
    return equipment;
}

Ref<GoodsDefinition> EquipShortcut::Definition() {
    return Setting();
}

std::optional<ItemDropType> EquipShortcut::DropType() {
    switch (type) {
        case EquipSet::Weapon:
            return ItemDropType::Weapon;
        case EquipSet::Armor:
            return ItemDropType::Armor;
        case EquipSet::None:
            break;
    }
    return std::nullopt;
}

// A definition that lost levels shrinks the piece to its last one.
Ref<EquipmentLevel> EquipShortcut::GetEquipmentLevel() {
    auto setting = Setting();
    if (!setting || setting->level.IsEmpty()) {
        return {};
    }
    // This changes the piece, although the method reads like a getter: level 5 on a definition
    // with 3 levels becomes 3, and the entry at index 2 is returned. Levels count from 1 and the
    // list from 0, hence level - 1 below.
    if (level > setting->level.Count()) {
        level = setting->level.Count();
    }
    return setting->level.GetOr(level - 1);
}

Ref<EquipRequirements> EquipShortcut::GetEquipRequirements() {
    auto levelSettings = GetEquipmentLevel();
    // The level's requirements count when the switch is on and they are set; a switch without
    // requirements falls back to the definition's.
    if (levelSettings && levelSettings->ownEquipRequirements && levelSettings->equipRequirements) {
        return levelSettings->equipRequirements;
    }
    auto setting = Setting();
    return setting ? setting->equipRequirements : Ref<EquipRequirements>();
}

Ref<EquipmentModelSettings> EquipShortcut::GetModelSettings() {
    auto setting = Setting();
    return setting ? setting->GetModelSettings(level - 1) : Ref<EquipmentModelSettings>();
}

Ref<ItemType> EquipShortcut::GetItemType() {
    auto setting = Setting();
    return setting ? Qarn::ItemTypes()->Get(setting->itemType) : Ref<ItemType>();
}

Ref<IContentSimple> EquipShortcut::GetTypeContent() {
    return GetItemType();
}

Ref<ShortcutVariableChanges> EquipShortcut::VariableSettings() {
    auto levelSettings = GetEquipmentLevel();
    return levelSettings ? levelSettings->variableSettings : Ref<ShortcutVariableChanges>();
}

List<Ref<ShortcutVariableChanges>> EquipShortcut::InitialVariableSettings() {
    auto levelSettings = GetEquipmentLevel();
    if (!levelSettings) {
        return {};
    }
    // With variableUsePrevious the settings come from the lowest level up, so a piece at level 3
    // gets those of levels 1, 2 and 3 in that order.
    if (!levelSettings->variableUsePrevious) {
        return {levelSettings->variableSettings};
    }
    List<Ref<ShortcutVariableChanges>> settings;
    auto setting = Setting();
    for (int index = 0; index < level && index < setting->level.Count(); ++index) {
        settings.Add(setting->level[index]->variableSettings);
    }
    return settings;
}

void EquipShortcut::NewGUID(Ref<Combatant> fromInventory) {
    // Without an inventory or a type there is nothing to draw a GUID from, and the present one
    // stays. Weapons and armour each ask their own part of the inventory.
    if (!fromInventory || type == EquipSet::None) {
        return;
    }
    auto inventory = fromInventory->Inventory();
    guid = type == EquipSet::Weapon ? inventory->Weapons()->CreateGUID() : inventory->Armors()->CreateGUID();
}

// Texts

int EquipShortcut::ID() {
    // An id whose definition cannot be found is reported as -1, though the field itself is kept
    // and saved.
    return Setting() ? id : -1;
}

int EquipShortcut::TypeID() {
    return Setting() ? GoodsShortcut::TypeID() : -1;
}

int EquipShortcut::ItemTypeID() {
    return TypeID();
}

std::string EquipShortcut::FormattedLevel() {
    auto setting = Setting();
    return setting ? setting->FormatLevel(level) : std::to_string(level);
}

std::string EquipShortcut::GetName() {
    auto setting = Setting();
    // A name of the piece's own takes the place of the definition's. Its "%" stands for the level,
    // so "Blade %" reads "Blade 3" where level 3 is formatted as 3.
    if (name.empty()) {
        return setting ? setting->GetName(level) : std::string();
    }
    return Text::Replace(name, "%", FormattedLevel());
}

std::string EquipShortcut::GetShortName() {
    auto setting = Setting();
    return setting ? setting->GetShortName(level) : std::string();
}

std::string EquipShortcut::GetDescription() {
    auto setting = Setting();
    auto levelSettings = GetEquipmentLevel();
    std::string text;
    // The first match wins: the piece's own text, then the level's, then the definition's.
    if (!description.empty()) {
        text = description;
    } else if (levelSettings && levelSettings->ownDescription) {
        text = levelSettings->description.GetOr(CurrentLanguage());
    } else if (setting) {
        text = setting->GoodsDefinition::GetDescription();
    }
    // Has to come before the codes below, because the last of them turns each remaining "%" into
    // the level and would break "%bonus".
    if (text.find("%bonus") != std::string::npos) {
        auto info = Make<StatusPreviewInformation>();
        GetBonus(info);
        text = info->GetBonusTexts(text);
    }
    // Every code starts with "%"; most descriptions have none, and a box lists thousands.
    if (Text::Contains(text, "%")) {
        const bool used = UseDurability();
        for (const auto& [code, value] : {std::pair{"%md", maxDurability}, std::pair{"%ed", durability}}) {
            // The longer codes go first: replacing "%md" before "%md2" would leave a stray 2
            // behind. A maximum of 12.5 gives 12.50 for "%md2" and 12.5 for "%md1".
            text = Text::Replace(text, std::string(code) + "2", used ? FormatNumber(value, "0.00") : "0.00");
            text = Text::Replace(text, std::string(code) + "1", used ? FormatNumber(value, "0.0") : "0.0");
            text = Text::Replace(text, code, used ? FormatNumber(value, "0") : "0");
        }
        text = Text::Replace(text, "%", FormattedLevel());
    }
    auto variables = VariableSettings();
    // Variables are filled in after the codes, so a "%" inside a variable's text is not taken for
    // the level.
    if (variables && variables->useVariableDescription) {
        TextHelper::ReplaceVariables(text, Variables());
    }
    return text;
}

std::string EquipShortcut::GetIconTextCode() {
    auto setting = Setting();
    return setting ? setting->GetIconTextCode() : std::string();
}

Ref<DisplayContent> EquipShortcut::GetContent() {
    auto setting = Setting();
    auto content = setting ? setting->GetContent(level) : Ref<DisplayContent>();
    if (content && !name.empty()) {
        // The name is written to a clone, so the content that the definition gave out keeps its
        // own text.
        content = content->Clone();
        content->text = Text::Replace(name, "%", FormattedLevel());
    }
    return content;
}

std::string EquipShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    return Qarn::InventorySettings()->quantityText->GetEquipmentText(Ref<IShortcut>(this));
}

Ref<IPortrait> EquipShortcut::GetPortrait(int typeID) {
    auto setting = Setting();
    return setting ? setting->GetPortrait(Ref<IVariableSource>(this), typeID, level - 1) : Ref<IPortrait>();
}

std::string EquipShortcut::FormatQuantity(int value) {
    auto setting = Setting();
    if (setting) {
        return setting->FormatQuantity(value);
    }
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    return FormatNumber(value, type == EquipSet::Weapon ? formats->weaponQuantityFormat : formats->armorQuantityFormat);
}

std::string EquipShortcut::LevelFormatted() {
    auto setting = Setting();
    if (setting) {
        return setting->FormatLevel(level);
    }
    auto formats = Qarn::TextDisplaySettings()->numberFormatting;
    return FormatNumber(level, type == EquipSet::Weapon ? formats->weaponLevelFormat : formats->armorLevelFormat);
}

std::string EquipShortcut::FormatLevelPoints(int value) {
    auto setting = Setting();
    return setting ? setting->FormatLevelPoints(value) : std::to_string(value);
}

// Identity and trade

// Quantity, maximum durability, GUID, marks and attribute bonuses do not make two pieces differ.
bool EquipShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<EquipShortcut>(shortcut);
    if (!other || other->id != id || other->type != type || other->level != level || other->lvlPoints != lvlPoints ||
        other->durability != durability || other->abilityLearnPoints->Items() != abilityLearnPoints->Items() ||
        other->name != name || other->description != description) {
        return false;
    }
    // Bonuses are compared place by place, and a place that the other piece lacks counts as 0: {4,
    // 0} here matches {4} there.
    for (int i = 0; i < statusValue->Count(); ++i) {
        if (other->statusValue->GetOr(i, 0) != (*statusValue)[i]) {
            return false;
        }
    }
    return VariableHandler::SameVariables(variableHandler, other->variableHandler);
}

Ref<PriceSettings> EquipShortcut::Price() {
    auto levelSettings = GetEquipmentLevel();
    // A level's own price wins when it is switched on and set. With no price at all, buying and
    // selling both give 0 and the piece is not sellable.
    if (levelSettings && levelSettings->ownPrice && levelSettings->price) {
        return levelSettings->price;
    }
    auto setting = Setting();
    return setting ? setting->price : Ref<PriceSettings>();
}

int EquipShortcut::BuyPrice(Ref<Combatant> user) {
    auto price = Price();
    return price ? price->GetBuyPrice(user, {}, GetSelectedData()) : 0;
}

int EquipShortcut::SellPrice(Ref<Combatant> user) {
    auto price = Price();
    return price ? price->GetSellPrice(user, {}, GetSelectedData()) : 0;
}

bool EquipShortcut::Sellable() {
    auto price = Price();
    return price && price->sellable;
}

InventoryAddType EquipShortcut::InventoryAddType() {
    auto setting = Setting();
    // The definition may decide alone; otherwise the type picks the general rule from the
    // inventory settings, and a piece without a type is added.
    if (setting && setting->overrideInventoryAddType) {
        return setting->inventoryAddType;
    }
    auto settings = Qarn::InventorySettings();
    switch (type) {
        case EquipSet::Weapon:
            return settings->weaponAddType;
        case EquipSet::Armor:
            return settings->armorAddType;
        case EquipSet::None:
            break;
    }
    return InventoryAddType::Add;
}

// Levels

bool EquipShortcut::CanLevelUp() {
    auto setting = Setting();
    // Index level holds the settings of the next level, because levels count from 1: at level 2,
    // level[2] belongs to level 3. The last comparison therefore also makes that index valid for
    // MaxLevelPoints() and MissingLevelPoints().
    return setting && setting->lvlType != LevelUpType::None && IsDurable() && level < setting->level.Count();
}

int EquipShortcut::MinLevelPoints() {
    return CanLevelUp() ? GetEquipmentLevel()->lvlPoints : 0;
}

int EquipShortcut::MaxLevelPoints() {
    return CanLevelUp() ? Setting()->level[level]->lvlPoints : 0;
}

int EquipShortcut::MissingLevelPoints() {
    // Callers must have made sure that a next level exists. With 40 points collected and 100 asked
    // by the next level, the result is 60.
    return Setting()->level[level]->lvlPoints - lvlPoints;
}

void EquipShortcut::UsesExperience(Ref<Combatant> combatant, int points) {
    auto setting = Setting();
    if (setting && setting->Type() == EquipSet::Weapon && setting->lvlType == LevelUpType::Uses) {
        CheckLevelUp(combatant, points);
    }
}

void EquipShortcut::CheckLevelUp(Ref<Combatant> combatant, int points) {
    auto setting = Setting();
    if (!setting || !IsDurable() || level >= setting->level.Count()) {
        return;
    }
    // Points are not used up by a level, so one gain can pass several. At level 1 with 80 points,
    // and goals of 100 and 250 for levels 2 and 3, a gain of 180 makes 260 and leads straight to
    // level 3.
    lvlPoints += points;
    while (level < setting->level.Count() && lvlPoints >= setting->level[level]->lvlPoints) {
        LevelUp(combatant, setting);
    }
}

void EquipShortcut::LevelUp(Ref<Combatant> combatant, Ref<Equipment> setting) {
    // Listeners and lent abilities are found through the settings of the current level, so they
    // have to go while level still has its old value and come back after it has risen. Raising the
    // level first would leave those of the old level behind.
    UnregisterStatusChanges(combatant);
    ++level;
    InitVariables();
    RegisterStatusChanges(combatant);
    if (combatant) {
        combatant->Status()->MarkResetStatus();
    }
    auto console = Qarn::ConsoleSettings();
    if (console->displayLevelUp) {
        // With its own text switched on, the definition decides alone: if that text is missing,
        // nothing is printed and the general text is not used.
        auto text = setting->ownConsoleLevelUp ? setting->consoleLevelUp
                    : type == EquipSet::Weapon ? console->levelUpWeapon
                    : type == EquipSet::Armor  ? console->levelUpArmor
                                               : Ref<ConsoleTextLevelUp>();
        if (text) {
            text->Print(combatant, Ref<IContentSimple>(this), LevelFormatted());
        }
    }
    auto reached = GetEquipmentLevel();
    if (!statusValue->IsEmpty()) {
        reached->GetRandomStatusValueBonus(*statusValue);
    }
    reached->GetRandomAttackAttributeBonus(*atkAttr);
    reached->GetRandomDefenceAttributeBonus(*defAttr);
    // Learning progress belongs to the abilities of one level, so it starts at 0 again. The list
    // object is new, and whoever still holds the old one keeps the old numbers.
    abilityLearnPoints = Make<SharedList<int>>(List<int>::Filled(reached->equipmentAbility.Count(), 0));
    // At the last level the surplus is dropped: 260 points with a goal of 250 become 250.
    if (level == setting->level.Count()) {
        lvlPoints = reached->lvlPoints;
    }
    // Told last, when level, bonuses and points all have their new values.
    if (combatant) {
        combatant->Equipment()->FireChanged();
    }
}

bool EquipShortcut::CanLevelUpSpend(Ref<Combatant> combatant) {
    auto setting = Setting();
    // The comparison with the level count has to come before MissingLevelPoints(), which reads the
    // settings of the next level without a check of its own.
    if (!setting || !combatant || setting->lvlType != LevelUpType::Spend || !IsDurable() ||
        level >= setting->level.Count()) {
        return false;
    }
    auto experience = combatant->Status()->Get(setting->expID);
    return experience && experience->GetValue() >= MissingLevelPoints();
}

void EquipShortcut::SpendExperience(Ref<Combatant> combatant) {
    if (CanLevelUpSpend(combatant)) {
        PayLevelUp(combatant, Setting()->expID, MissingLevelPoints());
    }
}

std::string EquipShortcut::GetLevelUpCostString(Ref<Combatant> /*combatant*/) {
    if (!CanLevelUp()) {
        return {};
    }
    auto setting = Setting();
    return LevelUpCost(setting->lvlType, setting->expID, MissingLevelPoints());
}

// Each change of the experience value gives its points, once, whatever else listens to that value.
void EquipShortcut::ExperienceChanged(Ref<Combatant> combatant, int id, int change) {
    auto setting = Setting();
    if (setting && setting->lvlType == LevelUpType::Auto && id == setting->expID) {
        CheckLevelUp(combatant, change);
    }
    // A change of experience can also touch the requirements, so this check runs whatever the
    // learning type is.
    CheckStatus(combatant);
}

// Adds no points. Listening for requirements stays apart from ExperienceChanged, so a value that
// is both requirement and experience is not credited twice.
void EquipShortcut::StatusValueChanged(Ref<Combatant> combatant, int /*id*/, int /*change*/) {
    CheckStatus(combatant);
}

void EquipShortcut::ChangeStatusValueBonus(int statusValueID, int value, FormulaOperator op) {
    // An ID outside the list is ignored; nothing is added for it.
    if (statusValue->HasIndex(statusValueID)) {
        ValueHelper::UseOperator((*statusValue)[statusValueID], value, op);
    }
}

// Durability

void EquipShortcut::SetDurability(float newDurability, float newMaxDurability) {
    // The durability is capped by the maximum given with it: 50 with a maximum of 30 ends as 30.
    durability = newDurability;
    maxDurability = newMaxDurability;
    if (durability > maxDurability) {
        durability = maxDurability;
    }
}

bool EquipShortcut::LevelUsesDurability() {
    auto levelSettings = GetEquipmentLevel();
    return levelSettings && levelSettings->useDurability;
}

float EquipShortcut::GetMaxDurability(Ref<Combatant> combatant) {
    // More than a plain getter: the maximum is worked out anew for this combatant and stored, so
    // another combatant may change it. A level without durability returns the stored number.
    if (LevelUsesDurability()) {
        auto value = GetEquipmentLevel()->maxDurability;
        maxDurability = value ? value->GetValue(combatant, combatant, {}, GetSelectedData()) : 0;
    }
    return maxDurability;
}

void EquipShortcut::InitDurability(Ref<Combatant> combatant) {
    if (!LevelUsesDurability()) {
        durability = kNoDurability;
        return;
    }
    GetMaxDurability(combatant);
    // Existing wear survives: 40 of 100 stays 40, while 40 with a maximum of 30 becomes 30.
    // kNoDurability marks a piece that has not been given a durability yet, and such a piece
    // starts full.
    if (durability == kNoDurability || durability > maxDurability) {
        durability = maxDurability;
    }
}

void EquipShortcut::ResetDurability(Ref<Combatant> combatant) {
    if (!LevelUsesDurability()) {
        durability = kNoDurability;
        return;
    }
    // Fills the piece up whatever its wear, where InitDurability would keep it.
    durability = GetMaxDurability(combatant);
}

void EquipShortcut::ChangeDurability(Ref<Combatant> combatant, float value, SimpleOperator op) {
    if (!LevelUsesDurability()) {
        return;
    }
    // Kept so that the messages can state the loss that took place: 5 with 8 taken off ends at 0,
    // and the change reported is -5, not -8.
    const float old = durability;
    ValueHelper::UseSimpleOperator(durability, value, op);
    GetMaxDurability(combatant);
    if (durability <= 0) {
        durability = 0;
    }
    const float change = durability - old;
    auto setting = Setting();
    auto console = Qarn::ConsoleSettings();
    auto notifications = Qarn::InventorySettings()->notifications;
    const bool weapon = type == EquipSet::Weapon;
    const bool armor = type == EquipSet::Armor;
    auto announce = [&](bool ownText, Ref<ConsoleTextDurability> text, Ref<ConsoleTextDurability> weaponText,
                        Ref<ConsoleTextDurability> armorText, Ref<DurabilityNotification> notification,
                        Ref<DurabilityNotification> weaponNotification, Ref<DurabilityNotification> armorNotification) {
        if (console->displayInventory) {
            // A definition's own console text replaces the general one whenever its switch is on,
            // even if it is missing. The notification below is more lenient: a missing one falls
            // back to the general one for the type.
            auto shown = ownText ? text : weapon ? weaponText : armor ? armorText : Ref<ConsoleTextDurability>();
            if (shown) {
                shown->Print(combatant, Ref<EquipShortcut>(this), change);
            }
        }
        auto shown = setting->ownNotifications && notification ? notification
                     : weapon                                  ? weaponNotification
                     : armor                                   ? armorNotification
                                                               : Ref<DurabilityNotification>();
        if (shown) {
            shown->Show(combatant, Ref<EquipShortcut>(this), change);
        }
    };
    if (change < 0) {
        announce(setting->ownConsoleDecrDurab, setting->consoleDecreaseDurability, console->durabilityDecreaseWeapon,
                 console->durabilityDecreaseArmor, setting->decrDurabNotification,
                 notifications->weaponDecreaseDurability, notifications->armorDecreaseDurability);
    } else if (change > 0) {
        announce(setting->ownConsoleIncrDurab, setting->consoleIncreaseDurability, console->durabilityIncreaseWeapon,
                 console->durabilityIncreaseArmor, setting->incrDurabNotification,
                 notifications->weaponIncreaseDurability, notifications->armorIncreaseDurability);
    }
    // A step that brings the value down to 0 shows two messages, the decrease and then the wearing
    // out. WearOut comes after both because it may take the piece off, and the return skips the
    // cap, which a value of 0 does not need.
    if (durability <= 0) {
        durability = 0;
        announce(setting->ownConsoleOutworn, setting->consoleOutworn, console->durabilityOutwornWeapon,
                 console->durabilityOutwornArmor, setting->outwornNotification, notifications->weaponOutwornDurability,
                 notifications->armorOutwornDurability);
        WearOut(combatant);
        return;
    }
    if (durability > maxDurability) {
        durability = maxDurability;
    }
}

void EquipShortcut::WearOut(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    // NoBonuses leaves the piece on, resets the lent abilities, removes the effects and marks the
    // status for a new calculation. Unequip and Destroy make the same call and differ in its
    // second argument: the wearer for the one, no combatant for the other.
    switch (GetEquipmentLevel()->durabilityType) {
        case EquipmentDurabilityType::NoBonuses:
            combatant->Abilities()->ResetEquipmentAbilities();
            RemoveStartEffects(combatant);
            combatant->Status()->MarkResetStatus();
            break;
        case EquipmentDurabilityType::Unequip:
            combatant->Equipment()->UnequipAccess(Ref<EquipShortcut>(this), combatant);
            break;
        case EquipmentDurabilityType::Destroy:
            combatant->Equipment()->UnequipAccess(Ref<EquipShortcut>(this), Ref<Combatant>());
            break;
        case EquipmentDurabilityType::None:
            break;
    }
}

// Wearing

bool EquipShortcut::CanEquip(Ref<Combatant> combatant) {
    return Refusal(combatant) == EquipCheck::Equips;
}

EquipShortcut::EquipCheck EquipShortcut::Refusal(Ref<Combatant> combatant) {
    auto setting = Setting();
    if (!setting) {
        return EquipCheck::NoSetting;
    }
    auto levelSettings = GetEquipmentLevel();
    if (levelSettings && !IsDurable()) {
        auto wear = levelSettings->durabilityType;
        // A used-up piece is refused where its wear type would take it off; with NoBonuses or None
        // it may still be put on.
        if (wear == EquipmentDurabilityType::Unequip || wear == EquipmentDurabilityType::Destroy) {
            return EquipCheck::WornOut;
        }
    }
    if (!setting->CanCombatantEquip(id, combatant)) {
        return EquipCheck::NotAvailable;
    }
    if (!setting->partSet.Any([&](const Ref<EquipableOn>& set) { return set->CanEquip(combatant); })) {
        return EquipCheck::NoPartSet;
    }
    auto requirements = GetEquipRequirements();
    return !requirements || requirements->Check(combatant) ? EquipCheck::Equips : EquipCheck::Requirements;
}

// Asks Refusal() again, so the text names the first failed test in that method's order, and an
// empty string means that the piece can be put on.
std::string EquipShortcut::EquipRefusal(Ref<Combatant> combatant) {
    switch (Refusal(combatant)) {
        case EquipCheck::Equips:
            return {};
        case EquipCheck::NoSetting:
            return "it names no equipment";
        case EquipCheck::WornOut:
            return "its durability is used up, and its durabilityType takes it off";
        case EquipCheck::NotAvailable:
            return "the combatant's available equipment leaves it out";
        case EquipCheck::NoPartSet:
            return "none of its part sets names an equipment part that the combatant has";
        case EquipCheck::Requirements:
            break;
    }
    auto requirements = GetEquipRequirements();
    // Names the first failing entry, counted from 0. If each status requirement passes, the cause
    // lies elsewhere in the requirements, and the last line reports the failure without an index.
    for (int index = 0; index < requirements->statusRequirement.Count(); ++index) {
        auto requirement = requirements->statusRequirement[index];
        if (requirement && !requirement->CheckRequirement(combatant)) {
            return "its equipRequirements fail (" + EnumName(requirements->needed) + " needed; statusRequirement " +
                   ToString(index) + " fails first)";
        }
    }
    return "its equipRequirements fail (" + EnumName(requirements->needed) + " needed)";
}

// The event starts last, when listeners, abilities and effects have been dealt with; Unequipped
// keeps the same order and starts its event after they are removed.
void EquipShortcut::Equipped(Ref<Combatant> combatant) {
    RegisterStatusChanges(combatant);
    SetStartEffects(combatant);
    if (auto levelSettings = GetEquipmentLevel()) {
        StartGameEvent(levelSettings->equipGameEvent, combatant, GetSelectedData());
    }
}

void EquipShortcut::Unequipped(Ref<Combatant> combatant) {
    UnregisterStatusChanges(combatant);
    RemoveStartEffects(combatant);
    if (auto levelSettings = GetEquipmentLevel()) {
        StartGameEvent(levelSettings->unequipGameEvent, combatant, GetSelectedData());
    }
}

void EquipShortcut::ListenToExperience(Ref<Combatant> combatant, bool listen) {
    auto setting = Setting();
    if (setting->lvlType != LevelUpType::Auto) {
        return;
    }
    auto experience = combatant->Status()->Get(setting->expID);
    if (!experience) {
        return;
    }
    // Removing before adding keeps a single subscription however often this is called; a second
    // one would credit each change twice. With listen false the removal is all that happens.
    experience->ValueChanged() -= QARN_BIND(this, ExperienceChanged);
    if (listen) {
        experience->ValueChanged() += QARN_BIND(this, ExperienceChanged);
    }
}

void EquipShortcut::RegisterStatusChanges(Ref<Combatant> combatant) {
    if (!Setting() || !combatant || !HoldsStatusAuthority()) {
        return;
    }
    auto requirements = GetEquipRequirements();
    // Watched even when contribute is false, so that such a piece still comes off when its wearer
    // no longer meets the requirements.
    if (requirements && requirements->autoUnequip) {
        requirements->RegisterChanges(combatant, Ref<IStatusChanged>(this));
    }
    if (!contribute) {
        return;
    }
    ListenToExperience(combatant, /*listen=*/true);
    auto levelSettings = GetEquipmentLevel();
    if (levelSettings && IsDurable()) {
        for (auto entry : levelSettings->equipmentAbility) {
            for (auto requirement : entry->statusRequirement) {
                requirement->RegisterStatusChanges(combatant, Ref<IStatusChanged>(this));
            }
        }
    }
    // Lends the abilities whose conditions already hold, without waiting for the first change of a
    // status value.
    CheckAbilities(combatant);
}

void EquipShortcut::UnregisterStatusChanges(Ref<Combatant> combatant) {
    if (!Setting() || !combatant || !HoldsStatusAuthority()) {
        return;
    }
    auto requirements = GetEquipRequirements();
    if (requirements && requirements->autoUnequip) {
        requirements->UnregisterChanges(combatant, Ref<IStatusChanged>(this));
    }
    if (!contribute) {
        return;
    }
    ListenToExperience(combatant, /*listen=*/false);
    // IsDurable() is not asked here, unlike in RegisterStatusChanges: the piece may have worn out
    // since then, and its listeners and abilities must still go.
    if (auto levelSettings = GetEquipmentLevel()) {
        for (auto entry : levelSettings->equipmentAbility) {
            for (auto requirement : entry->statusRequirement) {
                requirement->UnregisterStatusChanges(combatant, Ref<IStatusChanged>(this));
            }
            combatant->Abilities()->RemoveEquipmentAbility(Ref<EquipShortcut>(this), entry);
        }
    }
}

void EquipShortcut::CheckStatus(Ref<Combatant> combatant) {
    if (!Setting() || !combatant || !HoldsStatusAuthority()) {
        return;
    }
    auto requirements = GetEquipRequirements();
    if (requirements && requirements->autoUnequip && !requirements->Check(combatant)) {
        combatant->Equipment()->UnequipAccess(Ref<EquipShortcut>(this), combatant);
        // Ends here because CheckAbilities does not ask whether the piece is still worn and could
        // lend its abilities again after the removal.
        return;
    }
    CheckAbilities(combatant);
}

// An ability with a learn type is lent until its points are collected; then it is the wearer's own.
void EquipShortcut::CheckAbilities(Ref<Combatant> combatant) {
    auto levelSettings = GetEquipmentLevel();
    if (!levelSettings || !IsDurable() || !contribute || !combatant) {
        return;
    }
    auto abilities = combatant->Abilities();
    for (int i = 0; i < levelSettings->equipmentAbility.Count(); ++i) {
        auto entry = levelSettings->equipmentAbility[i];
        // With learnPoints 50, a progress of 49 keeps the ability lent and 50 ends it. A missing
        // counter counts as 0.
        const bool lent = entry->learnType == LevelUpType::None || abilityLearnPoints->GetOr(i, 0) < entry->learnPoints;
        if (lent && entry->CanUseSkill(combatant)) {
            // The index i goes along because it is the slot in which the learning points of this
            // ability are kept.
            abilities->AddEquipmentAbility(Ref<EquipShortcut>(this), entry, i);
        } else {
            abilities->RemoveEquipmentAbility(Ref<EquipShortcut>(this), entry);
        }
    }
}

// Status effects and bonuses

Ref<VariableHandler> EquipShortcut::EffectConditionVariables(Ref<EquipmentLevel> levelSettings) {
    return levelSettings->effectUseEquipVariables ? Variables() : Ref<VariableHandler>();
}

void EquipShortcut::SetStartEffects(Ref<Combatant> owner) {
    auto levelSettings = GetEquipmentLevel();
    if (levelSettings && IsDurable() && contribute) {
        // The piece itself is passed as the source, and RemoveStartEffects names the same source,
        // so effects from other pieces can be told apart.
        levelSettings->autoEffects->ChangeEffects(
            owner, owner, Ref<Managed>(this), EffectConditionVariables(levelSettings), Variables(), GetSelectedData());
    }
}

void EquipShortcut::RemoveStartEffects(Ref<Combatant> owner) {
    auto levelSettings = GetEquipmentLevel();
    // IsDurable() is not asked, since WearOut calls this when the durability has already reached
    // 0.
    if (levelSettings && contribute) {
        levelSettings->autoEffects->RemoveEffects(owner, Ref<Managed>(this));
    }
}

bool EquipShortcut::CanApplyEffect(Ref<Combatant> owner, int effectID) {
    auto levelSettings = GetEquipmentLevel();
    // A piece that is worn out or does not contribute has no say over effects and therefore raises
    // no objection; CanRemoveEffect follows the same rule.
    if (!levelSettings || !IsDurable() || !contribute) {
        return true;
    }
    return levelSettings->autoEffects->CanApplyEffect(owner, effectID, EffectConditionVariables(levelSettings));
}

bool EquipShortcut::CanRemoveEffect(Ref<Combatant> owner, int effectID) {
    auto levelSettings = GetEquipmentLevel();
    if (!levelSettings || !IsDurable() || !contribute) {
        return true;
    }
    return levelSettings->autoEffects->CanRemoveEffect(owner, effectID, EffectConditionVariables(levelSettings));
}

namespace {

void AddAttributes(List<Ref<AttributeChange>>& into, const List<Ref<AttributeChange>>& bonuses) {
    // Both loops stop at the shorter list, so attributes that the piece has no bonus for stay as
    // they are.
    for (int i = 0; i < into.Count() && i < bonuses.Count(); ++i) {
        auto& target = into[i]->bonus;
        const auto& bonus = bonuses[i]->bonus;
        for (int j = 0; j < target.Count() && j < bonus.Count(); ++j) {
            target[j] += bonus[j];
        }
    }
}

}  // namespace

void EquipShortcut::GetBonus(Ref<StatusPreviewInformation> info) {
    auto levelSettings = GetEquipmentLevel();
    if (!levelSettings || !IsDurable()) {
        return;
    }
    // Adds to what info already holds, so several pieces can be gathered into one result. The
    // values rolled for this piece come on top of those of its level, and a used-up piece adds
    // nothing.
    for (int i = 0; i < info->statusValue.Count() && i < statusValue->Count(); ++i) {
        info->statusValue[i] += (*statusValue)[i];
    }
    AddAttributes(*info->atkAttr, *atkAttr);
    AddAttributes(*info->defAttr, *defAttr);
    levelSettings->bonus->GetBonus(info);
    levelSettings->autoEffects->GetBonus(info);
}

int EquipShortcut::GetStatusValueBonus(Ref<Combatant> user, int statusValueID) {
    int value = statusValue->GetOr(statusValueID, 0);
    auto levelSettings = GetEquipmentLevel();
    if (levelSettings && IsDurable()) {
        levelSettings->bonus->GetStatusValueBonus(user, statusValueID, value);
    }
    return value;
}

void EquipShortcut::GetDefenceAttributeIDs(List<int>& ids) {
    auto levelSettings = GetEquipmentLevel();
    if (!levelSettings || !IsDurable()) {
        return;
    }
    // Replaces and does not add: a selection with index 1 and subIndex 3 turns {0, 0} into {0, 3}.
    // Where two selections name the same index, the later one holds.
    for (auto selection : levelSettings->setDefAttribute) {
        if (ids.HasIndex(selection->index)) {
            ids[selection->index] = selection->subIndex;
        }
    }
}

// A weapon's own attacks

Ref<Weapon> EquipShortcut::OwnAttacks() {
    // Armour ends up as null through the cast, and so does a weapon whose ownAttack is off;
    // callers take null as having no base attacks to offer.
    auto weapon = As<Weapon>(Setting());
    return weapon && weapon->ownAttack ? weapon : Ref<Weapon>();
}

Ref<AbilityShortcut> EquipShortcut::GetCurrentBaseAttack(int index) {
    auto weapon = OwnAttacks();
    if (!weapon || !weapon->baseAttack.HasIndex(index)) {
        return {};
    }
    auto attack = weapon->baseAttack[index]->CreateShortcut(AbilityState::BaseAttack);
    return attack && !attack->IsPassive() ? attack : Ref<AbilityShortcut>();
}

bool EquipShortcut::GetBaseAttacks(List<Ref<AbilityShortcut>>& list) {
    auto weapon = OwnAttacks();
    if (!weapon) {
        // False says that list was not touched. A weapon with attacks of its own gives true even
        // if it added none.
        return false;
    }
    for (auto selection : weapon->baseAttack) {
        auto attack = selection->CreateShortcut(AbilityState::BaseAttack);
        if (attack && !list.Contains(attack)) {
            list.Add(attack);
        }
    }
    return true;
}

Ref<AbilityShortcut> EquipShortcut::GetCounterAttack() {
    // The counter attack has its own switch, ownCounter, and does not depend on ownAttack, which
    // is why OwnAttacks() is not used.
    auto weapon = As<Weapon>(Setting());
    if (!weapon || !weapon->ownCounter || !weapon->counterAttack) {
        return {};
    }
    return weapon->counterAttack->CreateShortcut(AbilityState::CounterAttack);
}

// Using a piece equips it

List<Ref<Combatant>> EquipShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                       const std::optional<List<Ref<Combatant>>>& available) {
    List<Ref<Combatant>> candidates;
    // An empty list that is passed in means no candidates; the game's combatants are asked for
    // when no list is given at all.
    if (available) {
        candidates = *available;
    } else if (auto game = Qarn::Game(); game && game->Combatants()) {
        candidates = game->Combatants()->Get(user, /*addPlayerGroup=*/true, {}, Consider::No, Consider::Ignore,
                                             Consider::Ignore, {});
    }
    List<Ref<Combatant>> targets;
    for (auto candidate : candidates) {
        if (CanEquip(candidate)) {
            targets.Add(candidate);
        }
    }
    return targets;
}

bool EquipShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    // The first target alone counts, and it is the target, not the user, that must be able to wear
    // the piece. False means that nothing was done.
    if (targets.IsEmpty() || !targets[0] || !CanEquip(targets[0])) {
        return false;
    }
    auto target = targets[0];
    target->Equipment()->EquipAccess(-1, Ref<EquipShortcut>(this), user, target, /*reset=*/true);
    return true;
}

void EquipShortcut::CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) {
    auto setting = Setting();
    if (!setting) {
        return;
    }
    // The definition may name a selection of its own; otherwise the general one from the menu
    // settings is used, and an ID without a selection opens nothing.
    int selectionID = setting->ownSelection ? setting->selectionID : Qarn::MenuSettings()->comEquipID;
    if (auto selection = Qarn::CombatantSelections()->Get(selectionID)) {
        selection->ShowUse(Ref<IShortcut>(this), parent, useAction, /*stayOpen=*/false);
    }
}

Ref<StatusPreview> EquipShortcut::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> /*selectedPreview*/) {
    if (!combatant || !Setting()) {
        return {};
    }
    auto slots = combatant->Equipment()->GetFakeEquip(-1, Ref<EquipShortcut>(this));
    auto status = combatant->Status();
    return status->GetPreviewChanges(status->GetStatusChanges(slots));
}

// Save data

bool EquipShortcut::LoadWorksOnVariables() {
    for (auto settings : InitialVariableSettings()) {
        // A missing entry counts like one with changes, so a piece with such a level is also
        // copied through its save.
        if (!settings || (settings->variableChanges && settings->variableChanges->HasChanges())) {
            return true;
        }
    }
    auto settings = VariableSettings();
    return settings && settings->HasUpdateChanges();
}

// The copy is what a save and a load would give. A load that sets variables up may draw numbers or reach beyond the
// piece, so such a piece is copied through its save; the others, most pieces, take the saved fields over directly,
// with the lists at the sizes that the project and the level have now, as a load makes them.
Ref<IShortcut> EquipShortcut::GetCopy(int newQuantity) {
    if (LoadWorksOnVariables()) {
        return GoodsShortcut::GetCopy(newQuantity);
    }
    // The fields are taken over one by one, so a new field in SaveGame and LoadGame has to be
    // carried over on this path too, or copies made this way lose it.
    auto copy = Make<EquipShortcut>();
    copy->CopyStack(*this);
    copy->type = type;
    copy->level = level;
    copy->lvlPoints = lvlPoints;
    copy->durability = durability;
    copy->maxDurability = maxDurability;
    Fill(copy->statusValue, Resized(*statusValue, Qarn::Count(QarnDataType::StatusValue)));
    Fill(copy->atkAttr, CopyAttributes(*atkAttr, &AttributeChange::CreateAttackAttribute));
    Fill(copy->defAttr, CopyAttributes(*defAttr, &AttributeChange::CreateDefenceAttribute));
    // Asked of the copy, and after its type and level are set, because the lookup depends on them
    // and may lower the copy's level.
    if (auto levelSettings = copy->GetEquipmentLevel()) {
        Fill(copy->abilityLearnPoints, Resized(*abilityLearnPoints, levelSettings->equipmentAbility.Count()));
    }
    EndCopy(*copy, newQuantity);
    return copy;
}

Ref<DataObject> EquipShortcut::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("type", type);
    data->Set("guid", guid);
    data->Set("id", id);
    data->Set("level", level);
    data->Set("quantity", quantity);
    data->Set("lvlPoints", lvlPoints);
    data->Set("durability", durability);
    data->Set("maxDurability", maxDurability);
    data->Set("name", name);
    data->Set("description", description);
    data->Set("timestamp", timestamp);
    if (!statusValue->IsEmpty()) {
        data->Set("statusValue", statusValue->Items());
    }
    SaveAttributes(data, "atkAttr", *atkAttr);
    SaveAttributes(data, "defAttr", *defAttr);
    if (!abilityLearnPoints->IsEmpty()) {
        data->Set("abilityLearnPoints", abilityLearnPoints->Items());
    }
    data->Set("isNewContent", isNewContent);
    WriteTypeName(data);
    auto settings = VariableSettings();
    // Variables are written when the level asks for it; without them in the save, LoadGame sets
    // them up anew.
    if (settings && settings->variableSave && variableHandler) {
        data->Set("variables", variableHandler->SaveGame());
    }
    return data;
}

void EquipShortcut::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    data->Get("type", type);
    data->Get("guid", guid);
    data->Get("id", id);
    data->Get("level", level);
    data->Get("quantity", quantity);
    data->Get("lvlPoints", lvlPoints);
    data->Get("durability", durability);
    data->Get("maxDurability", maxDurability);
    data->Get("isNewContent", isNewContent);
    data->Get("name", name);
    data->Get("description", description);
    data->Get("timestamp", timestamp);
    // Drops the definition found for the former type and id; GetEquipmentLevel() below would
    // otherwise go on working with it.
    equipment = {};
    List<int> saved;
    data->Get("statusValue", saved);
    // New list objects replace the old ones, so whoever holds the former lists does not see the
    // load.
    statusValue = Make<SharedList<int>>(Resized(saved, Qarn::Count(QarnDataType::StatusValue)));
    atkAttr = Make<SharedList<Ref<AttributeChange>>>(
        LoadAttributes(data, "atkAttr", &AttributeChange::CreateAttackAttribute));
    defAttr = Make<SharedList<Ref<AttributeChange>>>(
        LoadAttributes(data, "defAttr", &AttributeChange::CreateDefenceAttribute));
    auto levelSettings = GetEquipmentLevel();
    // Without a level there are no abilities to count for and no variable settings to apply; the
    // fields read so far stay.
    if (!levelSettings) {
        abilityLearnPoints = Make<SharedList<int>>();
        return;
    }
    // Emptied so that no status value is left in it when the learning points are read.
    saved = {};
    data->Get("abilityLearnPoints", saved);
    abilityLearnPoints = Make<SharedList<int>>(Resized(saved, levelSettings->equipmentAbility.Count()));
    auto settings = levelSettings->variableSettings;
    auto savedVariables = data->GetFile("variables");
    if (settings && settings->variableSave && savedVariables) {
        variableHandler = Make<VariableHandler>();
        variableHandler->LoadGame(savedVariables);
        // Loaded variables stand as saved unless the level asks for its changes to run on top of
        // them; without loaded ones the variables are set up from the start.
        if (settings->variableUseWhenLoading) {
            InitVariables();
        }
    } else {
        InitVariables();
    }
    // Has to follow the steps above, which may put a new variableHandler in place.
    RegisterUpdateVariables();
}

// Sorting by a status value bonus

// Equipment comes first either way; the order by bonus and by name turns round with `invert`.
int EquipStatusValueSorter::operator()(Ref<IShortcut> x, Ref<IShortcut> y) const {
    auto first = As<EquipShortcut>(x);
    auto second = As<EquipShortcut>(y);
    if (!first || !second) {
        if (first || second) {
            return first ? -1 : 1;
        }
        return invert ? CompareNames(y->GetName(), x->GetName()) : CompareNames(x->GetName(), y->GetName());
    }
    // One swap turns both comparisons below round. Bonuses of 3 and 7 give -1, so 3 comes first;
    // inverted, 7 is compared with 3, which gives 1 and puts 7 first.
    if (invert) {
        std::swap(first, second);
    }
    const int firstBonus = first->GetStatusValueBonus(user, statusValueID);
    const int secondBonus = second->GetStatusValueBonus(user, statusValueID);
    if (firstBonus != secondBonus) {
        return firstBonus < secondBonus ? -1 : 1;
    }
    return CompareNames(first->GetName(), second->GetName());
}

}  // namespace QarnFramework
