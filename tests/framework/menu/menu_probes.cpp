/*
 * Implements the menu test probes: uses of shortcuts are written to a static list, and a settings
 * object puts the recorder in place of the usual action handler.
 */
#include "framework/menu/menu_probes.h"

#include "framework/combatants/core/combatant.h"
#include "framework/items/shortcuts/equip_shortcut.h"

namespace QarnFramework {

QARN_CLASS(HearingMenuPart, BaseMenuPart) {}

QARN_CLASS(UseRecordingActionAccess, ActionAccessHandler) {}

QARN_CLASS(UseRecordingAccessHandler, AccessHandler) {
    QARN_HOLDS(recording);
}

bool UseRecordingActionAccess::UseShortcut(Ref<IShortcut> shortcut, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                                           bool useAction) {
    // A missing user is written as "nobody"; the target names follow without a separator, as in
    // "Ann>AnnBen".
    std::string names = (user ? user->GetName() : std::string("nobody")) + ">";
    for (auto target : targets) {
        names += target->GetName();
    }
    uses.Add(names);
    // When uses are not carried out this returns true without calling the base, so the caller sees
    // a successful use.
    return !carryOut || ActionAccessHandler::UseShortcut(shortcut, user, targets, useAction);
}

void UseRecordingActionAccess::SpendExperience(Ref<Combatant>, Ref<ILevelUpSpend> levelUp) {
    if (auto piece = As<EquipShortcut>(levelUp)) {
        piece->SetLevel(piece->Level() + 1);
    }
}

Ref<GameSettings> UseRecordingAccessHandler::Settings(bool carryOut) {
    // The list and the flag are static and would otherwise carry over from an earlier test.
    UseRecordingActionAccess::uses = {};
    UseRecordingActionAccess::carryOut = carryOut;
    auto game = Make<GameSettings>();
    game->accessHandler = Make<UseRecordingAccessHandler>();
    return game;
}

}  // namespace QarnFramework
