/*
 * Defines methods for four question classes: BaseQuestionChoice, ContentQuestionChoice,
 * QuantityQuestionChoice and QuestionChoice. Apart from SetData, which hands its argument to
 * BaseData, each body returns the outcome of Unbuilt::Result for its own label. The last three
 * classes each define their own ReplaceCodes, and Show exists in several forms told apart by their
 * parameters. No body calls another method defined here, so cancelling, choosing and closing are
 * separate entry points.
 */
#include "framework/gui/contents/question_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseQuestionChoice::Canceled(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Canceled(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("BaseQuestionChoice.Canceled");
}

// The index comes first and the box second, and the operands in both decltype expressions must
// keep that order for the call to resolve. The index is not checked against a number of choices
// here.
auto QarnFramework::BaseQuestionChoice::ChoiceSelected(int a0, Foundation::Ref<QarnFramework::GUIBox> a1)
    -> decltype(std::declval<QarnFramework::BaseQuestionChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseQuestionChoice&>().ChoiceSelected(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>(
        "BaseQuestionChoice.ChoiceSelected");
}

// Closed and Canceled are distinct, and neither triggers the other here; a caller that needs both
// effects has to invoke both.
auto QarnFramework::BaseQuestionChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("BaseQuestionChoice.Closed");
}

auto QarnFramework::BaseQuestionChoice::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseQuestionChoice&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Names the BaseData version explicitly so that the call does not come back to this method. a0
    // is passed on without a null check.
    BaseData::SetData(a0);
}

auto QarnFramework::BaseQuestionChoice::Show() -> decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseQuestionChoice&>().Show())>(
        "BaseQuestionChoice.Show");
}

// The parameter type is the full spelling of std::string in libstdc++ with its newer string ABI.
// That ties the definition to this library and setting: under the older ABI std::string is a
// different type, and the signature would no longer match a declaration written with std::string.
auto QarnFramework::ContentQuestionChoice::ReplaceCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::ContentQuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    // The text is taken by const reference and is not changed, so a caller looks for the outcome
    // in the return value rather than in the string it passed.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ContentQuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "ContentQuestionChoice.ReplaceCodes");
}

// Paired with FocusLost by name and parameter only; nothing here records that focus was gained, so
// repeated or unmatched calls behave alike.
auto QarnFramework::QuantityQuestionChoice::FocusGained(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().FocusGained(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantityQuestionChoice.FocusGained");
}

auto QarnFramework::QuantityQuestionChoice::FocusLost(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().FocusLost(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("QuantityQuestionChoice.FocusLost");
}

// Separate from the ContentQuestionChoice and QuestionChoice versions, with a label of its own.
// None of the three delegates to another, so a rule added to one has to be added to the others if
// they should agree.
auto QarnFramework::QuantityQuestionChoice::ReplaceCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "QuantityQuestionChoice.ReplaceCodes");
}

// The parameterless form. The empty argument list in the decltype is what picks this overload over
// the one taking QuantityData and a callback, so the two may have different return types.
auto QarnFramework::QuantityQuestionChoice::Show()
    -> decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().Show())>(
        "QuantityQuestionChoice.Show");
}

auto QarnFramework::QuestionChoice::ReplaceCodes(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0)
    -> decltype(std::declval<QarnFramework::QuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestionChoice&>().ReplaceCodes(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>()))>(
        "QuestionChoice.ReplaceCodes");
}

// The callback type accepts one bool and returns nothing, so an answer can only be yes or no. It
// is taken by value, and this body neither invokes nor stores it.
auto QarnFramework::QuestionChoice::Show(
    std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const& a0,
    Foundation::Callback<void(bool)> a1)
    -> decltype(std::declval<QarnFramework::QuestionChoice&>().Show(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Callback<void(bool)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuestionChoice&>().Show(
        std::declval<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>> const&>(),
        std::declval<Foundation::Callback<void(bool)>>()))>("QuestionChoice.Show");
}

// Overloads the parameterless Show of the same class. The data reference is not dereferenced here,
// so a null one gets no special handling.
auto QarnFramework::QuantityQuestionChoice::Show(Foundation::Ref<QarnFramework::QuantityData> a0,
                                                 Foundation::Callback<void(bool)> a1)
    -> decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::QuantityData>>(),
        std::declval<Foundation::Callback<void(bool)>>())) {
    // The label is the same text as in the parameterless Show, because labels hold only the class
    // and method name. Whoever reads the label alone cannot tell which of the two overloads was
    // entered.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::QuantityQuestionChoice&>().Show(
        std::declval<Foundation::Ref<QarnFramework::QuantityData>>(),
        std::declval<Foundation::Callback<void(bool)>>()))>("QuantityQuestionChoice.Show");
}
