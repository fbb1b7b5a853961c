/*
 * Orders the entries of menu lists by the kind set in a sorter's data, and steps through the
 * sorting options a player can choose. The sorter classes pick a comparer by kind; kinds that need
 * more than plain content first convert the whole list to another interface and leave it alone if
 * one entry does not fit. Lists are sorted in place. With no sorting kind set, `invert` reverses
 * the list as it stands; with one, it swaps the operands of the comparison. The index of the
 * current option belongs to the caller and is passed in by reference.
 */
#include "framework/menu/core/content_sorters.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/group/combatant_sorters.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(AdvancedContentSorter, BaseData) {
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(sorting, variableKey, invert);
    QARN_MEANS(sorting,
               "What the entries are sorted by: nothing, name, ID, type, type name or type ID, when they were added, "
               "buy or sell price, inventory space, the bonus on the status value `statusValueID`, or the number "
               "variable `variableKey`.");
    QARN_MEANS(statusValueID, "The status value whose bonus the entries are sorted by, with that kind.");
    QARN_MEANS(variableKey, "The number variable of each entry that it is sorted by, with that kind.");
    QARN_MEANS(invert, "The order is reversed.");
}

QARN_CLASS(SortOption, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(isDefault, sorter);
    QARN_MEANS(name, "The option's name in each language.");
    QARN_MEANS(description, "The option's description in each language.");
    QARN_MEANS(isDefault, "With this option each list keeps its own order; off, they are sorted by `sorter`.");
    QARN_MEANS(sorter, "How the lists are sorted while this option is chosen, without `isDefault`.");
}

QARN_CLASS(SortingOptionSettings, BaseData) {
    QARN_STORED_WITH(changeSortingKey, Id(QarnDataType::InputKey));
    QARN_STORED(rememberSorting, sortOption);
    QARN_MEANS(changeSortingKey,
               "The key that goes on to the next sorting option, coming back to the first after the last.");
    QARN_MEANS(rememberSorting, "The screen opens again with the sorting chosen last; off, with the first option.");
    QARN_MEANS(sortOption, "The ways of sorting the player can go through.");
}

QARN_CLASS(ContentSorter, BaseData) {
    QARN_STORED(sorting, invert);
    QARN_MEANS(sorting, "What the entries are sorted by: nothing, name, ID, type, type name or type ID.");
    QARN_MEANS(invert, "The order is reversed.");
}

QARN_CLASS(TypeSorter, BaseData) {
    QARN_STORED(sorting, invert);
    QARN_MEANS(sorting, "What the types are sorted by: nothing, name or ID.");
    QARN_MEANS(invert, "The order is reversed.");
}

}  // namespace QarnFramework

