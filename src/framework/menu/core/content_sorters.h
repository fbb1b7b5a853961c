#pragma once

#include "framework/core/content.h"
#include "framework/core/data_type.h"
#include "framework/core/records/base_data.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/variable_source.h"

namespace QarnFramework {

/// Orders contents by display name.
struct NameContentSorter {
    bool invert = false;
    int Compare(Ref<IContent> x, Ref<IContent> y) const;
    int operator()(Ref<IContent> x, Ref<IContent> y) const { return Compare(x, y); }
};

/// Orders contents by ID.
struct IDContentSorter {
    bool invert = false;
    int Compare(Ref<IContent> x, Ref<IContent> y) const;
    int operator()(Ref<IContent> x, Ref<IContent> y) const { return Compare(x, y); }
};

/// Orders contents by type ID, then ID.
struct TypeContentSorter {
    bool invert = false;
    int Compare(Ref<IContent> x, Ref<IContent> y) const;
    int operator()(Ref<IContent> x, Ref<IContent> y) const { return Compare(x, y); }
};

/// Orders contents by type ID, then ID.
struct TypeIDContentSorter {
    bool invert = false;
    int Compare(Ref<IContent> x, Ref<IContent> y) const;
    int operator()(Ref<IContent> x, Ref<IContent> y) const { return Compare(x, y); }
};

/// Orders contents by type ID, then display name.
struct TypeNameContentSorter {
    bool invert = false;
    int Compare(Ref<IContent> x, Ref<IContent> y) const;
    int operator()(Ref<IContent> x, Ref<IContent> y) const { return Compare(x, y); }
};

/// Orders contents by the time they were added, oldest first.
struct TimestampSorter {
    bool invert = false;
    int Compare(Ref<ITimestamp> x, Ref<ITimestamp> y) const;
    int operator()(Ref<ITimestamp> x, Ref<ITimestamp> y) const { return Compare(x, y); }
};

/// Sorts contents by name, number or type.
class ContentSorter : public BaseData {
    QARN_DECLARE(ContentSorter);

public:
    enum class Type : int { None, Name, ID, Type, TypeName, TypeID };

    Type sorting = Type::Name;
    bool invert = false;

    template <class T>
    void Sort(List<Ref<T>>& list) const {
        auto contents = list.Map([](Ref<T> item) { return As<IContent>(item); });
        SortAll(contents);
        list = contents.Map([](Ref<IContent> item) { return As<T>(item); });
    }

    /// Leaves the list alone when no key is chosen, even with `invert`.
    void SortContent(List<Ref<IContent>>& list) const;

private:
    void SortAll(List<Ref<IContent>>& list) const;
};

/// Sorts shortcuts, also by age, price, space, bonus or a variable.
class AdvancedContentSorter : public BaseData {
    QARN_DECLARE(AdvancedContentSorter);

public:
    enum class Type : int {
        None,
        Name,
        ID,
        Type,
        TypeName,
        TypeID,
        Added,
        BuyPrice,
        SellPrice,
        InventorySpace,
        InventorySpaceSingle,
        StatusValueBonus,
        FloatVariable,
    };

    Type sorting = Type::Name;
    int statusValueID = 0;
    std::string variableKey;
    bool invert = false;

    /// The list keeps its order when its element type lacks the key.
    template <class T>
    void Sort(Ref<Combatant> user, List<Ref<T>>& list) const {
        constexpr Keys keys{.timestamp = std::is_base_of_v<ITimestamp, T>,
                            .price = std::is_base_of_v<IShortcut, T>,
                            .inventory = std::is_base_of_v<IInventoryShortcut, T>,
                            .variables = std::is_base_of_v<IVariableSource, T>};
        auto contents = list.Map([](Ref<T> item) { return As<IContent>(item); });
        SortAll(user, contents, keys);
        list = contents.Map([](Ref<IContent> item) { return As<T>(item); });
    }

    void SortContent(List<Ref<IContent>>& list) const;

private:
    /// What every element of a list is known to have.
    struct Keys {
        bool timestamp;
        bool price;
        bool inventory;
        bool variables;
    };

    void SortAll(Ref<Combatant> user, List<Ref<IContent>>& list, Keys keys) const;
};

/// Sorts registry indices or combatants by name or number.
class TypeSorter : public BaseData {
    QARN_DECLARE(TypeSorter);

public:
    enum class Type : int { None, Name, ID };

    Type sorting = Type::Name;
    bool invert = false;

    TypeSorter() = default;
    explicit TypeSorter(Type sorting) : sorting(sorting) {}

    void Sort(List<int>& ids, QarnDataType type) const;
    void Sort(List<Ref<Combatant>>& combatants) const;
};

/// One order that the player can switch to.
class SortOption : public BaseData {
    QARN_DECLARE(SortOption);

public:
    List<std::string> name = PerLanguage("Default");
    List<std::string> description = PerLanguage("");
    bool isDefault = true;  ///< Each list keeps its own sorter.
    Ref<AdvancedContentSorter> sorter;
};

/// The orders of a menu or shop, and the key that cycles through them.
class SortingOptionSettings : public BaseData {
    QARN_DECLARE(SortingOptionSettings);

public:
    int changeSortingKey = 0;
    bool rememberSorting = false;
    List<Ref<SortOption>> sortOption{Make<SortOption>()};

    void SetData(Ref<DataObject> data) override;
    bool ChangeSorting(int& currentSorting) const;
};

}  // namespace QarnFramework
