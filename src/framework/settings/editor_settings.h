/*
 * Holds the editor's preferences and the backup settings as plain public fields with their
 * defaults. Both classes derive from BaseSettings and name themselves through FILENAME. A new
 * object starts with the values written here, and the registration in the .cpp lists the fields
 * that are stored. GroupsByType reads the popupTyped flags, while the backup methods are static
 * and use no fields.
 */
#pragma once

#include "framework/settings/base_settings.h"

namespace QarnFramework {

// The values count up from 0, so Button is 3. A new one belongs at the end, since one put in the
// middle would renumber those after it.
enum class EditorHelpType : int { None, Hover, Focus, Button };

// Numbered like the type above: List is 0 and Buttons is 2.
enum class EditorLanguageSelectionType : int { List, Popup, Buttons };

/// The preferences of the program that edits the project, which travel with it.
class EditorSettings : public BaseSettings {
    // Goes with the QARN_CLASS block of the same name in the .cpp.
    QARN_DECLARE(EditorSettings);

public:
    // The default is not the enum's zero value, which is None.
    EditorHelpType editorHelpType = EditorHelpType::Hover;
    bool setHelpTextColor = false;
    Color helpTextColor{0, 0, 0, 1};
    bool prettyFoldouts = true;
    bool foldoutSeparator = false;
    bool rememberLastSection = true;
    EditorLanguageSelectionType languageSelection = EditorLanguageSelectionType::Buttons;
    int languageButtonCount = 5;
    int lastOpenedEvents = 20;

    bool useCustomTextArea = true;
    bool setTextAreaColor = false;
    Color textAreaColor{0, 0, 0, 1};
    float textAreaHeight = 200;
    float textAreaPreviewHeight = 50;
    bool textAreaDoublePaste = false;

    bool nodesFlexibleLines = true;
    bool nodesDragGrid = true;
    bool showNodesGrid = true;
    bool showAllLayers = false;

    bool popupLonger = false;
    // This flag and the 20 below it are off by default, so GroupsByType returns false for every
    // kind until one is switched on.
    bool popupTypedAbility = false;
    bool popupTypedArea = false;
    bool popupTypedCraftingRecipe = false;
    bool popupTypedFormula = false;
    bool popupTypedCurrency = false;
    bool popupTypedItem = false;
    bool popupTypedWeapon = false;
    bool popupTypedArmor = false;
    bool popupTypedLog = false;
    bool popupTypedLogText = false;
    bool popupTypedSceneObject = false;
    bool popupTypedQuest = false;
    bool popupTypedQuestTask = false;
    bool popupTypedAIBehaviour = false;
    bool popupTypedAIRuleset = false;
    bool popupTypedCombatant = false;
    bool popupTypedResearchTree = false;
    bool popupTypedStatusEffect = false;
    bool popupTypedStatusValue = false;
    bool popupTypedTeleport = false;
    bool popupTypedGUIBox = false;

    bool enableDrag = true;
    bool saveDragPositions = true;
    float helpDisplayHeight = 220;
    float subSectionWidth = 200;
    float tabListWidth = 300;
    float formulaHeight = 400;
    float aiHeight = 400;
    float eventHeight = 400;
    float guiEditorWidth = 500;

    bool sectionHK = true;
    bool subHK = true;
    bool tabHK = true;
    bool saveHK = true;
    bool loadHK = true;
    bool navigationHistoryHK = true;

    // Has to differ from the names that other settings classes return, such as backupSettings
    // below.
    std::string FILENAME() override { return "editorSettings"; }

    /// Whether lists of that kind of entry are grouped by the entries' types.
    bool GroupsByType(QarnDataType type);
};

/// How the editor keeps backups of the project.
class BackupSettings : public BaseSettings {
    QARN_DECLARE(BackupSettings);

public:
    // A default only; the two methods below neither read nor enforce it.
    int numberOfBackups = 10;

    std::string FILENAME() override { return "backupSettings"; }

    /// False when the folder was already there.
    static bool CreateBackupDirectory();
    /// The paths of the backups; none outside an editor.
    static List<std::string> GetBackupList();
};

}  // namespace QarnFramework
