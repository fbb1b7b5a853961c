/*
 * Answers each SaveGameHandler operation through Unbuilt::Result, typed to the operation's
 * declared return type and labelled with its name. The methods do not call one another here: Load
 * does not go through LoadFile or ReadSave, nor Save through SaveFile. Numbers, texts and handles
 * stay in the parameters. No handler state is read or changed in these bodies, so they impose no
 * call order.
 */
#include "framework/game/saves/save_game_handler.h"

#include "unbuilt/unbuilt.h"

// This return form also fits a method declared void, since C++ lets a void function return an
// expression that is itself void; one shape can therefore serve methods with and without a result.
auto QarnFramework::SaveGameHandler::Clear() -> decltype(std::declval<QarnFramework::SaveGameHandler&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().Clear())>("SaveGameHandler.Clear");
}

auto QarnFramework::SaveGameHandler::Continue()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().Continue()) {
    // The decltype of a call keeps the declared type exactly, references included. A method
    // returning a reference would thus give Result a reference type, where plain auto would decay
    // to a copy.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().Continue())>(
        "SaveGameHandler.Continue");
}

auto QarnFramework::SaveGameHandler::CreateFileInfo(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().CreateFileInfo(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().CreateFileInfo(
        std::declval<int>()))>("SaveGameHandler.CreateFileInfo");
}

// Does not loop over CreateFileInfo; the two are separate entries, and no list of infos is built
// in this body.
auto QarnFramework::SaveGameHandler::CreateInfos()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().CreateInfos()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().CreateInfos())>(
        "SaveGameHandler.CreateInfos");
}

// No existence check comes first: a0 is not compared with anything, and FileExists(int) is not
// called.
auto QarnFramework::SaveGameHandler::DeleteFile(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().DeleteFile(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().DeleteFile(std::declval<int>()))>(
        "SaveGameHandler.DeleteFile");
}

// FileExists has two overloads, and the empty argument list in both decltypes picks this one. Its
// text is the same as that of the int overload, so the text alone cannot say which was called.
auto QarnFramework::SaveGameHandler::FileExists()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().FileExists()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().FileExists())>(
        "SaveGameHandler.FileExists");
}

// The declval<int>() selects the int overload. Dropping it would take the return type of the
// overload without parameters, which goes unnoticed whenever the two types agree.
auto QarnFramework::SaveGameHandler::FileExists(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().FileExists(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().FileExists(std::declval<int>()))>(
        "SaveGameHandler.FileExists");
}

auto QarnFramework::SaveGameHandler::GetAutoSaveSlotChoice()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetAutoSaveSlotChoice()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetAutoSaveSlotChoice())>(
        "SaveGameHandler.GetAutoSaveSlotChoice");
}

// Does not create an info on demand: there is no call to CreateFileInfo or CreateInfos, and no
// cached value is looked up.
auto QarnFramework::SaveGameHandler::GetFileInfo(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileInfo(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileInfo(std::declval<int>()))>(
        "SaveGameHandler.GetFileInfo");
}

// The lists a2 and a3 are taken by non-const reference, so a caller would see changes made to
// them; this body makes none, and both keep the contents they came with. The types do not guard
// the argument order: a0 and a1 are both bool, a5 and a6 are both CustomChoiceSkin handles, and
// swapping either pair still compiles.
auto QarnFramework::SaveGameHandler::GetFileList(bool a0, bool a1,
                                                 Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>& a2,
                                                 Foundation::List<int>& a3,
                                                 Foundation::Ref<QarnFramework::AddCancelButton> a4,
                                                 Foundation::Ref<QarnFramework::CustomChoiceSkin> a5,
                                                 Foundation::Ref<QarnFramework::CustomChoiceSkin> a6)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileList(
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>&>(),
        std::declval<Foundation::List<int>&>(), std::declval<Foundation::Ref<QarnFramework::AddCancelButton>>(),
        std::declval<Foundation::Ref<QarnFramework::CustomChoiceSkin>>(),
        std::declval<Foundation::Ref<QarnFramework::CustomChoiceSkin>>())) {
    // The & inside declval for the two lists is required: without it declval gives an rvalue,
    // which cannot bind to a non-const lvalue reference, and the decltype would fail to compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileList(
        std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::ChoiceContent>>&>(),
        std::declval<Foundation::List<int>&>(), std::declval<Foundation::Ref<QarnFramework::AddCancelButton>>(),
        std::declval<Foundation::Ref<QarnFramework::CustomChoiceSkin>>(),
        std::declval<Foundation::Ref<QarnFramework::CustomChoiceSkin>>()))>("SaveGameHandler.GetFileList");
}

// The number a0 is not put into the text, so GetFileName(1) and GetFileName(2) reach
// Unbuilt::Result in exactly the same way.
auto QarnFramework::SaveGameHandler::GetFileName(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileName(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileName(std::declval<int>()))>(
        "SaveGameHandler.GetFileName");
}

