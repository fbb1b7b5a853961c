#pragma once

#include "engine/scene/scenes.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/combatant_type.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/game/control/input_key.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/scenes/teleport.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/journal/logs/log.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/parts/journal_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/log_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/requirements_project.h"

namespace QarnFramework {

/// A small journal behind a screen that the M key opens for Ann. Of each kind there is a root with a sub type and a
/// second root whose only entry is unknown or hidden:
/// - logs: books with letters below them, and notes; the diary and the letter are learned, the memo is not;
/// - quests: tasks with errands below them, and feats; the hunt is active, the parcel inactive, the duel is not taken;
/// - bestiary: beasts with flyers below them, and undead; the wolf and the bat are known, the ghost is not; the wolf
///   was met in the forest and the bat in the forest and the cave, both of the wilds; the crypt lies in the graves;
/// - teleports: to the harbour and the ferry in the wilds, and to the tower of the graves, which needs "key".
class JournalPartsTest : public MenuPartsTest {
protected:
    static constexpr int kBooks = 0;
    static constexpr int kLetters = 1;  ///< Below books.
    static constexpr int kNotes = 2;
    static constexpr int kTasks = 0;
    static constexpr int kErrands = 1;  ///< Below tasks.
    static constexpr int kFeats = 2;
    static constexpr int kHunt = 0;
    static constexpr int kParcel = 1;
    static constexpr int kDuel = 2;
    static constexpr int kBeasts = 0;
    static constexpr int kFlyers = 1;  ///< Below beasts.
    static constexpr int kUndead = 2;
    static constexpr int kWilds = 0;
    static constexpr int kGraves = 1;
    static constexpr int kForest = 0;
    static constexpr int kCave = 1;
    static constexpr int kCrypt = 2;

    void StartJournal() {
        auto logTypes = Make<LogTypesSettings>();
        logTypes->data = {Make<LogType>("Books"), SubType<LogType>("Letters", kBooks), Make<LogType>("Notes")};
        SetData(SettingsKind::LogTypesSettings, logTypes);
        auto logs = Make<LogsSettings>();
        logs->data = {LogOf("Diary", kBooks), LogOf("Letter", kLetters), LogOf("Memo", kNotes)};
        SetData(SettingsKind::LogsSettings, logs);
        auto texts = Make<LogTextsSettings>();
        texts->data = {TextOf("Dear diary", 0), TextOf("Rain again", 0), TextOf("Come home", 1), TextOf("Buy milk", 2)};
        SetData(SettingsKind::LogTextsSettings, texts);
        StartParts();
        Qarn::InputKeys()->data.Add(Make<InputKey>("Menu", KeyCode::M, KeyCode::None, InputHandling::Down));
        auto screen = Qarn::MenuScreens()->Get(0);
        screen->useKey = true;
        screen->keyID = Qarn::InputKeys()->data.Count() - 1;
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        Qarn::Game()->ActiveGroup()->SetLeader(ann, /*moveOldBack=*/false);
        auto learned = Qarn::Game()->Logs();
        learned->LearnText(0, /*showConsole=*/false);
        learned->LearnText(2, /*showConsole=*/false);
        AddQuests(ann);
        AddBestiary();
        AddTeleports();
        TestLog::TakeWarnings();
    }

    /// Opens the screen with `part` by its key.
    void OpenByKey(Ref<BaseMenuPart> part) {
        auto screen = Qarn::MenuScreens()->Get(0);
        screen->part = {part};
        Keys("0 press M");
        ASSERT_EQ(screen->Status(), MenuStatus::Opened);
    }

    /// Plays keys and lets the boxes settle after them.
    void Keys(const std::string& script) {
        PlayInput(script + "\n+0.3s move 0 0");
        Settle();
    }

    static Ref<MenuScreen> Screen() { return Qarn::MenuScreens()->Get(0); }

    /// The text that a box shows besides its choices.
    static std::string Message(Ref<GUIBox> box) {
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        return content ? content->Message() : std::string();
    }

    static std::string Name(Ref<GUIBox> box) {
        auto content = box ? box->Content() : Ref<GUIBoxContent>();
        return content ? content->Name() : std::string();
    }

