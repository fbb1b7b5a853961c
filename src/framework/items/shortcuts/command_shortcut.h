#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/items/shortcuts/base_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"

namespace QarnFramework {

/// A battle command that can lie in a slot. By default it targets its user and holds no state.
class CommandShortcut : public BaseShortcut {
    QARN_DECLARE(CommandShortcut);

public:
    std::string GetName() override;
    std::string GetShortName() override;
    std::string GetDescription() override;
    Ref<Texture> GetIcon() override;
    Ref<DisplayContent> GetContent() override;
    Ref<IShortcut> GetCopy(int quantity) override;
    bool IsEqual(Ref<IShortcut> other) override;
    bool IsUseable(UseableIn useIn) override { return useIn == UseableIn::Battle; }
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user,
                                            const std::optional<List<Ref<Combatant>>>& available) override;
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target) override { return user == target; }
    Ref<DataObject> SaveGame() override;

protected:
    /// The command's texts, one for each language.
    virtual List<Ref<LanguageContent>>& Texts() = 0;
    /// What every command asks of its user: alive, in the battle, free to act and not busy with another action.
    static bool UserReady(Ref<Combatant> user);
    static bool TargetsOnlyUser(Ref<Combatant> user, const List<Ref<Combatant>>& targets);
};

/// A command that is carried out as a battle action, with an action cost and a cast time.
class ActionCommandShortcut : public CommandShortcut, public virtual ICastTime, public virtual IUseCostDisplay {
    QARN_DECLARE(ActionCommandShortcut);

public:
    std::string GetInfo(Ref<Combatant> combatant) override { return GetUseCostText(combatant); }
    std::string GetUseCostText(Ref<Combatant> user) override;
    virtual float GetActionCost(Ref<Combatant> user, BattleSystemType type) = 0;

protected:
    /// The action cost of the battle system of that type; a real-time battle asks none.
    static float SystemActionCost(BattleSystemType type, FunctionRef<float(Ref<BaseBattle>)> cost);
};

/// Takes a defensive stance.
class DefendShortcut : public ActionCommandShortcut {
    QARN_DECLARE(DefendShortcut);

public:
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    float GetActionCost(Ref<Combatant> user, BattleSystemType type) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;
};

/// Tries to flee the battle.
class EscapeShortcut : public ActionCommandShortcut {
    QARN_DECLARE(EscapeShortcut);

public:
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    float GetActionCost(Ref<Combatant> user, BattleSystemType type) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;
};

/// Ends the turn without doing anything.
class NoneShortcut : public ActionCommandShortcut {
    QARN_DECLARE(NoneShortcut);

public:
    bool CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts) override;
    bool Use(Ref<Combatant> user, List<Ref<Combatant>>& targets, bool useAction) override;
    Ref<QarnFramework::CastTimeSettings> CastTimeSettings() override;
    float GetActionCost(Ref<Combatant> user, BattleSystemType type) override;

protected:
    List<Ref<LanguageContent>>& Texts() override;
};

}  // namespace QarnFramework
