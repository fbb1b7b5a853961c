#pragma once

#include "framework/battle/end/base_loot_dialogue_settings.h"
#include "framework/combatants/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// What a text of a loot dialogue tells of.
enum class BattleGainsTextType : int { Gains, Combatant, LevelUp };

/// A text that a loot dialogue still has to show, and whom it is about (none for the summary).
struct BattleGainsTextEntry {
    BattleGainsTextType type = BattleGainsTextType::Gains;
    Ref<Combatant> combatant;
    std::string text;

    QARN_TRACED(combatant);
};

/// A loot entry that reached the leader's inventory or the item box, with the quantity that got there.
struct HandedOutLoot {
    Ref<IShortcut> entry;
    int quantity = 0;

    QARN_TRACED(entry);
};

/// A status value that a receiver's gains changed.
struct HandedOutValue {
    bool experience = true;
    int statusID = 0;
    int change = 0;
    int oldValue = 0;
    int newValue = 0;
    int oldBaseValue = 0;
    int newBaseValue = 0;
};

/// What one receiver got.
struct HandedOutReceiver {
    Ref<Combatant> combatant;
    bool hidden = false;
    List<HandedOutValue> values;  ///< Experience first, then normal status values, each by status value.
    bool levelled = false;
    std::string levelUpText;

    QARN_TRACED(combatant);
};

/// Everything that one collection handed out, for a loot dialogue to tell of.
struct HandedOutGains {
    Ref<Combatant> leader;
    List<HandedOutLoot> loot;    ///< Money included, in the order of the battle loot.
    OrderedMap<int, int> money;  ///< By currency, in ascending order.
    List<HandedOutReceiver> receivers;

    QARN_TRACED(leader, loot, receivers);
};

/// Whether a loot dialogue lists the entry by itself: items, equipment, AI behaviours and rulesets, and recipes.
/// Money is summed by currency, and other kinds are not told of.
bool IsListedLoot(Ref<IShortcut> entry);

/// Gives the battle loot to the player group: loot into the leader's inventory or an item box, experience and normal
/// status value gains to the receivers, then checks their level-ups. What was handed out leaves the battle loot.
HandedOutGains HandOutBattleGains(const UI::GainsRequest& request, bool showNotification, bool showConsole);

}  // namespace QarnFramework