    Ref<Combatant> ann;

private:
    template <class T>
    static Ref<T> SubType(const std::string& name, int parent) {
        auto type = Make<T>();
        type->SetLanguageName(name);
        type->isSubType = true;
        type->parentTypeID = parent;
        return type;
    }

    template <class T>
    static Ref<T> Named(const std::string& name) {
        auto entry = Make<T>();
        entry->SetLanguageName(name);
        return entry;
    }

    static Ref<Log> LogOf(const std::string& name, int type) {
        auto log = Make<Log>(name);
        log->logTypeID = type;
        return log;
    }

    static Ref<LogText> TextOf(const std::string& text, int logID) {
        auto entry = Make<LogText>(text);
        entry->logID = logID;
        entry->text = {text};
        return entry;
    }

    static void AddQuests(Ref<Combatant> user) {
        Qarn::QuestTypes()->data = {Make<QuestType>("Tasks"), SubType<QuestType>("Errands", kTasks),
                                    Make<QuestType>("Feats")};
        Qarn::QuestTypes()->SetRealIDs();
        auto quests = Qarn::Quests();
        quests->data.Clear();
        for (auto [name, type] :
             {std::pair{"Hunt", kTasks}, std::pair{"Parcel", kErrands}, std::pair{"Duel", kFeats}}) {
            auto quest = Make<QuestSetting>(name);
            quest->questTypeID = type;
            quests->data.Add(quest);
        }
        quests->SetRealIDs();
        auto log = Qarn::Game()->Quests();
        log->AddQuest(kHunt, /*ignoreRequirements=*/true, /*showNotification=*/false, /*showConsole=*/false);
        log->AddQuest(kParcel, /*ignoreRequirements=*/true, /*showNotification=*/false, /*showConsole=*/false);
        log->GetQuest(kHunt)->SetActive(user, /*showNotification=*/false, /*showConsole=*/false);
        log->GetQuest(kParcel)->SetInactive(user, /*showNotification=*/false, /*showConsole=*/false);
    }

    static void AddBestiary() {
        Qarn::CombatantTypes()->data = {Named<CombatantType>("Beasts"), SubType<CombatantType>("Flyers", kBeasts),
                                        Named<CombatantType>("Undead")};
        Qarn::CombatantTypes()->SetRealIDs();
        Qarn::AreaTypes()->data = {Named<AreaType>("Wilds"), Named<AreaType>("Graves")};
        Qarn::AreaTypes()->SetRealIDs();
        Qarn::Areas()->data = {AreaOf("Forest", kWilds), AreaOf("Cave", kWilds), AreaOf("Crypt", kGraves)};
        Qarn::Areas()->SetRealIDs();
        auto combatants = Qarn::Combatants();
        const int first = combatants->data.Count();
        for (auto [name, type] : {std::pair{"Wolf", kBeasts}, std::pair{"Bat", kFlyers}, std::pair{"Ghost", kUndead}}) {
            auto setting = Make<CombatantSetting>(name);
            setting->typeID = type;
            combatants->data.Add(setting);
        }
        combatants->SetRealIDs();
        auto bestiary = Qarn::Game()->Bestiary();
        bestiary->Settings()->useBestiary = true;
        bestiary->SetComplete(first, 0, 1, 1, {kForest}, /*ignoreNotScanable=*/true, /*ignoreNoEntry=*/true);
        bestiary->SetComplete(first + 1, 0, 1, 1, {kForest, kCave}, true, true);
    }

    static Ref<Area> AreaOf(const std::string& name, int type) {
        auto area = Named<Area>(name);
        area->typeID = type;
        return area;
    }

    static void AddTeleports() {
        auto teleports = Qarn::Teleports();
        teleports->data.Clear();
        for (auto [name, type] :
             {std::pair{"Harbour", kWilds}, std::pair{"Ferry", kWilds}, std::pair{"Tower", kGraves}}) {
            auto teleport = Named<Teleport>(name);
            teleport->typeID = type;
            teleport->target[0]->sceneName = name;
            teleport->useFadeOut = teleport->useFadeIn = false;
            if (name == std::string("Tower")) {
                teleport->variables->gameVariable = {WhileSet("key")};
            }
            teleports->data.Add(teleport);
            Engine::Scenes::Define(name);
        }
        teleports->SetRealIDs();
    }
};

}  // namespace QarnFramework
