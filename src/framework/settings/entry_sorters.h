/*
 * Orders entries by number or by name through small function objects whose call operators forward
 * to Compare. A result below 0 puts x first, and invert turns the order round.
 */
#pragma once

#include "framework/core/data_type.h"

// Comparers for `List::Sort`. The `DataType` ones take anything with an `id` and a `type`.

namespace QarnFramework {

struct IDSorter {
    bool invert = false;

    // Yields -1, 0 or 1 without subtracting the ids, which could overflow: 3 against 7 gives -1,
    // or 1 when inverted.
    int Compare(int x, int y) const { return (invert ? -1 : 1) * ((x > y) - (x < y)); }
    int operator()(int x, int y) const { return Compare(x, y); }
};

struct IDDataTypeSorter {
    bool invert = false;

    // The type is not compared, so equal ids of different types tie.
    int Compare(const auto& x, const auto& y) const { return IDSorter{invert}(x.id, y.id); }
    int operator()(const auto& x, const auto& y) const { return Compare(x, y); }
};

struct NameSorter {
    // Must be set before comparing.
    Callback<std::string(int)> getName;
    bool invert = false;

    int Compare(int x, int y) const;
    int operator()(int x, int y) const { return Compare(x, y); }

    QARN_TRACED(getName);
};

struct NameDataTypeSorter {
    bool invert = false;

    int Compare(QarnDataType xType, int x, QarnDataType yType, int y) const;
    int Compare(const auto& x, const auto& y) const { return Compare(x.type, x.id, y.type, y.id); }
    int operator()(const auto& x, const auto& y) const { return Compare(x, y); }
};

}  // namespace QarnFramework
