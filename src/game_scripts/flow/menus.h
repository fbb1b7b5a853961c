#pragma once

#include "engine/fwd.h"
#include "engine/scene/component.h"

namespace GameScripts {

/// The pause menu. It lives across scene loads, stops time while it is open and gives back the time scale that was in
/// force. Escape opens it; only its resume button, through `ButtonToggleMenu`, closes it, and hides nothing itself.
class GameMenuController : public Engine::Component {
    QARN_DECLARE(GameMenuController);

public:
    Ref<Engine::WorldObject> menuCanvasObj;

    void ButtonToggleMenu();
    /// Forgets the stored options, so that the options screens show their defaults when they next open.
    void DeletePreferenceStore();
    void ButtonQuitGame();

    bool IsMenuOpen() const { return menuOpen; }

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float previousTimescale = 1;
    bool menuOpen = false;
};

/// The main menu's buttons.
class MenuManager : public Engine::Component {
    QARN_DECLARE(MenuManager);

public:
    std::string index;
    std::string index1;
    std::string index2;

    void Level1();
    void Level2();
    void Level3();
    /// Opens the store page that the game's settings name.
    void MoreGames();
    void Quits();
};

class Quit : public Engine::Component {
    QARN_DECLARE(Quit);

public:
    void QuitGame();
};

/// Starts the advertising service and shows an advertisement two seconds later.
class TriggerAD : public Engine::Component {
    QARN_DECLARE(TriggerAD);

public:
    TriggerAD();

    void OnFirstFrame() override;

private:
    Routine TriggerINTER();

    std::string gameId;
    bool testMode = false;
};

/// Starts the advertising service; a button shows an advertisement.
class Intercalat : public Engine::Component {
    QARN_DECLARE(Intercalat);

public:
    Intercalat();

    void ShowAd();

    void OnFirstFrame() override;

private:
    std::string gameId;
    bool testMode = false;
};

}  // namespace GameScripts
