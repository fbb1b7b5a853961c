/*
 * Connects the save, load and slot dialogues to two routes: SetData goes up to a base class, and
 * the button, choice and display methods go to Unbuilt::Result under a Class.Method text.
 * SavePointChoice and SlotDialogue load through SaveDialogue, while DeleteSaveFileSetting goes
 * straight to BaseData. The GUIBox handles and choice indexes that the callbacks receive stay in
 * their parameters and do not reach Unbuilt::Result. No callback here starts another, so closing,
 * cancelling and choosing are separate entries with no order between them in this code.
 */
#include "framework/game/saves/save_dialogue.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DeleteSaveFileSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DeleteSaveFileSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Qualified so that the call leaves this class: DeleteSaveFileSetting's own SetData has the
    // same signature and would otherwise be picked again.
    BaseData::SetData(a0);
}

// LoadGameChoice and SaveGameChoice each define their own Closed; the class part of the text is
// what tells the two apart.
auto QarnFramework::LoadGameChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::LoadGameChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LoadGameChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("LoadGameChoice.Closed");
}

// Being user-provided, this empty constructor means that SaveDialogue() does not zero the members
// first; a plain int or pointer member starts with a known value only if its declaration gives
// one.
QarnFramework::SaveDialogue::SaveDialogue() {}

auto QarnFramework::SaveGameChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SaveGameChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SaveGameChoice.Closed");
}

auto QarnFramework::SavePointChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SavePointChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePointChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SavePointChoice.Canceled");
}

// The index a0 is not range-checked or compared here: 0, 3 and -1 all lead to the same call with
// the same text.
auto QarnFramework::SavePointChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SavePointChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The argument types in the decltype must follow the parameter list, int first and the box
    // second, because they select the overload whose return type is used.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePointChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "SavePointChoice.ChoiceSelected");
}

// Closed and ChoiceSelected do not share a pending choice: nothing selected earlier is looked up
// when this runs.
auto QarnFramework::SavePointChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SavePointChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePointChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SavePointChoice.Closed");
}

auto QarnFramework::SavePointChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SavePointChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Names SaveDialogue, not BaseData as DeleteSaveFileSetting does, so that a load step
    // SaveDialogue has of its own is not bypassed.
    SaveDialogue::SetData(a0);
}

// Reads no loaded field, so this body does not depend on an earlier SetData.
auto QarnFramework::SavePointChoice::Show() -> decltype(std::declval<QarnFramework::SavePointChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SavePointChoice&>().Show())>("SavePointChoice.Show");
}

auto QarnFramework::SlotDialogue::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.Canceled");
}

// Has the same parameters as SelectionChanged, in the same order. Index and box are ignored in
// both, so only the text separates the two events.
auto QarnFramework::SlotDialogue::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.ChoiceSelected");
}

auto QarnFramework::SlotDialogue::SelectionChanged(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().SelectionChanged(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.SelectionChanged");
}

auto QarnFramework::SlotDialogue::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // SlotDialogue shares this load path with SavePointChoice, so a change to
    // SaveDialogue::SetData affects both dialogues.
    SaveDialogue::SetData(a0);
}

auto QarnFramework::SlotDialogue::Show() -> decltype(std::declval<QarnFramework::SlotDialogue&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().Show())>("SlotDialogue.Show");
}

// The return type is read from the header through the decltype, so changing it there needs no edit
// here. A changed parameter type, however, must be repeated in the parameter list and in both
// decltypes.
auto QarnFramework::SlotDialogue::ShowCancelButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().ShowCancelButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.ShowCancelButton");
}

// Answered independently of ShowCancelButton; neither method looks at the box or at the other's
// answer.
auto QarnFramework::SlotDialogue::ShowOKButton(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().ShowOKButton(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.ShowOKButton");
}

// The SaveDialogue part is already constructed when this empty body is entered. Because the body
// sits in a source file and not in the header, editing it does not force users of the header to
// recompile.
QarnFramework::SlotDialogue::SlotDialogue() {}

// Tick holds no timer or counter of its own: repeated calls with the same box all take the same
// path.
auto QarnFramework::SlotDialogue::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::SlotDialogue&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SlotDialogue&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("SlotDialogue.Tick");
}

// The SceneChanger handle a0 is not used to change a scene in this body, and no load is started
// through SaveGameHandler.
auto QarnFramework::LoadGameChoice::LoadSaveGame(Foundation::Ref<QarnFramework::SceneChanger> a0)
    -> decltype(std::declval<QarnFramework::LoadGameChoice&>().LoadSaveGame(
        std::declval<Foundation::Ref<QarnFramework::SceneChanger>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::LoadGameChoice&>().LoadSaveGame(
        std::declval<Foundation::Ref<QarnFramework::SceneChanger>>()))>("LoadGameChoice.LoadSaveGame");
}

// Neither SavedGame nor SaveGameChoice::Closed calls the other, so no order between them is
// enforced here.
auto QarnFramework::SaveGameChoice::SavedGame()
    -> decltype(std::declval<QarnFramework::SaveGameChoice&>().SavedGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::SaveGameChoice&>().SavedGame())>(
        "SaveGameChoice.SavedGame");
}
