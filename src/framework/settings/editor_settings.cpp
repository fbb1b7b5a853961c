#include "framework/settings/editor_settings.h"

#include <filesystem>

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(EditorSettings, BaseSettings) {
    QARN_STORED(editorHelpType, setHelpTextColor, helpTextColor, prettyFoldouts, foldoutSeparator, rememberLastSection,
                languageSelection, languageButtonCount, lastOpenedEvents);
    QARN_STORED(useCustomTextArea, setTextAreaColor, textAreaColor, textAreaHeight, textAreaPreviewHeight,
                textAreaDoublePaste, nodesFlexibleLines, nodesDragGrid, showNodesGrid, showAllLayers, popupLonger);
    QARN_STORED(popupTypedAbility, popupTypedArea, popupTypedCraftingRecipe, popupTypedFormula, popupTypedCurrency,
                popupTypedItem, popupTypedWeapon, popupTypedArmor, popupTypedLog, popupTypedLogText,
                popupTypedSceneObject);
    QARN_STORED(popupTypedQuest, popupTypedQuestTask, popupTypedAIBehaviour, popupTypedAIRuleset, popupTypedCombatant,
                popupTypedResearchTree, popupTypedStatusEffect, popupTypedStatusValue, popupTypedTeleport,
                popupTypedGUIBox);
    QARN_STORED(enableDrag, saveDragPositions, helpDisplayHeight, subSectionWidth, tabListWidth, formulaHeight,
                aiHeight, eventHeight, guiEditorWidth);
    QARN_STORED(sectionHK, subHK, tabHK, saveHK, loadHK, navigationHistoryHK);
}

bool EditorSettings::GroupsByType(QarnDataType type) {
    using enum QarnDataType;
    switch (type) {
        case Ability:
            return popupTypedAbility;
        case Area:
            return popupTypedArea;
        case CraftingRecipe:
            return popupTypedCraftingRecipe;
        case Formula:
            return popupTypedFormula;
        case Currency:
            return popupTypedCurrency;
        case Item:
            return popupTypedItem;
        case Weapon:
            return popupTypedWeapon;
        case Armor:
            return popupTypedArmor;
        case Log:
            return popupTypedLog;
        case LogText:
            return popupTypedLogText;
        case SceneObject:
            return popupTypedSceneObject;
        case Quest:
            return popupTypedQuest;
        case QuestTask:
            return popupTypedQuestTask;
        case AIBehaviour:
            return popupTypedAIBehaviour;
        case AIRuleset:
            return popupTypedAIRuleset;
        case Combatant:
            return popupTypedCombatant;
        case ResearchTree:
            return popupTypedResearchTree;
        case StatusEffect:
            return popupTypedStatusEffect;
        case StatusValue:
            return popupTypedStatusValue;
        case Teleport:
            return popupTypedTeleport;
        case GUIBox:
            return popupTypedGUIBox;
        default:
            return false;
    }
}

QARN_CLASS(BackupSettings, BaseSettings) {
    QARN_STORED(numberOfBackups);
}

namespace {

std::filesystem::path BackupFolder() {
    return Files::Join(Folders::Data(), Qarn::BACKUP_PATH);
}

}  // namespace

bool BackupSettings::CreateBackupDirectory() {
    const auto folder = BackupFolder();
    if (std::filesystem::is_directory(folder)) {
        return false;
    }
    std::filesystem::create_directories(folder);
    return true;
}

List<std::string> BackupSettings::GetBackupList() {
    // Backups are the editor's; a game has none.
    const auto folder = BackupFolder();
    List<std::string> paths;
    if (!Application::IsEditor() || !std::filesystem::is_directory(folder)) {
        return paths;
    }
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.is_regular_file()) {
            paths.Add(file.path().string());
        }
    }
    paths.Sort();
    return paths;
}

}  // namespace QarnFramework
