/*
 * Gives inventory shortcuts their shared behaviour in layers: variables and texts of one instance,
 * then quantity, saving and copying, then what is read from a goods definition. The variable
 * handler is made on first use, and code that must not create one tests the field instead of
 * calling Variables(). Setting a quantity through SetQuantity tells its listeners, while loading
 * and copying write the field silently. The marks for new content follow rules chosen by drop
 * type. The goods methods ask for the definition on each call and fall back to a neutral answer
 * when there is none.
 */
#include "framework/items/shortcuts/instance_shortcut.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/definitions/goods_definition.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(InstanceShortcut, BaseShortcut) {
    QARN_HOLDS(variableHandler);
}

QARN_CLASS(StackShortcut, InstanceShortcut) {
    QARN_HOLDS(quantityChanged);
}

QARN_CLASS(GoodsShortcut, StackShortcut) {}

// Identity, texts and variables

void InstanceShortcut::SetRenameableName(const std::string& value) {
    // GetName is asked before the name is assigned, so "%n" stands for the name as it was until
    // now. With "Sword" as that name, "Old %n" becomes "Old Sword".
    name = Text::Replace(value, "%n", GetName());
}

void InstanceShortcut::SetRenameableDescription(const std::string& value) {
    description = Text::Replace(value, "%d", GetDescription());
}

Ref<VariableHandler> InstanceShortcut::Variables() {
    // Calling this leaves a handler behind even if no variable is ever set. The methods below that
    // only need to know whether there are variables look at the field.
    if (variableHandler.IsNull()) {
        variableHandler = Make<VariableHandler>();
    }
    return variableHandler;
}

// The default is the one entry of VariableSettings, or nothing. A class with several sources of
// starting values overrides this, and InitVariables applies them in list order.
List<Ref<ShortcutVariableChanges>> InstanceShortcut::InitialVariableSettings() {
    auto settings = VariableSettings();
    return settings ? List<Ref<ShortcutVariableChanges>>{settings} : List<Ref<ShortcutVariableChanges>>{};
}

void InstanceShortcut::InitVariables() {
    for (auto settings : InitialVariableSettings()) {
        if (settings->variableChanges && settings->variableChanges->HasChanges()) {
            settings->variableChanges->SetVariables(Variables(), {}, GetSelectedData());
        }
    }
    // The update changes come last so that they work on the starting values set above. They are
    // taken from VariableSettings alone, so they run once however many initial settings there are.
    auto settings = VariableSettings();
    if (settings && settings->HasUpdateChanges()) {
        settings->updateVariableChanges->SetVariables(Variables(), {}, GetSelectedData());
    }
}

void InstanceShortcut::RegisterUpdateVariables() {
    // Variables() is called only when there are update changes, so a shortcut without them gets no
    // handler from registering.
    auto settings = VariableSettings();
    if (settings && settings->HasUpdateChanges()) {
        // Removing before adding keeps a single listener when this is called twice; otherwise one
        // change would run the update twice.
        Variables()->Changed() -= QARN_BIND(this, UpdateVariableChanges);
        Variables()->Changed() += QARN_BIND(this, UpdateVariableChanges);
    }
}

// The update changes change variables themselves, so they must not hear of their own changes.
void InstanceShortcut::UpdateVariableChanges() {
    auto settings = VariableSettings();
    if (settings && settings->HasUpdateChanges()) {
        auto handler = Variables();
        handler->Changed() -= QARN_BIND(this, UpdateVariableChanges);
        settings->updateVariableChanges->SetVariables(handler, {}, GetSelectedData());
        handler->Changed() += QARN_BIND(this, UpdateVariableChanges);
    }
}

// Quantity, copies and new-content marks

void StackShortcut::SetQuantity(int value) {
    // Setting the same value again is silent. On a real change the field is written first, so
    // listeners already read the new quantity.
    if (quantity != value) {
        quantity = value;
        quantityChanged(Ref<IShortcut>(this));
    }
}

// A copy is this one saved and loaded again, so it keeps the GUID and everything else that is saved.
namespace {

/// An inventory writes and reads thousands of stacks, all with the same keys.
const struct StackKeys {
    DataKey guid{"guid"};
    DataKey id{"id"};
    DataKey quantity{"quantity"};
    DataKey isNewContent{"isNewContent"};
    DataKey name{"name"};
    DataKey description{"description"};
    DataKey timestamp{"timestamp"};
} kStackKeys;

/// As `Get` of a text: a field left as it is when the key is absent. A saved text that the field does not hold yet
/// (a blank stack's GUID) is made at its own size and moved in, rather than grown into the field's empty buffer.
void ReadText(const DataObject& data, const DataKey& key, std::string& field) {
    const std::string_view saved = data.GetText(key);
    // An empty view does not tell an absent key from an empty saved text, so Get is left to settle
    // it.
    if (saved.empty()) {
        data.Get(key, field);
    } else if (saved != field) {
        field = std::string(saved);
    }
}

}  // namespace

