/*
 * Declares the options of the message console with their default values, and the range test that
 * keeps distant combatants out of it. ConsoleSettings is mostly data: each topic has a display
 * switch, where needed a range and a way to join names, and then one text object per event. The
 * initialisers give a new project its values, and SetData replaces them with what was stored. The
 * `%` codes in the texts are placeholders for names and numbers, filled in when a line is written.
 */
#pragma once

#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/fwd.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/settings/base_settings.h"
#include "framework/values/text/per_language.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// How near the player a combatant must be for its doings to be logged.
class ConsoleRange : public BaseData {
    // The stored fields and their meanings are registered in the QARN_CLASS block of the .cpp
    // file, so a field added here needs an entry there too.
    QARN_DECLARE(ConsoleRange);

public:
    // A Range object and not a bare number, so InRange can leave the comparison of two combatants
    // to it. It must not be emptied, because InRange uses it without a test.
    Ref<Range> maxDistance = Make<Range>(20.0f);
    // On by default, so a party member who strays more than 20 away from the leader is still
    // logged, while a stranger at that distance is left to `maxDistance`.
    bool alwaysPlayerGroup = true;

    // False for an empty combatant, and for one outside the player's group whenever there is no
    // leader to measure from.
    bool InRange(Ref<Combatant> combatant) const;
};

/// The console's options, and the text for everything that it logs.
class ConsoleSettings : public BaseSettings {
    QARN_DECLARE(ConsoleSettings);

public:
    // The master switch starts off while the topic switches below start on, apart from
    // `displayInitialTasks`. Turning on this one alone therefore gives a console that already
    // covers each topic.
    bool useConsole = false;
    bool engineConsole = false;
    int maxLines = 50;
    bool autoRemoveLines = false;
    // In seconds, and without effect while `autoRemoveLines` is false.
    float autoRemoveEvery = 3;
    bool useCombatantConsoles = false;
    int maxLinesCombatant = 30;
    // PerLanguage makes the list of texts, one for each language, so code that reads it has to
    // pick the entry by language and not take the first.
    List<std::string> beforeLineText = PerLanguage("");
    List<std::string> afterLineText = PerLanguage("");

    bool displayActions = true;
    Ref<ConsoleRange> actionRange = MakeDefault();
    // While this is false, `actionTargetNames` is kept and stored but not used. The same pairing
    // of switch and list returns for learning, forgetting and inventory owners.
    bool ownActionTargetNames = false;
    Ref<CombatantNamesDisplay> actionTargetNames = MakeDefault();
    Ref<StatusValueChangeDisplay> actionStatusValueChanges = MakeDefault();
    // Given only the flag and no text, so enabling one of these also calls for writing its line.
    // The type of a text object follows the codes it has to fill: the Preview kind is used for
    // abilities, items and casts.
    Ref<ConsoleTextActionPreview> actionAddAbility = Make<ConsoleTextActionPreview>(/*enabled=*/false);
    Ref<ConsoleTextActionPreview> actionAddItem = Make<ConsoleTextActionPreview>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddDefend = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddEscape = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddDeath = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddNone = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    // The Single kind, as for `actionChangeMember`, because the line concerns a second combatant
    // besides the one who acts.
    Ref<ConsoleTextActionSingle> actionAddChangeMember = Make<ConsoleTextActionSingle>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddJoinBattle = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    Ref<ConsoleTextActionSimple> actionAddGridMove = Make<ConsoleTextActionSimple>(/*enabled=*/false);
    // `%un` is the one who acts, `%n` the thing used and `%tn` the target. A knight who uses Fire
    // on a slime gives "Knight uses Fire on Slime."
    Ref<ConsoleTextActionPreview> actionAbility = Make<ConsoleTextActionPreview>("%un uses %n on %tn.");
    Ref<ConsoleTextActionPreview> actionCast = Make<ConsoleTextActionPreview>("%un casts %n.");
    Ref<ConsoleTextActionPreview> actionCastCancel = Make<ConsoleTextActionPreview>("%un cancels casting %n.");
    Ref<ConsoleTextActionPreview> actionItem = Make<ConsoleTextActionPreview>("%un uses %n on %tn.");
    Ref<ConsoleTextActionSimple> actionDefend = Make<ConsoleTextActionSimple>("%un defends himself.");
    Ref<ConsoleTextActionSimple> actionEscape = Make<ConsoleTextActionSimple>("%un tries to escape.");
    Ref<ConsoleTextActionSimple> actionDeath = Make<ConsoleTextActionSimple>("%un dies.");
    Ref<ConsoleTextActionSimple> actionNone = Make<ConsoleTextActionSimple>("%un does nothing.");
    Ref<ConsoleTextActionSingle> actionChangeMember = Make<ConsoleTextActionSingle>("%un is exchanged for %tn.");
    Ref<ConsoleTextActionSimple> actionJoinBattle = Make<ConsoleTextActionSimple>("%un joins the battle.");
    Ref<ConsoleTextActionSimple> actionGridMove = Make<ConsoleTextActionSimple>("%un moves.");

