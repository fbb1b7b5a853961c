/*
 * Ties a combatant's research handler, a tree's setting and the items in research together. Names,
 * icons and other content come from the setting, while counts and marks belong to the tree and are
 * saved with it. Items call the reporting methods as their research moves on, and the tree
 * forwards these to its handler.
 */
#pragma once

#include "framework/core/content.h"
#include "framework/core/save_data.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/journal/research/research_handler.h"

namespace QarnFramework {

/// One research tree of one combatant.
class ResearchTree : public Managed, public virtual ISaveData, public virtual IContent, public virtual IMarkNewContent {
    QARN_DECLARE(ResearchTree);

public:
    ResearchTree(Ref<ResearchHandler> handler, int researchTreeID);
    ResearchTree(Ref<ResearchHandler> handler, Ref<DataObject> data);

    Ref<ResearchTreeSetting> Setting() const { return setting; }
    Ref<ResearchHandler> Handler() const { return handler; }
    bool IsComplete() const { return isComplete; }
    int InResearch() const { return inResearchCount; }
    int ItemCount() const { return items.Count(); }
    Ref<ResearchItem> GetItem(int index) const { return items.GetOr(index); }
    /// A copy of the items.
    List<Ref<ResearchItem>> GetItems() const { return items; }
    void GetItems(List<Ref<ResearchItem>>& list, ResearchStateFilter filter) const;
    bool ContainsItemState(ResearchStateFilter filter) const;
    // Answers only for the research limit; requirements and costs are checked by the item's
    // setting.
    bool CanResearch() const;

    // What the items report.
    void ResearchStarted(bool count);
    void ResearchCanceled(bool count);
    void ResearchFinished(bool count);
    // Called whenever an item finishes; can end in the handler removing this tree.
    void CheckComplete();
    void UpdateDuration();
    void MarkAllItemsNew();

    void Progress(float add);
    void ResetProgress();
    void ManualProgress(float add);
    void ResetManualProgress();
    void TimeProgress(float add);
    void ResetTimeProgress();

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
    // Empty because the tree has a single new mark and none by ID.
    void UnmarkID(int) override {}
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    void Init(int researchTreeID);
    /// What a save holds beyond the definition: the counts, marks and items.
    void LoadState(Ref<DataObject> data);

    // Set by the constructors only; loading keeps it.
    Ref<ResearchHandler> handler;
    Ref<ResearchTreeSetting> setting;
    // In the order of the setting's items, which saving and loading rely on.
    List<Ref<ResearchItem>> items;
    // Counts only research reported with `count` on, so it can be lower than the number of items
    // being researched.
    int inResearchCount = 0;
    // Turned on by CheckComplete; apart from loading, nothing in this class turns it off.
    bool isComplete = false;
    bool isNewContent = false;
};

}  // namespace QarnFramework
