#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxesSettings, Registry<GUIBoxSetting>) {}

GUIBoxesSettings::GUIBoxesSettings()
    : Registry({.file = "guiBoxes",
                .label = "GUIBox",
                .defaults = {"Default Position"},
                .typeField = "layerID",
                .typeKind = QarnDataType::GUILayer}) {}

QARN_CLASS(HUDsSettings, Registry<HUDSetting>) {}

HUDsSettings::HUDsSettings() : Registry({.file = "huds", .label = "HUD", .defaults = {"Default HUD"}}) {}

QARN_CLASS(MenuScreensSettings, Registry<MenuScreen>) {}

MenuScreensSettings::MenuScreensSettings()
    : Registry({.file = "menuScreens", .label = "MenuScreen", .defaults = {"Default Screen"}}) {}

QARN_CLASS(CombatantSelectionsSettings, Registry<CombatantSelection>) {}

CombatantSelectionsSettings::CombatantSelectionsSettings()
    : Registry({.file = "combatantSelections", .label = "CombatantSelection"}) {}

QARN_CLASS(QuantitySelectionsSettings, Registry<QuantitySelection>) {}

QuantitySelectionsSettings::QuantitySelectionsSettings()
    : Registry({.file = "quantitySelections", .label = "QuantitySelection"}) {}

QARN_CLASS(ConsoleTypesSettings, LanguageRegistry<ConsoleType>) {}

ConsoleTypesSettings::ConsoleTypesSettings() : LanguageRegistry({.file = "consoleTypes"}) {}

QARN_CLASS(PortraitTypesSettings, Registry<PortraitType>) {}

PortraitTypesSettings::PortraitTypesSettings()
    : Registry({.file = "portraitTypes",
                .label = "PortraitType",
                .defaults = {"Normal", "Happy", "Sad", "Angry", "Baffled"}}) {}

}  // namespace QarnFramework
