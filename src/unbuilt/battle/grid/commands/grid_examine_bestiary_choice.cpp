/*
 * Connects the GridExamineBestiaryChoice members to two targets. SetData forwards its data object
 * to BestiaryChoice, and the other methods return what Unbuilt::Result gives for their tag. Those
 * methods pass on the tag alone, so the boxes, combatant, flags and callbacks they receive play no
 * part in the result.
 */
#include "framework/battle/grid/commands/grid_examine_bestiary_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GridExamineBestiaryChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GridExamineBestiaryChoice.Canceled");
}

// Takes the same single GUIBox parameter as Canceled and Closed, so the tag string is what tells
// the three apart inside Unbuilt::Result.
auto QarnFramework::GridExamineBestiaryChoice::CheckTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().CheckTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().CheckTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GridExamineBestiaryChoice.CheckTick");
}

auto QarnFramework::GridExamineBestiaryChoice::Close()
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Close()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Close())>(
        "GridExamineBestiaryChoice.Close");
}

auto QarnFramework::GridExamineBestiaryChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("GridExamineBestiaryChoice.Closed");
}

auto QarnFramework::GridExamineBestiaryChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Calls the BestiaryChoice version by its qualified name, which switches off virtual dispatch
    // for this call and keeps it from coming back here.
    BestiaryChoice::SetData(a0);
}

// The two callbacks have different shapes: a3 receives a bool and returns nothing, while a4 takes
// nothing and returns a bool. Neither is invoked in this body, so a caller gets no notification
// from here through a3.
auto QarnFramework::GridExamineBestiaryChoice::Show(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2,
                                                    Foundation::Callback<void(bool)> a3,
                                                    Foundation::Callback<bool()> a4)
    -> decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<Foundation::Callback<bool()>>())) {
    // The declval list repeats the parameter types in order, so the lookup finds this signature of
    // Show. A changed parameter has to be updated here, in the trailing return type and in the
    // parameter list.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::GridExamineBestiaryChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>(),
        std::declval<Foundation::Callback<void(bool)>>(), std::declval<Foundation::Callback<bool()>>()))>(
        "GridExamineBestiaryChoice.Show");
}
