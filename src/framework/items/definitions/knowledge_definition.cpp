#include "framework/items/definitions/knowledge_definition.h"

#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/core/data/data_object.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/price_settings.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeDefinition, BaseLanguageData) {
    QARN_STORED(sympathyChange, ownNumberFormat, quantityFormat, modelSettings, price, portrait);
}

// Older data switched the portraits on with a flag of their own and kept the model in earlier keys.
void KnowledgeDefinition::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    modelSettings->Upgrade(data);
}

Ref<IPortrait> KnowledgeDefinition::GetPortrait(int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    if (found) {
        modelSettings->SetPortraitModel(found, Ref<IVariableSource>());
    }
    return found;
}

}  // namespace QarnFramework
