/*
 * Answers the content, display and save-game calls of a quest by handing a Quest.Method string to
 * Unbuilt::Result, with the return type taken from the class declaration. The methods do not build
 * on one another: GetShortName does not ask GetName, and GetInfo does not ask GetDescription. No
 * quest field is read or written in these bodies, so they set no order of calls among themselves.
 */
#include "framework/journal/quests/quest.h"

#include "unbuilt/unbuilt.h"

// Both decltypes use Quest& and so look the method up on a non-const object, which is what this
// non-const member needs.
auto QarnFramework::Quest::GetContent() -> decltype(std::declval<QarnFramework::Quest&>().GetContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetContent())>("Quest.GetContent");
}

auto QarnFramework::Quest::GetDescription() -> decltype(std::declval<QarnFramework::Quest&>().GetDescription()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetDescription())>("Quest.GetDescription");
}

auto QarnFramework::Quest::GetIcon() -> decltype(std::declval<QarnFramework::Quest&>().GetIcon()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetIcon())>("Quest.GetIcon");
}

auto QarnFramework::Quest::GetIconTextCode() -> decltype(std::declval<QarnFramework::Quest&>().GetIconTextCode()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetIconTextCode())>("Quest.GetIconTextCode");
}

// The Ref in the decltype is never constructed; declval only supplies its type, so no combatant is
// needed to work out the return type.
auto QarnFramework::Quest::GetInfo(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Quest&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetInfo(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Quest.GetInfo");
}

auto QarnFramework::Quest::GetName() -> decltype(std::declval<QarnFramework::Quest&>().GetName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetName())>("Quest.GetName");
}

auto QarnFramework::Quest::GetShortName() -> decltype(std::declval<QarnFramework::Quest&>().GetShortName()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetShortName())>("Quest.GetShortName");
}

auto QarnFramework::Quest::GetTypeContent() -> decltype(std::declval<QarnFramework::Quest&>().GetTypeContent()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().GetTypeContent())>("Quest.GetTypeContent");
}

auto QarnFramework::Quest::ID() -> decltype(std::declval<QarnFramework::Quest&>().ID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().ID())>("Quest.ID");
}

// There is no early exit for null or empty data, so a caller that wants to skip the call has to
// test before it.
auto QarnFramework::Quest::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Quest&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Quest.LoadGame");
}

// Whatever the quest's state, the call is made, because no condition is formed as in
// LogHandler::SaveGame.
auto QarnFramework::Quest::SaveGame() -> decltype(std::declval<QarnFramework::Quest&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().SaveGame())>("Quest.SaveGame");
}

// Setting the flag twice to the same value makes the call twice, as the old value is not compared.
auto QarnFramework::Quest::SetIsNewContent(bool a0)
    -> decltype(std::declval<QarnFramework::Quest&>().SetIsNewContent(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().SetIsNewContent(std::declval<bool>()))>(
        "Quest.SetIsNewContent");
}

// Differs from ID only in name and string, so a copy of one into the other has to change both
// decltypes too.
auto QarnFramework::Quest::TypeID() -> decltype(std::declval<QarnFramework::Quest&>().TypeID()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Quest&>().TypeID())>("Quest.TypeID");
}
