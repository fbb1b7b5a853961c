/*
 * Takes one settings record, finds its concrete type by casting, and collects a finding for each
 * choice in it that would quietly do nothing at run time. SilentSettingsOf is the way in: it hands
 * the record to a helper for its type, and the helpers append to one list that is returned, empty
 * when nothing is wrong. Some answers depend on the whole game as well as the record: the main
 * menu settings, the game settings, the input axes and the scene list are read at the time of the
 * call, so they must be loaded before it. Scene names from several record types all go through
 * SceneNameSlip, which is also open to other callers.
 */
#include "framework/core/startup/silent_settings.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/spelling.h"
#include "framework/battle/actions/action_selection.h"
#include "framework/battle/ai/ai_rule.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/game_starter.h"
#include "framework/events/dialogue/dialogue_choice.h"
#include "framework/events/steps/game/game_steps.h"
#include "framework/game/control/control_map.h"
#include "framework/game/control/input_key.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/game_over_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/menu/parts/button_list_menu_item.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {
namespace {

/// Whether going back to the main menu finds a scene to load.
bool HasMainMenuScene() {
    // Without main menu settings the answer is true, so a game that has none gets no finding about
    // a missing title scene; only settings that exist with an empty mainMenuScene give false.
    const auto mainMenu = Qarn::MainMenu();
    return !mainMenu || !mainMenu->mainMenuScene.empty();
}

// `what` is the subject of the sentence, as in "the Exit Game step", since the text added after it
// begins with its verb.
std::string WithoutMainMenuScene(const std::string& what) {
    return what +
           " goes back to the main menu, but mainMenu names no mainMenuScene, so the main menu opens over whatever "
           "scene is open, with what the game left there; name the title's scene in mainMenuScene";
}

// A reference that is not set and one that is set but holds no asset count alike; the null test
// must stay first, as the second test goes through the reference.
bool NamesNoEvent(const Ref<AssetSource<QarnGameEvent>>& event) {
    return !event || !event->HasAsset();
}

/// The action that its holder keeps as `actionSettings` and always asks for, where it names nothing to act with.
void Action(const ActionSelection& selection, List<SilentSetting>& found) {
    // The finding is reported from the holder, so the path leads one step down to its action. The
    // step carries -1 where a step into a list, as for the languages below, carries the entry's
    // index.
    const List<DataPathStep> below = {{"actionSettings", -1}};
    if (selection.type == ActionSelectType::Attack && !selection.attack) {
        found.Add({.below = below,
                   .key = "attack",
                   .says = "the action of the Attack type has no attack record, so it makes no action; an <attack> "
                           "with nothing in it uses the combatant's current base attack"});
    } else if (selection.type == ActionSelectType::Shortcut && !selection.slot) {
        found.Add({.below = below,
                   .key = "slot",
                   .says = "the action of the Shortcut type has no slot record, so it makes no action"});
    }
}

// Gives at most one finding, as the three cases exclude each other: an event key without its
// event, an action key whose action is incomplete, and an action key without an action. Keys of
// other types pass unjudged.
void ControlKey(const ControlMapKey& key, List<SilentSetting>& found) {
    if (key.type == ControlMapKeyType::GameEvent && NamesNoEvent(key.gameEvent)) {
        found.Add({.key = "gameEvent",
                   .says = "the control key " + ToString(key.key) +
                           " of the GameEvent type names no game event, so pressing it does nothing"});
    }
    if (key.type == ControlMapKeyType::Action && key.actionSettings) {
        Action(*key.actionSettings, found);
    }
    if (key.type == ControlMapKeyType::Action && !key.actionSettings) {
        found.Add({.key = "actionSettings",
                   .says = "the control key " + ToString(key.key) +
                           " of the Action type has no actionSettings, so pressing it does nothing"});
    }
}

void MenuButton(const ButtonListMenuItem& button, List<SilentSetting>& found) {
    if (button.type == ButtonListMenuItemType::GameEvent && NamesNoEvent(button.gameEvent)) {
        found.Add(
            {.key = "gameEvent", .says = "the GameEvent button names no game event, so choosing it does nothing"});
    }
    const auto mainMenu = Qarn::MainMenu();
    // The exit choice is read from the main menu settings, so they are tested first;
    // HasMainMenuScene() cannot stand in for that test, as it is true when there are none. A
    // button that quits the application never needs the title's scene.
    if (button.type == ButtonListMenuItemType::ExitGame && mainMenu && !mainMenu->exitChoice->quitApplication &&
        !HasMainMenuScene()) {
        found.Add(
            {.key = "type", .says = WithoutMainMenuScene("the ExitGame button's exit choice (quitApplication off)")});
    }
}

/// A scene that a setting names, which must be one of game.json to be loaded, its name read as written.
void SceneNamed(const std::string& name, const std::string& key, const std::string& what, List<SilentSetting>& found) {
    // Adds at most one finding, under `key` on the record itself; all the judging, including
    // letting an empty name pass, is left to SceneNameSlip.
    if (const auto slip = SceneNameSlip(name, what)) {
        found.Add({.key = key, .says = *slip});
    }
}

void GameOver(const GameOverChoice& gameOver, List<SilentSetting>& found) {
    SceneNamed(gameOver.scene, "scene", "the game over", found);
    if (HasMainMenuScene()) {
        return;
    }
    // Without a choice, a lost game goes back by itself, which a game without a scene of the title may mean.
    if (gameOver.showChoice && gameOver.showExit) {
        // Both flags are needed: Exit is reported only where the choice is shown and offers it.
        found.Add({.key = "showExit", .says = WithoutMainMenuScene("the game over's Exit choice")});
    }
}

/// The key under which a kind of input key names what presses it.
std::string SourceKeyOf(InputKeyType type) {
    // The key returned is where the finding is placed, so it must match the field the designer has
    // to edit. The default takes KeyCode and whatever is not listed; None does not get here, as
    // KeySource returns before it.
    switch (type) {
        case InputKeyType::EngineInputManager:
            return "keyName";
        case InputKeyType::QarnInputKey:
            return "input";
        case InputKeyType::KeyCombo:
            return "comboInput";
        default:
            return "positiveKey";
    }
}

/// A key that reads a source that the game does not have, or none at all. The list's first key is of no type in
/// every project, and reads nothing as meant.
void KeySource(const InputKey& key, List<SilentSetting>& found) {
    if (key.type == InputKeyType::None) {
        return;
    }
    // Unbound() gives null for a key that has a source, and otherwise words that continue "the
    // input key". The hint about numbers is added for KeyCode alone.
    if (const char* unbound = key.Unbound()) {
        const std::string how =
            key.type == InputKeyType::KeyCode ? "; a key is written by its number, as 109 for M" : "";
        found.Add({.key = SourceKeyOf(key.type),
                   .says = "the input key " + std::string(unbound) +
                           ", so no key or button of the player's gives it input" + how});
        // Stopping here keeps a key to one finding: an axis key already reported as unbound is not
        // also reported as an unknown axis.
        return;
    }
    if (key.type != InputKeyType::EngineInputManager) {
        return;
    }
    const List<std::string> names = Engine::Input::AxisNames();
    if (!names.Contains(key.keyName)) {
        // Names the closest axis if there is one near enough, and otherwise lists every axis the
        // game has, so the message always offers something to pick from.
        const auto nearest = NearestSpelling(key.keyName, names);
        const std::string meant =
            nearest ? "; did you mean \"" + *nearest + "\"?" : "; the game has " + Text::Join(names, ", ");
        found.Add({.key = "keyName",
                   .says = "\"" + key.keyName +
                           "\" is no input axis or button of the game, so no key or button of the player's gives the "
                           "input key input" +
                           meant});
    }
}

/// The language menu lists the languages by their names and icons: one of an icon alone, a flag, is shown as meant.
void UnnamedLanguages(const LanguagesSettings& languages, List<SilentSetting>& found) {
    for (int index = 0; index < languages.data.Count(); ++index) {
        const Ref<Language>& language = languages.data[index];
        // A name of blanks alone counts as none, and an icon counts only if it holds an asset.
        // Entries that are null are passed over.
        if (language && Text::Trim(language->name).empty() && !(language->icon && language->icon->HasAsset())) {
            found.Add(
                {.below = {{"data", index}},
                 .key = "name",
                 .says =
                     "language " + ToString(index) +
                     " has no name and no icon, so the menu that offers the languages shows an empty choice for it"});
        }
    }
}

/// A first run starts in the first language marked initial: a mark on a later one does nothing.
void InitialLanguages(const LanguagesSettings& languages, List<SilentSetting>& found) {
    const int first = languages.data.FindIndex([](const Ref<Language>& language) { return language->initialLanguage; });
    // With no language marked, `first` is -1 and the loop ends before its first round. With marks
    // on 1 and 3, `first` is 1, the loop looks at 2 and onward, and only data[3] is reported.
    for (int index = first + 1; first >= 0 && index < languages.data.Count(); ++index) {
        if (languages.data[index] && languages.data[index]->initialLanguage) {
            found.Add({.below = {{"data", index}},
                       .key = "initialLanguage",
                       .says = "the language \"" + languages.data[index]->name +
                               "\" is marked initialLanguage, and so is \"" + languages.data[first]->name +
                               "\" (data[" + ToString(first) + "]) before it: a first run starts in the first " +
                               "language so marked, so this mark does nothing"});
        }
    }
}

}  // namespace

