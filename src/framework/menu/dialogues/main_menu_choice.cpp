#include "framework/menu/dialogues/main_menu_choice.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MainMenuChoice, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(message, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoSaveGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(autoSaveTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(autoSaveMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(difficultyGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(difTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(difficultyMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(languageGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(langTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(languageMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(optionsGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(optionsTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(optionsMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(aboutGuiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(aboutTitle, Per(QarnDataType::Language));
    QARN_STORED_WITH(aboutMessage, Per(QarnDataType::Language));
    QARN_STORED_WITH(url, Per(QarnDataType::Language));
    QARN_STORED(blockFocus, useTitle, contentLayout, usePortrait, portrait, showContinue, hideContinue, continueButton,
                useContinuePortrait, continuePortrait, newButton, useNewGamePortrait, newGamePortrait,
                autoSaveSelection, useAutoSaveTitle, showOverrideQuestion, autoSaveOverrideQuestion, autoSlotBG,
                autoSlotQuestionBG, ownBGAutoSlot, backgroundAutoSlot, difficultySelection, useDifTitle, showLoad,
                hideLoad, selectLoad, loadButton, useLoadPortrait, loadPortrait, showLanguage);
    QARN_STORED(languageButton, useLanguagePortrait, languagePortrait, useLangTitle, showOptions, optionsButton,
                useOptionsPortrait, optionsPortrait, useOptionsTitle, gameOptions, showAbout, aboutButton,
                useAboutPortrait, aboutPortrait, useAboutTitle, showURL, urlButton, useURLPortrait, urlPortrait,
                customChoice, showExit, exitButton, useExitPortrait, exitPortrait);
    QARN_HOLDS(box, bgBox, valueInputs);
}

}  // namespace QarnFramework
