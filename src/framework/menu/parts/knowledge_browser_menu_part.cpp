/*
 * Turns an inventory's known types and entries into the choices of a two-level browser. The type
 * list is built first, then a choice and an action id for each listed type, and the entries are
 * gathered from whichever types the current selection stands for. Later steps read what earlier
 * ones left in the shared lists, so the types have to be built before entries are collected. The
 * unmark methods work on the entries being shown and tell the inventory when a mark has changed.
 */
#include "framework/menu/parts/knowledge_browser_menu_part.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(KnowledgeBrowserMenuPart, TypeBrowserMenuPart) {
    QARN_STORED(contentSorter, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(useNewContentLayout, contentLayout, newContentLayout);
    QARN_HOLDS(entries);
    QARN_MEANS(contentSorter, "The order of the entries, unless the screen's sorting chooses another.");
    QARN_MEANS(useTitle, "The entries' box shows `title` as its title.");
    QARN_MEANS(title,
               "The entries' box's title in each language, with `useTitle`; \"%n\" is the name of the type shown.");
    QARN_MEANS(useNewContentLayout, "An entry that is new to the player is laid out with `newContentLayout`.");
    QARN_MEANS(contentLayout, "How each entry is laid out.");
    QARN_MEANS(newContentLayout, "How an entry that is new to the player is laid out, with `useNewContentLayout`.");
}

// The types

void KnowledgeBrowserMenuPart::CreateTypeList() {
    typeList.Clear();
    if (auto owned = Owned()) {
        typeList = TypesOfLevel(
            currentParentType, ListsTypesByParent(),
            {.kind = TypeDataType(),
             .count = TypeCount(),
             .known = [&](int parent) { return owned->GetTypes(parent); },
             .holds = [&](int type, bool withSubTypes) { return owned->HasType(withSubTypes, type, false); },
             .typeAt = [&](int type) { return TypeEntry(type); }});
    }
    AddAllTypesEntry(typeList, currentParentType);
    KeepShownType();
}

void KnowledgeBrowserMenuPart::CreateTypeChoices() {
    typeChoice.Clear();
    typeAction.Clear();
    // Without a user the method returns before `CreateTypeList`, so the choices and actions end up
    // empty while `typeList` keeps its previous content.
    auto user = MenuUser();
    if (!user) {
        return;
    }
    CreateTypeList();
    auto owned = Owned();
    const bool subTypes = ListsTypesByParent();
    for (int type : typeList) {
        // Sub-types count here only when types are listed by parent, while the check for new
        // content counts them in either mode. Both lambdas capture the loop's `type` by reference,
        // so they must be run before this pass ends.
        const auto holdsAny = [&] { return type == -2 ? HoldsAnything() : owned->HasType(subTypes, type, false); };
        const auto holdsNew = [&] {
            return type == -2 ? owned->HasNewTypes(/*checkParent=*/true, typeList)
                              : owned->HasType(/*checkParent=*/true, type, /*checkNewContent=*/true);
        };
        typeChoice.Add(type == -2 ? AllTypesChoice(holdsNew, holdsAny)
                                  : TypeChoice(TypeEntry(type), user, holdsNew, holdsAny));
        // Keeps the actions parallel to the choices: a `typeList` of -2, 4, 9 makes the choice at
        // index 1 stand for type 4.
        typeAction.Add(type);
    }
    AddTypeBackEntry(typeChoice, typeAction);
}

// The entries

List<Ref<IInventoryShortcut>> KnowledgeBrowserMenuPart::CollectEntries() {
    List<Ref<IInventoryShortcut>> list;
    auto owned = Owned();
    if (!owned) {
        return list;
    }
    for (int type : TypesToGather(typeList, typeAction, current, tmpTypeID)) {
        owned->GetByType(type, mergeSubTypes, list);
    }
    // Sorting runs once over the combined list, so entries of several gathered types are ordered
    // together instead of type by type.
    if (!list.IsEmpty()) {
        SortingFor(contentSorter)->Sort(MenuUser(), list);
    }
    return list;
}

Ref<ContentLayout> KnowledgeBrowserMenuPart::EntryLayout(Ref<IInventoryShortcut> entry) {
    return useNewContentLayout && entry->IsNewContent() ? newContentLayout : contentLayout;
}

// Titles and descriptions

std::string KnowledgeBrowserMenuPart::ContentTitle() {
    return useTitle ? TitleWithType(title, addAllTypeChoice, allTypeButton) : std::string();
}

Ref<IContentSimple> KnowledgeBrowserMenuPart::ContentEntryContent(int index) {
    return entries.GetOr(index);
}

// New-content marks

void KnowledgeBrowserMenuPart::UnmarkView() {
    auto rule = MarkRule();
    auto owned = Owned();
    if (!owned || !rule->IsUnmarkView()) {
        return;
    }
    // Empty slots, such as the one kept for the back entry, are skipped.
    for (auto entry : entries) {
        if (entry && rule->UnmarkView(entry, -1)) {
            owned->MarkDataChanged(/*fireChanged=*/false);
        }
    }
}

void KnowledgeBrowserMenuPart::UnmarkSelection() {
    auto owned = Owned();
    auto entry = entries.GetOr(current2);
    // The order of the conditions matters: `UnmarkSelection` changes the mark, so it runs only
    // once there is both an entry at `current2` and an inventory to notify.
    if (owned && entry && MarkRule()->UnmarkSelection(entry, -1)) {
        owned->MarkDataChanged(/*fireChanged=*/true);
    }
}

void KnowledgeBrowserMenuPart::CheckContentMarks() {
    if (auto owned = Owned()) {
        owned->CheckDataChanged();
    }
}

}  // namespace QarnFramework::Menu::Parts
