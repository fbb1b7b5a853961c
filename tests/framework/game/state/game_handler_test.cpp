/*
 * Checks the game handler, which keeps the state of a running game: pauses, time scales, exchange
 * rates, object lists, language, options and the way into and out of a game. Many of these are
 * nested, so that each call that sets something needs its counterpart, and the tests try missing
 * and surplus counterparts too. Settings have to be in place before the framework starts, after
 * which each test works on the one handler that the framework holds.
 */
#include "framework/game/state/game_handler.h"

#include "engine/storage/preferences.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// The position in languageInfo is the language id, so English is 0 and German is 1.
template <class Entry>
Ref<Entry> Named(const std::string& english, const std::string& german) {
    auto entry = Make<Entry>();
    entry->languageInfo = {Make<LanguageContent>(english), Make<LanguageContent>(german)};
    return entry;
}

class GameHandlerTest : public FrameworkTest {
protected:
    // Settings data has to be given with SetData before this call, since it starts the framework.
    Ref<GameHandler> StartGame() {
        Start();
        return Qarn::Game();
    }
};

TEST_F(GameHandlerTest, APauseIsCountedAndBlocksControlOnce) {
    const auto game = StartGame();
    const auto control = Qarn::Control();
    // A release without a pause must leave the count at 0. If it fell to -1, the next pause would
    // only bring it back to 0 and the game would run on.
    game->PauseGame(false, /*setPauseTime=*/true, /*setFreezePause=*/false);
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(control->Blocked());

    // The count goes 1, 2, 1, 0. Control is blocked on the step from 0 to 1 and given back on the
    // step from 1 to 0, so a single release in between changes nothing.
    game->PauseGame(true, true, false);
    game->PauseGame(true, true, false);
    EXPECT_TRUE(control->Blocked());
    EXPECT_TRUE(game->TimePaused());
    game->PauseGame(false, true, false);
    EXPECT_TRUE(game->Paused());
    EXPECT_TRUE(control->Blocked());
    game->PauseGame(false, true, false);
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(game->TimePaused());
    EXPECT_FALSE(control->Blocked());

    // A game cleared while paused, as by a load from a pausing menu, gives back the block of its pause.
    game->PauseGame(true, true, false);
    Qarn::Clear(/*control=*/false, /*initVariables=*/false);
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(control->Blocked());
    // The menu that paused may still send its release after the clear. The block has already been
    // given back, so this one must not touch it again.
    game->PauseGame(false, true, false);
    EXPECT_FALSE(control->Blocked());

    // The game clock stands while time is paused.
    game->PauseTime(true);
    const float before = game->GameTime();
    Step(10);
    EXPECT_EQ(game->GameTime(), before);
    game->PauseTime(false);
    Step(10);
    EXPECT_GT(game->GameTime(), before);
}

TEST_F(GameHandlerTest, FreezingAndTimeScalesGoBackToWhatWasSetBefore) {
    const auto game = StartGame();
    // Freezes are counted: after two of them the first release still leaves the scale at 0 and the
    // second brings back 1. The third release has no partner and is ignored.
    game->FreezeTime(true);
    game->FreezeTime(true);
    EXPECT_EQ(game->EngineTimeScale(), 0);
    EXPECT_EQ(game->TimeScale(), 0);
    game->FreezeTime(false);
    EXPECT_EQ(game->EngineTimeScale(), 0);
    game->FreezeTime(false);
    EXPECT_EQ(game->EngineTimeScale(), 1);
    game->FreezeTime(false);
    EXPECT_EQ(game->EngineTimeScale(), 1);

    // Each set remembers the scale before it. Starting from 1, the sets 2, 2 and 3 remember 1, 2
    // and 2, so the resets give 2, 2 and 1. Dropping the repeated set would make the last reset go
    // back one step too far.
    game->SetTimeScale(2);
    game->SetTimeScale(2);
    game->SetTimeScale(3);
    game->ResetTimeScale();
    EXPECT_EQ(game->TimeScale(), 2);
    game->ResetTimeScale();
    EXPECT_EQ(game->TimeScale(), 2) << "each set has its reset, also one that changed nothing";
    game->ResetTimeScale();
    EXPECT_EQ(game->TimeScale(), 1);
    // A negative scale is held at 0, so time can stop but not run backwards.
    game->SetTimeScale(-4);
    EXPECT_EQ(game->TimeScale(), 0);

    // The engine's scale follows the same rule as the game's: two sets of 0.5 need two resets to
    // get back to 1.
    game->SetEngineTimeScale(0.5f);
    game->SetEngineTimeScale(0.5f);
    game->ResetEngineTimeScale();
    EXPECT_EQ(game->EngineTimeScale(), 0.5f);
    game->ResetEngineTimeScale();
    EXPECT_EQ(game->EngineTimeScale(), 1);
}

