/*
 * Covers four inventory classes whose methods each make one call to Unbuilt::Result, giving it the
 * declared return type and a label naming class and method. AIBehaviourInventory and
 * AIRulesetInventory have matching sets of methods, AIInventory handles the two notification
 * calls, and KnowledgeInventory handles changes to and queries on its contents. Control does not
 * pass from one of these classes to another in the bodies, and they share no state here. Because
 * the sets look so alike, the class name must agree in the definition, the trailing return type,
 * the body and the label.
 */
#include "framework/items/inventory/knowledge_inventory.h"

#include "unbuilt/unbuilt.h"

// The declval<int>() argument makes overload resolution inside decltype pick the int version, so
// adding an overload for another type would not alter this return type.
auto QarnFramework::AIBehaviourInventory::GetEquippedCount(int a0)
    -> decltype(std::declval<QarnFramework::AIBehaviourInventory&>().GetEquippedCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourInventory&>().GetEquippedCount(
        std::declval<int>()))>("AIBehaviourInventory.GetEquippedCount");
}

auto QarnFramework::AIBehaviourInventory::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIBehaviourInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Nothing is read from a0 and no member is set, so the inventory is the same before and after
    // this body's own steps.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AIBehaviourInventory.LoadGame");
}

auto QarnFramework::AIBehaviourInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MakeBlankEntry()) {
    // The call inside decltype only yields a type; no entry is made by it, and the one run-time
    // call is to Unbuilt::Result.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MakeBlankEntry())>(
        "AIBehaviourInventory.MakeBlankEntry");
}

// Takes two ints where MakeBlankEntry takes none. Their order matters to a caller but not to the
// compiler: MakeEntry(1, 4) and MakeEntry(4, 1) both compile.
auto QarnFramework::AIBehaviourInventory::MakeEntry(int a0, int a1)
    -> decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MakeEntry(std::declval<int>(),
                                                                               std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MakeEntry(
        std::declval<int>(), std::declval<int>()))>("AIBehaviourInventory.MakeEntry");
}

auto QarnFramework::AIBehaviourInventory::MaxCount()
    -> decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MaxCount()) {
    // The return type follows the class declaration, so changing it there, say from int to long,
    // needs no edit in this definition.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIBehaviourInventory&>().MaxCount())>(
        "AIBehaviourInventory.MaxCount");
}

// The shortcut is taken as a by-value Ref, which is why declval names the type without &, unlike
// the list parameter of KnowledgeInventory::Collect.
auto QarnFramework::AIInventory::AddNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1, bool a2,
                                                 bool a3)
    -> decltype(std::declval<QarnFramework::AIInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIInventory&>().AddNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("AIInventory.AddNotification");
}

auto QarnFramework::AIInventory::RemoveNotification(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1,
                                                    bool a2, bool a3)
    -> decltype(std::declval<QarnFramework::AIInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    // The label is the one part that the compiler would not catch if this body were copied from
    // AddNotification and left unedited.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIInventory&>().RemoveNotification(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("AIInventory.RemoveNotification");
}

// Has the same shape as the AIBehaviourInventory method, but its type is looked up on
// AIRulesetInventory, so the two return types can change independently.
auto QarnFramework::AIRulesetInventory::GetEquippedCount(int a0)
    -> decltype(std::declval<QarnFramework::AIRulesetInventory&>().GetEquippedCount(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetInventory&>().GetEquippedCount(
        std::declval<int>()))>("AIRulesetInventory.GetEquippedCount");
}

auto QarnFramework::AIRulesetInventory::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AIRulesetInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The type expression passes a made-up Ref rather than a0; it is never evaluated, so no data
    // object is needed to work out the result type.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetInventory&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("AIRulesetInventory.LoadGame");
}

auto QarnFramework::AIRulesetInventory::MakeBlankEntry()
    -> decltype(std::declval<QarnFramework::AIRulesetInventory&>().MakeBlankEntry()) {
    // With no parameters, the class and the method name alone decide the type; pasting in another
    // class name here could still compile if both return types agree.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetInventory&>().MakeBlankEntry())>(
        "AIRulesetInventory.MakeBlankEntry");
}

auto QarnFramework::AIRulesetInventory::MakeEntry(int a0, int a1)
    -> decltype(std::declval<QarnFramework::AIRulesetInventory&>().MakeEntry(std::declval<int>(),
                                                                             std::declval<int>())) {
    // Negative or zero values of a0 and a1 are neither rejected nor adjusted before this call, as
    // the body does not look at them.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetInventory&>().MakeEntry(
        std::declval<int>(), std::declval<int>()))>("AIRulesetInventory.MakeEntry");
}

auto QarnFramework::AIRulesetInventory::MaxCount()
    -> decltype(std::declval<QarnFramework::AIRulesetInventory&>().MaxCount()) {
    // GetEquippedCount is not consulted, so nothing in this body ties the maximum to the number
    // equipped.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AIRulesetInventory&>().MaxCount())>(
        "AIRulesetInventory.MaxCount");
}

// Shares its parameter types with BaseInventoryCollection::Add, one shortcut followed by three
// bools. An int given for a1 is narrowed to a bool, so 2 and 1 both arrive as true and only 0
// arrives as false.
auto QarnFramework::KnowledgeInventory::Add(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, bool a1, bool a2,
                                            bool a3)
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().Add(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<bool>()))>("KnowledgeInventory.Add");
}

auto QarnFramework::KnowledgeInventory::Clear()
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().Clear()) {
    // Clearing does not run through Remove, so code added to Remove would not be reached from
    // here.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().Clear())>(
        "KnowledgeInventory.Clear");
}

// The list holds IShortcut references, while Add and Remove take an IInventoryShortcut reference;
// the two types are not interchangeable by name when passing collected elements on.
auto QarnFramework::KnowledgeInventory::Collect(int a0, int a1,
                                                Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>& a2)
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().Collect(
        std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>())) {
    // a2 is not forwarded, so a list that held 3 elements on entry still holds those 3 after this
    // body's own steps.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().Collect(
        std::declval<int>(), std::declval<int>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::IShortcut>>&>()))>("KnowledgeInventory.Collect");
}

auto QarnFramework::KnowledgeInventory::Contains(int a0, int a1)
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().Contains(std::declval<int>(), std::declval<int>())) {
    // Does not use Collect to search, so the two methods have no shared lookup that would keep
    // their answers in step.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().Contains(
        std::declval<int>(), std::declval<int>()))>("KnowledgeInventory.Contains");
}

// Only a1 is an int, and the two bools follow it. Putting the int last, as in Remove(s, true,
// false, 5), still compiles: a1 becomes 1 and a3 becomes true.
auto QarnFramework::KnowledgeInventory::Remove(Foundation::Ref<QarnFramework::IInventoryShortcut> a0, int a1, bool a2,
                                               bool a3)
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().Remove(
        std::declval<Foundation::Ref<QarnFramework::IInventoryShortcut>>(), std::declval<int>(), std::declval<bool>(),
        std::declval<bool>()))>("KnowledgeInventory.Remove");
}

auto QarnFramework::KnowledgeInventory::UpdateLists()
    -> decltype(std::declval<QarnFramework::KnowledgeInventory&>().UpdateLists()) {
    // Add, Remove and Clear do not call this method in their bodies, so a caller cannot count on
    // them to trigger it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::KnowledgeInventory&>().UpdateLists())>(
        "KnowledgeInventory.UpdateLists");
}
