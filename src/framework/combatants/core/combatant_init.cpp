/*
 * Chooses a level and a class level for a combatant about to be made, then has the access handler
 * make it with them. `CreateOn` takes the position from a world object and hands over to `Create`,
 * which finds the level zone there and works out both levels before it makes the instance. The
 * settings of a zone and those of the combatant's own set-up are packed into the same `LevelRule`,
 * so `LevelByRule` serves both. The active group, its leader and the game's variables are read at
 * the moment of the call, so the same set-up can give another level later.
 */
#include "framework/combatants/core/combatant_init.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/spawn_zones.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

// A level rule stored as an object of its own, such as a zone holds for levels or class levels.
// `type` decides which of the other fields are read; the rest stay stored without effect.
QARN_CLASS(LevelInitSettings, BaseData) {
    QARN_STORED_WITH(key, Variable);
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(type, onlyBattle, minOffset, maxOffset, minRandom, maxRandom, formulaInitialValue);
    QARN_MEANS(key, "With the Variable `type`, the global number variable whose value is the level.");
    QARN_MEANS(
        formulaID,
        "With the Formula `type`, the formula whose result, with the active leader as user and target, is the level.");
    QARN_MEANS(type,
               "How the level is chosen: the combatant's own start level, near the player group's average, at random, "
               "from a variable, or by a formula; never below 1.");
    QARN_MEANS(onlyBattle, "With the Player `type`, the average is taken over the group's battle members only.");
    QARN_MEANS(minOffset, "With the Player `type`, the least offset from the player group's average level.");
    QARN_MEANS(maxOffset, "With the Player `type`, the greatest offset from the player group's average level.");
    QARN_MEANS(minRandom, "With the Random `type`, the lowest level drawn.");
    QARN_MEANS(maxRandom, "With the Random `type`, the highest level drawn.");
    QARN_MEANS(formulaInitialValue, "With the Formula `type`, the value the formula starts from.");
}

