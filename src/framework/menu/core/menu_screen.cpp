#include "framework/menu/core/menu_screen.h"

#include "framework/core/data_type.h"
#include "framework/menu/core/base_menu_part.h"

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

// While the screen is open its parts follow the new user, and the first that can shows its description.
void MenuScreen::SetCombatant(Ref<QarnFramework::Combatant> value) {
    auto old = combatant;
    combatant = value;
    if (menuStatus == MenuStatus::Closed) {
        return;
    }
    for (auto entry : part) {
        entry->ChangeCombatant(old);
    }
    for (auto entry : part) {
        if (entry->ShowFirstDescription()) {
            break;
        }
    }
}

}  // namespace QarnFramework
