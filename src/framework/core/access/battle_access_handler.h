/*
 * Declares the virtual entry points for building up and collecting a battle's gains and for
 * showing its flying texts. The gain methods return nothing, so a caller gets no sign of whether
 * an entry was accepted. The class has no fields of its own: gains live in the battle's loot
 * object, and a derived handler can override single steps.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A battle's gains and its flying texts.
class BattleAccessHandler : public Managed {
    QARN_DECLARE(BattleAccessHandler);

public:
    virtual void AddLoot(Ref<IShortcut> item);
    // Here exp is an int that is added; use ChangeExperience when the change needs an operator or
    // a fraction.
    virtual void AddExperience(int statusID, int exp, int level, int classLevel, Ref<Combatant> forCombatant);
    virtual void ChangeExperience(int statusID, float change, FormulaOperator op, Ref<Combatant> forCombatant);
    // Unlike the experience methods, the two for normal status values take no combatant, so the
    // change cannot be tied to one here.
    virtual void AddNormalStatusValue(int statusID, int value);
    virtual void ChangeNormalStatusValue(int statusID, float change, FormulaOperator op);
    virtual void GetGainsFrom(Ref<Combatant> combatant);
    // baseEvent and next are handed on together with the collection options; the handler itself
    // does not continue the event.
    virtual void CollectGains(bool collectLoot, bool collectExp, bool showGains, float autoClose,
                              bool autoCloseControlable, bool useItemBox, bool itemBoxAddType,
                              const std::string& itemBoxID, Ref<BaseEvent> baseEvent, int next,
                              bool immediateCollection);

    virtual void ShowMissFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                    Ref<IContentSimple> content);
    virtual void ShowBlockFlyingText(const std::string& info, Ref<Combatant> combatant, Ref<WorldObject> targetObject,
                                     Ref<IContentSimple> content);
    virtual void ShowCastCancelFlyingText(const std::string& info, Ref<Combatant> combatant,
                                          Ref<WorldObject> targetObject, Ref<IContentSimple> content);
    virtual void ShowLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                       Ref<WorldObject> targetObject);
    virtual void ShowClassLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                            Ref<WorldObject> targetObject);
};

}  // namespace QarnFramework
