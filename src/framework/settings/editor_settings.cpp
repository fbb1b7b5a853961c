/*
 * Registers which fields of EditorSettings and BackupSettings are stored and gives them the text
 * that the reference shows. Many of the EditorSettings fields share one text, while the popupTyped
 * flags have texts of their own, and GroupsByType turns a kind of entry into the value of its
 * flag. BackupSettings adds two static methods that work on the disk and not on the fields: one
 * makes the backup folder, the other lists the files in it. Both take the path from BackupFolder,
 * so they agree on the place, and the list stays empty until that folder exists.
 */
#include "framework/settings/editor_settings.h"

#include <filesystem>

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

namespace {
// One text for all the fields without a meaning of their own, in both classes below, so a change
// to the wording shows up in the backup settings too. The view points at a string literal, which
// lives as long as the program, so it may be kept without a copy.
constexpr std::string_view kEditorPreference =
    "Stored and shown in the reference for the program that edits the project; nothing in play reads it.";
}

// A new preference needs three entries that agree: the field with its default in the header, its
// name in a QARN_STORED list and a QARN_MEANS text. A popupTyped flag needs a fourth, its case in
// GroupsByType.
QARN_CLASS(EditorSettings, BaseSettings) {
    QARN_STORED(editorHelpType, setHelpTextColor, helpTextColor, prettyFoldouts, foldoutSeparator, rememberLastSection,
                languageSelection, languageButtonCount, lastOpenedEvents);
    QARN_STORED(useCustomTextArea, setTextAreaColor, textAreaColor, textAreaHeight, textAreaPreviewHeight,
                textAreaDoublePaste, nodesFlexibleLines, nodesDragGrid, showNodesGrid, showAllLayers, popupLonger);
    // The popupTyped flags are split over this list and the next, 11 here and 10 there; each of
    // the 21 has a case in GroupsByType.
    QARN_STORED(popupTypedAbility, popupTypedArea, popupTypedCraftingRecipe, popupTypedFormula, popupTypedCurrency,
                popupTypedItem, popupTypedWeapon, popupTypedArmor, popupTypedLog, popupTypedLogText,
                popupTypedSceneObject);
    QARN_STORED(popupTypedQuest, popupTypedQuestTask, popupTypedAIBehaviour, popupTypedAIRuleset, popupTypedCombatant,
                popupTypedResearchTree, popupTypedStatusEffect, popupTypedStatusValue, popupTypedTeleport,
                popupTypedGUIBox);
    QARN_STORED(enableDrag, saveDragPositions, helpDisplayHeight, subSectionWidth, tabListWidth, formulaHeight,
                aiHeight, eventHeight, guiEditorWidth);
    QARN_STORED(sectionHK, subHK, tabHK, saveHK, loadHK, navigationHistoryHK);
    // Preferences of the program that edits the project; the game itself never reads them.
    QARN_MEANS(editorHelpType, kEditorPreference);
    QARN_MEANS(setHelpTextColor, kEditorPreference);
    QARN_MEANS(helpTextColor, kEditorPreference);
    QARN_MEANS(prettyFoldouts, kEditorPreference);
    QARN_MEANS(foldoutSeparator, kEditorPreference);
    QARN_MEANS(rememberLastSection, kEditorPreference);
    QARN_MEANS(languageSelection, kEditorPreference);
    QARN_MEANS(languageButtonCount, kEditorPreference);
    QARN_MEANS(lastOpenedEvents, kEditorPreference);
    QARN_MEANS(useCustomTextArea, kEditorPreference);
    QARN_MEANS(setTextAreaColor, kEditorPreference);
    QARN_MEANS(textAreaColor, kEditorPreference);
    QARN_MEANS(textAreaHeight, kEditorPreference);
    QARN_MEANS(textAreaPreviewHeight, kEditorPreference);
    QARN_MEANS(textAreaDoublePaste, kEditorPreference);
    QARN_MEANS(nodesFlexibleLines, kEditorPreference);
    QARN_MEANS(nodesDragGrid, kEditorPreference);
    QARN_MEANS(showNodesGrid, kEditorPreference);
    QARN_MEANS(showAllLayers, kEditorPreference);
    QARN_MEANS(popupLonger, kEditorPreference);
    QARN_MEANS(enableDrag, kEditorPreference);
    QARN_MEANS(saveDragPositions, kEditorPreference);
    QARN_MEANS(helpDisplayHeight, kEditorPreference);
    QARN_MEANS(subSectionWidth, kEditorPreference);
    QARN_MEANS(tabListWidth, kEditorPreference);
    QARN_MEANS(formulaHeight, kEditorPreference);
    QARN_MEANS(aiHeight, kEditorPreference);
    QARN_MEANS(eventHeight, kEditorPreference);
    QARN_MEANS(guiEditorWidth, kEditorPreference);
    QARN_MEANS(sectionHK, kEditorPreference);
    QARN_MEANS(subHK, kEditorPreference);
    QARN_MEANS(tabHK, kEditorPreference);
    QARN_MEANS(saveHK, kEditorPreference);
    QARN_MEANS(loadHK, kEditorPreference);
    QARN_MEANS(navigationHistoryHK, kEditorPreference);
    // From here on the texts are written out one by one, because these flags have a reader that
    // can be named: a list that asks GroupsByType. The shared text would hide that.
    QARN_MEANS(popupTypedAbility,
               "Lists of the names of abilities are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(
        popupTypedArea,
        "Lists of the names of areas are grouped by the entries' types when a list asks for it; nothing in play asks.");
    QARN_MEANS(popupTypedCraftingRecipe,
               "Lists of the names of crafting recipes are grouped by the entries' types when a list asks for it; "
               "nothing in play asks.");
    QARN_MEANS(popupTypedFormula,
               "Lists of the names of formulas are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedCurrency,
               "Lists of the names of currencies are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(
        popupTypedItem,
        "Lists of the names of items are grouped by the entries' types when a list asks for it; nothing in play asks.");
    QARN_MEANS(popupTypedWeapon,
               "Lists of the names of weapons are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedArmor,
               "Lists of the names of armors are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(
        popupTypedLog,
        "Lists of the names of logs are grouped by the entries' types when a list asks for it; nothing in play asks.");
    QARN_MEANS(popupTypedLogText,
               "Lists of the names of log texts are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedSceneObject,
               "Lists of the names of scene objects are grouped by the entries' types when a list asks for it; nothing "
               "in play asks.");
    QARN_MEANS(popupTypedQuest,
               "Lists of the names of quests are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedQuestTask,
               "Lists of the names of quest tasks are grouped by the entries' types when a list asks for it; nothing "
               "in play asks.");
    QARN_MEANS(popupTypedAIBehaviour,
               "Lists of the names of AI behaviours are grouped by the entries' types when a list asks for it; nothing "
               "in play asks.");
    QARN_MEANS(popupTypedAIRuleset,
               "Lists of the names of AI rulesets are grouped by the entries' types when a list asks for it; nothing "
               "in play asks.");
    QARN_MEANS(popupTypedCombatant,
               "Lists of the names of combatants are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedResearchTree,
               "Lists of the names of research trees are grouped by the entries' types when a list asks for it; "
               "nothing in play asks.");
    QARN_MEANS(popupTypedStatusEffect,
               "Lists of the names of status effects are grouped by the entries' types when a list asks for it; "
               "nothing in play asks.");
    QARN_MEANS(popupTypedStatusValue,
               "Lists of the names of status values are grouped by the entries' types when a list asks for it; nothing "
               "in play asks.");
    QARN_MEANS(popupTypedTeleport,
               "Lists of the names of teleports are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
    QARN_MEANS(popupTypedGUIBox,
               "Lists of the names of GUI boxes are grouped by the entries' types when a list asks for it; nothing in "
               "play asks.");
}

// Maps a kind of entry to its own flag and changes nothing. With popupTypedItem on and the other
// flags at their defaults, Item gives true and Weapon gives false, since no flag implies another.
bool EditorSettings::GroupsByType(QarnDataType type) {
    using enum QarnDataType;
    // The cases use the bare enumerator names, which the using enum above brings into this
    // function only. Pair each case with the flag of the same name: all the flags are plain bools,
    // so the compiler can't notice a mix-up.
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
        // A kind without a flag is listed ungrouped. The default also keeps the compiler from
        // reporting a kind newly added to QarnDataType, so its case has to be remembered by hand.
        default:
            return false;
    }
}

