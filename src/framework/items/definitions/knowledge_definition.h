#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/content.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

/// What the definitions of recipes, AI behaviours and AI rulesets share.
class KnowledgeDefinition : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(KnowledgeDefinition);

public:
    float sympathyChange = 0;
    bool ownNumberFormat = false;
    std::string quantityFormat = "0";
    Ref<ItemModelSettings> modelSettings = MakeDefault();
    Ref<PriceSettings> price = MakeDefault();
    List<Ref<TypeModelViewPortrait>> portrait;

    void SetData(Ref<DataObject> data) override;

    std::string GetInfo(Ref<Combatant> /*combatant*/) override { return {}; }
    Ref<IPortrait> GetPortrait(int typeID) override;
    /// The item type under which inventories list it.
    virtual int ItemTypeID() = 0;
    /// Whether copies of it are counted; if not, it is either known or not.
    virtual bool CountsQuantity() = 0;
    virtual std::string FormatQuantity(int value) = 0;
};

}  // namespace QarnFramework
