/*
 * Splits the log calls into unconditional and conditional ones. The methods of LogEntry and the
 * two learning methods go to Unbuilt::Result on every call, while the handler's LoadGame, SaveGame
 * and Clear go to Unbuilt::ResultIf with a test of whether there is anything to act on. For
 * loading, the test looks at the incoming data object; for saving and clearing it is HasLogs(),
 * asked of the handler. The data object header is needed because calling IsEmpty() takes the
 * complete type.
 */
#include "framework/journal/logs/log_handler.h"

#include "framework/core/data/data_object.h"
#include "unbuilt/unbuilt.h"

// The return type is looked up in the class through an unevaluated call, so the definition follows
// the header without naming the type.
auto QarnFramework::LogEntry::GetContent() -> decltype(std::declval<QarnFramework::LogEntry&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetContent())>("LogEntry.GetContent");
}

auto QarnFramework::LogEntry::GetDescription() -> decltype(std::declval<QarnFramework::LogEntry&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetDescription())>(
        "LogEntry.GetDescription");
}

auto QarnFramework::LogEntry::GetIcon() -> decltype(std::declval<QarnFramework::LogEntry&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetIcon())>("LogEntry.GetIcon");
}

auto QarnFramework::LogEntry::GetIconTextCode()
    -> decltype(std::declval<QarnFramework::LogEntry&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetIconTextCode())>(
        "LogEntry.GetIconTextCode");
}

// Combatant is only named inside a Ref here and none of its members are used, so this body does
// not depend on what the class contains.
auto QarnFramework::LogEntry::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::LogEntry&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("LogEntry.GetInfo");
}

auto QarnFramework::LogEntry::GetName() -> decltype(std::declval<QarnFramework::LogEntry&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetName())>("LogEntry.GetName");
}

auto QarnFramework::LogEntry::GetShortName() -> decltype(std::declval<QarnFramework::LogEntry&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetShortName())>("LogEntry.GetShortName");
}

auto QarnFramework::LogEntry::GetTypeContent() -> decltype(std::declval<QarnFramework::LogEntry&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().GetTypeContent())>(
        "LogEntry.GetTypeContent");
}

auto QarnFramework::LogEntry::ID() -> decltype(std::declval<QarnFramework::LogEntry&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().ID())>("LogEntry.ID");
}

// Loading a single entry forms no condition from a0, unlike LogHandler::LoadGame below, so null
// data reaches the call too.
auto QarnFramework::LogEntry::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LogEntry&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("LogEntry.LoadGame");
}

auto QarnFramework::LogEntry::SaveGame() -> decltype(std::declval<QarnFramework::LogEntry&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().SaveGame())>("LogEntry.SaveGame");
}

// The flag's value has no effect on which call is made; the bool in the decltype is there to match
// the overload.
auto QarnFramework::LogEntry::SetIsNewContent(bool a0)
    -> decltype(std::declval<QarnFramework::LogEntry&>().SetIsNewContent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().SetIsNewContent(std::declval<bool>()))>(
        "LogEntry.SetIsNewContent");
}

auto QarnFramework::LogEntry::TypeID() -> decltype(std::declval<QarnFramework::LogEntry&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogEntry&>().TypeID())>("LogEntry.TypeID");
}

// With null data the && stops before IsEmpty() and the condition is false. Data whose IsEmpty()
// returns true gives false as well, and only non-null data with content gives true.
void QarnFramework::LogHandler::LoadGame(Foundation::Ref<QarnFramework::DataObject> data) {
    Unbuilt::ResultIf<void>(data && !data->IsEmpty(), "LogHandler.LoadGame");
}

// HasLogs() is asked at the time of the save, so the condition follows the handler's state at that
// moment. The return type is written out twice here instead of being taken from the header, so
// both places change with the declaration.
Foundation::Ref<QarnFramework::DataObject> QarnFramework::LogHandler::SaveGame() {
    return Unbuilt::ResultIf<Foundation::Ref<QarnFramework::DataObject>>(HasLogs(), "LogHandler.SaveGame");
}

// No HasLogs() test stands here, so learning goes to the call even for a handler that has no logs
// yet.
auto QarnFramework::LogHandler::Learn(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::LogHandler&>().Learn(std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogHandler&>().Learn(
        std::declval<int>(), std::declval<bool>()))>("LogHandler.Learn");
}

// Takes the same int and bool as Learn, so passing an argument meant for the other method compiles
// without complaint. The two differ by name and string alone.
auto QarnFramework::LogHandler::LearnText(int a0, bool a1)
    -> decltype(std::declval<QarnFramework::LogHandler&>().LearnText(std::declval<int>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LogHandler&>().LearnText(
        std::declval<int>(), std::declval<bool>()))>("LogHandler.LearnText");
}

// Uses the same test as SaveGame, so both agree on when the handler counts as having logs.
void QarnFramework::LogHandler::Clear() {
    Unbuilt::ResultIf<void>(HasLogs(), "LogHandler.Clear");
}
