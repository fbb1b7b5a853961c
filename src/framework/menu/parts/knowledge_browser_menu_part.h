#pragma once

#include "framework/combatants/fwd.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/text/header_texts.h"
#include "framework/items/fwd.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/parts/type_browser_menu_part.h"
#include "framework/menu/parts/type_browsing_options.h"

namespace QarnFramework::Menu::Parts {

/// A part that browses a collection of knowledge (recipes, AI behaviours or rulesets) by its own tree of types, and
/// lists the owned entries of the chosen type.
class KnowledgeBrowserMenuPart : public TypeBrowserMenuPart, public TypeBrowsingOptions, public virtual ITabChoice {
    QARN_DECLARE(KnowledgeBrowserMenuPart);

public:
    // The entries
    Ref<AdvancedContentSorter> contentSorter = MakeDefault();
    bool useTitle = false;
    List<std::string> title;
    bool useNewContentLayout = false;
    Ref<ContentLayout> contentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);
    Ref<ContentLayout> newContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::Info);

    void TabChanged(int index, Ref<GUIBox> box) override { ShowTab(index, box); }

    /// The listed entries, parallel to the choices of the content box; an empty one is a button.
    const List<Ref<KnowledgeShortcut>>& Entries() const { return entries; }
    const List<int>& TypeList() const { return typeList; }
    int CurrentParentType() const { return currentParentType; }

protected:
    // What the concrete part decides.
    /// The user's collection that the part lists; none without a user.
    virtual Ref<KnowledgeInventory> Owned() = 0;
    virtual int TypeCount() = 0;
    /// Whether the user holds anything, for the all-types entry while empty types are listed inactive.
    virtual bool HoldsAnything() = 0;
    /// The rule by which the listed entries stop being new.
    virtual Ref<MarkNewContent> MarkRule() = 0;

    MenuTypeDisplay TypeDisplay() override { return typeDisplay; }
    void CreateTypeList() override;
    void CreateTypeChoices() override;
    std::string TypeTitle() override { return TypeBoxTitle(); }
    std::string ContentTitle() override;
    Ref<HeaderContent> TypeHeader() override { return typeHeaderTexts->GetContent(); }
    Ref<IContentSimple> ContentEntryContent(int index) override;
    void UnmarkView() override;
    void UnmarkSelection() override;
    void CheckContentMarks() override;
    GUIBoxAudioType TypeKeysAudio() override { return typeKeysAudioType; }
    void SetSelectionPreview() override {}
    void ChooseType(int index) override { AcceptType(index, mergeSubTypes); }

    /// The owned entries of the chosen type, sorted for the user.
    List<Ref<IInventoryShortcut>> CollectEntries();
    /// The layout of an entry's choice, by whether it is new.
    Ref<ContentLayout> EntryLayout(Ref<IInventoryShortcut> entry);
    bool TickTypeKeys(Ref<GUIBox> origin) {
        return TypeBrowserMenuPart::TickTypeKeys(origin, useTypeKeys, nextTypeKey, prevTypeKey);
    }

    List<Ref<KnowledgeShortcut>> entries;
};

}  // namespace QarnFramework::Menu::Parts
