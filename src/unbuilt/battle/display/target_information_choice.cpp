/*
 * Defines out-of-line methods for two target choice classes, nearly all of which hand their own
 * return type and a name string to Unbuilt::Result and return what it gives back. Arguments are
 * not read in those bodies, so the type and the name are what reaches that call. SetData differs:
 * it passes its data object on to the base class. The methods do not call one another, so this
 * code sets no call order.
 */
#include "framework/battle/display/target_information_choice.h"

#include "unbuilt/unbuilt.h"

// The trailing decltype takes the return type from the class declaration by naming a call to the
// same method. That call is never evaluated, so there is no recursion, and a return type changed
// in the header is picked up here without an edit. Plain auto would not match a declaration with a
// written return type.
auto QarnFramework::TargetConfirmationChoice::ReplaceCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "TargetConfirmationChoice.ReplaceCodes");
}

auto QarnFramework::TargetConfirmationChoice::ReplaceTitleCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().ReplaceTitleCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The template argument repeats the trailing return type, so a changed parameter list has to
    // be edited in three places: the parameters, the decltype above and this argument.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().ReplaceTitleCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "TargetConfirmationChoice.ReplaceTitleCodes");
}

auto QarnFramework::TargetInformationChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::TargetInformationChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetInformationChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("TargetInformationChoice.Canceled");
}

auto QarnFramework::TargetInformationChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::TargetInformationChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetInformationChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "TargetInformationChoice.ChoiceSelected");
}

auto QarnFramework::TargetInformationChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::TargetInformationChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The base class name in front is needed: a bare SetData(a0) would find this same method and
    // call itself without end.
    BaseData::SetData(a0);
}

auto QarnFramework::TargetConfirmationChoice::Show(Foundation::Ref<QarnFramework::BaseAction> a0,
                                                   Foundation::Callback<void(bool)> a1)
    -> decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<Foundation::Callback<void(bool)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetConfirmationChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>(), std::declval<Foundation::Callback<void(bool)>>()))>(
        "TargetConfirmationChoice.Show");
}
