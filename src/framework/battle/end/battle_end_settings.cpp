/*
 * Chooses the loot dialogue that presents the gains of a battle, and turns older layouts of the
 * saved settings into the list of dialogues used now. CollectGains walks that list in order and
 * passes one request to the first entry whose CheckOutcome accepts, so the order of the entries
 * matters. SetData reads the stored fields first and only then lets the older layouts replace the
 * list. EditorAutoSetup keeps the settings object of an entry in step with its type name.
 */
#include "framework/battle/end/battle_end_settings.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/end/combatant_box_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/battle/end/simple_loot_dialogue.h"
#include "framework/core/data/data_object.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/records/reflection_type_handler.h"
#include "framework/events/core/base_event.h"

namespace QarnFramework {

QARN_CLASS(LootDialogueSettings, BaseData) {
    QARN_STORED(type, onVictory, onEscape, onDefeat, onLeaveArena, onImmediateCollection, settings);
    QARN_MEANS(type, "The kind of dialogue: a simple one, a layout screen, or a custom one.");
    QARN_MEANS(onVictory, "Serves a won battle.");
    QARN_MEANS(onEscape, "Serves an escape.");
    QARN_MEANS(onDefeat, "Serves a lost battle.");
    QARN_MEANS(onLeaveArena, "Serves leaving the battle arena.");
    QARN_MEANS(onImmediateCollection, "Serves loot handed out during the battle.");
    QARN_MEANS(settings, "The dialogue's own settings, by `type`.");
}

QARN_CLASS(BattleEndSettings, BaseSettings) {
    QARN_STORED(expForKiller, splitExp, wholePartyExp, deadExp, splitNormalSV, wholePartyNormalSV, deadNormalSV, loot,
                levelUp);
    QARN_MEANS(expForKiller, "Experience from a defeated combatant goes only to the one who defeated it.");
    QARN_MEANS(splitExp, "Experience is split among the group's members in place of each getting the whole.");
    QARN_MEANS(wholePartyExp,
               "Experience and other gains go to the whole group, also to members who were not in the battle.");
    QARN_MEANS(deadExp, "Dead members get experience too.");
    QARN_MEANS(splitNormalSV, "Other status values gained are split among the group's members.");
    QARN_MEANS(wholePartyNormalSV,
               "With `splitNormalSV`, they are split among the whole group in place of those in the battle.");
    QARN_MEANS(deadNormalSV, "Dead members get the other status values too.");
    QARN_MEANS(loot,
               "The dialogues that show the loot and gains, each for the outcomes it serves; the first that serves the "
               "outcome is used.");
    QARN_MEANS(levelUp, "The texts that tell of levels gained, values raised and abilities learned.");
}

// A loot dialogue

LootDialogueSettings::LootDialogueSettings() : settings(Make<UI::SimpleLootDialogueSettings>()) {}

// The immediate flag only adds a way to pass: when `onImmediateCollection` is off, the outcome
// still decides. While the outcome is None, an entry can therefore serve nothing but an immediate
// collection.
bool LootDialogueSettings::CheckOutcome(bool immediateCollection) const {
    if (immediateCollection && onImmediateCollection) {
        return true;
    }
    switch (Qarn::Battle()->Outcome()) {
        case BattleOutcome::Victory:
            return onVictory;
        case BattleOutcome::Escape:
            return onEscape;
        case BattleOutcome::Defeat:
            return onDefeat;
        case BattleOutcome::LeaveArena:
            return onLeaveArena;
        case BattleOutcome::None:
            break;
    }
    return false;
}

// A kind that the project does not know falls back to the simple dialogue.
void LootDialogueSettings::EditorAutoSetup(const std::string& fieldName) {
    // An object that already fits `type` is kept, so repeated calls do not replace it or its
    // values.
    if (settings && settings->IsType(type)) {
        return;
    }
    // The data is taken from the old dialogue before it is replaced and then offered to the new
    // one, so that values under keys known to both kinds can carry over.
    Ref<DataObject> old = settings ? settings->GetData() : Make<DataObject>();
    Ref<UI::BaseLootDialogueSettings> created =
        ReflectionTypeHandler::CreateInstance<UI::BaseLootDialogueSettings>(type);
    if (!created) {
        created = Make<UI::SimpleLootDialogueSettings>();
        // `type` must name the class that was really created; otherwise the next call would see a
        // mismatch and build the dialogue again.
        type = created->GetClassInfo().FullName();
    }
    created->SetData(old);
    settings = created;
}

// The battle end settings

void BattleEndSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    // Runs after the stored fields are read, because it assigns `loot` and would otherwise be
    // overwritten by them.
    UpgradeSingleDialogue(data);
    // In this layout the level-up texts stood on this level, so they read from the whole data
    // object and not from a child of it.
    if (data->Contains<bool>("showGains")) {
        levelUp->SetData(data);
    }
    std::string dialogueType;
    if (data->Get("lootDialogueType", dialogueType)) {
        auto entry = Make<LootDialogueSettings>();
        entry->type = dialogueType;
        // The constructor has already put a simple dialogue here. Emptying it makes
        // EditorAutoSetup build the named kind from blank data, with none of the simple dialogue's
        // values passed on.
        entry->settings = {};
        entry->EditorAutoSetup("settings");
        if (auto stored = data->GetFile("lootDialogue")) {
            entry->settings->SetData(stored);
        }
        // Replaces the whole list, also one that UpgradeSingleDialogue has just made, so the named
        // dialogue type wins when both layouts are found.
        loot = {entry};
    }
}

