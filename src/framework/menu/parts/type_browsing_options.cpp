/*
 * Works out which types a menu lists, builds their entries and turns the selected entry into the
 * types whose contents are shown. TypesOfLevel gives the IDs of one level, and AddAllTypesEntry
 * may put -2 at either end. Choices and actions run parallel, so the index `current` reads both:
 * TypesToGather takes the type ID, ShownTypeName the text. Among the actions -2 means all types
 * and -1 none, but in the result of TypesToGather -1 means all. The upgrade methods turn older
 * stored keys into the present fields.
 */
#include "framework/menu/parts/type_browsing_options.h"

#include "engine/gui/display_content.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/hud/tooltip/tooltip_hud_wrapper.h"

namespace QarnFramework::Menu::Parts {

List<int> TypeBrowsingOptions::TypesOfLevel(int parent, bool grouped, const TypeSource& source) const {
    List<int> types;
    // The override outranks `allTypes` and `showEmptyTypes`: a type in it that holds nothing is
    // dropped even when empty types are shown. An override that is set but empty lists no types.
    if (source.only && *source.only) {
        types = (*source.only)->Filter([&](int type) { return source.holds(type, grouped); });
    } else if (allTypes && showEmptyTypes && source.everyTypeWhenEmptyShown) {
        for (int type = 0; type < source.count; ++type) {
            types.Add(type);
        }
    } else if (allTypes) {
        types = source.known(grouped ? parent : TypeTreeData::kAnyLevel);
    } else {
        types = availableTypeID.Filter([&](int type) { return showEmptyTypes || source.holds(type, grouped); });
    }
    // Apart from `known`, the sources above ignore the level, so the list is cut to it here. The
    // parent is tested without its sub types, or it would stay listed merely because they hold
    // something.
    if (grouped) {
        KeepTypeLevelOf(types, parent, source.typeAt, [&](int type) { return source.holds(type, false); });
    }
    if (typeSorter) {
        typeSorter->Sort(types, source.kind);
    }
    return types;
}

// With parent 3 and types {3, 4, 5}, where 4 lies below 3 and 5 below 4, the result is {4}, or {3,
// 4} when type 3 has content of its own. A type without a record is dropped.
void TypeBrowsingOptions::KeepTypeLevelOf(List<int>& types, int parent, FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                                          FunctionRef<bool(int)> holdsExactly) {
    types.RemoveIf([&](int type) {
        if (type == parent) {
            return !holdsExactly(type);
        }
        auto entry = typeAt(type);
        return !entry || entry->ParentType() != parent;
    });
}

void TypeBrowsingOptions::AddAllTypesEntry(List<int>& types, int parent, bool add, bool first, int startParent) {
    if (!add || parent != startParent) {
        return;
    }
    // An empty list gets the entry too. Put first, it shifts every type by one index: {4, 7}
    // becomes {-2, 4, 7}.
    if (first) {
        types.Insert(0, -2);
    } else {
        types.Add(-2);
    }
}

Ref<ChoiceContent> TypeBrowsingOptions::AllTypesChoice(FunctionRef<bool()> holdsNew,
                                                       FunctionRef<bool()> holdsAny) const {
    const bool isNew = useNewTypeContentLayout && holdsNew();
    // Without a configured button a default one stands in, so the layout still has something to
    // build from.
    auto entry = (isNew ? newTypeContentLayout : typeContentLayout)
                     ->GetChoiceContentForButton(allTypeButton ? allTypeButton : Make<ContentButton>());
    if (showEmptyTypes && !activeEmptyTypes) {
        entry->SetActive(holdsAny());
    }
    return entry;
}

Ref<ChoiceContent> TypeBrowsingOptions::TypeChoice(Ref<TypeTreeData> type, Ref<Combatant> user,
                                                   FunctionRef<bool()> holdsNew, FunctionRef<bool()> holdsAny) const {
    const bool isNew = useNewTypeContentLayout && holdsNew();
    auto entry = (isNew ? newTypeContentLayout : typeContentLayout)->GetChoiceContentForSimple(type);
    if (showEmptyTypes && !activeEmptyTypes) {
        entry->SetActive(holdsAny());
    }
    if (enableTypeTooltip) {
        entry->isTooltip = true;
        entry->SetData(Make<TooltipHUDWrapper>(type, user));
    }
    return entry;
}

void TypeBrowsingOptions::AddTypeBackEntry(List<Ref<ChoiceContent>>& choices, List<int>& actions) const {
    if (typeDisplay == MenuTypeDisplay::GUIBox && typeBackButton) {
        typeBackButton->AddButton(typeContentLayout, choices, actions);
    }
}

List<int> TypeBrowsingOptions::TypesToGather(const List<int>& typeList, const List<int>& typeAction, int current,
                                             int shownType) const {
    const bool allListed =
        typeDisplay == MenuTypeDisplay::Merged || (typeDisplay == MenuTypeDisplay::None && shownType == -2);
    if (allListed) {
        // The filter takes out the all-types entry: {-2, 4, 7} gathers {4, 7}.
        return allTypes ? List<int>{-1} : typeList.Filter([](int id) { return id >= 0; });
    }
    int id = shownType;
    // With `typeAction` {-2, 4, -1}, `current` 0 gives {-1}, 1 gives {4} and 2 gives an empty
    // list. Where `current` is no index of the list, `shownType` decides.
    if ((typeDisplay == MenuTypeDisplay::GUIBox || typeDisplay == MenuTypeDisplay::Tabs) &&
        typeAction.HasIndex(current)) {
        id = typeAction[current];
        if (id == -2) {
            return {-1};
        }
    }
    return id == -1 ? List<int>() : List<int>{id};
}

std::string TypeBrowsingOptions::TypeBoxTitle() const {
    return useTypeTitle ? typeTitle.GetOr(Qarn::Game()->Language()) : std::string();
}

std::string TypeBrowsingOptions::TitleOfType(const List<std::string>& title, int shownType,
                                             FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                                             const List<Ref<ChoiceContent>>& typeChoice, const List<int>& typeAction,
                                             int current) const {
    const auto name =
        ShownTypeName(typeDisplay, addAllTypeChoice, allTypeButton, shownType, typeAt, typeChoice, typeAction, current);
    // Where no name is found, "%n" gives way to empty text.
    return Text::Replace(title.GetOr(Qarn::Game()->Language()), "%n", name);
}

namespace {

std::string ShownText(Ref<ChoiceContent> choice) {
    auto content = choice ? choice->Content() : Ref<DisplayContent>();
    return content ? content->text : std::string();
}

}  // namespace

std::string TypeBrowsingOptions::ShownTypeName(MenuTypeDisplay display, bool allTypesEntry,
                                               Ref<ContentButton> allTypeButton, int shownType,
                                               FunctionRef<Ref<TypeTreeData>(int)> typeAt,
                                               const List<Ref<ChoiceContent>>& typeChoice, const List<int>& typeAction,
                                               int current) {
    switch (display) {
        case MenuTypeDisplay::None:
            if (shownType == -2 && allTypesEntry && allTypeButton) {
                return ShownText(allTypeButton->GetChoiceContent());
            }
            if (auto type = shownType >= 0 ? typeAt(shownType) : Ref<TypeTreeData>()) {
                return type->GetName();
            }
            return {};
        case MenuTypeDisplay::GUIBox:
        case MenuTypeDisplay::Tabs:
            // Both lists are checked before either is read. Only -1 is ruled out, so -2 is named
            // by the text of its own entry.
            if (typeAction.HasIndex(current) && typeAction[current] != -1 && typeChoice.HasIndex(current)) {
                return ShownText(typeChoice[current]);
            }
            return {};
        case MenuTypeDisplay::Merged:
            break;
    }
    return {};
}

void TypeBrowsingOptions::UpgradeTypeKeys(Ref<DataObject> data) {
    // Comes before the early return, so that the button is converted even in data without
    // "showTypeBox".
    UpgradeAllTypeButton(data);
    bool showTypeBox = false;
    if (!data->Get("showTypeBox", showTypeBox)) {
        return;
    }
    bool merged = false;
    bool tabs = false;
    data->Get("mergeTypes", merged);
    data->Get("typeTabs", tabs);
    // The first flag set wins: with "showTypeBox" off and both others on, the result is Merged.
    // With all three off it is None, not the field's default, GUIBox.
    typeDisplay = showTypeBox ? MenuTypeDisplay::GUIBox
                  : merged    ? MenuTypeDisplay::Merged
                  : tabs      ? MenuTypeDisplay::Tabs
                              : MenuTypeDisplay::None;
}

bool TypeBrowsingOptions::UpgradeBackButtons(Ref<DataObject> data, Ref<AddBackButton> backButton) {
    // This one key decides for both buttons; without it neither is touched.
    if (!data->Contains<bool>("addBackType")) {
        return false;
    }
    typeBackButton->DataUpgrade(data, "addBackType", "backFirstType");
    backButton->DataUpgrade(data, "addBack", "backFirst");
    return true;
}

void TypeBrowsingOptions::UpgradeAllTypeButton(Ref<DataObject> data) {
    // `addAllTypeChoice` must have its loaded value by now, since it decides whether the array is
    // read at all.
    if (addAllTypeChoice && data->ContainsArray<Ref<DataObject>>("allTypeButton")) {
        allTypeButton = Make<ContentButton>();
        allTypeButton->DataUpgrade(data->GetFileArray("allTypeButton"));
    }
}

}  // namespace QarnFramework::Menu::Parts
