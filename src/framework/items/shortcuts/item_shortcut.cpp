/*
 * Answers for a stack of one item by asking the definition that its id names, with the stack's own
 * name, description and variables laid over it. The definition is looked up on first need and
 * kept; without one, most methods give a neutral result such as empty text, zero or false. A use
 * passes the hindrance check, then the target filter, and ends in a queued action or in a direct
 * call on the definition. Copies, saves and loads share the base class's stack fields and add
 * variables only where the item's settings ask for them, so their conditions have to stay in step.
 */
#include "framework/items/shortcuts/item_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_change.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/use_cost_display.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(ItemShortcut, GoodsShortcut) {
    QARN_HOLDS(item);
}

ItemShortcut::ItemShortcut() = default;

// Clearing `isBlank` is what makes `OnConstructed` set the stack up; the default constructor
// leaves it true.
ItemShortcut::ItemShortcut(int id, int quantity) : GoodsShortcut(id, quantity), isBlank(false) {}

// A new stack sets its variables up and announces itself; blank ones are about to be loaded.
void ItemShortcut::OnConstructed() {
    GoodsShortcut::OnConstructed();
    // A blank stack still has id 0 here, so there is no item to ask yet. `LoadGame` does its own
    // variable setup once the id is known.
    if (isBlank) {
        return;
    }
    // The variables come before the event, so that an event that reads them from this stack finds
    // them initialised.
    InitVariables();
    RegisterUpdateVariables();
    auto setting = Setting();
    auto initEvent = setting ? AssetOf(setting->initGameEvent) : Ref<QarnGameEvent>();
    auto game = Qarn::Game();
    // Without a running game the event is skipped, not postponed: nothing here starts it later for
    // this stack.
    if (initEvent && game && game->Running()) {
        // A missing active group does not stop the event; the leader passed to it is then null.
        auto group = game->ActiveGroup();
        Ref<Managed> leader = group ? group->Leader() : Ref<Combatant>();
        Qarn::GameEventTicker()->StartEvent(initEvent, Ref<IEventStarter>(), leader, GetSelectedData(),
                                            /*inPause=*/true);
    }
}

const Ref<Item>& ItemShortcut::Setting() {
    // A failed lookup is not remembered: `item` stays null and the next call asks the registry
    // again. The method returns a reference to the member itself, which `LoadGame` clears, so
    // callers that write `auto setting = Setting()` work on a copy that such a reset does not
    // touch.
    if (item.IsNull()) {
        item = Qarn::Items()->Get(id);
    }
    return item;
}

Ref<GoodsDefinition> ItemShortcut::Definition() {
    return Setting();
}

Ref<ShortcutVariableChanges> ItemShortcut::VariableSettings() {
    const auto& setting = Setting();
    return setting ? setting->variableSettings : Ref<ShortcutVariableChanges>();
}

// Texts

std::string ItemShortcut::GetName() {
    if (!name.empty()) {
        return name;
    }
    auto setting = Setting();
    return setting ? setting->GetName() : std::string();
}

std::string ItemShortcut::GetShortName() {
    auto setting = Setting();
    return setting ? setting->GetShortName() : std::string();
}

std::string ItemShortcut::GetDescription() {
    auto setting = Setting();
    std::string text = !description.empty() ? description : setting ? setting->GetDescription() : std::string();
    // The placeholders are replaced after the text is chosen, so a description given to this stack
    // can show variables just as the definition's can.
    if (setting && setting->variableSettings && setting->variableSettings->useVariableDescription) {
        TextHelper::ReplaceVariables(text, Variables());
    }
    return text;
}

std::string ItemShortcut::GetIconTextCode() {
    auto setting = Setting();
    return setting ? setting->GetIconTextCode() : std::string();
}

Ref<DisplayContent> ItemShortcut::GetContent() {
    auto setting = Setting();
    auto content = setting ? setting->GetContent() : Ref<DisplayContent>();
    if (content && !name.empty()) {
        // The clone keeps this stack's name out of the content that the definition handed out,
        // which other stacks of the same item may show too.
        content = content->Clone();
        content->text = name;
    }
    return content;
}

