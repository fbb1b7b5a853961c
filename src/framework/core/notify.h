#pragma once

#include "framework/core/fwd.h"

// The callbacks through which models announce changes, and the filters that their queries take.

namespace QarnFramework {

using Notify = Callback<void()>;
using NotifyBool = Callback<void(bool)>;
using NotifyInt = Callback<void(int)>;
using NotifyFloat = Callback<void(float)>;
using NotifyString = Callback<void(const std::string&)>;
using NotifyString2 = Callback<void(const std::string&, const std::string&)>;
using NotifyIntString = Callback<void(int, const std::string&)>;
using NotifyCheck = Callback<bool()>;
using RegisterNotify = Callback<void(Notify)>;

using NotifyWorldObject = Callback<void(Ref<WorldObject>)>;
using NotifyShortcut = Callback<void(Ref<IShortcut>)>;
using NotifyCombatant = Callback<void(Ref<Combatant>)>;
using NotifyGroup = Callback<void(Ref<Group>)>;
using NotifyCombatantInt = Callback<void(Ref<Combatant>, int id)>;
using NotifyCombatantInt2 = Callback<void(Ref<Combatant>, int id, int change)>;
using NotifyCombatantInt2Float = Callback<void(Ref<Combatant>, int id, int subID, float change)>;
using NotifyCombatantStatusEffect = Callback<void(Ref<Combatant>, Ref<StatusEffect>)>;
using NotifyCombatantAbilityShortcut = Callback<void(Ref<Combatant>, Ref<AbilityShortcut>)>;
using NotifyVariableChanged = Callback<void(Ref<VariableHandler>, const std::string& key)>;

using CheckCombatant = Callback<bool(Ref<Combatant>)>;
using CheckCombatant2 = Callback<bool(Ref<Combatant> user, Ref<Combatant> target)>;
using CheckCombatantCell = Callback<bool(Ref<Combatant> user, Ref<BattleGridCellComponent> cell)>;

using DelegateFormatValue = Callback<std::string(int)>;

}  // namespace QarnFramework