// No formatting of a0 happens here, so this body has no padding, offset or range rule to keep for
// negative or large numbers.
auto QarnFramework::SaveGameHandler::GetFileNumberText(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileNumberText(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetFileNumberText(
        std::declval<int>()))>("SaveGameHandler.GetFileNumberText");
}

// GetSaveData and SetLoadData are not two ends of one field here: the getter does not look up an
// object that the setter was given.
auto QarnFramework::SaveGameHandler::GetSaveData()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().GetSaveData()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().GetSaveData())>(
        "SaveGameHandler.GetSaveData");
}

// Consults neither FileExists nor RetryAvailable. Continue does not call it first either, so the
// check is left to the caller.
auto QarnFramework::SaveGameHandler::HasContinue()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().HasContinue()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().HasContinue())>(
        "SaveGameHandler.HasContinue");
}

// Load and LoadFile both take a single int, so the argument types would not reveal a mix-up
// between them. The method name in both decltypes and in the text has to be kept in step with the
// definition.
auto QarnFramework::SaveGameHandler::Load(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().Load(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().Load(std::declval<int>()))>(
        "SaveGameHandler.Load");
}

auto QarnFramework::SaveGameHandler::LoadFile(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().LoadFile(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().LoadFile(std::declval<int>()))>(
        "SaveGameHandler.LoadFile");
}

// Takes a data object where Load and LoadFile take a number, and neither of those calls it, so it
// is an entry of its own and not a step they end with.
auto QarnFramework::SaveGameHandler::Loaded(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().Loaded(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().Loaded(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SaveGameHandler.Loaded");
}

// The key a0 is borrowed through a const reference and the handle a1 is taken by value. This body
// stores neither, so nothing here ties the lifetime of a1 to the handler. Empty or repeated keys
// get no special case.
auto QarnFramework::SaveGameHandler::RegisterCustomData(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Ref<QarnFramework::ISaveData> a1, bool a2)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().RegisterCustomData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::ISaveData>>(), std::declval<bool>())) {
    // The std::__cxx11::basic_string spelling is the type that std::string names in libstdc++ with
    // its newer string ABI. It ties the definition to that library and ABI; with another one the
    // name is not available and the code does not compile.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().RegisterCustomData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Ref<QarnFramework::ISaveData>>(), std::declval<bool>()))>(
        "SaveGameHandler.RegisterCustomData");
}

auto QarnFramework::SaveGameHandler::RetryAvailable()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().RetryAvailable()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().RetryAvailable())>(
        "SaveGameHandler.RetryAvailable");
}

// Does not collect data through GetSaveData or write through SaveFile. The number a0 is not
// checked, so a negative one takes the same path as 0.
auto QarnFramework::SaveGameHandler::Save(int a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().Save(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().Save(std::declval<int>()))>(
        "SaveGameHandler.Save");
}

// The text a1 is a const reference, so it is neither copied nor changed in this body, and an empty
// string is treated like any other.
auto QarnFramework::SaveGameHandler::SaveFile(
    int a0, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a1)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().SaveFile(
        std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().SaveFile(
        std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "SaveGameHandler.SaveFile");
}

// The handler a0 is not kept, so this call does not alter what the bodies of SaveFile and ReadSave
// do.
auto QarnFramework::SaveGameHandler::SetCompression(Foundation::Ref<QarnFramework::ICompressionHandler> a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().SetCompression(
        std::declval<Foundation::Ref<QarnFramework::ICompressionHandler>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().SetCompression(
        std::declval<Foundation::Ref<QarnFramework::ICompressionHandler>>()))>("SaveGameHandler.SetCompression");
}

// No member is assigned from a0, so this body leaves nothing behind for a later Load.
auto QarnFramework::SaveGameHandler::SetLoadData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().SetLoadData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().SetLoadData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("SaveGameHandler.SetLoadData");
}

// Uses the same key type as RegisterCustomData, but no table links the two here: a key that was
// never registered takes the same path as a registered one.
auto QarnFramework::SaveGameHandler::UnregisterCustomData(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0, bool a1)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().UnregisterCustomData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().UnregisterCustomData(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<bool>()))>("SaveGameHandler.UnregisterCustomData");
}

// Calls back no object that was given to RegisterCustomData, so it does not depend on any
// registration having come first.
auto QarnFramework::SaveGameHandler::LoadCustomFunctions()
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().LoadCustomFunctions()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().LoadCustomFunctions())>(
        "SaveGameHandler.LoadCustomFunctions");
}

// The string a1 is a non-const reference, unlike the const one in SaveFile, so the signature
// allows text to be handed back through it. This body leaves the string as the caller passed it,
// so its contents are no sign of a successful read.
auto QarnFramework::SaveGameHandler::ReadSave(
    int a0, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>& a1)
    -> decltype(std::declval<QarnFramework::SaveGameHandler&>().ReadSave(
        std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameHandler&>().ReadSave(
        std::declval<int>(),
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>&>()))>(
        "SaveGameHandler.ReadSave");
}