std::string ItemShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    return Qarn::InventorySettings()->quantityText->GetItemText(Ref<IShortcut>(this));
}

Ref<IPortrait> ItemShortcut::GetPortrait(int typeID) {
    auto setting = Setting();
    return setting ? setting->GetPortrait(Ref<IVariableSource>(this), typeID) : Ref<IPortrait>();
}

std::string ItemShortcut::FormatQuantity(int value) {
    auto setting = Setting();
    return setting ? setting->FormatQuantity(value) : BaseShortcut::FormatQuantity(value);
}

// Identity and trade

bool ItemShortcut::IsEqual(Ref<IShortcut> shortcut) {
    // Quantity plays no part: stacks of 3 and 5 are equal when id, own texts and variables match.
    // Another kind of shortcut, or null, fails the cast and is unequal.
    auto other = As<ItemShortcut>(shortcut);
    if (!other || other->id != id || other->name != name || other->description != description) {
        return false;
    }
    return VariableHandler::SameVariables(variableHandler, other->variableHandler);
}

int ItemShortcut::BuyPrice(Ref<Combatant> user) {
    auto setting = Setting();
    return setting ? setting->price->GetBuyPrice(user, {}, GetSelectedData()) : 0;
}

int ItemShortcut::SellPrice(Ref<Combatant> user) {
    auto setting = Setting();
    return setting ? setting->price->GetSellPrice(user, {}, GetSelectedData()) : 0;
}

bool ItemShortcut::Sellable() {
    auto setting = Setting();
    return setting && setting->price->sellable;
}

InventoryAddType ItemShortcut::InventoryAddType() {
    auto setting = Setting();
    // The item's own add type counts only with its override flag set; otherwise the inventory's
    // setting for items applies, also when there is no item.
    if (setting && setting->overrideInventoryAddType) {
        return setting->inventoryAddType;
    }
    return Qarn::InventorySettings()->itemAddType;
}

// Use

bool ItemShortcut::IsUseable(UseableIn useIn) {
    auto setting = Setting();
    auto where = setting ? setting->useableIn : UseableIn::None;
    // Equality is tested first, so asking for `None` gives true for an item that is usable
    // nowhere, and also for a stack without an item.
    if (useIn == where) {
        return true;
    }
    if (useIn == UseableIn::None || where == UseableIn::None) {
        return false;
    }
    // `Both` matches in either direction: an item set to `Both` fits a question about one place,
    // and an item set to one place fits the question `Both`. Two different single places do not
    // match.
    return useIn == UseableIn::Both || where == UseableIn::Both;
}

bool ItemShortcut::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) {
    // The answer is derived from the reason, so the two cannot disagree. A new condition belongs
    // in the definition's `Hindrance`, where both see it.
    return Hindrance(user, checkTime, checkUseCosts) == nullptr;
}

const char* ItemShortcut::Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts) {
    auto setting = Setting();
    if (!setting) {
        return "it names no item";
    }
    return setting->Hindrance(user, checkTime, checkUseCosts, Ref<ItemShortcut>(this), {}, GetSelectedData());
}

bool ItemShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) {
    // Time and use costs are checked here whatever `useAction` says, so the direct path below is
    // held to the same conditions as the queued one.
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true)) {
        return false;
    }
    // The caller's own list goes through the filter by reference, so it may come back changed,
    // even when the use is then refused.
    if (!KeepAllowedTargets(user, targets)) {
        return false;
    }
    if (useAction) {
        QueueOn(Make<ItemAction>(user, Ref<ItemShortcut>(this)), user, targets);
    } else {
        // `Setting()` cannot be null here, because `CanUse` has already refused a stack without an
        // item. No action stands behind this path, so the call itself is told to animate and to
        // charge the use costs.
        Setting()->UseAccess(Ref<ItemShortcut>(this), user, targets, {}, /*fromAction=*/false, /*animate=*/true,
                             /*doUseCosts=*/true, 1, 1, {}, GetSelectedData(), {}, {});
    }
    // After a queued action, true says that the use was accepted, not that it has taken effect.
    return true;
}