TEST_F(GameHandlerTest, ExchangeRatesKeepTheBaseCurrencyAndAFloor) {
    auto currencies = Make<CurrenciesSettings>();
    currencies->data = {Make<Currency>(), Make<Currency>()};
    currencies->exchangeRate = {1, 2};
    SetData(SettingsKind::CurrenciesSettings, currencies);
    const auto game = StartGame();
    // Currency 0 is the base that the other rates are measured against, so its rate stays 1
    // whatever is set.
    game->SetExchangeRate(0, 5);
    EXPECT_EQ(game->GetExchangeRate(0), 1);
    // The amount is multiplied by the target's rate and divided by the source's: 15 * 2 / 1 = 30,
    // and back 15 * 1 / 2 = 7.5, which loses its fraction and gives 7.
    EXPECT_EQ(game->ExchangeCurrency(0, 15, 1), 30);
    EXPECT_EQ(game->ExchangeCurrency(1, 15, 0), 7);
    // The floor keeps a rate above 0, since an exchange out of that currency divides by it.
    game->SetExchangeRate(1, 0);
    EXPECT_EQ(game->GetExchangeRate(1), 0.0001f);
    EXPECT_EQ(game->GetExchangeRate(7), 1);
    // A clear drops the rates changed during play and takes those of the settings again.
    game->Clear(/*initVariables=*/false);
    EXPECT_EQ(game->GetExchangeRate(1), 2);
    EXPECT_EQ(game->ExchangeCurrency(7, 15, 1), 30) << "a currency past the list exchanges at the rate 1";
    // A negative id is treated like one past the list, with the rate 1: 15 / 2 gives 7.
    EXPECT_EQ(game->ExchangeCurrency(1, 15, -1), 7);
}

