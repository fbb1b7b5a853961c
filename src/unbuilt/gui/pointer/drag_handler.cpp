/*
 * Answers the drag calls by returning Unbuilt::Result, instantiated with the return type of the
 * method concerned and given its label. The methods share no state here and do not call each
 * other; Tick, for example, does not reach CheckCancelDragKey.
 */
#include "framework/gui/pointer/drag_handler.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DragHandler::CancelDrag() -> decltype(std::declval<QarnFramework::DragHandler&>().CancelDrag()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragHandler&>().CancelDrag())>(
        "DragHandler.CancelDrag");
}

auto QarnFramework::DragHandler::CheckCancelDragKey()
    -> decltype(std::declval<QarnFramework::DragHandler&>().CheckCancelDragKey()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragHandler&>().CheckCancelDragKey())>(
        "DragHandler.CheckCancelDragKey");
}

auto QarnFramework::DragHandler::Tick() -> decltype(std::declval<QarnFramework::DragHandler&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragHandler&>().Tick())>("DragHandler.Tick");
}

// The GUIBox type is spelled in the parameter list, the trailing return type and the template
// argument; change all three together.
auto QarnFramework::DragHandler::SetDragWindow(Foundation::Ref<QarnFramework::GUIBox> a0)
    -> decltype(std::declval<QarnFramework::DragHandler&>().SetDragWindow(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DragHandler&>().SetDragWindow(
        std::declval<Foundation::Ref<QarnFramework::GUIBox>>()))>("DragHandler.SetDragWindow");
}
