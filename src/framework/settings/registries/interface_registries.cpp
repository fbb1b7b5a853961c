#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

GUIBoxesSettings::GUIBoxesSettings()
    : Registry({.file = "guiBoxes",
                .label = "GUIBox",
                .defaults = {"Default Position"},
                .typeField = "layerID",
                .typeKind = QarnDataType::GUILayer}) {}

HUDsSettings::HUDsSettings() : Registry({.file = "huds", .label = "HUD", .defaults = {"Default HUD"}}) {}

MenuScreensSettings::MenuScreensSettings()
    : Registry({.file = "menuScreens", .label = "MenuScreen", .defaults = {"Default Screen"}}) {}

CombatantSelectionsSettings::CombatantSelectionsSettings()
    : Registry({.file = "combatantSelections", .label = "CombatantSelection"}) {}

QuantitySelectionsSettings::QuantitySelectionsSettings()
    : Registry({.file = "quantitySelections", .label = "QuantitySelection"}) {}

ConsoleTypesSettings::ConsoleTypesSettings() : LanguageRegistry({.file = "consoleTypes"}) {}

PortraitTypesSettings::PortraitTypesSettings()
    : Registry({.file = "portraitTypes",
                .label = "PortraitType",
                .defaults = {"Normal", "Happy", "Sad", "Angry", "Baffled"}}) {}

}  // namespace QarnFramework