TEST_F(GameHandlerTest, TimeIsShownAsHoursMinutesAndSeconds) {
    struct Case {
        float seconds;
        std::string text;
    };
    // Fractions of a second are cut off, not rounded, so 59.9 shows 59. 3725 is 1 * 3600 + 2 * 60
    // + 5. The hours have no leading zero and do not wrap at a day: 108000 seconds show as 30
    // hours.
    for (const auto& [seconds, text] : {Case{0, "0:00:00"}, Case{59.9f, "0:00:59"}, Case{3600, "1:00:00"},
                                        Case{3725, "1:02:05"}, Case{36'000 * 3, "30:00:00"}}) {
        EXPECT_EQ(GameHandler::GetTimeString(seconds), text) << seconds;
    }
}

TEST_F(GameHandlerTest, GlobalObjectListsHoldWhatExistsUntilTheNextScene) {
    const auto game = StartGame();
    const auto a = NewObject("A");
    const auto b = NewObject("B");
    // Adding keeps duplicates, so the list holds three entries, and the removal below takes out
    // just one of the two entries for `a`.
    game->ChangeGlobalObjects("enemies", {a, a, b}, ListChangeType::Add);
    EXPECT_EQ(game->GlobalObjectsCount("enemies"), 3);
    game->ChangeGlobalObjects("enemies", {a}, ListChangeType::Remove);
    EXPECT_EQ(game->GetGlobalObjects("enemies"), List<Ref<WorldObject>>({a, b}));
    game->ChangeGlobalObjects("enemies", {b}, ListChangeType::Set);
    EXPECT_EQ(game->GetGlobalObjects("enemies"), List<Ref<WorldObject>>({b}));
    game->ChangeGlobalObjects("enemies", {}, ListChangeType::Clear);
    EXPECT_EQ(game->GlobalObjectsCount("enemies"), 0);
    // Asking for a list that was never made gives 0 and is no error.
    EXPECT_EQ(game->GlobalObjectsCount("missing"), 0);

    game->ChangeGlobalObjects("enemies", {a}, ListChangeType::Add);
    game->SceneLoaded();
    EXPECT_EQ(game->GlobalObjectsCount("enemies"), 0);
}

TEST_F(GameHandlerTest, TextCodesFollowTheLanguageAndTheChoiceIsRemembered) {
    auto languages = Make<LanguagesSettings>();
    languages->data = {Make<Language>("English"), Make<Language>("Deutsch")};
    SetData(SettingsKind::LanguagesSettings, languages);
    auto items = Make<ItemsSettings>();
    items->data = {Named<Item>("Potion", "Trank")};
    SetData(SettingsKind::ItemsSettings, items);
    auto saves = Make<SaveGameMenuSettings>();
    // Without this option the language choice would not be expected in the preferences that are
    // read below.
    saves->storeOptionLanguage = true;
    SetData(SettingsKind::SaveGameMenuSettings, saves);
    const auto game = StartGame();

    EXPECT_EQ(TextHelper::ReplaceSpecials("A #item.name0#"), "A Potion");
    game->SetLanguage(1);
    EXPECT_EQ(TextHelper::ReplaceSpecials("A #item.name0#"), "A Trank");
    // The default of -1 tells a missing entry from language 0.
    EXPECT_EQ(Engine::Preferences::GetInt("languageID", -1), 1);
    // Puts 0 into the preferences, so that the load of language 1 below can be seen to leave them
    // alone.
    game->SetLanguage(0);
    EXPECT_EQ(TextHelper::ReplaceSpecials("A #item.name0#"), "A Potion");

    // A loaded game brings its language without making it the player's new choice.
    auto saved = Make<DataObject>();
    saved->Set("language", 1);
    game->LoadGame(saved);
    EXPECT_EQ(game->Language(), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("languageID", -1), 0);
}

TEST_F(GameHandlerTest, ANewGameWithoutASceneRunsAtOnceAndAClearKeepsTheOptions) {
    const auto game = StartGame();
    // Text speed and battle chance are both held at 0 when a negative value is set.
    game->SetTextSpeed(-3);
    EXPECT_EQ(game->TextSpeed(), 0);
    game->SetRandomBattleChance(-1);
    EXPECT_EQ(game->RandomBattleChance(), 0);
    game->SetDifficulty(0);
    game->SetAutoSaveSlot(2);
    game->SetArea(4, /*show=*/false);
    game->SetGameTime(50);

    // The factor is given in percent, so 300 reads back as 3.
    game->SetRandomBattleFactor(300, /*time=*/40);
    EXPECT_EQ(game->RandomBattleFactor(), 3);

    game->NewGame(/*loadScene=*/true);
    // A factor set in the old game does not hold on into the new one, whose clock starts again.
    EXPECT_NE(game->RandomBattleFactor(), 3);
    EXPECT_TRUE(game->Running());
    // What belongs to the old game is reset, with -1 for no area and the clock at 0, while the
    // save slot and the text speed are options of the player and stay.
    EXPECT_EQ(game->AreaID(), -1);
    EXPECT_EQ(game->GameTime(), 0);
    EXPECT_EQ(game->AutoSaveSlot(), 2);
    EXPECT_EQ(game->TextSpeed(), 0);
}

TEST_F(GameHandlerTest, BlockStatesAreSavedOnlyWhenSomethingIsBlocked) {
    auto saves = Make<SaveGameMenuSettings>();
    saves->saveBlockStates = true;
    SetData(SettingsKind::SaveGameMenuSettings, saves);
    const auto game = StartGame();
    const auto data = game->SaveGame();
    // With nothing blocked the arrays are left out altogether, so a reader must take a missing
    // array as nothing blocked. The exchange rates are written all the same.
    EXPECT_FALSE(data->ContainsArray<int>("blockedInputKeys"));
    EXPECT_FALSE(data->ContainsArray<int>("blockedControlMaps"));
    EXPECT_FALSE(data->ContainsArray<int>("blockedHUDs"));
    EXPECT_TRUE(data->ContainsArray<float>("exchangeRate"));
    EXPECT_EQ(data->GetOr("language", -1), 0);
}

TEST_F(GameHandlerTest, ReturningToTheMainMenuEndsTheGameAndSaysSo) {
    const auto game = StartGame();
    // Static, so that the handlers below can count without capturing anything. Statics outlive the
    // test, hence the reset to 0 before they are used.
    static int exits = 0;
    static int newGames = 0;
    exits = newGames = 0;
    game->ExitGameCalled() += [] { ++exits; };
    game->NewGameCalled() += [] { ++newGames; };
    game->NewGame(/*loadScene=*/false);
    EXPECT_EQ(newGames, 1);
    game->Variables()->Set("gold", 5.0f);
    // Left paused on purpose: going to the main menu has to undo the pause and its control block
    // as well as the variables.
    game->PauseGame(true, true, false);

    game->LoadMainMenuScene();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(game->Variables()->ContainsFloat("gold"));
    EXPECT_FALSE(game->Paused());
    EXPECT_FALSE(Qarn::Control()->Blocked());
}

}  // namespace
}  // namespace QarnFramework
