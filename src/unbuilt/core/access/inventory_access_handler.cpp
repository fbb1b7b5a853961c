/*
 * Defines the inventory, money, crafting and shop calls of InventoryAccessHandler. Each body
 * passes a label of the form Class.Method to Unbuilt::Result and returns what comes back. The
 * arguments are accepted but not read, so these bodies change no inventory or crafting list and
 * run no callback. Return types are not spelled out: decltype takes each one from the member's
 * declaration, so the class header has to come before the definitions. The calls share no state
 * and need no particular order.
 */
#include "framework/core/access/inventory_access_handler.h"

#include "unbuilt/unbuilt.h"

// The braces supply an empty body for whatever the macro opens, so nothing is added here beyond
// the macro's own expansion. The name is fully qualified because the line stands outside the
// namespace.
QARN_CLASS(QarnFramework::InventoryAccessHandler, Managed) {}

// The trailing type asks what a call to Add with these five argument types would return.
// std::declval provides operands without constructing them, and decltype does not evaluate its
// operand, so the Add named inside it is a type lookup and not recursion.
auto QarnFramework::InventoryAccessHandler::Add(Foundation::Ref<QarnFramework::Inventory> a0,
                                                Foundation::Ref<QarnFramework::IShortcut> a1, bool a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The same expression is the template argument, so Result is asked for exactly the declared
    // type, and a void type would still be valid in this return statement. A new return type in
    // the header is picked up without an edit, but a changed parameter type has to be altered
    // three times: in the parameter list, in the trailing type and here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Add(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("InventoryAccessHandler.Add");
}

// The parameter types are the same as those of SetMoney and SubMoney, so calling the wrong one of
// the three still compiles. The two ints sit side by side, as do the two bools, and swapping
// either pair goes unnoticed by the compiler too.
auto QarnFramework::InventoryAccessHandler::AddMoney(Foundation::Ref<QarnFramework::Inventory> a0, int a1, int a2,
                                                     bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().AddMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>())) {
    // The ints are not used in arithmetic, so zero, a negative number and the largest int all take
    // this one path and no sum can overflow.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().AddMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>()))>("InventoryAccessHandler.AddMoney");
}

// The members that deal with crafting take a Combatant first, where the item and money members
// take an Inventory. The type in declval has to follow that, or the lookup fails to compile.
auto QarnFramework::InventoryAccessHandler::AddToCraftingList(Foundation::Ref<QarnFramework::Combatant> a0,
                                                              Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().AddToCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    // The shortcut is not examined or stored. Adding the same one twice just repeats this call
    // with the same label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().AddToCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("InventoryAccessHandler.AddToCraftingList");
}

// With a single parameter, the lookup expression needs only the object and one Combatant handle.
auto QarnFramework::InventoryAccessHandler::ClearCraftingList(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().ClearCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    // AddToCraftingList stores nothing in its body, so there is nothing to undo here. Clearing
    // first, twice or not at all makes no difference to the other members.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().ClearCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("InventoryAccessHandler.ClearCraftingList");
}

// The callback type takes no argument, unlike the one in UseCraftingRecipe, which receives a bool.
// It is passed by value, so the parameter object ends with the call.
auto QarnFramework::InventoryAccessHandler::CreateFromCraftingList(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                   QarnFramework::CraftingListCreationType a1, bool a2,
                                                                   bool a3, Foundation::Callback<void()> a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().CreateFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>())) {
    // a4 is neither invoked nor kept by this body. A caller that continues its work inside the
    // callback gets no signal from here, only the returned value.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().CreateFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<QarnFramework::CraftingListCreationType>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void()>>()))>("InventoryAccessHandler.CreateFromCraftingList");
}

// Drop and Remove share one parameter list, with an int in third place where Add has a bool. An
// int converts silently to bool, so a quantity of 5 passed in that place to Add would arrive as
// true.
auto QarnFramework::InventoryAccessHandler::Drop(Foundation::Ref<QarnFramework::Inventory> a0,
                                                 Foundation::Ref<QarnFramework::IShortcut> a1, int a2, bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    // a2 is not compared with any stock: 0, 1 and -1 all lead to the same label.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Drop(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("InventoryAccessHandler.Drop");
}

