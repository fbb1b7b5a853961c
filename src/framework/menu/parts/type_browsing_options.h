#pragma once

#include "framework/combatants/fwd.h"
#include "framework/core/data_type.h"
#include "framework/gui/boxes/boxes_enums.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/gui/fwd.h"
#include "framework/gui/text/header_texts.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/menu/core/menu_enums.h"

namespace QarnFramework::Menu::Parts {

/// How a part that browses its contents by type offers, sorts, shows and steps through the types, and how the type
/// entries look. A part takes these settings as a base and stores them among its own fields, under the same keys as
/// every other such part.
struct TypeBrowsingOptions {
    bool allTypes = true;
    bool mergeSubTypes = false;
    bool enableTypeTooltip = false;
    Ref<TypeSorter> typeSorter = MakeDefault();
    bool setStartParentType = false;
    int startParentTypeID = 0;
    bool addAllTypeChoice = false;
    bool allTypeChoiceFirst = true;
    Ref<ContentButton> allTypeButton;
    List<int> availableTypeID;
    bool useTypeKeys = false;
    int nextTypeKey = 0;
    int prevTypeKey = 0;
    GUIBoxAudioType typeKeysAudioType = GUIBoxAudioType::Cursor;
    MenuTypeDisplay typeDisplay = MenuTypeDisplay::GUIBox;
    bool showEmptyTypes = false;
    bool activeEmptyTypes = false;
    Ref<AddBackButton> typeBackButton = MakeDefault();
    bool useTypeTitle = false;
    List<std::string> typeTitle;
    bool useNewTypeContentLayout = false;
    Ref<ContentLayout> typeContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<ContentLayout> newTypeContentLayout = Make<ContentLayout>(ContentLayoutType::Both, ContentLayoutInfoType::None);
    Ref<HeaderTexts> typeHeaderTexts = MakeDefault();

    /// The settings that a part does without: it keeps their defaults, and neither reads nor writes them.
    struct Unstored {
        bool activeEmptyTypes = false;
        bool mergeSubTypes = false;
        /// `useNewTypeContentLayout` and `newTypeContentLayout`.
        bool newTypeLayout = false;
    };

    /// Lists these settings among the stored fields of `Part`, whose base they are; they come before the part's own
    /// fields. The type IDs refer to the registry `typeKind`.
    template <class Part>
    static void Store(ClassBuilder& builder, QarnDataType typeKind, Unstored unstored);
    /// The same, every setting stored.
    template <class Part>
    static void Store(ClassBuilder& builder, QarnDataType typeKind) {
        Store<Part>(builder, typeKind, Unstored{});
    }

    /// The type whose sub types the list starts with; -1 for the root types.
    int StartParentType() const { return setStartParentType ? startParentTypeID : -1; }
    /// Whether the types are listed level by level below a parent, each type counting its sub types.
    bool ListsTypesByParent() const { return typeDisplay == MenuTypeDisplay::GUIBox || mergeSubTypes; }

    /// Where a part's types come from.
    struct TypeSource {
        QarnDataType kind = QarnDataType::None;
        /// The number of types of the registry.
        int count = 0;
        /// The types right below a parent that hold something; for -2 every type that holds something.
        FunctionRef<List<int>(int parent)> known;
        /// Whether a type holds something, its sub types counted where `withSubTypes` is set.
        FunctionRef<bool(int type, bool withSubTypes)> holds;
        FunctionRef<Ref<TypeTreeData>(int type)> typeAt;
        /// Where set, the only types that may be listed.
        const std::optional<List<int>>* only = nullptr;
        /// Whether all types and the empty ones listed means every type of the registry.
        bool everyTypeWhenEmptyShown = true;
    };

