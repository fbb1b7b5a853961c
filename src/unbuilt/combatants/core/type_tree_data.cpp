/*
 * Sends both type-tree queries to Unbuilt::Result, which receives a return type and a label but
 * not the arguments.
 */
#include "framework/combatants/core/type_tree_data.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TypeTreeData::AddTypeToList(int a0, Foundation::List<int>& a1)
    -> decltype(std::declval<QarnFramework::TypeTreeData&>().AddTypeToList(std::declval<int>(),
                                                                           std::declval<Foundation::List<int>&>())) {
    // The & inside declval keeps the list an lvalue; declval<Foundation::List<int>>() would give
    // an rvalue, which cannot bind to the non-const reference a1.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeTreeData&>().AddTypeToList(
        std::declval<int>(), std::declval<Foundation::List<int>&>()))>("TypeTreeData.AddTypeToList");
}

auto QarnFramework::TypeTreeData::IsSubTypeOf(int a0)
    -> decltype(std::declval<QarnFramework::TypeTreeData&>().IsSubTypeOf(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TypeTreeData&>().IsSubTypeOf(std::declval<int>()))>(
        "TypeTreeData.IsSubTypeOf");
}
