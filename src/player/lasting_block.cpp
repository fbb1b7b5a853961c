#include "player/lasting_block.h"

#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_examine_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"

namespace Player {

using namespace QarnFramework;

namespace {

/// A command on the battle grid that waits for the player's cell, which the keys and the pointer choose with no box
/// shown. Examining that is always active runs on its own while others act, and waits for nobody.
bool GridCommandWaits() {
    const auto system = Qarn::BattleSystem();
    if (!system || !system->gridSettings) {
        return false;
    }
    const auto grid = system->gridSettings;
    const auto type = grid->SelectionType();
    if (type == GridSelectionType::None || (type == GridSelectionType::Examine && grid->examine->IsAlwaysActiveOn())) {
        return false;
    }
    return static_cast<bool>(grid->StoredSelectingCombatant());
}

}  // namespace

std::string LastingBlock() {
    if (!Qarn::Initialized() || !Qarn::Control() || !Qarn::Game() || !Qarn::GUI()) {
        return "";
    }
    const auto gui = Qarn::GUI();
    if (gui->IsControlShown() || GridCommandWaits()) {
        return "";
    }
    const auto control = Qarn::Control();
    List<std::string> held;
    const auto note = [&](bool holds, const char* what) {
        if (holds) {
            held.Add(what);
        }
    };
    note(control->Blocked(), "the player's control");
    note(control->InEvent(), "an event");
    note(control->ChangingScene(), "a scene change");
    note(gui->FocusBlocked(), "the focus of the boxes");
    note(Qarn::Game()->Paused(), "the pause");
    if (held.IsEmpty()) {
        return "";
    }
    return Text::Join(held, ", ") + (held.Count() == 1 ? " is" : " are") +
           " held, and no box that the player can use is shown";
}

}  // namespace Player
