/*
 * Registers the battle settings' stored fields, with a text on what each means in play, and loads
 * them from project data. SetData first runs the base class's load, then looks in the same data
 * object for a few extra keys and passes what it finds on: to the click setting, the shared battle
 * camera settings, the shared target settings and the battle menu. Loading this record can
 * therefore change two other settings objects reached through Qarn, and both must exist by then.
 */
#include "framework/battle/core/battle_settings.h"

#include "framework/battle/core/battle_records.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(BattleSettings, BaseSettings) {
    // The field is a plain list of ints. Storing it with an id type marks those numbers as ids of
    // action combos, which is why it stands apart from the fields below.
    QARN_STORED_WITH(defaultActionCombo, Id(QarnDataType::ActionCombo));
    QARN_STORED(enemyCounter, enemyCounterType, playDamageAnim, playVictoryAnimation, clearCombatantLinksBattleEnd,
                autoClearDeadCombatantLinks, defendRate, counterChance, blockChance, escapeChance, experienceFactor,
                randomBattleFactor, useBattleRange, battleRange, useAIRange, aiRecheckTime, aiRange, useMoveAIRange,
                moveAIRange, autoJoin, autoStartBattles, useRange, abilityCastTime, itemCastTime, defendCastTime,
                escapeCastTime, noneCastTime, gridMoveCastTime, lvlUp, cLvlUp);
    QARN_STORED(playerAdvantage, enemyAdvantage, battleMenu, bmDrag, bmClick, bmClickCount, bmTooltip, initEvents,
                spawnEvents, turnStartEvents, turnEndEvents, customEvents, battleAnimations, autoAnimation, findGround,
                battleStatistics);
    QARN_MEANS(
        enemyCounter,
        "Tells enemies of the same kind apart in a battle by a letter or a number after their names, or not at all.");
    // This matters only while `enemyCounter` numbers or letters the enemies at all.
    QARN_MEANS(enemyCounterType,
               "What counts as the same kind for `enemyCounter`: the same name, or the same combatant.");
    QARN_MEANS(playDamageAnim, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(playVictoryAnimation, "The winners play their victory animation as a battle is won.");
    QARN_MEANS(clearCombatantLinksBattleEnd, "A combatant's links to other combatants are cleared as its battle ends.");
    QARN_MEANS(autoClearDeadCombatantLinks, "A combatant's links to other combatants are cleared when it dies.");
    QARN_MEANS(defendRate, "The percent of a lowering change that a defending target still takes.");
    QARN_MEANS(counterChance, "The chance to counter attack, for combatants without their own.");
    QARN_MEANS(blockChance, "The chance to block a use, for combatants without their own.");
    QARN_MEANS(escapeChance, "The chance to escape a battle, for combatants without their own.");
    QARN_MEANS(experienceFactor, "A factor on the experience gained, for combatants without their own.");
    // A percent, not a plain factor: 100 leaves the chance unchanged, and a group bonus of 20 on
    // top of it makes 120, so a chance of 10 becomes 12.
    QARN_MEANS(randomBattleFactor,
               "The factor, in percent, on the chance of random battles, worked out for the player's leader; the "
               "battle group's bonuses are added to it.");
    QARN_MEANS(useBattleRange, "Only combatants within `battleRange` take part in a battle.");
    QARN_MEANS(battleRange, "How near combatants must be to take part, with `useBattleRange`.");
    QARN_MEANS(useAIRange, "The battle AI acts only while within `aiRange` of the player's battle leader.");
    QARN_MEANS(aiRecheckTime, "In real time battles, the seconds before an AI that found no action looks again.");
    QARN_MEANS(aiRange, "The range to the player's battle leader, with `useAIRange`.");
    QARN_MEANS(
        useMoveAIRange,
        "Outside battle systems that say otherwise, move AIs act only within `moveAIRange` of their group's leader.");
    QARN_MEANS(moveAIRange, "The range to the leader, with `useMoveAIRange`.");
    QARN_MEANS(autoJoin,
               "Which combatants nearby join a running battle by themselves, for battle arenas that use the default.");
    QARN_MEANS(autoStartBattles,
               "When coming near or meeting a combatant starts a battle, for combatants without their own.");
    QARN_MEANS(useRange, "The range within which targets can be chosen, for uses without their own.");
    QARN_MEANS(abilityCastTime, "The cast time of abilities without their own.");
    QARN_MEANS(itemCastTime, "The cast time of items without their own.");
    // Abilities and items can bring a cast time of their own, and the two settings above fill in
    // for those that do not. From here to the grid move, the setting is the cast time itself.
    QARN_MEANS(defendCastTime, "The cast time of the defend command.");
    QARN_MEANS(escapeCastTime, "The cast time of the escape command.");
    QARN_MEANS(noneCastTime, "The cast time of the do nothing command.");
    QARN_MEANS(gridMoveCastTime, "The cast time of a grid move.");
    QARN_MEANS(lvlUp, "What a level gained brings, for combatants without their own.");
    QARN_MEANS(cLvlUp, "What a class level gained brings, for classes without their own.");
    QARN_MEANS(playerAdvantage,
               "The chance, conditions and effects of the player's side starting a battle at an advantage.");
    QARN_MEANS(enemyAdvantage, "The chance, conditions and effects of the enemies starting a battle at an advantage.");
    QARN_MEANS(battleMenu, "The battle menu of combatants and classes without their own.");
    QARN_MEANS(bmDrag, "Battle menu entries can be dragged, as onto shortcut slots.");
    QARN_MEANS(bmClick, "Battle menu entries are chosen by clicking them `bmClickCount` times.");
    QARN_MEANS(bmClickCount, "How many clicks choose an entry, with `bmClick`.");
    QARN_MEANS(bmTooltip, "Battle menu entries show a tooltip.");
    QARN_MEANS(initEvents, "Events run as a combatant is set up, for combatants without their own.");
    QARN_MEANS(spawnEvents, "Events run as a combatant's model spawns, for combatants without their own.");
    QARN_MEANS(turnStartEvents, "Events run as a combatant's turn starts, for combatants without their own.");
    QARN_MEANS(turnEndEvents, "Events run as a combatant's turn ends, for combatants without their own.");
    QARN_MEANS(customEvents, "Custom events by key and faction, for combatants that do not replace them.");
    QARN_MEANS(defaultActionCombo, "The action combos every combatant can make, unless it replaces them.");
    QARN_MEANS(battleAnimations,
               "The battle animations played for attacks, abilities, items, commands and joining, where the combatant "
               "has none of its own.");
    QARN_MEANS(autoAnimation, "Which animations play by themselves from movement, for combatants without their own.");
    QARN_MEANS(findGround, "How combatants find the ground below them, for movement settings without their own.");
    QARN_MEANS(battleStatistics,
               "Which battle figures are counted, as damage dealt and taken, for formulas and steps.");
}