// The oldest projects had one simple dialogue, whose keys stood on this level.
void BattleEndSettings::UpgradeSingleDialogue(Ref<DataObject> data) {
    // Any one of the three keys marks the oldest layout; without them `loot` stays as it was read.
    auto end = data->GetFile("end");
    auto victoryGains = data->GetFile("victoryGains");
    if (!data->Contains<bool>("showGains") && !end && !victoryGains) {
        return;
    }
    auto simple = Make<UI::SimpleLootDialogueSettings>();
    simple->SetData(data);
    if (victoryGains) {
        victoryGains->Get("showGains", simple->showBattleGains);
    }
    if (auto combatantGains = data->GetFile("combatantGains")) {
        combatantGains->Get("showGains", simple->showCombatantGains);
    }
    if (auto levelUpData = data->GetFile("levelUp")) {
        levelUpData->Get("showLevelUp", simple->showLevelUpNotification);
        simple->levelUpNotification->SetData(levelUpData);
    }
    // Comes after the level-up data, so a box ID from `end` has the last word. With
    // `useLevelUpBox` true the ID is read from `levelUpBoxID`, and with false or no such key from
    // `guiBoxID`.
    if (end) {
        const bool useLevelUpBox = end->GetOr("useLevelUpBox", false);
        end->Get(useLevelUpBox ? "levelUpBoxID" : "guiBoxID", simple->levelUpNotification->guiBoxID);
        data->Get("useTitle", simple->levelUpNotification->useTitle);
        if (simple->levelUpNotification->useTitle) {
            data->Get("title", simple->levelUpNotification->title);
        }
    }
    auto entry = Make<LootDialogueSettings>();
    entry->settings = simple;
    // Matches `type` to the object just set, so that EditorAutoSetup keeps it.
    entry->type = simple->GetClassInfo().FullName();
    loot = {entry};
}

void BattleEndSettings::CollectGains(bool collectLoot, bool collectExp, bool showGains, float autoClose,
                                     bool autoCloseControlable, bool useItemBox, bool itemBoxAddType,
                                     const std::string& itemBoxID, Ref<BaseEvent> baseEvent, int next,
                                     bool immediateCollection) {
    // Entries without settings are passed over. If the first entry has `onVictory` off and the
    // second has it on, a won battle goes to the second.
    for (auto entry : loot) {
        if (entry->settings && entry->CheckOutcome(immediateCollection)) {
            entry->settings->CollectGains({.collectLoot = collectLoot,
                                           .collectExp = collectExp,
                                           .showGains = showGains,
                                           .autoClose = autoClose,
                                           .autoCloseControlable = autoCloseControlable,
                                           .useItemBox = useItemBox,
                                           .itemBoxAddType = itemBoxAddType,
                                           .itemBoxID = itemBoxID,
                                           .baseEvent = baseEvent,
                                           .next = next});
            // Ends the search: going on could hand the same gains to a second dialogue, and would
            // finish the event's step while the chosen dialogue still has charge of it.
            return;
        }
    }
    // No dialogue serves this outcome: the gains stay, and a waiting event must not wait for ever.
    if (baseEvent) {
        baseEvent->StepFinished(next);
    }
}

// Closes the dialogue of each entry, since nothing here records which one took the gains.
void BattleEndSettings::CloseLootDialogues() {
    for (auto entry : loot) {
        if (entry->settings) {
            entry->settings->Close();
        }
    }
}

}  // namespace QarnFramework
