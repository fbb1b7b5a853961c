#include "framework/game/saves/save_dialogue.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(SaveDialogue, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED(useTitle, cancelButton, ownBG, background);
    QARN_HOLDS(bgBox, box, starter);
}

QARN_CLASS(SlotDialogue, SaveDialogue) {
    QARN_STORED_WITH(qGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(qTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(qMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(iGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(iTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(iMessage, Per(QarnDataType::Language));
    QARN_STORED(useDeleteKey, oneBox, fileCustomSkin, emptyCustomSkin, useQuestion, useQTitle, choiceSettings, useInfo,
                useITitle);
    QARN_HOLDS(qBox, iBox, backOption);
}

QARN_CLASS(DeleteSaveFileSetting, BaseData) {
    QARN_STORED_WITH(deleteKey, Id(QarnDataType::InputKey));
    QARN_STORED(audioType, failAudioType, useQuestion, question);
    QARN_HOLDS(callback);
}

QARN_CLASS(SavePointChoice, SaveDialogue) {
    QARN_STORED(showSave, closeAfterSave, saveButton, showLoad, loadButton);
}

QARN_CLASS(SaveGameChoice, SlotDialogue) {
    QARN_STORED(exitAfterSave, showExitQuestion);
    QARN_HOLDS(savedOption);
}

QARN_CLASS(LoadGameChoice, SlotDialogue) {
    QARN_STORED(allAutoSaveSlots);
    QARN_HOLDS(changer);
}

}  // namespace QarnFramework