// The long basic_string spelling is std::string as libstdc++ names it under its newer string ABI.
// The definition matches a header that says std::string only when it is built with that library
// and that ABI.
auto QarnFramework::InventoryAccessHandler::OpenShop(
    Foundation::Ref<QarnFramework::IEventStarter> a0, int a1,
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a2, int a3)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().OpenShop(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(), std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<int>())) {
    // Keeping const& inside declval makes the operand a const lvalue, the same kind of argument as
    // a2. The text is not copied or kept by this body, so the caller's string need only last for
    // the call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().OpenShop(
        std::declval<Foundation::Ref<QarnFramework::IEventStarter>>(), std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<int>()))>("InventoryAccessHandler.OpenShop");
}

// Since the signature equals that of Drop, the label passed below is what tells the two calls
// apart at run time.
auto QarnFramework::InventoryAccessHandler::Remove(Foundation::Ref<QarnFramework::Inventory> a0,
                                                   Foundation::Ref<QarnFramework::IShortcut> a1, int a2, bool a3,
                                                   bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    // Neither handle is dereferenced, so a null inventory or shortcut takes the same path as a
    // valid one.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("InventoryAccessHandler.Remove");
}

// This mirrors AddToCraftingList parameter for parameter, so the two can be exchanged by mistake
// without a type error from the arguments.
auto QarnFramework::InventoryAccessHandler::RemoveFromCraftingList(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                   Foundation::Ref<QarnFramework::IShortcut> a1)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().RemoveFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    // No list is searched, so removing a shortcut that was never added is no special case here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().RemoveFromCraftingList(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("InventoryAccessHandler.RemoveFromCraftingList");
}

// One int is followed by seven bools, a2 to a8, and swapping any two of them still compiles. When
// editing, count seven bool operands in both type expressions: one too few resolves only if the
// declaration has a default argument for the last place.
auto QarnFramework::InventoryAccessHandler::RemoveItemType(Foundation::Ref<QarnFramework::Inventory> a0, int a1,
                                                           bool a2, bool a3, bool a4, bool a5, bool a6, bool a7,
                                                           bool a8)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().RemoveItemType(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The item is given by an int and not by a shortcut, and the number is not range checked
    // before the label is passed on.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().RemoveItemType(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("InventoryAccessHandler.RemoveItemType");
}

// Although the types match those of AddMoney and SubMoney, each member looks up its own
// declaration, so the three are free to differ in return type.
auto QarnFramework::InventoryAccessHandler::SetMoney(Foundation::Ref<QarnFramework::Inventory> a0, int a1, int a2,
                                                     bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().SetMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>())) {
    // Nothing is stored, so a SetMoney call has no effect on a later AddMoney or SubMoney through
    // these bodies.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().SetMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>()))>("InventoryAccessHandler.SetMoney");
}

// The amount keeps its sign, as the parameters are plain ints and nothing here rejects or negates
// a negative value.
auto QarnFramework::InventoryAccessHandler::SubMoney(Foundation::Ref<QarnFramework::Inventory> a0, int a1, int a2,
                                                     bool a3, bool a4)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().SubMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>())) {
    // No balance is read, so subtracting more than an inventory holds is not treated as a separate
    // case.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().SubMoney(
        std::declval<Foundation::Ref<QarnFramework::Inventory>>(), std::declval<int>(), std::declval<int>(),
        std::declval<bool>(), std::declval<bool>()))>("InventoryAccessHandler.SubMoney");
}

// The callback signature void(bool) is part of the parameter type, so it has to be written the
// same way in the declval operand as in the parameter list.
auto QarnFramework::InventoryAccessHandler::UseCraftingRecipe(Foundation::Ref<QarnFramework::Combatant> a0, int a1,
                                                              Foundation::Callback<void(bool)> a2)
    -> decltype(std::declval<QarnFramework::InventoryAccessHandler&>().UseCraftingRecipe(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Callback<void(bool)>>())) {
    // The bool callback is not called on this path, for success or for failure. The outcome
    // reaches the caller only through the return value.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InventoryAccessHandler&>().UseCraftingRecipe(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<int>(),
        std::declval<Foundation::Callback<void(bool)>>()))>("InventoryAccessHandler.UseCraftingRecipe");
}
