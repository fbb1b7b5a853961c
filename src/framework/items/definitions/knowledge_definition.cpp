/*
 * Stores what knowledge-like definitions have in common, reads their older data and supplies their
 * portraits. SetData loads the current fields and then lets older keys fill in the portraits and
 * the model. GetPortrait finds the portrait of a type and has the model settings put the fitting
 * model into it.
 */
#include "framework/items/definitions/knowledge_definition.h"

#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/price_settings.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeDefinition, BaseLanguageData) {
    QARN_STORED(sympathyChange, ownNumberFormat, quantityFormat, modelSettings, price, portrait);
    QARN_MEANS(sympathyChange,
               "Added to a faction's sympathy for the taker when this is taken from one of the faction, with the "
               "faction's own change for an item.");
    QARN_MEANS(ownNumberFormat,
               "Quantities are written by `quantityFormat`; off, by the text display settings' format.");
    QARN_MEANS(quantityFormat, "The number pattern of quantities, with `ownNumberFormat`.");
    QARN_MEANS(modelSettings, "The model shown where it lies in a scene, and in portraits that show a model.");
    QARN_MEANS(price, "Its buying and selling prices in shops, and whether it can be sold.");
    QARN_MEANS(portrait, "The pictures shown for it in boxes and menus, one for each portrait type.");
}

// Older data switched the portraits on with a flag of their own and kept the model in earlier keys.
void KnowledgeDefinition::SetData(Ref<DataObject> data) {
    // The base goes first, so that what the older keys hold is applied on top of it.
    BaseLanguageData::SetData(data);
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    modelSettings->Upgrade(data);
}

Ref<IPortrait> KnowledgeDefinition::GetPortrait(int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    if (found) {
        // No instance stands behind a definition, so the source is empty: entries tested on item
        // variables fail, and only conditions on the game's variables can choose another model.
        modelSettings->SetPortraitModel(found, Ref<IVariableSource>());
    }
    return found;
}

}  // namespace QarnFramework