bool ItemShortcut::AutoUse(Ref<Combatant> user) {
    // Possible targets are looked for before anything is queued, so no action is made that would
    // find nobody. The empty optional sets no limit on the candidates.
    if (!CanUse(user, /*checkTime=*/true, /*checkUseCosts=*/true) || !HasPossibleTargets(user, std::nullopt)) {
        return false;
    }
    QueueAutoTargeted(Make<ItemAction>(user, Ref<ItemShortcut>(this)), user);
    return true;
}

bool ItemShortcut::OnScreenCombatant() {
    auto setting = Setting();
    // The screen combatant flag has an effect only together with the item's own selection; on its
    // own it is ignored.
    return setting && setting->ownSelection && setting->useScreenCombatant;
}

// Targets

List<Ref<Combatant>> ItemShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                      const std::optional<List<Ref<Combatant>>>& available) {
    return PossibleTargets(user, available);
}

bool ItemShortcut::CanTarget(Ref<Combatant> user, Ref<Combatant> target) {
    return CanTargetBySettings(user, target);
}

bool ItemShortcut::InRange(Ref<Combatant> user, Ref<Combatant> target) {
    auto setting = Setting();
    // An item that is usable nowhere is in range of nobody, whatever the distance.
    return setting && setting->useableIn != UseableIn::None && InUseRange(user, target);
}

Ref<TargetSettings> ItemShortcut::Targets() {
    auto setting = Setting();
    return setting ? setting->targetSettings : Ref<TargetSettings>();
}

Ref<IVariableSource> ItemShortcut::TargetVariables() {
    return Ref<IVariableSource>(this);
}

// Preview: what using the stack would change on one combatant

Ref<StatusPreview> ItemShortcut::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) {
    auto setting = Setting();
    if (!setting || !combatant || !selectedPreview) {
        return {};
    }
    auto user = selectedPreview->User();
    // Being in the preview's target list is not enough: the item's target rules must allow the
    // combatant as well.
    bool targeted = selectedPreview->ContainsTarget(combatant) && CanTarget(user, combatant);
    // User and target are not exclusive. Someone who uses the item on themselves gets the costs,
    // the user changes and the target changes in one preview; someone who is neither gets none.
    bool isUser = combatant == user;
    if (!targeted && !isUser) {
        return {};
    }
    auto preview = Make<StatusPreview>(combatant, selectedPreview);
    auto selectedData = GetSelectedData();
    auto show = Qarn::MenuSettings()->preview;
    if (isUser) {
        if (show->itemUseCosts) {
            setting->useCost->GetChangeInfo(preview->statusValue, user, user, {}, selectedData);
        }
        if (show->itemActionCost) {
            // Added to what the preview already holds, not assigned, so other contributions to the
            // action bar survive.
            preview->usedActionBar += GetActionCost(user);
        }
        if (show->itemUserChanges) {
            setting->userChange->GetChangeInfo(preview->statusValue, user, user, {}, selectedData);
        }
    }
    if (show->itemTargetChanges && targeted) {
        for (auto change : setting->targetChange) {
            // Each target change has its own condition, so a combatant can be a valid target and
            // still be shown only some of the changes.
            if (change->CanUse(user, combatant)) {
                change->GetChangeInfo(preview->statusValue, user, combatant, {}, selectedData);
            }
        }
        // Turn order is previewed only for the selected target, which is a narrower test than the
        // `ContainsTarget` above.
        if (selectedPreview->IsSelectedTarget(combatant)) {
            setting->turnBasedOrderChanges->Preview(preview, user, combatant, {}, selectedData);
        }
    }
    // Combining and checking need the full set of changes, so they follow both branches; the check
    // comes last in order to see the combined values.
    combatant->Status()->PreviewCombinedStatusValues(preview);
    preview->statusValue->CheckValues();
    return preview;
}

// Casting

Ref<CastTimeSettings> ItemShortcut::CastTimeSettings() {
    auto setting = Setting();
    // Both the flag and a setting are needed. An item flagged for its own cast time but without
    // one falls back to the battle's cast time for items.
    if (setting && setting->ownCastTime && setting->castTime) {
        return setting->castTime;
    }
    return Qarn::Battle()->Settings()->itemCastTime;
}

