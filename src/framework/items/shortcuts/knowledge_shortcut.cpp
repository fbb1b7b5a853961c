/*
 * Implements stacks of things that are known, not carried: AI behaviours, AI rulesets and crafting
 * recipes. The shared base answers for texts, prices and quantity through the virtual
 * `Definition`, which each kind supplies from a `Setting` looked up by id and then kept. The
 * definition decides whether copies count; where they do not, the quantity reads as 1. Using AI
 * content makes the first target equip it, while using a recipe crafts for the user. Nearly all
 * methods need an id that names an existing definition.
 */
#include "framework/items/shortcuts/knowledge_shortcut.h"

#include "engine/gui/display_content.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/instance_shortcut.h"
#include "framework/menu/dialogues/combatant_selection.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeShortcut, StackShortcut) {}

QARN_CLASS(AIBehaviourShortcut, KnowledgeShortcut) {
    QARN_HOLDS(aiBehaviour);
}

QARN_CLASS(AIRulesetShortcut, KnowledgeShortcut) {
    QARN_HOLDS(aiRuleset);
}

QARN_CLASS(CraftingRecipeShortcut, KnowledgeShortcut) {
    QARN_HOLDS(recipe);
}

namespace {

// An id that names no selection shows nothing. The dialogue is always told not to stay open,
// whereas an item leaves that to its definition.
void ShowKnowledgeSelection(Ref<IShortcut> shortcut, int selectionID, Ref<BaseMenuPart> parent, bool useAction) {
    if (auto selection = Qarn::CombatantSelections()->Get(selectionID)) {
        selection->ShowUse(shortcut, parent, useAction, /*stayOpen=*/false);
    }
}

/// A known AI content counts copies only when its definition says so; then at least one.
int KnowledgeStartQuantity(Ref<AIDefinition> definition, int quantity) {
    // A quantity of 5 stays 5 when the definition counts copies and becomes 1 when it does not; 0
    // becomes 1 either way. A null definition also gives 1.
    return std::max(definition && definition->useQuantity ? quantity : 1, 1);
}

}  // namespace

// What the three kinds share

bool KnowledgeShortcut::CountsQuantity() {
    // A missing definition counts no copies, so `Quantity` is 1 in that case too.
    auto definition = Definition();
    return definition && definition->CountsQuantity();
}

int KnowledgeShortcut::Quantity() {
    // The field can hold another number, for example one that came from a save; readers that want
    // the effective quantity must go through this method.
    return CountsQuantity() ? quantity : 1;
}

void KnowledgeShortcut::SetQuantity(int value) {
    // Uncounted knowledge ignores the value and puts the field back to 1, without passing through
    // the base class's setter.
    if (CountsQuantity()) {
        StackShortcut::SetQuantity(value);
    } else {
        quantity = 1;
    }
}

std::string KnowledgeShortcut::FormatQuantity(int value) {
    return Definition()->FormatQuantity(value);
}

// A stack of knowledge saves only what every stack saves and sets nothing up when loaded, so its copy takes that over
// directly; it is what a save and a load would give.
Ref<IShortcut> KnowledgeShortcut::GetCopy(int newQuantity) {
    // Created from the class info of the running object, so this one method gives a behaviour, a
    // ruleset or a recipe to match the original.
    auto copy = As<KnowledgeShortcut>(GetClassInfo().Create());
    copy->CopyStack(*this);
    EndCopy(*copy, newQuantity);
    return copy;
}

Ref<IInventoryShortcut> KnowledgeShortcut::Split(int newQuantity) {
    auto copy = As<IInventoryShortcut>(GetCopy(newQuantity));
    // Counted copies are divided: splitting 2 from 5 gives a copy of 2 and leaves 3. Uncounted
    // knowledge is not used up by a split, so this entry keeps its 1.
    if (CountsQuantity()) {
        SetQuantity(Quantity() - newQuantity);
    }
    return copy;
}

// Two entries are equal by kind, definition, stored quantity and own texts.
bool KnowledgeShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<KnowledgeShortcut>(shortcut);
    // The drop type tells the kinds apart, because a behaviour and a recipe come from different
    // registries and may have the same id.
    return other && other->DropType() == DropType() && other->id == id && other->quantity == quantity &&
           other->name == name && other->description == description;
}