    bool displayLearning = true;
    Ref<ConsoleRange> learningRange = MakeDefault();
    bool ownLearningGroupNames = false;
    Ref<CombatantNamesDisplay> learningGroupNames = MakeDefault();
    Ref<ConsoleTextLearning> learnAbilityTree = Make<ConsoleTextLearning>("%un learns %n.");
    Ref<ConsoleTextLearning> learnAbility = Make<ConsoleTextLearning>("%un learns %n");
    // Worded in the plural, since `%un` stands for the joined names of several members here,
    // unlike in `learnAbility`.
    Ref<ConsoleTextGroupLearning> learnGroupAbility = Make<ConsoleTextGroupLearning>("%un learn %n");
    Ref<ConsoleTextCrafting> learnCraftingRecipe = Make<ConsoleTextCrafting>("%un receives %n.");
    Ref<ConsoleTextLearning> learnLog = Make<ConsoleTextLearning>("%un learns %n.");
    // The default names only the log, and it is the same text as in `forgetLogUpdate`, so the
    // player can't tell from the line whether an entry was gained or lost.
    Ref<ConsoleTextLearning> learnLogUpdate = Make<ConsoleTextLearning>("%n updated.");

    bool displayForgetting = true;
    Ref<ConsoleRange> forgettingRange = MakeDefault();
    bool ownForgettingGroupNames = false;
    Ref<CombatantNamesDisplay> forgettingGroupNames = MakeDefault();
    Ref<ConsoleTextLearning> forgetAbilityTree = Make<ConsoleTextLearning>("%un forgets %n.");
    Ref<ConsoleTextLearning> forgetAbility = Make<ConsoleTextLearning>("%un forgets %n.");
    Ref<ConsoleTextGroupLearning> forgetGroupAbility = Make<ConsoleTextGroupLearning>("%un forget %n");
    Ref<ConsoleTextCrafting> forgetCraftingRecipe = Make<ConsoleTextCrafting>("%un removes %n.");
    Ref<ConsoleTextLearning> forgetLog = Make<ConsoleTextLearning>("%un forgets %n.");
    Ref<ConsoleTextLearning> forgetLogUpdate = Make<ConsoleTextLearning>("%n updated.");

