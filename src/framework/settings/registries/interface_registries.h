#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class GUIBoxesSettings : public Registry<GUIBoxSetting> {
    QARN_DECLARE(GUIBoxesSettings);

public:
    GUIBoxesSettings();

    Ref<GUIBox> Create(int index);
};

class HUDsSettings : public Registry<HUDSetting> {
    QARN_DECLARE(HUDsSettings);

public:
    HUDsSettings();

    void CheckToggleKeys();
    /// All that are displayed, except those that each combatant has for itself.
    List<Ref<HUDInstance>> CreateHUDs();
    List<Ref<CombatantSingleHUDInstance>> CreateIndividualCombatantHUDs(int factionID);

protected:
    /// A project that writes no HUD has the framework's, an information HUD without texts, which hides while it
    /// shows nothing: otherwise an empty box would stand on the screen whenever the player has no control.
    void AddDefaultEntries() override;
};

class MenuScreensSettings : public Registry<MenuScreen> {
    QARN_DECLARE(MenuScreensSettings);

public:
    MenuScreensSettings();
};

class CombatantSelectionsSettings : public Registry<CombatantSelection> {
    QARN_DECLARE(CombatantSelectionsSettings);

public:
    CombatantSelectionsSettings();
};

class QuantitySelectionsSettings : public Registry<QuantitySelection> {
    QARN_DECLARE(QuantitySelectionsSettings);

public:
    QuantitySelectionsSettings();
};

class ConsoleTypesSettings : public LanguageRegistry<ConsoleType> {
    QARN_DECLARE(ConsoleTypesSettings);

public:
    ConsoleTypesSettings();
};

class PortraitTypesSettings : public Registry<PortraitType> {
    QARN_DECLARE(PortraitTypesSettings);

public:
    PortraitTypesSettings();
};

}  // namespace QarnFramework