Ref<ConsoleTextActionPreview> ItemShortcut::CastingText() {
    auto setting = Setting();
    // `&&` binds tighter than `?:`, so a stack without an item takes the default text as well.
    return setting && setting->ownConsoleCast ? setting->consoleCast : ICastTime::CastingText();
}

Ref<ConsoleTextActionPreview> ItemShortcut::CancelCastingText() {
    auto setting = Setting();
    return setting && setting->ownConsoleCastCancel ? setting->consoleCastCancel : ICastTime::CancelCastingText();
}

// Time and costs

float ItemShortcut::GetActionCost(Ref<Combatant> user) {
    auto battle = Qarn::Battle();
    // Without a battle system the cost is 0. `GetUseCostText` does not rely on this overload,
    // since it has a cost to show outside battle too.
    return battle && battle->System() ? GetActionCost(user, battle->Type()) : 0;
}

namespace {

/// The cost in a battle that spends action points: the item's own, else the battle's for items, else its default.
Ref<ActionCost> ActionPointCost(bool ownCost, Ref<ActionCost> itemCost, Ref<ActionsPerTurnSettings> perTurn) {
    // Each step needs its flag and its setting. With the item's flag set but no cost given, the
    // search goes on to the battle's cost for items, then to its general default. The result is
    // null when `perTurn` is missing or has no default, and the caller turns that into 0.
    if (ownCost && itemCost) {
        return itemCost;
    }
    if (perTurn && perTurn->ownItemCost && perTurn->defaultItemCostSetting) {
        return perTurn->defaultItemCostSetting;
    }
    return perTurn ? perTurn->defaultActionCostSetting : Ref<ActionCost>();
}

}  // namespace

float ItemShortcut::GetActionCost(Ref<Combatant> user, BattleSystemType type) {
    auto setting = Setting();
    auto systems = Qarn::BattleSystem();
    if (!setting || !systems) {
        return 0;
    }
    Ref<ActionCost> cost;
    switch (type) {
        case BattleSystemType::TurnBased:
            cost = ActionPointCost(setting->ownTurnActionCost, setting->turnActionCostSetting,
                                   systems->turnBased->actionsPerTurn);
            break;
        case BattleSystemType::Phase:
            cost = ActionPointCost(setting->ownPhaseActionCost, setting->phaseActionCostSetting,
                                   systems->phase->actionsPerTurn);
            break;
        case BattleSystemType::ActiveTime:
            // In active time battles the item has no say. With a border of 1000 and an item use of
            // 300, each item costs 1000 if using one ends the turn, and 300 otherwise.
            return systems->activeTime->itemEndTurn ? systems->activeTime->actionBorder
                                                    : systems->activeTime->itemTimebarUse;
        default:
            return 0;
    }
    return cost ? cost->GetCost(user, {}, GetSelectedData()) : 0;
}

std::string ItemShortcut::GetUseCostText(Ref<Combatant> user) {
    auto setting = Setting();
    if (!setting) {
        return {};
    }
    auto battle = Qarn::Battle();
    // Outside a battle the display settings name the battle type to calculate for, so a menu can
    // show an action cost with no battle running.
    auto type =
        battle && battle->System() ? battle->Type() : Qarn::TextDisplaySettings()->useCostDisplay->actionCostBattleType;
    return setting->useCost->GetItemCostText(user, Ref<ItemShortcut>(this), GetActionCost(user, type), {},
                                             GetSelectedData());
}

bool ItemShortcut::IsReuseTime(EndAfter type) {
    auto setting = Setting();
    // A matching reuse type does not count for an item that is usable nowhere.
    return setting && setting->useableIn != UseableIn::None && setting->reuseType == type;
}

std::string ItemShortcut::GetReuseTimeText(Ref<Combatant> user, int decimals) {
    return user ? user->Battle()->GetReuseTimeText(UseBlockType::Item, id, decimals) : std::string();
}

float ItemShortcut::GetReuseTime(Ref<Combatant> user) {
    // The time is kept with the combatant under the item's id, not in the stack, so two stacks of
    // the same item give the same answer for the same user.
    return user ? user->Battle()->GetReuseTime(UseBlockType::Item, id) : 0;
}

