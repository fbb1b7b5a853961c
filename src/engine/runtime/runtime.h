#pragma once

namespace Engine {

/// The running engine; there is one at a time. It needs no window and no sound device: those attach themselves to
/// `Graphics`, `Input` and `Audio`, and everything else runs the same without them.
class Runtime {
public:
    /// The frame length of runs that must be repeatable.
    static constexpr float kFixedFrameTime = 1.0f / 60;

    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Serves assets from the game folder and reads its "game.json" and the player's preferences. Without a user folder
    /// the system's one for that game is used. Throws an error that names the file and the reason.
    void OpenGame(const std::string& gameFolder, const std::string& userFolder = "");
    /// The same for a game that is set up by code and has no "game.json".
    void OpenFolders(const std::string& gameFolder, const std::string& userFolder);
    /// Loads the game's first scene, and throws if it cannot.
    void Start();

    /// Runs one frame that is `seconds` of real time long.
    void Step(float seconds = kFixedFrameTime);

    /// Ends a game in order: components hear `OnQuit` and are destroyed, and the preferences are saved.
    void Stop();
    /// Destroys every object and puts every service back to its state at start. Nothing is saved.
    void Reset();

private:
    void SavePreferencesNowAndThen();

    float nextPreferenceSave = 0;
    bool preferenceSaveFailed = false;
};

}  // namespace Engine