    /// The types listed on the level below `parent`, sorted, without the all-types entry. `grouped` lists them level
    /// by level, each type counting its sub types. A new list: `availableTypeID` and the override types are never
    /// reordered or cut.
    List<int> TypesOfLevel(int parent, bool grouped, const TypeSource& source) const;
    /// Keeps of `types` only the level right below `parent`; the parent itself stays while `holdsExactly` says that
    /// there is content of exactly that type.
    static void KeepTypeLevelOf(List<int>& types, int parent, FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                                FunctionRef<bool(int)> holdsExactly);
    /// Adds the entry for all types, -2, to the types of the start level `startParent`, first or last.
    static void AddAllTypesEntry(List<int>& types, int parent, bool add, bool first, int startParent);
    /// The same, where these settings ask for the entry.
    void AddAllTypesEntry(List<int>& types, int parent) const {
        AddAllTypesEntry(types, parent, allTypes && addAllTypeChoice, allTypeChoiceFirst, StartParentType());
    }

    /// The entry for all types. `holdsNew` is asked only where new content has a layout of its own, `holdsAny` only
    /// where an empty type is listed inactive.
    Ref<ChoiceContent> AllTypesChoice(FunctionRef<bool()> holdsNew, FunctionRef<bool()> holdsAny) const;
    /// The entry of a type, asked the same way; with type tooltips it carries the type and `user`.
    Ref<ChoiceContent> TypeChoice(Ref<TypeTreeData> type, Ref<Combatant> user, FunctionRef<bool()> holdsNew,
                                  FunctionRef<bool()> holdsAny) const;
    /// Adds the back entry of the type box, where the types have a box of their own.
    void AddTypeBackEntry(List<Ref<ChoiceContent>>& choices, List<int>& actions) const;
    /// The types whose contents the list below the types gathers, one after the other; -1 stands for all of them.
    /// `current` is the selected type entry, `shownType` the type shown where types have no box of their own.
    List<int> TypesToGather(const List<int>& typeList, const List<int>& typeAction, int current, int shownType) const;

    /// The title of the type box, in the current language; empty where it has none.
    std::string TypeBoxTitle() const;
    /// `title` in the current language with "%n" as the name of the type shown: the selected type entry where the
    /// types have a box or tabs, else the all-types entry or `shownType` itself.
    std::string TitleOfType(const List<std::string>& title, int shownType, FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                            const List<Ref<ChoiceContent>>& typeChoice, const List<int>& typeAction, int current) const;
    /// The name in such a title, for the type display `display`; the all-types entry is named where `allTypesEntry`.
    static std::string ShownTypeName(MenuTypeDisplay display, bool allTypesEntry, Ref<ContentButton> allTypeButton,
                                     int shownType, FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                                     const List<Ref<ChoiceContent>>& typeChoice, const List<int>& typeAction,
                                     int current);