// Writes the stack's own fields, not its variables; that is why both ways of copying carry the
// handler over separately. LoadStack and CopyStack handle the same seven fields, so a field added
// to one belongs in all three.
void StackShortcut::SaveStack(DataObject& data) {
    data.Set(kStackKeys.guid, guid);
    data.Set(kStackKeys.id, id);
    data.Set(kStackKeys.quantity, quantity);
    data.Set(kStackKeys.isNewContent, isNewContent);
    data.Set(kStackKeys.name, name);
    data.Set(kStackKeys.description, description);
    data.Set(kStackKeys.timestamp, timestamp);
    WriteTypeName(Ref<DataObject>(&data));
}

bool StackShortcut::LoadStack(Ref<DataObject> data) {
    // Without data no field is touched, and the false result tells the caller that nothing was
    // read.
    if (!data) {
        return false;
    }
    // Each number and flag stands where it stood in the stack read before.
    ReadText(*data, kStackKeys.guid, guid);
    data->GetInline(kStackKeys.id, id);
    data->GetInline(kStackKeys.quantity, quantity);
    data->GetInline(kStackKeys.isNewContent, isNewContent);
    data->Get(kStackKeys.name, name);
    data->Get(kStackKeys.description, description);
    data->GetInline(kStackKeys.timestamp, timestamp);
    return true;
}

// Assigns the fields directly, so quantityChanged is not raised on the copy.
void StackShortcut::CopyStack(const StackShortcut& from) {
    guid = from.guid;
    id = from.id;
    quantity = from.quantity;
    isNewContent = from.isNewContent;
    name = from.name;
    description = from.description;
    timestamp = from.timestamp;
}

// Finishes a copy whose fields are already in place. The variables go into a handler of the copy's
// own, so later changes on one side do not reach the other. Registering for variable updates is
// not done here.
void StackShortcut::EndCopy(StackShortcut& copy, int newQuantity) {
    if (variableHandler) {
        copy.variableHandler = Make<VariableHandler>();
        copy.variableHandler->LoadCopyData(variableHandler->GetCopyData());
    }
    // A negative number means "keep the copied quantity": for a stack of 12, -1 leaves 12, 0 gives
    // 0 and 5 gives 5.
    if (newQuantity >= 0) {
        copy.quantity = newQuantity;
    }
}

Ref<IShortcut> StackShortcut::GetCopy(int newQuantity) {
    // Created through the class info, so copying through this base still gives an object of the
    // actual class.
    auto copy = As<StackShortcut>(GetClassInfo().Create());
    copy->LoadGame(SaveGame());
    if (variableHandler) {
        // Has to follow LoadGame, so that this handler replaces whatever loading may have set up.
        // Registration comes later still, or it would listen to a handler that is then dropped.
        copy->variableHandler = Make<VariableHandler>();
        copy->variableHandler->LoadCopyData(variableHandler->GetCopyData());
    }
    if (newQuantity >= 0) {
        copy->quantity = newQuantity;
    }
    copy->isNewContent = isNewContent;
    copy->RegisterUpdateVariables();
    return copy;
}

Ref<IInventoryShortcut> StackShortcut::Split(int newQuantity) {
    auto copy = As<IInventoryShortcut>(GetCopy(newQuantity));
    // Splitting 3 from a stack of 10 gives a copy of 3 and leaves 7 here, and the listeners of
    // this stack are told. newQuantity has to lie between 0 and the quantity held, as the
    // subtraction below is not clamped.
    copy->SetQuantity(newQuantity);
    if (newQuantity != 0) {
        SetQuantity(quantity - newQuantity);
    }
    return copy;
}

namespace {

Ref<MarkNewContent> MarkRuleOf(std::optional<ItemDropType> type) {
    // A shortcut without a drop type is treated like currency, which has no rule. The methods that
    // use the result then return false and mark nothing.
    switch (type.value_or(ItemDropType::Currency)) {
        case ItemDropType::Item:
            return MarkNewContent::Item();
        case ItemDropType::Weapon:
            return MarkNewContent::Weapon();
        case ItemDropType::Armor:
            return MarkNewContent::Armor();
        case ItemDropType::AIBehaviour:
            return MarkNewContent::AIBehaviour();
        case ItemDropType::AIRuleset:
            return MarkNewContent::AIRuleset();
        case ItemDropType::CraftingRecipe:
            return MarkNewContent::CraftingRecipe();
        case ItemDropType::Currency:
            break;
    }
    return {};
}

}  // namespace

bool StackShortcut::MarkFirstAdd() {
    auto rule = MarkRuleOf(DropType());
    return rule && rule->MarkFirstAdd(Ref<IMarkNewContent>(this));
}

bool StackShortcut::MarkEachAdd() {
    auto rule = MarkRuleOf(DropType());
    return rule && rule->MarkEachAdd(Ref<IMarkNewContent>(this));
}

