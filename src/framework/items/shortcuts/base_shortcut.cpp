/*
 * Supplies the common behaviour of shortcuts and a forwarding kind that borrows its looks from
 * another shortcut. The forwarding methods ask Shown() anew on each call and pass the query on,
 * falling back to the base default or an empty value when nothing is shown. Use, targeting,
 * quantity and selling are not forwarded, so those keep the base answers unless a derived class
 * overrides them.
 */
#include "framework/items/shortcuts/base_shortcut.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/records/data_serializer.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(BaseShortcut, Managed) {}

QARN_CLASS(ForwardingShortcut, BaseShortcut) {}

std::string BaseShortcut::FormatQuantity(int quantity) {
    return FormatNumber(quantity, Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
}

// The wrapper refers to this very object together with its user; no copy is made for the drag.
Ref<ShortcutHUDWrapper> BaseShortcut::GetDrag(Ref<Combatant> user) {
    return Make<ShortcutHUDWrapper>(Ref<IShortcut>(this), user);
}

Ref<SelectedDataHandler> BaseShortcut::GetSelectedData() {
    return SelectedDataHelper::CreateSelectedData(SelectedDataHelper::Action, Ref<Managed>(this));
}

// Gives a fresh object that holds just the type name, as a start to which derived classes can add
// their own entries.
Ref<DataObject> BaseShortcut::SaveGame() {
    auto data = Make<DataObject>();
    WriteTypeName(data);
    return data;
}

// Nothing to read back: the base saves only its type name, which serves to pick the class before
// loading.
void BaseShortcut::LoadGame(Ref<DataObject> /*data*/) {}

void BaseShortcut::WriteTypeName(Ref<DataObject> data) {
    static const DataKey kType(DataSerializer::TYPE);
    // The name comes from the class itself, so renaming a shortcut class changes what is written,
    // and data saved under the old name no longer matches it.
    data->Set(kType, GetClassInfo().SimpleName());
}

// Shown() is called once and kept in a local, so the null test and the call concern the same
// object. Without one the result is -1.
int ForwardingShortcut::ID() {
    auto shown = Shown();
    return shown ? shown->ID() : BaseShortcut::ID();
}

int ForwardingShortcut::TypeID() {
    auto shown = Shown();
    return shown ? shown->TypeID() : BaseShortcut::TypeID();
}

Ref<IContentSimple> ForwardingShortcut::GetTypeContent() {
    auto shown = Shown();
    return shown ? shown->GetTypeContent() : Ref<IContentSimple>();
}

std::string ForwardingShortcut::GetInfo(Ref<Combatant> combatant) {
    auto shown = Shown();
    return shown ? shown->GetInfo(combatant) : std::string();
}

std::string ForwardingShortcut::GetName() {
    auto shown = Shown();
    return shown ? shown->GetName() : std::string();
}

std::string ForwardingShortcut::GetShortName() {
    auto shown = Shown();
    return shown ? shown->GetShortName() : std::string();
}

std::string ForwardingShortcut::GetDescription() {
    auto shown = Shown();
    return shown ? shown->GetDescription() : std::string();
}

std::string ForwardingShortcut::GetIconTextCode() {
    auto shown = Shown();
    return shown ? shown->GetIconTextCode() : std::string();
}

Ref<Texture> ForwardingShortcut::GetIcon() {
    auto shown = Shown();
    return shown ? shown->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> ForwardingShortcut::GetContent() {
    auto shown = Shown();
    return shown ? shown->GetContent() : Ref<DisplayContent>();
}

Ref<IPortrait> ForwardingShortcut::GetPortrait(int typeID) {
    auto shown = Shown();
    return shown ? shown->GetPortrait(typeID) : Ref<IPortrait>();
}

Ref<StatusPreview> ForwardingShortcut::GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) {
    auto shown = Shown();
    return shown ? shown->GetPreview(combatant, selectedPreview) : Ref<StatusPreview>();
}

// With nothing shown the price is 0, the same number as for free content, so the price alone
// cannot tell the two apart.
int ForwardingShortcut::BuyPrice(Ref<Combatant> user) {
    auto shown = Shown();
    return shown ? shown->BuyPrice(user) : 0;
}

}  // namespace QarnFramework
