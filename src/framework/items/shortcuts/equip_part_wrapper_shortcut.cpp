/*
 * Presents a piece of equipment as an entry for one chosen part. It forwards quantity, price, drag
 * and cost text to the piece, with neutral answers when there is none, and brings the part into
 * comparison and preview.
 */
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/equip_shortcut.h"

namespace QarnFramework {

QARN_CLASS(EquipPartWrapperShortcut, ForwardingShortcut) {
    QARN_HOLDS(equip);
}

Ref<IShortcut> EquipPartWrapperShortcut::Shown() {
    return equip;
}

int EquipPartWrapperShortcut::Quantity() {
    return equip ? equip->Quantity() : 0;
}

// An equal quantity is not passed on, so no change is reported where nothing changed.
void EquipPartWrapperShortcut::SetQuantity(int value) {
    // The piece tells its own listeners of the change.
    if (equip && equip->Quantity() != value) {
        equip->SetQuantity(value);
    }
}

std::string EquipPartWrapperShortcut::FormatQuantity(int quantity) {
    return equip ? equip->FormatQuantity(quantity) : BaseShortcut::FormatQuantity(quantity);
}

int EquipPartWrapperShortcut::SellPrice(Ref<Combatant> user) {
    return equip ? equip->SellPrice(user) : 0;
}

Ref<ShortcutHUDWrapper> EquipPartWrapperShortcut::GetDrag(Ref<Combatant> user) {
    return equip ? equip->GetDrag(user) : Ref<ShortcutHUDWrapper>();
}

std::string EquipPartWrapperShortcut::GetLevelUpCostString(Ref<Combatant> combatant) {
    return equip ? equip->GetLevelUpCostString(combatant) : std::string();
}

// The copy points at the same piece, so a quantity set through one shows in both; the requested
// quantity is ignored because the number belongs to the piece.
Ref<IShortcut> EquipPartWrapperShortcut::GetCopy(int /*quantity*/) {
    return Make<EquipPartWrapperShortcut>(partID, equip);
}

// The same piece on two parts makes two different entries.
bool EquipPartWrapperShortcut::IsEqual(Ref<IShortcut> shortcut) {
    auto other = As<EquipPartWrapperShortcut>(shortcut);
    return other && other->partID == partID && other->equip == equip;
}

Ref<StatusPreview> EquipPartWrapperShortcut::GetPreview(Ref<Combatant> combatant,
                                                        Ref<PreviewSelection> /*selectedPreview*/) {
    if (!combatant || !equip) {
        return {};
    }
    auto status = combatant->Status();
    // The part goes into the trial equipment, so the preview is worked out for this part and not
    // for the piece in general.
    auto changes = status->GetStatusChanges(combatant->Equipment()->GetFakeEquip(partID, equip));
    return status->GetPreviewChanges(changes);
}

Ref<DataObject> EquipPartWrapperShortcut::SaveGame() {
    return Make<DataObject>();
}

}  // namespace QarnFramework
