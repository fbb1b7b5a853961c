#include "framework/items/definitions/knowledge_definition.h"

namespace QarnFramework {

QARN_CLASS(KnowledgeDefinition, BaseLanguageData) {
    QARN_STORED(sympathyChange, ownNumberFormat, quantityFormat, modelSettings, price, portrait);
}

}  // namespace QarnFramework