bool StackShortcut::MarkEachChange() {
    auto rule = MarkRuleOf(DropType());
    return rule && rule->MarkEachChange(Ref<IMarkNewContent>(this));
}

bool StackShortcut::UnmarkView(Ref<Combatant> owner, int unmarkID) {
    auto rule = MarkRuleOf(DropType());
    if (!rule || !rule->UnmarkView(Ref<IMarkNewContent>(this), unmarkID)) {
        return false;
    }
    if (owner) {
        // DropType can be dereferenced here because a rule was found, and no rule exists without a
        // type.
        if (auto collection = owner->Inventory()->Collection(*DropType())) {
            // Viewing records the change in the collection without firing its changed notice;
            // UnmarkSelection below does fire it.
            collection->MarkDataChanged(/*fireChanged=*/false);
        }
    }
    return true;
}

bool StackShortcut::UnmarkSelection(Ref<Combatant> owner, int unmarkID) {
    auto rule = MarkRuleOf(DropType());
    if (!rule || !rule->UnmarkSelection(Ref<IMarkNewContent>(this), unmarkID)) {
        return false;
    }
    if (owner) {
        if (auto collection = owner->Inventory()->Collection(*DropType())) {
            collection->MarkDataChanged(/*fireChanged=*/true);
        }
    }
    // True says that the mark was removed, also when there is no owner or collection to tell.
    return true;
}

// Items and equipment

int GoodsShortcut::TypeID() {
    auto definition = Definition();
    // Without a definition the type is 0, and GetTypeContent then looks up that number like any
    // other.
    return definition ? definition->itemType : 0;
}

int GoodsShortcut::ItemTypeID() {
    return TypeID();
}

Ref<IContentSimple> GoodsShortcut::GetTypeContent() {
    return Qarn::ItemTypes()->Get(TypeID());
}

Ref<Texture> GoodsShortcut::GetIcon() {
    auto definition = Definition();
    return definition ? definition->GetIcon() : Ref<Texture>();
}

bool GoodsShortcut::IsDropable() {
    auto definition = Definition();
    return definition && definition->dropable;
}

bool GoodsShortcut::Stealable() {
    auto definition = Definition();
    return definition && definition->stealable;
}

float GoodsShortcut::SympathyChange() {
    auto definition = Definition();
    return definition ? definition->sympathyChange : 0;
}

bool GoodsShortcut::InventorySpacePerStack() {
    auto definition = Definition();
    return definition && definition->inventorySpacePerStack;
}

// Space is counted per unit, or once for each stack that the quantity starts.
float GoodsShortcut::GetOccupiedSpace(int quantity) {
    auto definition = Definition();
    if (!definition) {
        return 0;
    }
    // The parameter hides the stack's own quantity, so space can be worked out for an amount other
    // than the one held.
    if (!definition->inventorySpacePerStack) {
        return definition->inventorySpace * static_cast<float>(quantity);
    }
    int limit = StackLimit();
    // A limit below 1 means that stacks have no upper bound, so everything fits in one. A quantity
    // of 0 is also counted as one stack here, while counting per unit gives 0.
    if (limit < 1 || limit >= quantity) {
        return definition->inventorySpace;
    }
    // Rounds up to whole stacks: 25 units with a limit of 10 make 2 full stacks and 1 started one.
    // At a space of 2 that takes 6, where counting per unit would take 50.
    int stacks = Divide(quantity, limit) + (Remainder(quantity, limit) > 0 ? 1 : 0);
    return definition->inventorySpace * static_cast<float>(stacks);
}

int GoodsShortcut::GetQuantityForSpace(float availableSpace) {
    auto definition = Definition();
    // Goods that take no space cannot be counted by space, so -1 is returned and the division
    // below never sees a zero.
    if (!definition || !(definition->inventorySpace > 0)) {
        return -1;
    }
    int units = ToInt(availableSpace / definition->inventorySpace);
    // With a space of 2 and 8 available, 4 places are free. That means 4 units, or 40 when space
    // is counted per stack and the limit is 10.
    return definition->inventorySpacePerStack ? StackLimit() * units : units;
}

int GoodsShortcut::StackLimit() {
    auto definition = Definition();
    return definition ? definition->StackLimit() : 0;
}

void GoodsShortcut::StartKeyEvent(const std::string& eventKey, Ref<Managed> eventObject, Ref<Managed> startingObject,
                                  Ref<VariableHandler> localVariables, Notify finishedCallback) {
    auto definition = Definition();
    auto customEvent = definition ? definition->GetCustomEvent(eventKey) : Ref<KeyEventSetting>();
    if (customEvent) {
        customEvent->StartEvent(eventObject, startingObject, GetSelectedData(), localVariables, finishedCallback);
    } else if (finishedCallback) {
        // With no definition or no event for the key there is nothing to wait for, so the callback
        // runs at once, before this method returns. A caller that continues in its callback is not
        // left waiting.
        finishedCallback();
    }
}

}  // namespace QarnFramework
