/*
 * Returns the Unbuilt::Result value for the choice content query on a drag.
 */
#include "framework/gui/pointer/drag_info.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DragInfo::IsChoiceContent(Foundation::Ref<QarnFramework::ChoiceContent>& a0) const
    -> decltype(std::declval<const QarnFramework::DragInfo&>().IsChoiceContent(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>&>())) {
    // declval needs the & here, since a0 is a non-const reference and cannot bind to an rvalue.
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::DragInfo&>().IsChoiceContent(
        std::declval<Foundation::Ref<QarnFramework::ChoiceContent>&>()))>("DragInfo.IsChoiceContent");
}