// `data` must not be null, since it is read without a test. Each extra key is optional, and data
// without them leaves the camera, the targeting and the menu as they were after the base load.
void BattleSettings::SetData(Ref<DataObject> data) {
    // This comes first so that the steps below have the last word where both write the same field,
    // as with `bmClick` and `battleMenu`.
    BaseSettings::SetData(data);
    // Older projects kept the camera, the targeting and the menu choice in these settings.
    data->Get("bmDoubleClick", bmClick);
    Ref<DataObject> camera;
    // The camera's values lie in an object of their own, so only that part is handed on.
    if (data->Get("camera", camera)) {
        Qarn::BattleCamera()->SetData(camera);
    }
    bool useTargetMenu = false;
    // Only the presence of the key counts, not its value: a stored false still passes the data on.
    // The target settings get the whole object, because their keys lie directly beside the battle
    // keys and not in a nested object.
    if (data->Get("useTargetMenu", useTargetMenu)) {
        Qarn::TargetSettings()->SetData(data);
    }
    int menuID = 0;
    // The number itself is not used; finding the key, even with 0, shows that the menu's values
    // lie directly in this data. The menu then reads them from the whole object, over anything the
    // base load gave it.
    if (data->Get("menuID", menuID)) {
        battleMenu->SetData(data);
    }
}

}  // namespace QarnFramework
