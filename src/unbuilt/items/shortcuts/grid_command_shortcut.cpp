/*
 * Implements three grid shortcuts, GridExamineShortcut, GridMoveShortcut and
 * GridOrientationShortcut, side by side. They have a common core of CanTarget, CanUse,
 * GetPossibleTargets, Texts and Use, and the move and orientation types add equality and save
 * methods. Each body makes one Unbuilt::Result call with the declared return type and a label, and
 * returns its value. Control never passes from one of these methods to another, so Use does not
 * run CanUse or CanTarget, and no state links the three classes here. The labels carry the class
 * name, not the file's name, which is what keeps the shared method names distinct.
 */
#include "framework/items/shortcuts/grid_command_shortcut.h"

#include "unbuilt/unbuilt.h"

// Both parameters are Ref<Combatant>, so swapped arguments compile silently. Their order is fixed
// by the header alone; passing the same combatant twice is not treated as a special case.
auto QarnFramework::GridExamineShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GridExamineShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridExamineShortcut.CanTarget");
}

// a1 and a2 are both bool, so they can be swapped without a compile error, and an int argument
// would convert silently. None of the four true and false combinations changes the path taken
// here.
auto QarnFramework::GridExamineShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridExamineShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GridExamineShortcut.CanUse");
}

// Does not call CanTarget on the candidates in a1, so the list is not filtered in this body. A
// missing list and an empty one are handled alike.
auto QarnFramework::GridExamineShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::GridExamineShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "GridExamineShortcut.GetPossibleTargets");
}

// Returns through the type declared for Texts, reference included if there is one, so a caller
// gets exactly the form that the header promises.
auto QarnFramework::GridExamineShortcut::Texts()
    -> decltype(std::declval<QarnFramework::GridExamineShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineShortcut&>().Texts())>(
        "GridExamineShortcut.Texts");
}

// The return type is worked out from three argument types. Leaving a2 out of the declval list
// would compile only if the header gave that parameter a default value.
auto QarnFramework::GridExamineShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                             Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridExamineShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "GridExamineShortcut.Use");
}

// The label starts with GridMoveShortcut although the signature is the same as in the other two
// grid classes. When a body is copied between them, the class name has to change in the
// definition, in both decltype expressions and in the label; the compiler would not report a label
// left behind.
auto QarnFramework::GridMoveShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridMoveShortcut.CanTarget");
}

// Answers without looking at a0, so neither its state nor an empty reference affects the path
// through this body.
auto QarnFramework::GridMoveShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GridMoveShortcut.CanUse");
}

// Among the three grid types here, the definitions of CastTimeSettings, GetActionCost and GetCopy
// belong to the move shortcut. None of the three reads the result of another.
auto QarnFramework::GridMoveShortcut::CastTimeSettings()
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().CastTimeSettings()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().CastTimeSettings())>(
        "GridMoveShortcut.CastTimeSettings");
}

// BattleSystemType is passed by value and has no switch or comparison here, so adding a new value
// to that type needs no edit in this method. A change to the type's name does: it appears in the
// parameter list, the trailing type and the template argument.
auto QarnFramework::GridMoveShortcut::GetActionCost(Foundation::Ref<QarnFramework::Combatant> a0,
                                                    QarnFramework::BattleSystemType a1)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::BattleSystemType>()))>(
        "GridMoveShortcut.GetActionCost");
}

// Does not build a new GridMoveShortcut or copy fields in this body; what the caller receives is
// the value that Result produces for the declared type.
auto QarnFramework::GridMoveShortcut::GetCopy(int a0)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetCopy(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetCopy(std::declval<int>()))>(
        "GridMoveShortcut.GetCopy");
}

// Binding a1 as a const reference avoids copying the whole optional list for the call, and the
// const& in declval keeps the lookup on the same signature. The method does not modify the
// caller's list.
auto QarnFramework::GridMoveShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "GridMoveShortcut.GetPossibleTargets");
}