// Holds two level rules side by side in flat fields, one for the level and one for the class
// level. `ChooseLevel` and `ChooseClassLevel` pack them into a `LevelRule`, so a field added to
// one rule must be added to both sets and to `LevelInitSettings`.
QARN_CLASS(CombatantInit, BaseData) {
    QARN_STORED_WITH(id, Id(QarnDataType::Combatant));
    QARN_STORED_WITH(levelKey, Variable);
    QARN_STORED_WITH(levelFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(classKey, Variable);
    QARN_STORED_WITH(classFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(learnAbilities, useStartInventory, useStartEquipment, useInitEvent, blockConditionalModels,
                useLevelZone, levelInit, levelOnlyBattle, levelMinOffset, levelMaxOffset, levelMinRandom,
                levelMaxRandom, levelFormulaInitialValue, classUseLevelZone, classInit, classOnlyBattle, classMinOffset,
                classMaxOffset, classMinRandom, classMaxRandom, classFormulaInitialValue);
    QARN_MEANS(id, "The combatant made.");
    QARN_MEANS(learnAbilities, "It learns the abilities of its levels as it is made.");
    QARN_MEANS(useStartInventory, "It gets its start money and items.");
    QARN_MEANS(useStartEquipment, "It puts on its start equipment.");
    QARN_MEANS(useInitEvent, "Its set-up events run.");
    QARN_MEANS(blockConditionalModels, "It keeps its main model, whatever its conditional models say.");
    QARN_MEANS(useLevelZone, "A level zone where it is made decides its level, within the zone's bounds.");
    QARN_MEANS(levelInit,
               "How its level is chosen: its start level, near the player group's average, at random, from a number "
               "variable, or by a formula.");
    QARN_MEANS(levelOnlyBattle, "The player group's average counts its battle members only.");
    QARN_MEANS(levelMinOffset, "The least offset from the player group's average level.");
    QARN_MEANS(levelMaxOffset, "The greatest offset from the player group's average level.");
    QARN_MEANS(levelMinRandom, "The lowest random level.");
    QARN_MEANS(levelMaxRandom, "The highest random level.");
    QARN_MEANS(levelKey, "The game's number variable that gives the level.");
    QARN_MEANS(levelFormulaID, "The formula that gives the level, worked out for the player's leader.");
    QARN_MEANS(levelFormulaInitialValue, "The value `levelFormulaID` starts from.");
    QARN_MEANS(classUseLevelZone, "A level zone where it is made decides its class level, within the zone's bounds.");
    QARN_MEANS(classInit,
               "How its class level is chosen: its start class level, near the player group's average, at random, from "
               "a number variable, or by a formula.");
    QARN_MEANS(classOnlyBattle, "The player group's average counts its battle members only.");
    QARN_MEANS(classMinOffset, "The least offset from the player group's average class level.");
    QARN_MEANS(classMaxOffset, "The greatest offset from the player group's average class level.");
    QARN_MEANS(classMinRandom, "The lowest random class level.");
    QARN_MEANS(classMaxRandom, "The highest random class level.");
    QARN_MEANS(classKey, "The game's number variable that gives the class level.");
    QARN_MEANS(classFormulaID, "The formula that gives the class level, worked out for the player's leader.");
    QARN_MEANS(classFormulaInitialValue, "The value `classFormulaID` starts from.");
}

namespace {

/// The fields of one level rule, wherever they are stored.
struct LevelRule {
    // The rules are filled by position, and several neighbouring fields share a type, so a changed
    // order here would still compile but swap values unless every initializer changes with it.
    CombatantLevelInitType type;
    bool onlyBattle;
    int minOffset;
    int maxOffset;
    int minRandom;
    int maxRandom;
    // Refers to the string in the settings instead of copying it, so a rule must not outlive the
    // object it was built from. Each one here lives only within the call that builds it.
    const std::string& key;
    int formulaID;
    float formulaInitialValue;
};

/// Uniform over `low` to `high`, both included.
int RandomLevel(int low, int high) {
    // `Range` leaves out its upper bound, hence the added one: 3 to 5 becomes `Range(3, 6)`, which
    // can give 3, 4 or 5.
    return EngineWrapper::Range(low, high + 1);
}

int PlayerAverage(bool onlyBattle, bool classLevel) {
    const Ref<Group> active = Qarn::Game()->ActiveGroup();
    if (active.IsNull()) {
        // With no active group the average counts as 1, and the offsets still apply to it: offsets
        // 0 to 2 then give a level from 1 to 3.
        return 1;
    }
    if (classLevel) {
        return onlyBattle ? active->AverageBattleClassLevel() : active->AverageClassLevel();
    }
    return onlyBattle ? active->AverageBattleLevel() : active->AverageLevel();
}

// Gives the raw result of the rule, which may be below 1; the callers raise it. `classLevel`
// matters only to the Player type, where it picks which average is taken; the other types treat
// both kinds of level alike.
int LevelByRule(const LevelRule& rule, int startLevel, bool classLevel) {
    switch (rule.type) {
        case CombatantLevelInitType::Player: {
            const int average = PlayerAverage(rule.onlyBattle, classLevel);
            // With an average of 10 and offsets of -2 and 3, the level is drawn from 8 to 13.
            return RandomLevel(average + rule.minOffset, average + rule.maxOffset);
        }
        case CombatantLevelInitType::Random:
            // Equal bounds give a fixed level without a draw.
            return rule.minRandom == rule.maxRandom ? rule.minRandom : RandomLevel(rule.minRandom, rule.maxRandom);
        case CombatantLevelInitType::Variable:
            return ToInt(Qarn::Game()->Variables()->GetFloat(rule.key));
        case CombatantLevelInitType::Formula: {
            const Ref<Group> active = Qarn::Game()->ActiveGroup();
            // Without an active group the leader is an empty reference, and the formula is still
            // calculated with it as user and target.
            const Ref<Combatant> leader = active ? active->Leader() : Ref<Combatant>();
            return ToInt(Qarn::Formulas()
                             ->Get(rule.formulaID)
                             ->Calculate(FormulaCall(rule.formulaInitialValue, leader, leader)));
        }
        case CombatantLevelInitType::Default:
            break;
    }
    return startLevel;
}

/// A zone's bounds, which hold also for the levels that its own settings chose.
int Bounded(int level, bool useMin, int min, bool useMax, int max) {
    // The lower bound is applied first, so the upper one wins where the two cross: level 5 with a
    // minimum of 10 and a maximum of 8 goes up to 10, then down to 8.
    if (useMin && level < min) {
        level = min;
    }
    if (useMax && level > max) {
        level = max;
    }
    return level;
}

int ChooseLevel(const CombatantInit& init, int startLevel, Ref<LevelZone::Settings> zone) {
    int level = 0;
    // A zone with level settings of its own replaces the combatant's rule altogether. Without them
    // the combatant's rule holds, and the zone only bounds its result.
    if (zone && zone->useLevelSettings) {
        level = zone->levelSettings->GetLevel(startLevel);
    } else {
        const LevelRule rule{init.levelInit,      init.levelOnlyBattle, init.levelMinOffset,
                             init.levelMaxOffset, init.levelMinRandom,  init.levelMaxRandom,
                             init.levelKey,       init.levelFormulaID,  init.levelFormulaInitialValue};
        level = LevelByRule(rule, startLevel, /*classLevel=*/false);
    }
    // A rule that gives 12 in a zone with a maximum of 10 ends at 10. An empty `zone` leaves the
    // level as chosen.
    return zone ? Bounded(level, zone->useMinLevel, zone->minLevel, zone->useMaxLevel, zone->maxLevel) : level;
}

// Works as `ChooseLevel` does, but on the class fields of both the set-up and the zone, so a zone
// can set one kind of level and leave the other alone.
int ChooseClassLevel(const CombatantInit& init, int startLevel, Ref<LevelZone::Settings> zone) {
    int level = 0;
    if (zone && zone->classUseLevelSettings) {
        level = zone->classLevelSettings->GetClassLevel(startLevel);
    } else {
        const LevelRule rule{init.classInit,      init.classOnlyBattle, init.classMinOffset,
                             init.classMaxOffset, init.classMinRandom,  init.classMaxRandom,
                             init.classKey,       init.classFormulaID,  init.classFormulaInitialValue};
        level = LevelByRule(rule, startLevel, /*classLevel=*/true);
    }
    return zone ? Bounded(level, zone->classUseMinLevel, zone->classMinLevel, zone->classUseMaxLevel,
                          zone->classMaxLevel)
                : level;
}

}  // namespace

int LevelInitSettings::GetLevel(int startLevel) {
    const LevelRule rule{type,      onlyBattle, minOffset, maxOffset,          minRandom,
                         maxRandom, key,        formulaID, formulaInitialValue};
    // A Player rule can fall below 1, as with an average of 2 and an offset of -5, which gives -3
    // and is raised to 1 here.
    return std::max(1, LevelByRule(rule, startLevel, /*classLevel=*/false));
}

int LevelInitSettings::GetClassLevel(int startLevel) {
    const LevelRule rule{type,      onlyBattle, minOffset, maxOffset,          minRandom,
                         maxRandom, key,        formulaID, formulaInitialValue};
    return std::max(1, LevelByRule(rule, startLevel, /*classLevel=*/true));
}

// Returns an empty reference when `id` is outside the registry. The set-up's own fields are only
// read, so it can be used again, and each call chooses the levels anew.
Ref<Combatant> CombatantInit::Create(Ref<Group> group, bool allowLevelZone, const Vector3& position) {
    const Ref<CombatantsSettings> registry = Qarn::Combatants();
    if (id < 0 || id >= registry->Count()) {
        return {};
    }
    const Ref<CombatantSetting> setting = registry->Get(id);
    Ref<LevelZone::Settings> zone;
    // One lookup serves both levels, and it is skipped when neither asks for a zone.
    if (allowLevelZone && (useLevelZone || classUseLevelZone)) {
        if (const auto found = Qarn::Game()->Scene()->GetLevelZone(position)) {
            zone = found->settings;
        }
    }
    // Each level sees the zone only if its own flag is set, since the lookup may have been made
    // for the other one. The floor of 1 comes last because neither the rule nor the zone's bounds
    // ensure it.
    const int level = std::max(1, ChooseLevel(*this, setting->startLevel, useLevelZone ? zone : nullptr));
    const int classLevel =
        std::max(1, ChooseClassLevel(*this, setting->startClassLevel, classUseLevelZone ? zone : nullptr));
    const Ref<Combatant> combatant = Qarn::Access()->Combatant()->CreateInstance(
        id, group, /*showNotification=*/false, /*showConsole=*/false, level, classLevel, setting->startClassID,
        /*loadGame=*/false, learnAbilities, useStartInventory, useStartEquipment, useInitEvent,
        /*useStatusEffects=*/true);
    // The instance may come back empty, so its object is touched only after this check.
    if (combatant) {
        combatant->Object()->SetBlockConditionalModels(blockConditionalModels);
    }
    return combatant;
}

Ref<Combatant> CombatantInit::CreateOn(Ref<WorldObject> object, Ref<Group> group) {
    const int count = Qarn::Combatants()->Count();
    // `Create` makes the same check but stays silent; it is made here first so that the warning
    // can name the object.
    if (id < 0 || id >= count) {
        LogWarning("\"" + object->Name() + "\" adds no combatant: combatant " + ToString(id) + " is out of range (" +
                   ToString(count) + (count == 1 ? " combatant)" : " combatants)"));
        return {};
    }
    const Ref<Combatant> combatant = Create(group, /*allowLevelZone=*/true, object->GetTransform()->Position());
    if (combatant) {
        // Attached only after `Create` has returned, so the block on conditional models is already
        // set by then.
        combatant->SetWorldObject(object);
    }
    return combatant;
}

std::string CombatantInit::GetInfoText() {
    return Qarn::Combatants()->GetName(id);
}

}  // namespace QarnFramework
