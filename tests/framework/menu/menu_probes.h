#pragma once

#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

/// A part of a menu screen that shows nothing and hears how the combatant choices and sub menus that it opened ended.
class HearingMenuPart : public BaseMenuPart {
    QARN_DECLARE(HearingMenuPart);

public:
    List<bool> choiceClosed;   ///< Whether each combatant choice was cancelled.
    List<bool> subMenuClosed;  ///< Whether each sub menu was cancelled.
    bool usesOnScreenCombatant = false;

    bool OnScreenCombatant() override { return usesOnScreenCombatant; }
    void Show(Ref<MenuScreen>) override {}
    bool IsOpened() override { return true; }
    bool IsFocused() override { return true; }
    void Refresh() override {}
    void ChangeCombatant(Ref<Combatant>) override {}
    void Close(bool) override {}
    bool IsClosed() override { return false; }
    void CombatantChoiceClosed(bool canceled) override { choiceClosed.Add(canceled); }
    void SubMenuClosed(bool canceled) override { subMenuClosed.Add(canceled); }
};

/// Writes down whom each use of a shortcut reached, as "user>targets", and carries it out only where asked to. A piece
/// of equipment that spends experience goes up one level.
class UseRecordingActionAccess : public ActionAccessHandler {
    QARN_DECLARE(UseRecordingActionAccess);

public:
    static inline List<std::string> uses;
    static inline bool carryOut = false;

    bool UseShortcut(Ref<IShortcut> shortcut, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                     bool useAction) override;
    void SpendExperience(Ref<Combatant> user, Ref<ILevelUpSpend> levelUp) override;
};

class UseRecordingAccessHandler : public AccessHandler {
    QARN_DECLARE(UseRecordingAccessHandler);

public:
    Ref<ActionAccessHandler> Action() override { return recording; }

    /// Game settings whose access handler records the uses from now on, and carries them out with `carryOut`.
    static Ref<GameSettings> Settings(bool carryOut);

private:
    Ref<ActionAccessHandler> recording = Make<UseRecordingActionAccess>();
};

}  // namespace QarnFramework