int KnowledgeShortcut::BuyPrice(Ref<Combatant> user) {
    // The stack goes along as selected data under `Action`, so that the price calculation can
    // reach it.
    return Definition()->price->GetBuyPrice(
        user, {}, SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(this)));
}

int KnowledgeShortcut::SellPrice(Ref<Combatant> user) {
    return Definition()->price->GetSellPrice(
        user, {}, SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(this)));
}

bool KnowledgeShortcut::Sellable() {
    return Definition()->price->sellable;
}

float KnowledgeShortcut::SympathyChange() {
    return Definition()->sympathyChange;
}

List<Ref<Combatant>> KnowledgeShortcut::GetPossibleTargets(Ref<Combatant> user,
                                                           const std::optional<List<Ref<Combatant>>>& available) {
    // A list from the caller is used as it stands, and only a missing one makes the game supply
    // candidates. An empty list therefore gives no targets.
    auto candidates = available ? *available
                                : Qarn::Game()->Combatants()->Get(user, /*addPlayerGroup=*/true, {}, Consider::No,
                                                                  Consider::Ignore, Consider::Ignore, {});
    List<Ref<Combatant>> targets;
    for (auto candidate : candidates) {
        // `CanTarget` is virtual, so each kind applies its own rule to the same loop.
        if (CanTarget(user, candidate)) {
            targets.Add(candidate);
        }
    }
    return targets;
}

void KnowledgeShortcut::CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) {
    // AI content opens the dialogue for equipping; recipes override this to open the one for
    // items.
    ShowKnowledgeSelection(this, Qarn::MenuSettings()->comEquipID, parent, useAction);
}

int KnowledgeShortcut::TypeID() {
    return Definition()->TypeID();
}

int KnowledgeShortcut::ItemTypeID() {
    return Definition()->ItemTypeID();
}

Ref<IContentSimple> KnowledgeShortcut::GetTypeContent() {
    return Definition()->GetTypeContent();
}

std::string KnowledgeShortcut::GetName() {
    return name.empty() ? Definition()->GetName() : name;
}

std::string KnowledgeShortcut::GetShortName() {
    return Definition()->GetShortName();
}

std::string KnowledgeShortcut::GetDescription() {
    return description.empty() ? Definition()->GetDescription() : description;
}

std::string KnowledgeShortcut::GetIconTextCode() {
    return Definition()->GetIconTextCode();
}

Ref<Texture> KnowledgeShortcut::GetIcon() {
    return Definition()->GetIcon();
}

Ref<DisplayContent> KnowledgeShortcut::GetContent() {
    auto content = Definition()->GetContent();
    if (content && !name.empty()) {
        content->text = name;
    }
    return content;
}

Ref<IPortrait> KnowledgeShortcut::GetPortrait(int typeID) {
    return Definition()->GetPortrait(typeID);
}

// Save data

Ref<DataObject> KnowledgeShortcut::SaveGame() {
    // `SaveStack` needs an empty object, hence a new one for each save.
    auto data = Make<DataObject>();
    SaveStack(*data);
    return data;
}

void KnowledgeShortcut::LoadGame(Ref<DataObject> data) {
    // The result can be ignored, as there is nothing further to read after the stack's own fields.
    LoadStack(data);
}

// AI behaviours

AIBehaviourShortcut::AIBehaviourShortcut(int id, int quantity) : KnowledgeShortcut(id, quantity) {
    // The base constructor has already stored the id, which `Setting` needs, and the raw quantity,
    // which is replaced here. `this->` is required because the parameter hides the field.
    this->quantity = KnowledgeStartQuantity(Setting(), quantity);
}

Ref<AIBehaviour> AIBehaviourShortcut::Setting() {
    if (!aiBehaviour) {
        aiBehaviour = Qarn::AIBehaviours()->Get(id);
    }
    return aiBehaviour;
}

Ref<KnowledgeDefinition> AIBehaviourShortcut::Definition() {
    return Setting();
}

std::string AIBehaviourShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    // Where copies do not count there is no number worth showing, so the text is empty.
    return CountsQuantity() ? Qarn::InventorySettings()->quantityText->GetAIBehaviourText(this) : std::string();
}

