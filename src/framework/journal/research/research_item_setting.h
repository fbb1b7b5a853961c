#pragma once

#include "framework/combatants/abilities/abilities_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/content.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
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

/// What a thing to research is about, and what finishing it grants. The item's default texts come from here.
class BaseResearchItem : public BaseTypeData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(BaseResearchItem);

public:
    int ID() override { return -1; }
    int TypeID() override { return -1; }
    Ref<IContentSimple> GetTypeContent() override { return {}; }
    std::string GetInfo(Ref<Combatant>) override { return {}; }
    std::string GetName() override { return {}; }
    std::string GetShortName() override { return {}; }
    std::string GetDescription() override { return {}; }
    std::string GetIconTextCode() override { return {}; }
    Ref<Texture> GetIcon() override { return {}; }
    Ref<DisplayContent> GetContent() override { return {}; }
    Ref<IPortrait> GetPortrait(int) override { return {}; }

    /// Whether the editor offers the item's own texts.
    virtual bool EditorShowOverrideContent() { return true; }
    /// Whether the item can be researched only once, whatever its limit says.
    virtual bool ResearchOnce() { return false; }
    /// Whether the combatant has what the item grants already, so that it is complete from the start.
    virtual bool InitialFinishedCheck(Ref<Combatant>) { return false; }
    /// Grants the item to the combatant and starts the finish event, if there is one.
    virtual void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> eventAsset) = 0;
    virtual std::string GetQuantityText() { return {}; }
    virtual Ref<StatusPreview> GetPreview(Ref<ResearchItemSetting> setting, Ref<Combatant> combatant,
                                          Ref<PreviewSelection> selectedPreview);
    std::string GetGenericTypeName();

protected:
    /// Runs the finish event for `combatant`, with `action` as its selected data when there is one.
    static void StartFinishEvent(Ref<QarnGameEvent> eventAsset, Ref<Combatant> combatant, Ref<Managed> action);
    /// The costs' preview on top of `preview`, checked against the combatant's status values.
    static Ref<StatusPreview> WithCostPreview(Ref<StatusPreview> preview, Ref<ResearchItemSetting> setting,
                                              Ref<Combatant> combatant);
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

    void OnConstructed() override;
    void SetData(Ref<DataObject> data) override;
    void EditorAutoSetup(const std::string& fieldName) override;

    // What the kind says.
    int ID();
    int TypeID();
    Ref<IContentSimple> GetTypeContent();
    std::string GetItemQuantityText();
    std::string GetName();
    std::string GetShortName();
    std::string GetDescription();
    Ref<Texture> GetIcon();
    Ref<DisplayContent> GetContent();
    std::string GetIconTextCode(int treeID, int itemID);
    Ref<IPortrait> GetPortrait(int typeID) override;

    // Researching.
    std::string GetCostString(Ref<Combatant> combatant);
    bool CheckRequirements(Ref<Combatant> combatant);
    bool CheckCosts(Ref<Combatant> combatant);
    bool CanResearch(Ref<Combatant> combatant);
    /// Takes the costs when the combatant can research; `consumed` says which were taken, and is empty otherwise.
    bool StartResearch(Ref<Combatant> combatant, List<bool>& consumed);
    void ConsumeCosts(Ref<Combatant> combatant, List<bool>& consumed);
    void RefundCosts(Ref<Combatant> combatant, const List<bool>& consumed);
    void ResearchFinished(Ref<Combatant> combatant, Ref<QarnGameEvent> finishEvent);
    bool IsResearchTimeLimited();
    /// -1 without a limit.
    int ResearchTimes();
    void GetCostPreview(Ref<Combatant> combatant, Ref<StatusPreview> preview);
    bool HasPreviewableCosts();

private:
    void UpgradeKind(Ref<DataObject> data);
    /// Replaces the kind by one of `className`, filled from the data of the old one.
    void ChangeKind(const std::string& className);
};

}  // namespace QarnFramework
