#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/research/research_enums.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The game events of a research.
class ResearchEventSettings : public BaseData {
    QARN_DECLARE(ResearchEventSettings);

public:
    Ref<AssetSource<QarnGameEvent>> startGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> cancelGameEvent = MakeDefault();
    Ref<AssetSource<QarnGameEvent>> finishGameEvent = MakeDefault();
};

/// What finishing a research grants.
class BaseResearchItem : public BaseTypeData {
    QARN_DECLARE(BaseResearchItem);

public:
    virtual void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) = 0;
};

/// The definition of one thing to research.
class ResearchItemSetting : public BaseData, public virtual IPortraitContent {
    QARN_DECLARE(ResearchItemSetting);

public:
    std::string type = "QarnFramework.NoneResearchItem";
    Ref<BaseResearchItem> settings;
    Ref<OverrideLanguageContent> overrideContent;
    List<Ref<TypeImagePortrait>> portrait;
    bool limitResearchTimes = true;
    int researchTimes = 1;
    ResearchItemDuration duration = ResearchItemDuration::None;
    Ref<FloatValue> durationValue;
    bool cancelable = false;
    bool cancelRefundCosts = false;
    bool cancelKeepProgress = false;
    bool ownEvents = false;
    Ref<ResearchEventSettings> eventSettings;
    UserVariableOrigin finishVariableOrigin = UserVariableOrigin::Global;
    Ref<VariableSetter> finishVariables = MakeDefault();
    Needed costsNeeded = Needed::All;
    List<Ref<LearnCost>> learnCost;
    Ref<SimpleCombatantRequirement> learnRequirements = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    std::string GetName() const;
    std::string GetShortName() const;
    std::string GetDescription() const;
    Ref<Texture> GetIcon() const;
    std::string GetItemQuantityText() const;
    std::string GetCostString(Ref<Combatant> combatant) const;
    Ref<IPortrait> GetPortrait(int typeID) override;
    bool IsResearchTimeLimited() const;
    /// -1 without a limit.
    int ResearchTimes() const;
};

}  // namespace QarnFramework