    bool displayStatus = true;
    Ref<ConsoleRange> statusRange = MakeDefault();
    // The sign is part of the text and not of the number. A rise of 12 reads "Knight +12 HP." and
    // a fall of 7, by the text below, "Knight -7 HP.", so `%` has to arrive without a sign of its
    // own.
    Ref<ConsoleTextStatusValue> statusIncreaseSV = Make<ConsoleTextStatusValue>("%un +% %n.");
    Ref<ConsoleTextStatusValue> statusDecreaseSV = Make<ConsoleTextStatusValue>("%un -% %n.");
    Ref<ConsoleTextStatusValue> statusSetSV = Make<ConsoleTextStatusValue>("%un %n set to %.");
    Ref<ConsoleTextStatusEffect> statusApplyEffect = Make<ConsoleTextStatusEffect>("%n added to %un.");
    Ref<ConsoleTextStatusEffect> statusReapplyEffect = Make<ConsoleTextStatusEffect>("%n renewed on %un.");
    // Takes the flag and a text together: disabled, but with a line ready for use.
    Ref<ConsoleTextStatusEffect> statusMissEffect = Make<ConsoleTextStatusEffect>(false, "%n failed on %un.");
    Ref<ConsoleTextStatusEffect> statusRemoveEffect = Make<ConsoleTextStatusEffect>("%n removed from %un.");

    bool displayLevelUp = true;
    Ref<ConsoleRange> levelUpRange = MakeDefault();
    Ref<ConsoleTextLevelUp> levelUp = Make<ConsoleTextLevelUp>("%un reaches level %.");
    Ref<ConsoleTextLevelUp> levelUpClass = Make<ConsoleTextLevelUp>("%un reaches class level %.");
    Ref<ConsoleTextLevelUp> levelUpAbility = Make<ConsoleTextLevelUp>("%un %n reaches level %.");
    Ref<ConsoleTextLevelUp> levelUpWeapon = Make<ConsoleTextLevelUp>("%un %n reaches level %.");
    Ref<ConsoleTextLevelUp> levelUpArmor = Make<ConsoleTextLevelUp>("%un %n reaches level %.");

    bool displayInventory = true;
    bool ownInventoryOwnerNames = false;
    Ref<CombatantNamesDisplay> inventoryOwnerNames = MakeDefault();
    // The number in brackets is the quantity, so three potions read "Knight finds Potion (3)."
    Ref<ConsoleTextInventory> inventoryAddItem = Make<ConsoleTextInventory>("%un finds %n (%).");
    Ref<ConsoleTextInventory> inventoryRemoveItem = Make<ConsoleTextInventory>("%un drops %n (%).");
    Ref<ConsoleTextInventory> inventoryAddCurrency = Make<ConsoleTextInventory>("%un finds %n (%).");
    Ref<ConsoleTextInventory> inventoryRemoveCurrency = Make<ConsoleTextInventory>("%un drops %n (%).");
    Ref<ConsoleTextInventory> inventorySetCurrency = Make<ConsoleTextInventory>("%un %n set to %.");
    Ref<ConsoleTextInventory> inventoryAddWeapon = Make<ConsoleTextInventory>("%un finds %n (%).");
    Ref<ConsoleTextInventory> inventoryRemoveWeapon = Make<ConsoleTextInventory>("%un drops %n (%).");
    // Here `%` is the durability reached and not the change, as the words "increased to" show:
    // from 70 to 80 it reads "Knight's Sword increased to 80."
    Ref<ConsoleTextDurability> durabilityIncreaseWeapon = Make<ConsoleTextDurability>("%un's %n increased to %.");
    Ref<ConsoleTextDurability> durabilityDecreaseWeapon = Make<ConsoleTextDurability>("%un's %n dropped to %.");
    // Has no `%`, since the line is written when durability has run out and a number would add
    // nothing.
    Ref<ConsoleTextDurability> durabilityOutwornWeapon = Make<ConsoleTextDurability>("%un's %n is outworn.");
    Ref<ConsoleTextInventory> inventoryAddArmor = Make<ConsoleTextInventory>("%un finds %n (%).");
    Ref<ConsoleTextInventory> inventoryRemoveArmor = Make<ConsoleTextInventory>("%un drops %n (%).");
    Ref<ConsoleTextDurability> durabilityIncreaseArmor = Make<ConsoleTextDurability>("%un's %n increased to %.");
    Ref<ConsoleTextDurability> durabilityDecreaseArmor = Make<ConsoleTextDurability>("%un's %n dropped to %.");
    Ref<ConsoleTextDurability> durabilityOutwornArmor = Make<ConsoleTextDurability>("%un's %n is outworn.");
    // The AI texts name no owner, so in a game with several inventories the line alone doesn't
    // tell whose has changed.
    Ref<ConsoleTextAI> aiBehaviourAdd = Make<ConsoleTextAI>("%n (%) added.");
    Ref<ConsoleTextAI> aiBehaviourRemove = Make<ConsoleTextAI>("%n (%) removed.");
    Ref<ConsoleTextAI> aiRulesetAdd = Make<ConsoleTextAI>("%n (%) added.");
    Ref<ConsoleTextAI> aiRulesetRemove = Make<ConsoleTextAI>("%n (%) removed.");

