/*
 * Passes the DataObject to CoreHUDElement::SetData; HUDStatus and HUDText enter this step from
 * their own SetData.
 */
#include "framework/hud/core/hud_element.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::HUDElement::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::HUDElement&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    CoreHUDElement::SetData(a0);
}
