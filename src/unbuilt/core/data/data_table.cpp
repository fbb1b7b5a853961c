/*
 * Defines DataTable::Add, which returns what Unbuilt::Result gives for its label and records no
 * entry.
 */
#include "framework/core/data/data_table.h"

#include "unbuilt/unbuilt.h"

// Range is a type nested in DataTable. It needs full qualification in the parameter list's
// trailing type only for clarity, but in decltype it must name the same type.
auto QarnFramework::DataTable::Add(QarnFramework::DataKind a0, std::basic_string_view<char, std::char_traits<char>> a1,
                                   QarnFramework::DataTable::Range a2)
    -> decltype(std::declval<QarnFramework::DataTable&>().Add(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<QarnFramework::DataTable::Range>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DataTable&>().Add(
        std::declval<QarnFramework::DataKind>(), std::declval<std::basic_string_view<char, std::char_traits<char>>>(),
        std::declval<QarnFramework::DataTable::Range>()))>("DataTable.Add");
}
