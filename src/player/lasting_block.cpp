#include "player/lasting_block.h"

#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"

namespace Player {

using namespace QarnFramework;

std::string LastingBlock() {
    if (!Qarn::Initialized() || !Qarn::Control() || !Qarn::Game() || !Qarn::GUI()) {
        return "";
    }
    const auto gui = Qarn::GUI();
    if (gui->IsControlShown()) {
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
