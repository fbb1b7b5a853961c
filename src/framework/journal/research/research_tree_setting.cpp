/*
 * Declares the stored data of research types and trees, answers for the texts of a tree's items,
 * and announces what happens to trees and items. Each Show method picks a notice and a console
 * text, either the tree's own or the shared default, and passes both to ShowTreeChange or
 * ShowItemChange, which decide what is really shown. The registry's methods take a tree index and
 * an item index and put a "not found" text in place of names they can't resolve.
 */
#include "framework/journal/research/research_tree_setting.h"

#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/journal/research/research_item.h"
#include "framework/journal/research/research_item_setting.h"
#include "framework/journal/research/research_notifications.h"
#include "framework/journal/research/research_tree.h"

namespace QarnFramework {

QARN_CLASS(ResearchType, TypeTreeData) {
    // Stored as the id of another research type, which lets types form a tree.
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED(isSubType);
    TypeTreeMeaning::ParentKeys<Self>(builder);
}

QARN_CLASS(ResearchTypesSettings, LanguageRegistry<ResearchType>) {}

ResearchTypesSettings::ResearchTypesSettings() : LanguageRegistry({.file = "researchTypes"}) {}

QARN_CLASS(ResearchTreesSettings, LanguageRegistry<ResearchTreeSetting>) {}

// The type field lets the registry relate each tree to its research type through `researchTypeID`.
ResearchTreesSettings::ResearchTreesSettings()
    : LanguageRegistry(
          {.file = "researchTrees", .typeField = "researchTypeID", .typeKind = QarnDataType::ResearchType}) {}

QARN_CLASS(ResearchTreeSetting, BaseLanguageData) {
    QARN_STORED_WITH(researchTypeID, Id(QarnDataType::ResearchType));
    // Fields are stored under these names, so renaming one here loses its value in existing data
    // unless SetData carries it over.
    QARN_STORED(autoRemove, removeShowNotification, removeShowConsole, limitResearch, globalLimit, researchLimit,
                eventSettings, portrait, ownNotifications, researchTreeAdded, researchTreeRemoved, researchStarted,
                researchCanceled, researchFinished, ownConsoleTexts, consoleAddTree, consoleRemoveTree,
                consoleStartResearch, consoleCancelResearch, consoleFinishResearch, item);
    QARN_MEANS(researchTypeID, "The research type it is listed under in research menus.");
    QARN_MEANS(autoRemove,
               "Once every item of the tree is complete, the tree is taken from its combatant; off, it stays, marked "
               "as changed.");
    QARN_MEANS(removeShowNotification, "With `autoRemove`, the removal shows the tree-removed notice.");
    QARN_MEANS(removeShowConsole, "With `autoRemove`, the removal writes the tree-removed console line.");
    QARN_MEANS(limitResearch, "Caps how many items can be in research at once at `researchLimit`; off, any number.");
    QARN_MEANS(
        globalLimit,
        "With `limitResearch`, counts the combatant's research in all trees against the cap; off, only this tree's.");
    QARN_MEANS(researchLimit, "The cap of `limitResearch`.");
    QARN_MEANS(
        eventSettings,
        "The events started when research of an item starts, is cancelled or finishes, unless the item has its own.");
    QARN_MEANS(portrait, "Its portraits, by portrait type, for menus that show them.");
    QARN_MEANS(ownNotifications, "Shows the notices below in place of the inventory settings' research notices.");
    QARN_MEANS(researchTreeAdded, "The notice shown when a combatant gains the tree, with `ownNotifications`.");
    QARN_MEANS(researchTreeRemoved, "The notice shown when a combatant loses the tree, with `ownNotifications`.");
    QARN_MEANS(researchStarted, "The notice shown when research of one of its items starts, with `ownNotifications`.");
    QARN_MEANS(researchCanceled,
               "The notice shown when research of one of its items is cancelled, with `ownNotifications`.");
    QARN_MEANS(researchFinished,
               "The notice shown when research of one of its items finishes, with `ownNotifications`.");
    QARN_MEANS(ownConsoleTexts, "Writes the console lines below in place of the console settings' research lines.");
    QARN_MEANS(consoleAddTree, "The console line written when a combatant gains the tree, with `ownConsoleTexts`.");
    QARN_MEANS(consoleRemoveTree, "The console line written when a combatant loses the tree, with `ownConsoleTexts`.");
    QARN_MEANS(consoleStartResearch,
               "The console line written when research of an item starts, with `ownConsoleTexts`.");
    QARN_MEANS(consoleCancelResearch,
               "The console line written when research of an item is cancelled, with `ownConsoleTexts`.");
    QARN_MEANS(consoleFinishResearch,
               "The console line written when research of an item finishes, with `ownConsoleTexts`.");
    QARN_MEANS(item, "The items that can be researched in the tree, in the order menus list them.");
}

std::string ResearchType::GetIconTextCode() {
    // Built from the type's real id: id 3 gives "#researchtype.icon3#".
    return "#researchtype.icon" + ToString(RealID()) + "#";
}

// The tree's own content.

void ResearchTreeSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    // Data with a `usePortrait` bool has the older, single-portrait form and is converted. This
    // runs after the base class has read the data, so the converted list replaces whatever
    // `portrait` held by then. Data without that key is left alone.
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

std::string ResearchTreeSetting::GetIconTextCode() {
    return "#researchtree.icon" + ToString(RealID()) + "#";
}

Ref<IContentSimple> ResearchTreeSetting::GetTypeContent() {
    // Looked up at each call, so a changed `researchTypeID` takes effect at once.
    return Qarn::ResearchTypes()->Get(researchTypeID);
}

Ref<IPortrait> ResearchTreeSetting::GetPortrait(int typeID) {
    return TypeImagePortrait::GetPortrait(typeID, portrait);
}

// The texts of its items.

std::string ResearchTreeSetting::GetName(int index) {
    // An index the tree doesn't have gives an empty text here and in the getters below, an empty
    // reference for icon and content. Callers that need a visible hint use the registry's
    // versions, which add a "not found" text.
    return HasItem(index) ? item[index]->GetName() : std::string();
}

std::string ResearchTreeSetting::GetShortName(int index) {
    return HasItem(index) ? item[index]->GetShortName() : std::string();
}

std::string ResearchTreeSetting::GetDescription(int index) {
    return HasItem(index) ? item[index]->GetDescription() : std::string();
}

std::string ResearchTreeSetting::GetIconTextCode(int index) {
    // An item's setting takes its place from outside, so the tree passes its real id and the
    // item's index along.
    return HasItem(index) ? item[index]->GetIconTextCode(RealID(), index) : std::string();
}

Ref<Texture> ResearchTreeSetting::GetIcon(int index) {
    return HasItem(index) ? item[index]->GetIcon() : Ref<Texture>();
}

Ref<DisplayContent> ResearchTreeSetting::GetContent(int index) {
    return HasItem(index) ? item[index]->GetContent() : Ref<DisplayContent>();
}

// Announcements.

void ResearchTreeSetting::ShowTreeAdded(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification,
                                        bool showConsole) {
    auto defaults = Qarn::InventorySettings()->notifications;
    // The two choices are independent: a tree can have its own notices and still use the shared
    // console lines. `ownNotifications` decides alone, so a tree with its own notices but none set
    // for this case shows nothing instead of falling back to the default. The same holds for the
    // console texts.
    ShowTreeChange(user, tree, showNotification, showConsole,
                   ownNotifications ? researchTreeAdded : defaults->researchTreeAdded,
                   ownConsoleTexts ? consoleAddTree : Qarn::ConsoleSettings()->addResearchTree);
}

void ResearchTreeSetting::ShowTreeRemoved(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification,
                                          bool showConsole) {
    auto defaults = Qarn::InventorySettings()->notifications;
    ShowTreeChange(user, tree, showNotification, showConsole,
                   ownNotifications ? researchTreeRemoved : defaults->researchTreeRemoved,
                   ownConsoleTexts ? consoleRemoveTree : Qarn::ConsoleSettings()->removeResearchTree);
}

// Common end of adding and removing a tree. Notice and console line are handled separately, so
// either can appear without the other.
void ResearchTreeSetting::ShowTreeChange(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification,
                                         bool showConsole, Ref<ResearchTreeNotification> notification,
                                         Ref<ConsoleTextLearning> consoleText) {
    if (showNotification && notification) {
        notification->Show(user, tree);
    }
    // Three conditions have to hold: the caller wants the line, a text is set, and the console
    // settings display research at all. The last one silences a tree's own console texts too, but
    // not its notices.
    if (showConsole && consoleText && Qarn::ConsoleSettings()->displayResearch) {
        // Gets this setting as the content that was learned or lost, while the notice above gets
        // the combatant's tree.
        consoleText->PrintLearnRange(user, Ref<IContentSimple>(this));
    }
}

void ResearchTreeSetting::ShowResearchStarted(Ref<Combatant> user, Ref<ResearchItem> researchItem) {
    // Item changes have no flags from the caller, unlike tree changes: what is shown depends on
    // the settings alone.
    ShowItemChange(user, researchItem,
                   ownNotifications ? researchStarted : Qarn::InventorySettings()->notifications->researchStarted,
                   ownConsoleTexts ? consoleStartResearch : Qarn::ConsoleSettings()->startResearch);
}

void ResearchTreeSetting::ShowResearchCanceled(Ref<Combatant> user, Ref<ResearchItem> researchItem) {
    ShowItemChange(user, researchItem,
                   ownNotifications ? researchCanceled : Qarn::InventorySettings()->notifications->researchCanceled,
                   ownConsoleTexts ? consoleCancelResearch : Qarn::ConsoleSettings()->cancelResearch);
}

void ResearchTreeSetting::ShowResearchFinished(Ref<Combatant> user, Ref<ResearchItem> researchItem) {
    ShowItemChange(user, researchItem,
                   ownNotifications ? researchFinished : Qarn::InventorySettings()->notifications->researchFinished,
                   ownConsoleTexts ? consoleFinishResearch : Qarn::ConsoleSettings()->finishResearch);
}

// Common end of the three item announcements. A missing notice or console text turns off just that
// part, and the notice goes out before the console line.
void ResearchTreeSetting::ShowItemChange(Ref<Combatant> user, Ref<ResearchItem> researchItem,
                                         Ref<ResearchItemNotification> notification,
                                         Ref<ConsoleTextResearchItem> consoleText) {
    if (notification) {
        notification->Show(user, researchItem);
    }
    if (consoleText && Qarn::ConsoleSettings()->displayResearch) {
        consoleText->Print(user, researchItem);
    }
}

// The registry's texts of items.

namespace {

// For tree 4 and item 7 this reads "ResearchTree 4, ResearchItem 7 not found".
std::string MissingResearchItem(int index, int index2) {
    return "ResearchTree " + ToString(index) + ", ResearchItem " + ToString(index2) + " not found";
}

// Shared by the registry's text getters, which differ only in the getter they pass as `text`. The
// function is called only once both tree and item are known to exist.
template <class Text>
std::string ResearchItemTextOrMissing(Ref<ResearchTreeSetting> tree, int index, int index2, Text text) {
    // The tree is tested before its item, so a null tree leads to the message without being used.
    // An existing item with an empty text returns that empty text, not the message.
    return tree && tree->HasItem(index2) ? text(*tree) : MissingResearchItem(index, index2);
}

}  // namespace

std::string ResearchTreesSettings::GetName(int index, int index2) {
    // An empty registry is answered before any lookup, and the message names only the tree, since
    // there is no tree to look for an item in.
    if (Count() == 0) {
        return "ResearchTree " + ToString(index) + " not found";
    }
    // The lambda fixes the item index and picks the tree's GetName overload that takes an index,
    // not the one for the tree's own name.
    return ResearchItemTextOrMissing(Get(index), index, index2,
                                     [index2](ResearchTreeSetting& tree) { return tree.GetName(index2); });
}

std::string ResearchTreesSettings::GetShortName(int index, int index2) {
    if (Count() == 0) {
        return "ResearchTree " + ToString(index) + " not found";
    }
    return ResearchItemTextOrMissing(Get(index), index, index2,
                                     [index2](ResearchTreeSetting& tree) { return tree.GetShortName(index2); });
}

std::string ResearchTreesSettings::GetDescription(int index, int index2) {
    return ResearchItemTextOrMissing(Get(index), index, index2,
                                     [index2](ResearchTreeSetting& tree) { return tree.GetDescription(index2); });
}

Ref<Texture> ResearchTreesSettings::GetIcon(int index, int index2) {
    // A picture can't carry a "not found" text, so an empty registry or an unknown item gives an
    // empty reference.
    return Count() == 0 ? Ref<Texture>() : Get(index)->GetIcon(index2);
}

// Lists the item names of one tree in item order, so a position in the result is also the item's
// index. With `addIndex`, items "Lenses" and "Mirrors" become "0: Lenses" and "1: Mirrors", which
// keeps items of the same name apart. An empty registry gives an empty list.
List<std::string> ResearchTreesSettings::GetSubNames(int index, bool addIndex) {
    List<std::string> names;
    if (Count() == 0) {
        return names;
    }
    for (int i = 0; i < Get(index)->item.Count(); i++) {
        // Goes through the registry's own GetName, so these entries match what a single lookup
        // returns.
        names.Add((addIndex ? ToString(i) + ": " : std::string()) + GetName(index, i));
    }
    return names;
}

int ResearchTreesSettings::ItemCount(int index) {
    // Zero for an empty registry, so a loop over the items simply doesn't run.
    return Count() == 0 ? 0 : Get(index)->item.Count();
}

}  // namespace QarnFramework
