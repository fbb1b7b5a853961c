#pragma once

namespace Engine {

/// How much the system unpacks, expands or reads of what a game or a player hands it before it calls the input too
/// large. Each bound is far beyond what a real game needs, and keeps a small file that lies about what it holds from
/// taking the machine's memory or minutes of its time.
struct InputLimits {
    /// Bytes that a text may grow to by its custom text codes.
    std::size_t textCodeBytes = std::size_t{1} << 16;
    /// Bytes that all the entries of one asset bundle unpack to, together, and of the bundle's file.
    std::size_t bundleBytes = std::size_t{1} << 30;
    /// Entries of one asset bundle, as its directory counts them; a bundle with more is refused before any is read.
    std::size_t bundleEntries = 100'000;
    /// Bytes that one entry of an asset bundle unpacks to.
    std::size_t bundleEntryBytes = std::size_t{256} << 20;
    /// Bytes of a file of the game folder, or of an entry of a bundle, that is read whole: data, scenes, images,
    /// sounds. A kind of file with a limit of its own, as a model's, is held to that one instead.
    std::size_t gameFileBytes = std::size_t{256} << 20;
    /// Bytes of a saved game's file, and of a file of stored variables or of an item box.
    std::size_t saveFileBytes = std::size_t{64} << 20;
    /// Bytes of the player's preferences file, and of a file of graphics options in the user-data folder.
    std::size_t preferencesBytes = std::size_t{16} << 20;
    /// Bytes of an input script that the player is handed to play.
    std::size_t inputScriptBytes = std::size_t{64} << 20;
    /// Pixels of a side of a texture: of an image that a game's file holds, of one that is made while the game runs,
    /// and of the screen that its settings ask for.
    int textureSide = 8192;
    /// Pixels of an image that a game's file holds, as its header gives them: an image of more is refused before any is
    /// decoded. 8192 by 8192 of them make a texture of 256 MB.
    std::int64_t imagePixels = std::int64_t{8192} * 8192;
    /// Scans of a JPEG image, each of which goes over all the image's blocks again.
    int jpegScans = 300;
    /// Words and marks of a shader's text, with all that its macros expand to, which the graphics driver's compiler
    /// holds at once: some 350 bytes of its memory each. A game's shaders have some hundreds.
    std::size_t shaderTokens = std::size_t{1} << 18;
    /// Elements of all the arrays that a shader declares, each of which the graphics driver makes room for as it
    /// compiles the shader: in an array that a function holds, some 130 KB of its memory each.
    std::int64_t shaderArrayElements = 4096;
    /// Samples of one sound, counted in each of its channels: about 45 minutes of stereo sound at 48 kHz.
    std::size_t soundSamples = std::size_t{1} << 28;
    /// Comments of an Ogg Vorbis sound, as its comment header counts them; a file has some tens.
    std::size_t soundComments = 65'536;
    /// Entries of one codebook of an Ogg Vorbis sound; an encoder's largest have some thousands.
    std::size_t soundCodebookEntries = 65'536;
    /// Entries of all the codebooks of an Ogg Vorbis sound together, each counted once for each of its dimensions, as
    /// the decoder unpacks them; an encoder's setups have up to about 90,000.
    std::size_t soundCodebookValues = std::size_t{1} << 22;
    /// Keys of one data file that no class reads and that are told of, each at its place; the others are counted.
    std::size_t unreadKeysTold = 100'000;
    /// Lists and objects that a JSON text may hold one inside another: `game.json`, scenes, event assets, the JSON of
    /// an asset, the graphics options. Its readers go down the stack by a level for each, so a setting past
    /// `kMostJsonDepth` is held there.
    int jsonDepth = 100;
    /// Objects that a data file or a save may hold one inside another. Its reader and writer go down the stack by a
    /// level for each, so a setting past `kMostDataDepth` is held there.
    int dataDepth = 200;
    /// Battle AIs that a combatant's decision may run one inside another, as a step of one asks another for the action:
    /// the graph that would go deeper is stopped with a warning, and the decision goes on without it. Each level goes
    /// down the stack, so a setting past `kMostBattleAIDepth` is held there.
    int battleAIDepth = 32;
    /// Status requirement templates, and variable condition templates, that a test may go through one inside another,
    /// as one template names another: the template that would go deeper fails with an error. Each level goes down the
    /// stack, so a setting past `kMostTemplateDepth` is held there.
    int templateDepth = 64;
    /// Comparisons of a game variable's name that nothing sets with the keys that are set, which the project check
    /// makes to offer the nearest key, each name against every key; the names past it are told without one.
    std::size_t spellingComparisons = 100'000'000;
    /// Languages of a project. Each text of the game holds one string for each of them, so that every language costs
    /// memory in proportion to the game's texts; those past it are left out.
    int languages = 1000;
};

/// The most that `jsonDepth` is taken at. A level of a text takes some 350 bytes of the stack in a debug build and 820
/// with the address sanitizer, as a scene of objects in each other's children is read, built and torn down, so that
/// a text this deep takes less than a megabyte of the 8 MB that a thread has.
inline constexpr int kMostJsonDepth = 1000;
/// The most that `dataDepth` is taken at. A level of objects in lists, which take the most, takes some 660 bytes of the
/// stack in a debug build and 1,300 with the address sanitizer, as it is read, written and read again, so that a text
/// this deep takes less than a megabyte and a half of the 8 MB that a thread has.
inline constexpr int kMostDataDepth = 1000;

/// The most that `battleAIDepth` is taken at. A level, the graph's frame and its step's, takes some 800 bytes of the
/// stack in a debug build and 1,600 with the address sanitizer, so that a decision this deep takes less than two
/// megabytes of the 8 MB that a thread has.
inline constexpr int kMostBattleAIDepth = 1000;
/// The most that `templateDepth` is taken at. A level of status requirement templates takes some 300 bytes of the
/// stack in a debug build and 560 with the address sanitizer, and one of variable condition templates some 800 and
/// 1,600, so that a test this deep takes less than two megabytes of the 8 MB that a thread has.
inline constexpr int kMostTemplateDepth = 1000;

/// The limits in force; a tool or a test may change them.
InputLimits& Limits();
/// `jsonDepth` and `dataDepth` as the readers take them, within the stack.
int JsonDepthInForce();
int DataDepthInForce();
/// `battleAIDepth` and `templateDepth` as the guards take them, within the stack.
int BattleAIDepthInForce();
int TemplateDepthInForce();

}  // namespace Engine
