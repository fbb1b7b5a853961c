/*
 * Passes changes to a battle's gains on to the battle's loot object, hands their collection to the
 * battle end settings, and sends flying text requests to the battle text settings. Gains are first
 * added or changed through the loot methods and paid out by a later CollectGains call. The three
 * receivers are looked up through Qarn on each call, and nothing is cached or checked here.
 */
#include "framework/core/access/battle_access_handler.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleAccessHandler, Managed) {}

namespace {

// Shared lookup for the methods that edit gains. It asks Qarn again on each call, so an edit lands
// on whatever loot object the battle holds at that moment. Neither step is checked for null, so
// both must exist before a gain is added.
Ref<BattleLoot> BattleLootOf() {
    return Qarn::Battle()->Loot();
}

}  // namespace

void BattleAccessHandler::AddLoot(Ref<IShortcut> item) {
    BattleLootOf()->AddLoot(item);
}

// The combatant is passed on unchecked, so the loot object decides what a null forCombatant means.
void BattleAccessHandler::AddExperience(int statusID, int exp, int level, int classLevel, Ref<Combatant> forCombatant) {
    BattleLootOf()->AddExperience(statusID, exp, level, classLevel, forCombatant);
}

// Takes a float and an operator, where AddExperience takes a whole amount with level and
// classLevel.
void BattleAccessHandler::ChangeExperience(int statusID, float change, FormulaOperator op,
                                           Ref<Combatant> forCombatant) {
    BattleLootOf()->ChangeExperience(statusID, change, op, forCombatant);
}

void BattleAccessHandler::AddNormalStatusValue(int statusID, int value) {
    BattleLootOf()->AddNormalStatusValue(statusID, value);
}

void BattleAccessHandler::ChangeNormalStatusValue(int statusID, float change, FormulaOperator op) {
    BattleLootOf()->ChangeNormalStatusValue(statusID, change, op);
}

void BattleAccessHandler::GetGainsFrom(Ref<Combatant> combatant) {
    BattleLootOf()->GetGainsFrom(combatant);
}

// Goes through the battle end settings instead of BattleLootOf(), so the collection options are
// handled there along with the loot and experience.
void BattleAccessHandler::CollectGains(bool collectLoot, bool collectExp, bool showGains, float autoClose,
                                       bool autoCloseControlable, bool useItemBox, bool itemBoxAddType,
                                       const std::string& itemBoxID, Ref<BaseEvent> baseEvent, int next,
                                       bool immediateCollection) {
    Qarn::BattleEnd()->CollectGains(collectLoot, collectExp, showGains, autoClose, autoCloseControlable, useItemBox,
                                    itemBoxAddType, itemBoxID, baseEvent, next, immediateCollection);
}

// The text methods differ only in which text setting they trigger. The level-up pair further down
// takes no content argument.
void BattleAccessHandler::ShowMissFlyingText(const std::string& info, Ref<Combatant> combatant,
                                             Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    Qarn::BattleTexts()->ShowMissFlyingText(info, combatant, targetObject, content);
}

void BattleAccessHandler::ShowBlockFlyingText(const std::string& info, Ref<Combatant> combatant,
                                              Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    Qarn::BattleTexts()->ShowBlockFlyingText(info, combatant, targetObject, content);
}

void BattleAccessHandler::ShowCastCancelFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                   Ref<WorldObject> targetObject, Ref<IContentSimple> content) {
    Qarn::BattleTexts()->ShowCastCancelFlyingText(info, combatant, targetObject, content);
}

void BattleAccessHandler::ShowLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                Ref<WorldObject> targetObject) {
    Qarn::BattleTexts()->ShowLevelUpFlyingText(info, combatant, targetObject);
}

void BattleAccessHandler::ShowClassLevelUpFlyingText(const std::string& info, Ref<Combatant> combatant,
                                                     Ref<WorldObject> targetObject) {
    Qarn::BattleTexts()->ShowClassLevelUpFlyingText(info, combatant, targetObject);
}

}  // namespace QarnFramework
