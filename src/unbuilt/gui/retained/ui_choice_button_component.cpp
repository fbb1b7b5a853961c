/*
 * Returns Unbuilt::Result values for the choice button's click and its eight-argument setup.
 * Neither method stores anything, so FireOnClick does not reach the callback given to Initialize.
 */
#include "framework/gui/retained/ui_choice_button_component.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UIChoiceButtonComponent::FireOnClick()
    -> decltype(std::declval<QarnFramework::UIChoiceButtonComponent&>().FireOnClick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIChoiceButtonComponent&>().FireOnClick())>(
        "UIChoiceButtonComponent.FireOnClick");
}

// The order of arguments is box, content, button widget, callback, int, bool, button settings,
// events. The callback takes one int and returns nothing; a4 is a separate int and is not passed
// to it here.
auto QarnFramework::UIChoiceButtonComponent::Initialize(Foundation::Ref<QarnFramework::GUIBox> a0,
                                                        Foundation::Ref<QarnFramework::ChoiceContent> a1,
                                                        Foundation::Ref<Engine::ButtonWidget> a2,
                                                        Foundation::Callback<void(int)> a3, int a4, bool a5,
                                                        Foundation::Ref<QarnFramework::NewUIButtonSettings> a6,
                                                        Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents> a7)
    -> decltype(std::declval<QarnFramework::UIChoiceButtonComponent&>().Initialize(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>(),
        std::declval<Foundation::Ref<Engine::ButtonWidget>>(), std::declval<Foundation::Callback<void(int)>>(),
        std::declval<int>(), std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::NewUIButtonSettings>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents>>())) {
    // This type list must match the parameter list entry for entry. A type that fits no declared
    // overload stops the build, while one that merely converts still compiles and can hide a
    // mismatch.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::UIChoiceButtonComponent&>().Initialize(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>(),
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>>(),
        std::declval<Foundation::Ref<Engine::ButtonWidget>>(), std::declval<Foundation::Callback<void(int)>>(),
        std::declval<int>(), std::declval<bool>(), std::declval<Foundation::Ref<QarnFramework::NewUIButtonSettings>>(),
        std::declval<Foundation::Ref<QarnFramework::NewUIChoiceButtonEvents>>()))>(
        "UIChoiceButtonComponent.Initialize");
}