    bool displayQuests = true;
    bool displayInitialTasks = false;
    // Quests use the same text type as learning. The defaults leave out `%un`, as the quest itself
    // is the subject of the line.
    Ref<ConsoleTextLearning> addQuest = Make<ConsoleTextLearning>("'%n' added.");
    Ref<ConsoleTextLearning> removeQuest = Make<ConsoleTextLearning>("'%n' removed.");
    Ref<ConsoleTextLearning> inactivateQuest = Make<ConsoleTextLearning>("'%n' is inactive.");
    Ref<ConsoleTextLearning> activateQuest = Make<ConsoleTextLearning>("'%n' is active.");
    Ref<ConsoleTextLearning> finishQuest = Make<ConsoleTextLearning>("'%n' finished.");
    Ref<ConsoleTextLearning> failQuest = Make<ConsoleTextLearning>("'%n' failed.");
    // Tasks have no texts of their own for being added or removed, so the defaults word a task
    // that becomes inactive as removed and one that becomes active as added. Quests have both
    // pairs and say "is inactive" and "is active" instead.
    Ref<ConsoleTextLearning> inactivateTask = Make<ConsoleTextLearning>("Task '%n' removed.");
    Ref<ConsoleTextLearning> activateTask = Make<ConsoleTextLearning>("Task '%n' added.");
    Ref<ConsoleTextLearning> finishTask = Make<ConsoleTextLearning>("Task '%n' finished.");
    Ref<ConsoleTextLearning> failTask = Make<ConsoleTextLearning>("Task '%n' failed.");

    bool displayResearch = true;
    Ref<ConsoleTextLearning> addResearchTree = Make<ConsoleTextLearning>("%un learns %n.");
    Ref<ConsoleTextLearning> removeResearchTree = Make<ConsoleTextLearning>("%un forgets %n.");
    // Research of an item has a text type of its own, while gaining or losing a whole tree above
    // uses the learning type.
    Ref<ConsoleTextResearchItem> startResearch = Make<ConsoleTextResearchItem>("%un started researching %n.");
    Ref<ConsoleTextResearchItem> cancelResearch = Make<ConsoleTextResearchItem>("%un canceled researching %n.");
    Ref<ConsoleTextResearchItem> finishResearch = Make<ConsoleTextResearchItem>("%un finished researching %n.");

    bool displayPlayerGroup = true;
    // The combatant is `%n` here and not `%un`, because the one who joins is the thing reported
    // on. A text copied from another topic needs its codes adapted.
    Ref<ConsoleTextCombatant> joinGroup = Make<ConsoleTextCombatant>("%n joins the group.");
    Ref<ConsoleTextCombatant> leaveGroup = Make<ConsoleTextCombatant>("%n leaves the group.");

    // A fixed string that doesn't follow the class name, so renaming the class leaves it as it is.
    std::string FILENAME() override { return "consoleSettings"; }
    // Overridden to correct older data after the base class has loaded it; a further override
    // should call this one, or that correction is lost.
    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
