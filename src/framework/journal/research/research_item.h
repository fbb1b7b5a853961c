#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/research/research_enums.h"

namespace QarnFramework {

/// How far one combatant has come with one thing to research.
class ResearchItem : public Managed,
                     public virtual ISaveData,
                     public virtual IContent,
                     public virtual IMarkNewContent,
                     public virtual IPreviewable,
                     public virtual IUseCostDisplay {
    QARN_DECLARE(ResearchItem);

public:
    ResearchItem(int index, Ref<QarnFramework::ResearchTree> researchTree, Ref<ResearchItemSetting> setting);
    void OnConstructed() override;

    Ref<ResearchItemSetting> Setting() const { return setting; }
    Ref<QarnFramework::ResearchTree> ResearchTree() const { return researchTree; }
    float ProgressValue() const { return progress; }
    float DurationValue() const { return duration; }
    int ResearchCount() const { return researchCount; }
    ResearchItemState State() const { return state; }
    bool CanResearch() const;
    bool CanCancel() const;
    ResearchDisplayType GetResearchDisplayType() const;
    void StartResearch();
    void CancelResearch();
    void ResearchFinished();
    /// Recomputes the duration; with `checkFinished`, a research that has come that far already finishes.
    void UpdateDuration(bool checkFinished);

    void Progress(float add);
    void ResetProgress();
    void ManualProgress(float add);
    void ResetManualProgress();
    void TimeProgress(float add);
    void ResetTimeProgress();

    Ref<StatusPreview> GetPreview(Ref<Combatant> combatant, Ref<PreviewSelection> selectedPreview) override;
    std::string GetUseCostText(Ref<Combatant> user) override;
    int ID() override;
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    std::string GetIconTextCode() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    int TypeID() override;
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant> combatant) override;
    bool IsNewContent() override { return isNewContent; }
    void SetIsNewContent(bool value) override;
    void UnmarkID(int) override {}
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<Combatant> Owner() const;
    Ref<ResearchEventSettings> Events() const;
    /// Runs a start or cancel event of the research.
    void StartEvent(Ref<QarnGameEvent> eventAsset);
    void MarkEachChange();
    /// A line of `--trace research` of this item.
    void Trace(const std::string& what) const;

    int index;
    Ref<QarnFramework::ResearchTree> researchTree;
    Ref<ResearchItemSetting> setting;
    std::optional<List<bool>> costsConsumed;  ///< Which costs the running research took; none when nothing is owed.
    float progress = 0;
    float duration = 0;
    int researchCount = 0;
    ResearchItemState state = ResearchItemState::Unresearched;
    bool isNewContent = false;
    /// How the item showed when `--trace research` last told it, none before it first did; not saved.
    mutable std::optional<ResearchDisplayType> tracedDisplay;
};

}  // namespace QarnFramework
