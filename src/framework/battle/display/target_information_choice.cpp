#include "framework/battle/display/target_information_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TargetConfirmationChoice, BaseQuestionChoice) {
    QARN_STORED_WITH(targetSeparation, Per(QarnDataType::Language));
    QARN_STORED(battleSystemCheck, ownUserInfo, userInfo, targetBestiaryInformation, ownTargetInfo, targetInfo);
    QARN_HOLDS(action);
}

QARN_CLASS(TargetInformationChoice, BaseData) {
    QARN_STORED_WITH(userBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(userHUDID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(targetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(targetHUDID, Id(QarnDataType::HUD));
    QARN_STORED_WITH(targetSeparation, Per(QarnDataType::Language));
    QARN_STORED(battleSystemCheck, showUserChanges, userCursorOver, userCursorMoveOnly, atUserObject, userChildName,
                userPositionOffset, useUserHUD, userHUDPlacement, ownUserInfo, userInfo, showTargetChanges,
                targetBestiaryInformation, targetUseOneBox, targetCursorOver, targetCursorMoveOnly, atTargetObject,
                targetChildName, isRelative, relativeTo, targetPositionOffset, useTargetHUD, targetHUDPlacement,
                ownTargetInfo, targetInfo);
    QARN_HOLDS(user, targets, userBox, targetBox);
}

}  // namespace QarnFramework
