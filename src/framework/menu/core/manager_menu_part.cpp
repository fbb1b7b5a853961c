#include "framework/menu/core/manager_menu_part.h"

#include "framework/core/data_type.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(ManagerMenuPart, BaseMenuPart) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(slotInfoBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(slotInfoHudID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(slotInfoEmptySlotContent, Per(QarnDataType::Language));
    QARN_STORED_WITH(slotInfoOtherButtonContent, Per(QarnDataType::Language));
    QARN_STORED(checkTimeout, contentLayout, assignedSlotLayout, headerTexts, useTitle, item, showSlotInfo,
                slotInfoShowTooltip, slotInfoShowEmptySlot, slotInfoShowOtherButtons);
    QARN_HOLDS(box, slotInfoBox, choice, subscribed);
}

}  // namespace QarnFramework::Menu::Parts

namespace QarnFramework {

QARN_CLASS(ManagerMenuItem, BaseData) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(abilityTypeID, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(eventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(type, useOnSelection, backAfterUse, defaultAction, changeItemTypes, changeAbilityTypes, slot,
                ownSlotLayout, gameEvent, useReq, reqHide, button, assignedSlotLayout);
}

}  // namespace QarnFramework