// Only the number is stored. The folder's path is worked out when it is needed and is no part of
// the settings, and neither static method below reads numberOfBackups.
QARN_CLASS(BackupSettings, BaseSettings) {
    QARN_STORED(numberOfBackups);
    QARN_MEANS(numberOfBackups, kEditorPreference);
}

namespace {

// Builds the path afresh on each call and does not touch the disk, so the folder may be absent;
// both callers test for that themselves.
std::filesystem::path BackupFolder() {
    return Files::Join(Folders::Data(), Qarn::BACKUP_PATH);
}

}  // namespace

// Needs no settings object, and can be called again at will: a second call finds the folder and
// returns false without changing it.
bool BackupSettings::CreateBackupDirectory() {
    const auto folder = BackupFolder();
    // False here means that there was nothing to do, not that something failed. The test is for a
    // directory, so a plain file of the same name does not count as the folder.
    if (std::filesystem::is_directory(folder)) {
        return false;
    }
    // Makes missing parent folders as well. This overload reports a failure by throwing
    // std::filesystem::filesystem_error, so true is reached only when the call did not fail, and
    // callers must be ready for the exception.
    std::filesystem::create_directories(folder);
    return true;
}

// Reads the folder anew on each call and keeps no cache, so files added or deleted in between show
// up in the next list.
List<std::string> BackupSettings::GetBackupList() {
    // Backups are the editor's; a game has none.
    const auto folder = BackupFolder();
    List<std::string> paths;
    // The folder has to be tested before the loop, because directory_iterator throws when it is
    // built on a path that doesn't exist. A missing folder therefore counts as no backups and not
    // as an error.
    if (!Application::IsEditor() || !std::filesystem::is_directory(folder)) {
        return paths;
    }
    // Goes through the folder itself and not through its subfolders, so a backup has to lie
    // directly in it to be found.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Leaves out subfolders and other things that are not files. File names and extensions are
        // not checked, so any regular file put here is listed as a backup.
        if (file.is_regular_file()) {
            paths.Add(file.path().string());
        }
    }
    // The standard leaves the order of a directory_iterator unspecified; sorting gives callers the
    // same order on every platform and at every call.
    paths.Sort();
    return paths;
}

}  // namespace QarnFramework