float ItemShortcut::GetMaxReuseTime(Ref<Combatant> user) {
    auto setting = Setting();
    if (!setting || setting->reuseType == EndAfter::None || !setting->reuseAfter) {
        return 0;
    }
    // Worked out anew on each call, with the user standing on both sides of the formula. It is the
    // full length for the user as they are now, not what is left of a running block.
    return setting->reuseAfter->GetValue(user, user, {}, GetSelectedData());
}

void ItemShortcut::CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) {
    auto setting = Setting();
    if (!setting) {
        return;
    }
    // The item's own dialogue replaces the menu's dialogue for items, but `selectionKeepOpen`
    // below is read from the item in both cases.
    int selectionID = setting->ownSelection ? setting->selectionID : Qarn::MenuSettings()->comItemID;
    if (auto selection = Qarn::CombatantSelections()->Get(selectionID)) {
        selection->ShowUse(Ref<IShortcut>(this), parent, useAction, setting->selectionKeepOpen);
    }
}

// Save data

// The copy is what a save and load would give. Loading a stack whose item sets variables up works on them, and what
// that works out may draw numbers or reach beyond the stack, so such a stack is copied through its save; the others,
// most stacks, take the saved fields over directly.
Ref<IShortcut> ItemShortcut::GetCopy(int newQuantity) {
    // Made blank, so that `OnConstructed` neither initialises variables nor starts the item's
    // initial event for a mere copy.
    auto copy = Make<ItemShortcut>();
    copy->CopyStack(*this);
    auto settings = copy->VariableSettings();
    // This condition mirrors the one in `LoadGame` that leads to `InitVariables`. Change the two
    // together, or a direct copy will leave out setup that a save and load would do.
    if (settings &&
        ((settings->variableChanges && settings->variableChanges->HasChanges()) || settings->HasUpdateChanges())) {
        // The half-filled `copy` is dropped here and the base class makes a new one.
        return GoodsShortcut::GetCopy(newQuantity);
    }
    // From a stack of 5, asking for 2 gives a copy of 2, and asking for -1 gives a copy of 5.
    EndCopy(*copy, newQuantity);
    return copy;
}

Ref<DataObject> ItemShortcut::SaveGame() {
    auto data = Make<DataObject>();
    SaveGame(*data);
    return data;
}

void ItemShortcut::SaveGame(DataObject& data) {
    // `SaveStack` expects an empty object, so it runs before the variables are added.
    SaveStack(data);
    // Most stacks have no variables: their item is not looked up.
    if (variableHandler) {
        if (auto settings = VariableSettings(); settings && settings->variableSave) {
            data.Set("variables", variableHandler->SaveGame());
        }
    }
}

void ItemShortcut::LoadGame(Ref<DataObject> data) {
    // Without data nothing further is read, and the cached item stays as it was.
    if (!LoadStack(data)) {
        return;
    }
    // The id may have changed with the load, so the definition kept for the old one has to go
    // before `VariableSettings` looks it up again.
    item = {};
    // An inventory loads thousands of these, all with the same key.
    static const DataKey kVariables("variables");
    auto settings = VariableSettings();
    Ref<DataObject> saved;
    // Variables in the data are read only while the item still saves them; if that setting has
    // been turned off since, they are ignored.
    if (settings && settings->variableSave) {
        data->Get(kVariables, saved);
    }
    if (saved) {
        variableHandler = Make<VariableHandler>();
        variableHandler->LoadGame(saved);
        // When the item does not use its settings on loading, the saved values stand and only the
        // listening for updates resumes. Otherwise control falls through, and the initial setup
        // runs on top of the loaded handler if the item has any changes.
        if (!settings->variableUseWhenLoading) {
            RegisterUpdateVariables();
            return;
        }
    }
    // Most items set no variables up: their stacks then have nothing to initialise or to listen to.
    const bool setsVariables = settings && settings->variableChanges && settings->variableChanges->HasChanges();
    if (setsVariables || (settings && settings->HasUpdateChanges())) {
        InitVariables();
        RegisterUpdateVariables();
    }
}

}  // namespace QarnFramework
