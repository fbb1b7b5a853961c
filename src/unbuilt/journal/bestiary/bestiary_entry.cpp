/*
 * Answers the content, display and save-game calls of bestiary entries, their attributes and their
 * status by handing a Class.Method string to Unbuilt::Result. Control goes from the caller through
 * one definition straight to that call, with no step between the methods here: GetShortName does
 * not fall back on GetName, and the SaveGame of an entry does not call the SaveGame of an
 * attribute or a status. Return types are read from the declarations, so the header alone decides
 * them.
 */
#include "framework/journal/bestiary/bestiary_entry.h"

#include "unbuilt/unbuilt.h"

// Three classes here have a LoadGame with the same parameter, so the class part of the string is
// what keeps them apart.
auto QarnFramework::BestiaryAttribute::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiaryAttribute&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryAttribute&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BestiaryAttribute.LoadGame");
}

// A new return type in the header carries over to the signature and the template argument by
// itself; only the string is independent of it.
auto QarnFramework::BestiaryAttribute::SaveGame()
    -> decltype(std::declval<QarnFramework::BestiaryAttribute&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryAttribute&>().SaveGame())>(
        "BestiaryAttribute.SaveGame");
}

// The call inside decltype is used for its type only and never runs, so there is no recursion.
auto QarnFramework::BestiaryEntry::GetContent()
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetContent())>(
        "BestiaryEntry.GetContent");
}

auto QarnFramework::BestiaryEntry::GetDescription()
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetDescription())>(
        "BestiaryEntry.GetDescription");
}

auto QarnFramework::BestiaryEntry::GetIcon() -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetIcon())>("BestiaryEntry.GetIcon");
}

auto QarnFramework::BestiaryEntry::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetIconTextCode())>(
        "BestiaryEntry.GetIconTextCode");
}

// The Ref<Combatant> type stands in the parameter and in both declval expressions, and the three
// have to change together for the same overload to be found.
auto QarnFramework::BestiaryEntry::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BestiaryEntry.GetInfo");
}

auto QarnFramework::BestiaryEntry::GetName() -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetName())>("BestiaryEntry.GetName");
}

auto QarnFramework::BestiaryEntry::GetShortName()
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetShortName())>(
        "BestiaryEntry.GetShortName");
}

auto QarnFramework::BestiaryEntry::GetTypeContent()
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().GetTypeContent())>(
        "BestiaryEntry.GetTypeContent");
}

// ID and TypeID each take their return type from their own declaration, so changing one leaves the
// other as it was.
auto QarnFramework::BestiaryEntry::ID() -> decltype(std::declval<QarnFramework::BestiaryEntry&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().ID())>("BestiaryEntry.ID");
}

// The call is made whatever a0 holds, null included. BestiaryHandler::LoadGame differs in that it
// first turns its data into a condition.
auto QarnFramework::BestiaryEntry::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BestiaryEntry.LoadGame");
}

auto QarnFramework::BestiaryEntry::SaveGame() -> decltype(std::declval<QarnFramework::BestiaryEntry&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().SaveGame())>(
        "BestiaryEntry.SaveGame");
}

// True and false take the same path, since a0 is not part of the call.
auto QarnFramework::BestiaryEntry::SetIsNewContent(bool a0)
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().SetIsNewContent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().SetIsNewContent(
        std::declval<bool>()))>("BestiaryEntry.SetIsNewContent");
}

auto QarnFramework::BestiaryEntry::TypeID() -> decltype(std::declval<QarnFramework::BestiaryEntry&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().TypeID())>("BestiaryEntry.TypeID");
}

// The int in declval picks the overload by type, not by value, so 0 and 7 both lead to the same
// call.
auto QarnFramework::BestiaryEntry::UnmarkID(int a0)
    -> decltype(std::declval<QarnFramework::BestiaryEntry&>().UnmarkID(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryEntry&>().UnmarkID(std::declval<int>()))>(
        "BestiaryEntry.UnmarkID");
}

// The body sets nothing, so a member starts from the initializer in its declaration. A plain
// number or bool without one would hold an indeterminate value in an object created with automatic
// storage.
QarnFramework::BestiaryStatus::BestiaryStatus() {}

// Returning the call directly is legal even where the declared type is void, because the
// expression is then void as well.
auto QarnFramework::BestiaryStatus::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BestiaryStatus&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryStatus&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("BestiaryStatus.LoadGame");
}

auto QarnFramework::BestiaryStatus::SaveGame() -> decltype(std::declval<QarnFramework::BestiaryStatus&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BestiaryStatus&>().SaveGame())>(
        "BestiaryStatus.SaveGame");
}
