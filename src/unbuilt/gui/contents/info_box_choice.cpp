/*
 * Defines the methods of InfoBoxChoice, most of them taking the GUIBox they concern, as single
 * calls into Unbuilt::Result. The three tick methods are separate entry points: none calls another
 * here, and which one runs is up to the caller.
 */
#include "framework/gui/contents/info_box_choice.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InfoBoxChoice::Closed(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::InfoBoxChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The decltype operand is unevaluated, so the Closed call written inside it never runs; it is
    // there only for its type. The method therefore does not recurse.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InfoBoxChoice&>().Closed(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InfoBoxChoice.Closed");
}

auto QarnFramework::InfoBoxChoice::NotControlableTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::InfoBoxChoice&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // The label repeats the method name letter for letter, including its spelling. It is plain
    // text that the compiler does not compare with the method, so a rename has to be made in both
    // places.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InfoBoxChoice&>().NotControlableTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InfoBoxChoice.NotControlableTick");
}

auto QarnFramework::InfoBoxChoice::Show() -> decltype(std::declval<QarnFramework::InfoBoxChoice&>().Show()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InfoBoxChoice&>().Show())>("InfoBoxChoice.Show");
}

auto QarnFramework::InfoBoxChoice::Tick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::InfoBoxChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InfoBoxChoice&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InfoBoxChoice.Tick");
}

auto QarnFramework::InfoBoxChoice::UnfocusedTick(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::InfoBoxChoice&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    // Same parameter list as Tick and NotControlableTick, so a body copied between them would
    // still compile; the member name and the label are what tell them apart.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InfoBoxChoice&>().UnfocusedTick(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("InfoBoxChoice.UnfocusedTick");
}
