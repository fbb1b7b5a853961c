/*
 * Fills a currency amount's display data from its Currency definition and moves the amount by
 * copying and splitting. The getters for name, icon and type go through Setting() and fall back to
 * an empty value or 0 when there is no definition. GetCopy() runs SaveGame() into LoadGame(), and
 * Split() builds on GetCopy(), so the saved fields decide what a copy holds.
 */
#include "framework/items/shortcuts/money_shortcut.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/text/quantity_text.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(MoneyShortcut, BaseShortcut) {
    QARN_HOLDS(currency, quantityChanged);
}

Ref<Currency> MoneyShortcut::Setting() {
    // Looks the definition up once and then reuses it. While the registry finds nothing the Ref
    // stays null, so the next call tries again.
    if (currency.IsNull()) {
        currency = Qarn::Currencies()->Get(id);
    }
    return currency;
}

int MoneyShortcut::TypeID() {
    auto setting = Setting();
    return setting ? setting->itemType : 0;
}

Ref<IContentSimple> MoneyShortcut::GetTypeContent() {
    auto setting = Setting();
    return setting ? setting->GetTypeContent() : Ref<IContentSimple>();
}

std::string MoneyShortcut::GetName() {
    auto setting = Setting();
    return setting ? setting->GetName() : std::string();
}

std::string MoneyShortcut::GetShortName() {
    auto setting = Setting();
    return setting ? setting->GetShortName() : std::string();
}

std::string MoneyShortcut::GetDescription() {
    auto setting = Setting();
    return setting ? setting->GetDescription() : std::string();
}

std::string MoneyShortcut::GetIconTextCode() {
    auto setting = Setting();
    return setting ? setting->GetIconTextCode() : std::string();
}

Ref<Texture> MoneyShortcut::GetIcon() {
    auto setting = Setting();
    return setting ? setting->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> MoneyShortcut::GetContent() {
    auto setting = Setting();
    return setting ? setting->GetContent() : Ref<DisplayContent>();
}

std::string MoneyShortcut::GetInfo(Ref<Combatant> /*combatant*/) {
    return Qarn::InventorySettings()->quantityText->GetCurrencyText(Ref<IShortcut>(this));
}

Ref<IPortrait> MoneyShortcut::GetPortrait(int typeID) {
    auto setting = Setting();
    return setting ? setting->GetPortrait(typeID) : Ref<IPortrait>();
}

void MoneyShortcut::SetQuantity(int value) {
    // An unchanged value sends no signal. The new quantity is stored before the signal, so a
    // listener that reads Quantity() sees it.
    if (quantity != value) {
        quantity = value;
        quantityChanged(Ref<IShortcut>(this));
    }
}

std::string MoneyShortcut::FormatQuantity(int value) {
    auto setting = Setting();
    return setting ? setting->FormatQuantity(value) : BaseShortcut::FormatQuantity(value);
}

Ref<IShortcut> MoneyShortcut::GetCopy(int newQuantity) {
    auto copy = Make<MoneyShortcut>();
    copy->LoadGame(SaveGame());
    // A negative newQuantity keeps the saved amount. The field is set directly, as a new copy has
    // no listeners to tell.
    if (newQuantity >= 0) {
        copy->quantity = newQuantity;
    }
    return copy;
}

Ref<IInventoryShortcut> MoneyShortcut::Split(int newQuantity) {
    auto copy = As<MoneyShortcut>(GetCopy(newQuantity));
    copy->quantity = newQuantity;
    if (newQuantity != 0) {
        // Splitting 3 off 10 gives a copy of 3 and leaves 7 here, set through SetQuantity() so
        // that listeners hear of it.
        SetQuantity(quantity - newQuantity);
    }
    return copy;
}

bool MoneyShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<MoneyShortcut>(shortcut);
    // guid and timestamp do not count: two shortcuts with 5 of the same currency are equal, 5 and
    // 6 are not.
    return other && other->id == id && other->quantity == quantity;
}

bool MoneyShortcut::IsDropable() {
    auto setting = Setting();
    return setting && setting->dropable;
}

Ref<DataObject> MoneyShortcut::SaveGame() {
    auto data = Make<DataObject>();
    // LoadGame() reads the same keys and GetCopy() relies on both, so a new field must be added to
    // each or copies lose it.
    data->Set("guid", guid);
    data->Set("id", id);
    data->Set("quantity", quantity);
    data->Set("timestamp", timestamp);
    WriteTypeName(data);
    return data;
}

void MoneyShortcut::LoadGame(Ref<DataObject> data) {
    if (data) {
        data->Get("guid", guid);
        data->Get("id", id);
        data->Get("quantity", quantity);
        data->Get("timestamp", timestamp);
    }
}

}  // namespace QarnFramework