namespace QarnFramework {

// The comparers of contents; `invert` swaps the operands, so that the whole order turns round.

namespace {

// Compares instead of subtracting, since the difference of two far-apart integers can overflow.
// For 3 and 7 the result is -1.
int SorterOrder(int x, int y) {
    return x < y ? -1 : (x > y ? 1 : 0);
}

int SorterByName(Ref<IContent> x, Ref<IContent> y) {
    return CompareNames(x->GetName(), y->GetName());
}

int SorterByID(Ref<IContent> x, Ref<IContent> y) {
    return SorterOrder(x->ID(), y->ID());
}

int SorterByType(Ref<IContent> x, Ref<IContent> y) {
    // The ID settles ties within a type: two entries of type 2 with IDs 5 and 9 give -1, so 5
    // comes first.
    const int byType = SorterOrder(x->TypeID(), y->TypeID());
    return byType != 0 ? byType : SorterByID(x, y);
}

int SorterByTypeName(Ref<IContent> x, Ref<IContent> y) {
    // The types themselves are ordered by their ID; names decide only between entries of the same
    // type.
    const int byType = SorterOrder(x->TypeID(), y->TypeID());
    return byType != 0 ? byType : SorterByName(x, y);
}

/// The five kinds that every content offers; false for the others.
template <class Kind>
bool SorterSortContents(List<Ref<IContent>>& list, Kind kind, bool invert) {
    // The result tells whether the kind was handled. The kinds are template cases because the two
    // sorter classes have their own enums with these names in common.
    switch (kind) {
        case Kind::Name:
            list.Sort(NameContentSorter{.invert = invert});
            return true;
        case Kind::ID:
            list.Sort(IDContentSorter{.invert = invert});
            return true;
        case Kind::Type:
            list.Sort(TypeContentSorter{.invert = invert});
            return true;
        case Kind::TypeID:
            list.Sort(TypeIDContentSorter{.invert = invert});
            return true;
        case Kind::TypeName:
            list.Sort(TypeNameContentSorter{.invert = invert});
            return true;
        default:
            return false;
    }
}

/// Sorts the list as another kind of element, and leaves it as it was when an element is not of that kind.
template <class T, class Compare>
void SorterSortAs(List<Ref<IContent>>& list, Compare compare) {
    // Works on a separate list, so an early return leaves the original untouched: if the third of
    // four entries does not convert, none of them moves. An empty list passes through and stays
    // empty.
    List<Ref<T>> converted;
    for (auto entry : list) {
        auto as = As<T>(entry);
        if (!as) {
            return;
        }
        converted.Add(as);
    }
    converted.Sort(compare);
    // The sorted entries go back as contents, replacing the caller's list in one step.
    list = converted.Map([](Ref<T> entry) { return As<IContent>(entry); });
}

}  // namespace

int NameContentSorter::Compare(Ref<IContent> x, Ref<IContent> y) const {
    return invert ? SorterByName(y, x) : SorterByName(x, y);
}

int IDContentSorter::Compare(Ref<IContent> x, Ref<IContent> y) const {
    return invert ? SorterByID(y, x) : SorterByID(x, y);
}

int TypeContentSorter::Compare(Ref<IContent> x, Ref<IContent> y) const {
    // Swapping the operands turns the tie-break round as well: within one type, IDs 3 and 4 come
    // out as 4, 3 when inverted.
    return invert ? SorterByType(y, x) : SorterByType(x, y);
}

int TypeIDContentSorter::Compare(Ref<IContent> x, Ref<IContent> y) const {
    // Uses the same comparison as TypeContentSorter, so both kinds give the same order.
    return invert ? SorterByType(y, x) : SorterByType(x, y);
}

int TypeNameContentSorter::Compare(Ref<IContent> x, Ref<IContent> y) const {
    return invert ? SorterByTypeName(y, x) : SorterByTypeName(x, y);
}

int TimestampSorter::Compare(Ref<ITimestamp> x, Ref<ITimestamp> y) const {
    // The times are floats, so they are compared directly; a difference such as 0.4 cut down to an
    // int would make two distinct times look equal.
    const float a = invert ? y->Timestamp() : x->Timestamp();
    const float b = invert ? x->Timestamp() : y->Timestamp();
    return a < b ? -1 : (a > b ? 1 : 0);
}

void ContentSorter::SortContent(List<Ref<IContent>>& list) const {
    // The result is dropped: a kind outside the five shared ones leaves the list as it is,
    // `invert` included.
    SorterSortContents(list, sorting, invert);
}

void ContentSorter::SortAll(List<Ref<IContent>>& list) const {
    // Handled here because SortContent does nothing for this kind, and an inverted list would
    // otherwise keep its order.
    if (sorting == Type::None) {
        if (invert) {
            list.Reverse();
        }
        return;
    }
    SortContent(list);
}

void AdvancedContentSorter::SortContent(List<Ref<IContent>>& list) const {
    SorterSortContents(list, sorting, invert);
}

void AdvancedContentSorter::SortAll(Ref<Combatant> user, List<Ref<IContent>>& list, Keys keys) const {
    // `keys` says which special kinds the calling list supports. If the flag for the chosen kind
    // is off, the list keeps its order, and `invert` has no effect either.
    switch (sorting) {
        case Type::None:
            if (invert) {
                list.Reverse();
            }
            return;
        case Type::Added:
            if (keys.timestamp) {
                SorterSortAs<ITimestamp>(list, TimestampSorter{.invert = invert});
            }
            return;
        case Type::BuyPrice:
            if (keys.price) {
                SorterSortAs<IShortcut>(list, BuyPriceSorter{.user = user, .invert = invert});
            }
            return;
        case Type::SellPrice:
            if (keys.price) {
                SorterSortAs<IShortcut>(list, SellPriceSorter{.user = user, .invert = invert});
            }
            return;
        case Type::InventorySpace:
        case Type::InventorySpaceSingle:
            if (keys.inventory) {
                // Both space kinds share one sorter and differ only in the quantity passed: -1 for
                // InventorySpace, 1 for InventorySpaceSingle.
                SorterSortAs<IInventoryShortcut>(
                    list, InventorySpaceSorter{.quantity = sorting == Type::InventorySpace ? -1 : 1, .invert = invert});
            }
            return;
        // Depends on the same `inventory` flag as the space kinds; it has none of its own.
        case Type::StatusValueBonus:
            if (keys.inventory) {
                SorterSortAs<IShortcut>(
                    list, EquipStatusValueSorter{.user = user, .statusValueID = statusValueID, .invert = invert});
            }
            return;
        case Type::FloatVariable:
            if (keys.variables) {
                // The lambda refers to this object, which is fine because sorting is finished
                // before the block ends.
                const FloatVariableSorter compare{.variableKey = variableKey, .invert = invert};
                SorterSortAs<IVariableSource>(
                    list, [&compare](Ref<IVariableSource> x, Ref<IVariableSource> y) { return compare.Compare(x, y); });
            }
            return;
        // Leaves the name, ID and type kinds, which need neither a user nor a flag.
        default:
            SortContent(list);
            return;
    }
}

// Registry indices and combatants

void TypeSorter::Sort(List<int>& ids, QarnDataType type) const {
    switch (sorting) {
        case Type::None:
            if (invert) {
                ids.Reverse();
            }
            return;
        case Type::ID:
            // Orders by the numeric index itself, so `type` matters only when sorting by name.
            ids.Sort([this](int x, int y) { return invert ? SorterOrder(y, x) : SorterOrder(x, y); });
            return;
        case Type::Name: {
            auto name = Qarn::GetNameFunction(type);
            // Without a way to get names the indices keep their order, even when `invert` is set.
            if (name.IsEmpty()) {
                return;
            }
            ids.Sort([&](int x, int y) {
                // Names are fetched anew for each comparison, so a name function that is slow
                // makes itself felt on long lists.
                const std::string a = name(x);
                const std::string b = name(y);
                return invert ? CompareNames(b, a) : CompareNames(a, b);
            });
            return;
        }
    }
}

// The counterpart for combatants needs no data type, since the comparers work on the combatants
// themselves. As with indices, `None` can still reverse the list.
void TypeSorter::Sort(List<Ref<Combatant>>& combatants) const {
    switch (sorting) {
        case Type::None:
            if (invert) {
                combatants.Reverse();
            }
            return;
        case Type::ID:
            combatants.Sort(IDCombatantSorter{.invert = invert});
            return;
        case Type::Name:
            combatants.Sort(NameCombatantSorter{.invert = invert});
            return;
    }
}

// Sort options

// Older projects named the key "changeSortingKeyID".
void SortingOptionSettings::SetData(Ref<DataObject> data) {
    // The base loads first, so that its pass over the stored fields cannot overwrite what is read
    // under the older name.
    BaseData::SetData(data);
    data->Get("changeSortingKeyID", changeSortingKey);
}

bool SortingOptionSettings::ChangeSorting(int& currentSorting) const {
    // The empty test comes first, so without options the key is not looked up and the caller's
    // index is left alone.
    if (sortOption.IsEmpty() || !Qarn::InputKeys()->Get(changeSortingKey)->GetButton()) {
        return false;
    }
    // With three options, 2 becomes 3 and then 0. With a single option the index returns to 0 and
    // the result is still true, so true means that the key was used, not that the order differs.
    currentSorting++;
    if (currentSorting >= sortOption.Count()) {
        currentSorting = 0;
    }
    return true;
}

}  // namespace QarnFramework
