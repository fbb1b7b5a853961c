/*
 * Holds the settings of research trees and their categories, and the two project-wide registries
 * they are looked up in. A tree owns its items, and most of its text getters come in two forms:
 * without an argument for the tree, and with an index for one of its items. The trees' registry
 * adds one more step, taking the tree's index first and the item's second. When a user's research
 * changes, the public Show methods announce it with the tree's notification and console records.
 */
#pragma once

#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/gui/fwd.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/fwd.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"

namespace QarnFramework {

/// A category of research trees.
class ResearchType : public TypeTreeData {
    QARN_DECLARE(ResearchType);

public:
    bool isSubType = false;
    // The default of 0 does not say whether there is a parent. ParentType() therefore passes
    // isSubType along with this value, and the two must be set together.
    int parentTypeID = 0;

    using TypeTreeData::TypeTreeData;
    int ParentType() override { return ParentOf(isSubType, parentTypeID); }
    QarnDataType TreeKind() override { return QarnDataType::ResearchType; }
    std::string GetIconTextCode() override;
};

/// The definition of a list of things to research.
class ResearchTreeSetting : public BaseLanguageData, public virtual IContent, public virtual IPortraitContent {
    QARN_DECLARE(ResearchTreeSetting);

public:
    int researchTypeID = 0;
    bool autoRemove = false;
    bool removeShowNotification = true;
    bool removeShowConsole = true;
    // A new tree starts with limitResearch and globalLimit on and researchLimit at 1, so a tree
    // that needs anything else has to change them.
    bool limitResearch = true;
    bool globalLimit = true;
    int researchLimit = 1;
    Ref<ResearchEventSettings> eventSettings = MakeDefault();
    // GetPortrait is asked with a type ID, not with a position in this list.
    List<Ref<TypeImagePortrait>> portrait;

    bool ownNotifications = false;
    // Unlike eventSettings, these records start out as empty references, so check them before use.
    Ref<ResearchTreeNotification> researchTreeAdded;
    Ref<ResearchTreeNotification> researchTreeRemoved;
    Ref<ResearchItemNotification> researchStarted;
    Ref<ResearchItemNotification> researchCanceled;
    Ref<ResearchItemNotification> researchFinished;

    bool ownConsoleTexts = false;
    Ref<ConsoleTextLearning> consoleAddTree;
    Ref<ConsoleTextLearning> consoleRemoveTree;
    Ref<ConsoleTextResearchItem> consoleStartResearch;
    Ref<ConsoleTextResearchItem> consoleCancelResearch;
    Ref<ConsoleTextResearchItem> consoleFinishResearch;

    // An item's position here is the index that HasItem and the indexed getters take. With three
    // items, 0 to 2 are in range, while -1 and 3 are not.
    List<Ref<ResearchItemSetting>> item;

    using BaseLanguageData::BaseLanguageData;
    using BaseLanguageData::GetContent;
    using BaseLanguageData::GetDescription;
    using BaseLanguageData::GetIcon;
    using BaseLanguageData::GetIconTextCode;
    using BaseLanguageData::GetName;
    using BaseLanguageData::GetShortName;

    void SetData(Ref<DataObject> data) override;
    std::string GetIconTextCode() override;
    int TypeID() override { return researchTypeID; }
    Ref<IContentSimple> GetTypeContent() override;
    std::string GetInfo(Ref<Combatant>) override { return {}; }
    Ref<IPortrait> GetPortrait(int typeID) override;

    // The texts of the item at `index`: empty, or none, out of range.
    bool HasItem(int index) const { return index >= 0 && index < item.Count(); }
    // Declaring a getter with an index hides the inherited ones of the same name in C++. The using
    // declarations above keep the versions without an argument callable.
    std::string GetName(int index);
    std::string GetShortName(int index);
    std::string GetDescription(int index);
    std::string GetIconTextCode(int index);
    Ref<Texture> GetIcon(int index);
    Ref<DisplayContent> GetContent(int index);

    // Announcing what happens to the research of `user`.
    void ShowTreeAdded(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification, bool showConsole);
    void ShowTreeRemoved(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification, bool showConsole);
    // Announcements about an item have no show flags, while those about a whole tree let the
    // caller turn the notification and the console line off separately.
    void ShowResearchStarted(Ref<Combatant> user, Ref<ResearchItem> researchItem);
    void ShowResearchCanceled(Ref<Combatant> user, Ref<ResearchItem> researchItem);
    void ShowResearchFinished(Ref<Combatant> user, Ref<ResearchItem> researchItem);

private:
    // Takes the notification and console text as arguments, so it can serve additions and removals
    // alike.
    void ShowTreeChange(Ref<Combatant> user, Ref<ResearchTree> tree, bool showNotification, bool showConsole,
                        Ref<ResearchTreeNotification> notification, Ref<ConsoleTextLearning> consoleText);
    void ShowItemChange(Ref<Combatant> user, Ref<ResearchItem> researchItem, Ref<ResearchItemNotification> notification,
                        Ref<ConsoleTextResearchItem> consoleText);
};

/// The project's research types.
class ResearchTypesSettings : public LanguageRegistry<ResearchType> {
    QARN_DECLARE(ResearchTypesSettings);

public:
    ResearchTypesSettings();
};

/// The project's research trees.
class ResearchTreesSettings : public LanguageRegistry<ResearchTreeSetting> {
    QARN_DECLARE(ResearchTreesSettings);

public:
    ResearchTreesSettings();

    using LanguageRegistry::GetDescription;
    using LanguageRegistry::GetIcon;
    using LanguageRegistry::GetName;
    using LanguageRegistry::GetShortName;

    // Of item `index2` in tree `index`.
    std::string GetName(int index, int index2);
    // As in the tree itself, these overloads would hide the registry's versions with one index if
    // the using declarations were removed.
    std::string GetShortName(int index, int index2);
    std::string GetDescription(int index, int index2);
    Ref<Texture> GetIcon(int index, int index2);

    /// The names of the items of tree `index`.
    List<std::string> GetSubNames(int index, bool addIndex) override;
    int ItemCount(int index);
};

}  // namespace QarnFramework