// a0 may refer to another shortcut type, such as GridOrientationShortcut if it implements
// IShortcut. The body does not distinguish that from a second GridMoveShortcut.
auto QarnFramework::GridMoveShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("GridMoveShortcut.IsEqual");
}

// Leaves the shortcut's fields as they were, because a0 is not opened here. Calling it twice with
// different data makes the same call twice.
auto QarnFramework::GridMoveShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GridMoveShortcut.LoadGame");
}

// Does not gather fields from the shortcut, so two move shortcuts in different states follow the
// same path here.
auto QarnFramework::GridMoveShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().SaveGame())>(
        "GridMoveShortcut.SaveGame");
}

auto QarnFramework::GridMoveShortcut::Texts() -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().Texts())>(
        "GridMoveShortcut.Texts");
}

// Does not check that a1 has entries and does not pick a first one, so an empty list causes no
// out-of-range access in this body. a2 is likewise not tested.
auto QarnFramework::GridMoveShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                          Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridMoveShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridMoveShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "GridMoveShortcut.Use");
}

// a0 and a1 are neither compared nor dereferenced, so aiming a combatant at itself follows the
// same route as aiming at another.
auto QarnFramework::GridOrientationShortcut::CanTarget(Foundation::Ref<QarnFramework::Combatant> a0,
                                                       Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().CanTarget(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("GridOrientationShortcut.CanTarget");
}

// The flags a1 and a2 are not forwarded to the Result call; the label and return type are fixed at
// compile time and are the same for each caller.
auto QarnFramework::GridOrientationShortcut::CanUse(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().CanUse(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "GridOrientationShortcut.CanUse");
}

// Parameter types match those of the examine and move versions exactly, so what separates them for
// the compiler is the class named in declval. Naming the wrong class there would still compile if
// both return types agreed, but this definition would then follow the other class's header.
auto QarnFramework::GridOrientationShortcut::GetPossibleTargets(
    Foundation::Ref<QarnFramework::Combatant> a0,
    std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const& a1)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().GetPossibleTargets(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<std::optional<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>> const&>()))>(
        "GridOrientationShortcut.GetPossibleTargets");
}

// Symmetry is not ensured here: the answer for a.IsEqual(b) comes from the class of a, and b is
// not asked in turn.
auto QarnFramework::GridOrientationShortcut::IsEqual(Foundation::Ref<QarnFramework::IShortcut> a0)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().IsEqual(
        std::declval<Foundation::Ref<QarnFramework::IShortcut>>()))>("GridOrientationShortcut.IsEqual");
}

// Does not test a0 for being empty, and reports nothing about it through a separate channel; the
// caller sees just the declared return value.
auto QarnFramework::GridOrientationShortcut::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("GridOrientationShortcut.LoadGame");
}

// Shares no format or key with LoadGame in these bodies, so there is no layout here that the two
// have to keep in step.
auto QarnFramework::GridOrientationShortcut::SaveGame()
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().SaveGame())>(
        "GridOrientationShortcut.SaveGame");
}

// Nothing is cached, so asking for the texts twice makes two Result calls.
auto QarnFramework::GridOrientationShortcut::Texts()
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().Texts()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().Texts())>(
        "GridOrientationShortcut.Texts");
}

// CanUse and GetPossibleTargets are not called again at this point, so the method relies on
// nothing they returned. The combatants in a1 are not visited and a0 is not turned or otherwise
// changed by this body.
auto QarnFramework::GridOrientationShortcut::Use(Foundation::Ref<QarnFramework::Combatant> a0,
                                                 Foundation::List<Foundation::Ref<QarnFramework::Combatant>> a1,
                                                 bool a2)
    -> decltype(std::declval<QarnFramework::GridOrientationShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>())) {
    // Formatting splits the template argument over several lines, but it is a single type: the one
    // that the header gives to Use for a Ref, a List and a bool. The label that follows is the
    // sole run-time argument.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridOrientationShortcut&>().Use(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>>(), std::declval<bool>()))>(
        "GridOrientationShortcut.Use");
}
