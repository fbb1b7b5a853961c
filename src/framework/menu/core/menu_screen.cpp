#include "framework/menu/core/menu_screen.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MenuScreen, BaseIndexData) {
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED_WITH(closeKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(closeScreensOpening, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(closeScreensClosing, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(prevKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(prevPartKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(nextPartKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(musicStoreID, Plain);
    QARN_STORED(name, rememberSelection, allClosedResetSelection, blockControl, blockControlMaps, pauseNotifications,
                singleScreen, closeOn2nd, close2ndFocused, closeFocusLost, pauseGame, pauseTime, freezePause,
                setTimeScale, setQarnScale, timeScale, useKey, useReq, useCloseKey, closeAudioType, closeKeyNoReturn,
                closeKeyAll, openMenuUser, aliveUser, noHiddenUser, battleGroupUser, allowNonPlayer, allowComChange,
                changeOnlyBattle, changeAliveUser);
    QARN_STORED(changeNoHiddenUser, changeBattleSorted, allowPartChange, noGeneralBG, ownBG, background, openGameEvent,
                openWaitForEvent, eventOnlyWhenOpening, closeGameEvent, closeWaitForEvent, closeEventAfterFading,
                eventOnlyWhenClosing, channel, openClip, openVolume, closeClip, closeVolume, failClip, failVolume,
                ownMusic, playMusic, playStored, sorting, part);
    QARN_HOLDS(combatant, starter, callOnClose, focusOnClose, bgBox);
}

}  // namespace QarnFramework
