/*
 * Routes the BaseInventoryCollection calls defined here to Unbuilt::Result, with the method's
 * return type as template argument and a Class.Method label as the only run-time argument. The
 * bodies read neither their parameters nor the object, and none calls another, so the order of
 * calls makes no difference to what they pass on. Return types come from the class declaration
 * through decltype, whose operand is never evaluated: no collection is created and no method
 * recurses into itself.
 */
#include "framework/items/inventory/inventory_collection.h"

#include "unbuilt/unbuilt.h"

// The second parameter is a bool where Remove has an int, and C++ converts int to bool silently:
// Add(s, 3, true, false) compiles and arrives with a1 == true, so the 3 is lost.
auto QarnFramework::BaseInventoryCollection::Add(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, bool a1,
                                                 bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("BaseInventoryCollection.Add");
}

auto QarnFramework::BaseInventoryCollection::Clear()
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Clear())>(
        "BaseInventoryCollection.Clear");
}

// The list type keeps its & inside declval because a non-const reference parameter binds only to
// an lvalue; without it the call inside decltype would not compile.
auto QarnFramework::BaseInventoryCollection::Collect(int a0, int a1,
                                                     Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a2)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Collect(
        std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Collect(
        std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>()))>(
        "BaseInventoryCollection.Collect");
}

// Both parameters are ints, so swapped arguments go unnoticed by the compiler: Contains(2, 5) and
// Contains(5, 2) are equally valid calls.
auto QarnFramework::BaseInventoryCollection::Contains(int a0, int a1)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Contains(std::declval<int>(),
                                                                                 std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Contains(
        std::declval<int>(), std::declval<int>()))>("BaseInventoryCollection.Contains");
}

auto QarnFramework::BaseInventoryCollection::GetCount(int a0)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().GetCount(std::declval<int>())) {
    // The type is spelled out because it cannot be deduced from the label, which is a plain string
    // in each method.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().GetCount(
        std::declval<int>()))>("BaseInventoryCollection.GetCount");
}

auto QarnFramework::BaseInventoryCollection::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // a0 is not dereferenced, so a null reference leads to the same call as a filled one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BaseInventoryCollection.LoadGame");
}

// A bool passed as a1 turns into 0 or 1, the reverse of the conversion in Add: Remove(s, true,
// false, false) arrives with a1 == 1.
auto QarnFramework::BaseInventoryCollection::Remove(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                    bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("BaseInventoryCollection.Remove");
}

auto QarnFramework::BaseInventoryCollection::SaveGame()
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().SaveGame())>(
        "BaseInventoryCollection.SaveGame");
}

auto QarnFramework::BaseInventoryCollection::UpdateLists()
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().UpdateLists()) {
    // This return stays valid even if the declared type is void, since C++ lets a void function
    // return a void expression.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().UpdateLists())>(
        "BaseInventoryCollection.UpdateLists");
}

auto QarnFramework::BaseInventoryCollection::IsEmpty()
    -> decltype(std::declval<QarnFramework::BaseInventoryCollection&>().IsEmpty()) {
    // The answer is not derived from GetCount, so a change there does not carry over to this
    // method.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseInventoryCollection&>().IsEmpty())>(
        "BaseInventoryCollection.IsEmpty");
}