    /// Reads the older keys: the flags that said how the types are shown, and the all-types entry as a bare array.
    void UpgradeTypeKeys(Ref<DataObject> data);
    /// Reads the older flags of the type box's back entry and of `backButton`, the content box's; true when the data
    /// has them.
    bool UpgradeBackButtons(Ref<DataObject> data, Ref<AddBackButton> backButton);
    /// Reads the all-types entry of the older form, a bare array of language entries, when the part offers one.
    void UpgradeAllTypeButton(Ref<DataObject> data);
};

template <class Part>
void TypeBrowsingOptions::Store(ClassBuilder& builder, QarnDataType typeKind, Unstored unstored) {
    static_assert(std::is_base_of_v<TypeBrowsingOptions, Part>);
    using Self = Part;
    QARN_STORED(allTypes);
    if (!unstored.mergeSubTypes) {
        QARN_STORED(mergeSubTypes);
    }
    QARN_STORED(enableTypeTooltip, typeSorter, setStartParentType);
    QARN_STORED_WITH(startParentTypeID, Id(typeKind));
    QARN_STORED(addAllTypeChoice, allTypeChoiceFirst, allTypeButton);
    QARN_STORED_WITH(availableTypeID, Id(typeKind));
    QARN_STORED(useTypeKeys);
    QARN_STORED_WITH(nextTypeKey, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevTypeKey, Id(QarnDataType::InputKey));
    QARN_STORED(typeKeysAudioType, typeDisplay, showEmptyTypes);
    if (!unstored.activeEmptyTypes) {
        QARN_STORED(activeEmptyTypes);
    }
    QARN_STORED(typeBackButton, useTypeTitle);
    QARN_STORED_WITH(typeTitle, Per(QarnDataType::Language));
    QARN_STORED(typeContentLayout, typeHeaderTexts);
    if (unstored.newTypeLayout) {
        QARN_HOLDS(newTypeContentLayout);
    } else {
        QARN_STORED(useNewTypeContentLayout, newTypeContentLayout);
        QARN_MEANS(useNewTypeContentLayout,
                   "A type that holds something new to the player is listed with `newTypeContentLayout`.");
        QARN_MEANS(newTypeContentLayout,
                   "How a type entry that holds something new is laid out, with `useNewTypeContentLayout`.");
    }
    if (!unstored.mergeSubTypes) {
        QARN_MEANS(
            mergeSubTypes,
            "A type's list holds the entries of its sub types as well, and the types are listed level by level.");
    }
    if (!unstored.activeEmptyTypes) {
        QARN_MEANS(activeEmptyTypes,
                   "With `showEmptyTypes`, a type that holds nothing can still be chosen; off, it is listed inactive.");
    }
    QARN_MEANS(allTypes, "Every type that holds something is listed; off, only the types of `availableTypeID`.");
    QARN_MEANS(enableTypeTooltip, "Pointing at a type entry shows the type's tooltip.");
    QARN_MEANS(typeSorter, "The order in which the types are listed.");
    QARN_MEANS(setStartParentType,
               "The list of types starts below `startParentTypeID`, with its sub types, instead of at the root types.");
    QARN_MEANS(startParentTypeID, "The type whose sub types the list starts with, with `setStartParentType`.");
    QARN_MEANS(addAllTypeChoice,
               "With `allTypes`, the first level of types gets an entry that lists the entries of every type.");
    QARN_MEANS(allTypeChoiceFirst, "The entry of `addAllTypeChoice` comes first; off, last.");
    QARN_MEANS(allTypeButton,
               "The text and icon of the entry of `addAllTypeChoice`; its name also fills \"%n\" in the title.");
    QARN_MEANS(availableTypeID,
               "The types listed when `allTypes` is off; without `showEmptyTypes`, only those that hold something.");
    QARN_MEANS(
        useTypeKeys,
        "`nextTypeKey` and `prevTypeKey` step through the types, wrapping round, even from the list of entries.");
    QARN_MEANS(nextTypeKey, "The key that moves to the next type, with `useTypeKeys`.");
    QARN_MEANS(prevTypeKey, "The key that moves to the previous type, with `useTypeKeys`.");
    QARN_MEANS(typeKeysAudioType,
               "Which of the box's sounds plays when `nextTypeKey` or `prevTypeKey` changes the type.");
    QARN_MEANS(typeDisplay,
               "How the types are offered: a box of their own to choose from first, tabs on the box of entries, all "
               "types' entries merged in one list, or none (the type keys switch the type shown).");
    QARN_MEANS(showEmptyTypes, "Types that hold nothing are listed too (with `allTypes`, every type there is).");
    QARN_MEANS(typeBackButton, "Adds a back entry to the types' box, when the types have a box of their own.");
    QARN_MEANS(useTypeTitle, "The types' box shows `typeTitle` as its title.");
    QARN_MEANS(typeTitle, "The title of the types' box in each language, with `useTypeTitle`.");
    QARN_MEANS(typeContentLayout, "How each type entry is laid out: text, icon and what else it shows.");
    QARN_MEANS(typeHeaderTexts, "Column headers shown above the type entries.");
}

}  // namespace QarnFramework::Menu::Parts