std::optional<std::string> SceneNameSlip(const std::string& name, const std::string& what) {
    // A game that loads its scenes itself may name others.
    const bool engineLoads = !Qarn::GameSettings()->engineWrapper->useCustomLoadScene;
    // Once past this test the name is known to be non-empty and absent from the scenes the engine
    // loads, so the list of scenes is gathered only for a name that is wrong.
    if (name.empty() || !engineLoads || Engine::Scenes::Exists(name)) {
        return std::nullopt;
    }
    List<std::string> scenes;
    for (int index = 0; index < Engine::Scenes::Count(); ++index) {
        scenes.Add(Engine::Scenes::NameOf(index));
    }
    const auto nearest = NearestSpelling(name, scenes);
    // For "a new game", the name "Twon" and the scenes Town and Title, with Town found as nearest,
    // this reads: a new game goes to the scene "Twon", which the game does not have, so it loads
    // none; did you mean "Town"? (its scenes: Town, Title; and so on).
    return what + " goes to the scene \"" + name + "\", which the game does not have, so it loads none" +
           (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (its scenes: " + Text::Join(scenes, ", ") +
           "; a scene is named after its file, as game.json lists it)";
}

// The first branch that matches is the only one taken. Where a branch also tests a field, a record
// that fails it goes on through the later casts. A type without a branch gives an empty list, so a
// new kind of check needs its own branch here.
List<SilentSetting> SilentSettingsOf(Managed& record) {
    List<SilentSetting> found;
    if (const auto* key = dynamic_cast<ControlMapKey*>(&record)) {
        ControlKey(*key, found);
    } else if (const auto* rule = dynamic_cast<AIRuleAction*>(&record); rule && rule->actionSettings) {
        // Other holders ask for their action only by some of their settings, as an event step by its source.
        Action(*rule->actionSettings, found);
    } else if (const auto* button = dynamic_cast<ButtonListMenuItem*>(&record)) {
        MenuButton(*button, found);
    } else if (const auto* gameOver = dynamic_cast<GameOverChoice*>(&record)) {
        GameOver(*gameOver, found);
    } else if (const auto* starter = dynamic_cast<GameStarter*>(&record); starter && starter->loadMainMenuScene) {
        // Reached only with loadMainMenuScene on; a starter that leaves it off is not judged.
        if (!HasMainMenuScene()) {
            found.Add({.key = "loadMainMenuScene",
                       .says = WithoutMainMenuScene("the game starter, with loadMainMenuScene,")});
        }
    } else if (const auto* dialogue = dynamic_cast<DialogueChoice*>(&record);
               dialogue && dialogue->type == DialogueType::Choice && dialogue->choiceOption.IsEmpty()) {
        found.Add({.key = "type",
                   .says = "the dialogue is of the Choice type, but has no choiceOption, so it shows its message "
                           "with nothing to choose; a dialogue to read and accept is of the Message type, 0"});
    } else if (const auto* inputKey = dynamic_cast<InputKey*>(&record)) {
        KeySource(*inputKey, found);
    } else if (const auto* languages = dynamic_cast<LanguagesSettings*>(&record)) {
        // Both checks run, so one language can be reported twice: with data[0] marked initial, a
        // data[2] that is also marked and has neither name nor icon gets a finding from each.
        UnnamedLanguages(*languages, found);
        InitialLanguages(*languages, found);
    } else if (const auto* mainMenu = dynamic_cast<MainMenuSettings*>(&record)) {
        // The two names are judged separately, so a record can give two findings, each under its
        // own key.
        SceneNamed(mainMenu->mainMenuScene, "mainMenuScene", "the way back to the main menu", found);
        SceneNamed(mainMenu->newGameScene, "newGameScene", "a new game", found);
    } else if (const auto* saves = dynamic_cast<SaveGameMenuSettings*>(&record)) {
        SceneNamed(saves->saveSceneName, "saveSceneName", "a loaded game", found);
    } else if (dynamic_cast<Events::Steps::ExitGameStep*>(&record) && !HasMainMenuScene()) {
        // No field of the step is read: its type alone, in a game whose main menu names no scene,
        // is enough for the finding.
        found.Add({.key = "", .says = WithoutMainMenuScene("the Exit Game step")});
    }
    return found;
}

}  // namespace QarnFramework
