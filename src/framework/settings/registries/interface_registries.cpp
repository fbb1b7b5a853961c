/*
 * Sets up the registries of GUI boxes, HUDs, menu screens, selections, console types and portrait
 * types, and builds live objects from two of them. A GUI box is made from a single entry. HUD
 * instances come in two groups: `CreateHUDs` makes those not tied to an individual combatant, and
 * `CreateIndividualCombatantHUDs` makes those for a combatant of a given faction. Both pass over
 * HUDs marked `noDisplay`, as does the check of toggle keys.
 */
#include "framework/settings/registries/interface_registries.h"

#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/hud/combatant/combatant_hud_instances.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/information/information_hud_setting.h"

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

Ref<GUIBox> GUIBoxesSettings::Create(int index) {
    return Make<GUIBox>(data[index]);
}

void HUDsSettings::AddDefaultEntries() {
    // The base has to add the entries first, since the loop changes what is then in `data`. Only
    // HUDs with information settings are changed.
    Registry::AddDefaultEntries();
    for (auto hud : data) {
        if (auto information = As<UI::InformationHUDSetting>(hud->settings)) {
            information->hideEmptyHUD = true;
        }
    }
}

void HUDsSettings::CheckToggleKeys() {
    for (auto hud : data) {
        if (!hud->noDisplay) {
            hud->CheckToggleKey();
        }
    }
}

List<Ref<HUDInstance>> HUDsSettings::CreateHUDs() {
    List<Ref<HUDInstance>> instances;
    for (auto hud : data) {
        // The order of the tests matters: `settings` can be null, and must be ruled out before
        // `IsIndividual` is asked.
        if (!hud->noDisplay && hud->settings && !hud->settings->IsIndividual()) {
            instances.Add(hud->settings->CreateInstance(hud));
        }
    }
    return instances;
}

List<Ref<CombatantSingleHUDInstance>> HUDsSettings::CreateIndividualCombatantHUDs(int factionID) {
    List<Ref<CombatantSingleHUDInstance>> instances;
    for (auto hud : data) {
        auto combatantHUD = As<UI::CombatantHUDSetting>(hud->settings);
        // A HUD has to pass every test: displayed, of combatant type, with combatant settings, of
        // individual scope and open to the faction. The result is empty when none does.
        if (!hud->noDisplay && hud->type == HUDType::Combatant && combatantHUD &&
            combatantHUD->comScope == CombatantScope::Individual && combatantHUD->CheckFaction(factionID)) {
            // Made directly rather than through `CreateInstance`, so the list holds the specific
            // instance type.
            instances.Add(Make<CombatantSingleHUDInstance>(hud, combatantHUD));
        }
    }
    return instances;
}

}  // namespace QarnFramework