bool AIBehaviourShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    return target && Setting()->CanEquip(target);
}

// The user and the other targets play no part: the first target equips it, taking it from its inventory.
bool AIBehaviourShortcut::Use(Ref<Combatant> /*user*/, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    // The check is repeated here because the list may not have come from `GetPossibleTargets`. If
    // the first target fails, the later ones are not tried.
    if (targets.IsEmpty() || !targets[0] || !Setting()->CanEquip(targets[0])) {
        return false;
    }
    targets[0]->AI()->EquipAIBehaviourAccess(id, -1, /*toInventory=*/true, /*fromInventory=*/true,
                                             /*notifyChange=*/true);
    return true;
}

// AI rulesets

AIRulesetShortcut::AIRulesetShortcut(int id, int quantity) : KnowledgeShortcut(id, quantity) {
    // The same start rule as for behaviours: at least 1, and exactly 1 when copies do not count.
    this->quantity = KnowledgeStartQuantity(Setting(), quantity);
}

Ref<AIRuleset> AIRulesetShortcut::Setting() {
    if (!aiRuleset) {
        aiRuleset = Qarn::AIRulesets()->Get(id);
    }
    return aiRuleset;
}

Ref<KnowledgeDefinition> AIRulesetShortcut::Definition() {
    return Setting();
}

std::string AIRulesetShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    return CountsQuantity() ? Qarn::InventorySettings()->quantityText->GetAIRulesetText(this) : std::string();
}

bool AIRulesetShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    return target && Setting()->CanEquip(target);
}

bool AIRulesetShortcut::Use(Ref<Combatant> /*user*/, List<Ref<Combatant>>& targets, bool /*useAction*/) {
    // As with behaviours, the first target alone decides whether the ruleset is used.
    if (targets.IsEmpty() || !targets[0] || !Setting()->CanEquip(targets[0])) {
        return false;
    }
    targets[0]->AI()->EquipAIRulesetAccess(id, -1, /*toInventory=*/true, /*fromInventory=*/true,
                                           /*notifyChange=*/true);
    return true;
}

// Recipes

// Unlike AI content, a consumed recipe keeps a quantity of 0 or less as given.
CraftingRecipeShortcut::CraftingRecipeShortcut(int id, int quantity) : KnowledgeShortcut(id, quantity) {
    // The definition is read right here, so the id must already name a recipe. A quantity of 5
    // stays 5 for a consumed recipe and becomes 1 for one that is kept.
    this->quantity = Setting()->consume ? quantity : 1;
}

Ref<CraftingRecipe> CraftingRecipeShortcut::Setting() {
    if (!recipe) {
        recipe = Qarn::CraftingRecipes()->Get(id);
    }
    return recipe;
}

Ref<KnowledgeDefinition> CraftingRecipeShortcut::Definition() {
    return Setting();
}

std::string CraftingRecipeShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    return CountsQuantity() ? Qarn::InventorySettings()->quantityText->GetCraftingRecipeText(this) : std::string();
}

bool CraftingRecipeShortcut::CanTarget(Ref<Combatant> /*user*/, Ref<Combatant> target) {
    // A target qualifies by being able to craft the recipe itself.
    return Setting()->CanCreate(target);
}

// Crafts for the user; the targets play no part.
bool CraftingRecipeShortcut::Use(Ref<Combatant> user, List<Ref<Combatant>>& /*targets*/, bool /*useAction*/) {
    if (!user || !Setting()->CanCreate(user)) {
        // The reason is worked out only while events are traced. `TraceRefusal` can receive a null
        // user, since that case is refused here too.
        if (PlayTrace::Events()) {
            Setting()->TraceRefusal(user);
        }
        return false;
    }
    // Only the id is handed on, so this stack is neither named to the inventory nor changed here.
    Qarn::Access()->Inventory()->UseCraftingRecipe(user, id, {});
    return true;
}

void CraftingRecipeShortcut::CallCombatantSelection(Ref<BaseMenuPart> parent, bool useAction) {
    ShowKnowledgeSelection(this, Qarn::MenuSettings()->comItemID, parent, useAction);
}

}  // namespace QarnFramework
