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
    /// Objects and components that one scene or `.model` file builds, each model that it copies counted with all of
    /// its own: a model of ten copies of another of ten copies takes a few bytes a level and makes ten times the
    /// objects, some 1.2 KB of memory each.
    int sceneObjects = 1'000'000;
    /// Particles that all the particle systems keep alive at once, whatever each one's `maxParticles`: a system of a
    /// few bytes may ask for a thousand million a second, each of which is moved and drawn every frame.
    int particles = 100'000;
    /// Entries of one list of items, weapons, armours or other shortcuts (an inventory's, an item box's, a loot's, a
    /// shop's) that a quantity is split into, each an object of its own: a quantity of a few bytes may ask for a
    /// thousand million.
    int itemEntries = 100'000;
    /// Icons of one value bar that draws its value as a row of them, one for each share of the value: a bar whose
    /// value may reach a thousand million shows them for each, each a label of its own made again as the value changes.
    int barIcons = 1'000;
    /// Shortcut slots that one shortcut HUD shows in its rows and columns or its circle, each a label of its own made
    /// again as the HUD changes: a count of a few bytes may ask for a thousand million.
    int hudShortcutSlots = 1'000;
    /// Shortcut lists that one combatant keeps, as its settings or the project's count them, each an object of its own
    /// that every combatant of those settings makes and its save writes: a count of a few bytes may ask for a thousand
    /// million.
    int shortcutLists = 1'000;
    /// Combatants that one purchase of a shop's combatant offer hires, each made from the offer's combatant: a stock of
    /// a few bytes, or money that a save gives, may pay for a thousand million; the purchase offers no more.
    int hiredCombatants = 1'000;
    /// Empty slots that one list of a group menu shows for the members that a group or its battle group may still
    /// take, each a choice of its own made again as the group changes: a size of a few bytes in a save or the data may
    /// ask for a thousand million.
    int groupMenuEmptySlots = 1'000;
    /// Sound sources that are mixed at once, each of whose samples is worked out for every sample that the device
    /// plays: a model of a few bytes that copies a playing source ten thousand times could take the processor many
    /// times over. A playing source past it keeps its time, as every source does without a device, unheard.
    int mixedSounds = 256;
    /// Solid colliders and bodies that the physics solver keeps and whose bounds hold one place: the solver finds each
    /// one that it is handed against all those whose bounds overlap its own, so that a model of a few bytes that copies
    /// a collider to one spot ten thousand times takes the square of that. One whose centre this many already hold is
    /// left out of the solver, so that bodies pass through it, with a warning.
    int solidsInOnePlace = 256;
    /// Cameras that one frame draws, each of which goes over every renderer and fills its whole picture: a model of a
    /// few bytes that copies a camera a thousand times takes seconds a frame. Those past it, the first in the order
    /// that they draw, are not drawn, so that the screen's own cameras, which draw last, are, and the main camera is
    /// drawn wherever it stands.
    int drawnCameras = 32;
    /// Reflection probes that are recorded and mirrored: each goes over every light as it is recorded, and every
    /// surface that is drawn looks through them for the first that reaches it, so that a model of a few bytes that
    /// copies a probe and a light ten thousand times takes the square of that. Those past it, in the order that they
    /// were switched on, are neither, with a warning.
    int reflectionProbes = 256;
    /// Vertices of the morphed meshes that all mesh renderers keep at once. Each renderer of a mesh whose morph targets
    /// move it keeps the mesh as they move it, some 100 bytes a vertex, so that a model of a few bytes that copies
    /// another many times could take the memory; a renderer that would take them past it draws its mesh unmoved.
    std::int64_t morphedVertices = std::int64_t{1} << 22;
    /// Vertices that the meshes of one frame draw, of all cameras together, each counted as often as the corners of its
    /// triangles name it: a model of a few bytes may copy a mesh of millions of vertices a hundred times, which a
    /// graphics device without a processor of its own takes seconds a frame to draw; a mesh that would take the frame
    /// past it is not drawn in that frame.
    std::int64_t drawnVertices = std::int64_t{1} << 25;
    /// Pixels of a side of a texture: of an image that a game's file holds, of one that is made while the game runs,
    /// and of the screen that its settings ask for.
    int textureSide = 8192;
    /// Pixels of an image that a game's file holds, as its header gives them: an image of more is refused before any is
    /// decoded. 8192 by 8192 of them make a texture of 256 MB.
    std::int64_t imagePixels = std::int64_t{8192} * 8192;
    /// Pixels of all the render textures that a game's files make (`.rendertexture`) and that live, together, each of
    /// which the graphics device holds with a depth buffer once it is drawn into: some 33 bytes of memory a pixel.
    std::int64_t renderTexturePixels = std::int64_t{4096} * 4096;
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
    /// What the data reader may read ahead, in all, to tell closing tags one too many from those that end their
    /// elements, as a multiple of the text's length; past it each such tag ends its element.
    std::size_t closingTagLookAhead = 4;
    /// Keys of one JSON text that its objects give again and that are told of, each at its place with its first; the
    /// others are counted in one warning.
    std::size_t repeatedKeysTold = 100'000;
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
    /// Formulas that a calculation may run one inside another, as a formula's value is another formula's result: the
    /// one that would go deeper ends with the value it has, with an error. Each level goes down the stack, so a
    /// setting past `kMostFormulaDepth` is held there.
    int formulaDepth = 64;
    /// Steps that the graphs of one calculation may take together, those of the formulas that it runs one inside
    /// another counted too: the graph that would take more ends with the value that it has reached, with an error.
    int formulaSteps = 1'000'000;
    /// Events that may call one another, each from a step of the one before: the call that would go deeper is skipped
    /// with a warning, and the caller goes on. Each level goes down the stack, so a setting past `kMostEventCallDepth`
    /// is held there.
    int eventCallDepth = 32;
    /// Events that one outermost event and those that it calls, one from another, may call within one frame: the call
    /// past it waits for the next frame, with a warning, and the events go on from there. Events that each call the
    /// next twice, of a few bytes each, make twice the calls at each level.
    int eventCallsPerFrame = 100'000;
    /// Runs of event steps that may be in progress one inside another, as a step's finish runs the steps after it
    /// and a called event's end runs its caller's: the step that would go deeper goes on at the next frame, with a
    /// warning. Each level goes down the stack, so a setting past `kMostEventRunDepth` is held there.
    int eventRunDepth = 2000;
    /// Combined input keys that may read one another's axes, one inside another: the one that would go deeper reads
    /// no axis, with a warning. Each level goes down the stack, so a setting past `kMostInputAxisDepth` is held there.
    int inputAxisDepth = 32;
    /// Random battle grid cell types that may draw one another, one inside another: the one that would go deeper is
    /// the type drawn, with a warning. Each level goes down the stack, so a setting past `kMostRandomCellTypeDepth` is
    /// held there.
    int randomCellTypeDepth = 32;
    /// Consumable status values whose minimums may follow one another, each the minimum of the value that is its
    /// maximum: the one that would go further gives its own minimum, with a warning. Each link goes down the stack,
    /// so a setting past `kMostStatusValueChain` is held there.
    int statusValueChain = 64;
    /// Steps that one battle AI may take in a decision, the steps of the graphs that it runs counted too: the graph
    /// that would take more is stopped with a warning, and the decision goes on without it.
    int battleAISteps = 10'000;
    /// The largest index of a custom statistic that is counted: the game keeps a number for every index up to the
    /// highest counted, so that an index from a variable could take the memory of the game; a higher one is not
    /// counted, with a warning.
    int customStatisticIndex = 1'000'000;
    /// Elements that a change of a member by name may grow a list to, as it sets an element past its end: the index
    /// comes from a variable, and a list grown to any index would take the memory of the game; the change that would
    /// grow it further fails with a warning.
    int grownListLength = 1 << 16;
    /// Shortcut slots that one selection of a range of them walks: the range comes from values that may read
    /// variables, and a range too wide to walk would hold the game; a wider one selects nothing, with a warning.
    int shortcutSlotRange = 1 << 16;
    /// Turns that a forecast of a turn-based battle's order looks ahead to find when each combatant acts; a combatant
    /// who never comes first, as one whose turn formula gives nothing, ends the forecast here. Each turn runs the turn
    /// formula for every combatant.
    int turnOrderForecastSteps = 1000;
    /// Passes that an active time battle's time skip makes in one tick, each running the time formula for every
    /// combatant, when bars change without reaching a border; the next tick goes on from there.
    int timeSkipPasses = 10'000;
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
/// The most that `formulaDepth` is taken at. A level of formulas takes some 930 bytes of the stack in a debug build and
/// 3,000 with the address sanitizer, so that a calculation this deep takes less than a megabyte and a half of the 8 MB
/// that a thread has.
inline constexpr int kMostFormulaDepth = 500;
/// The most that `eventCallDepth` is taken at. A level of events, the called event's start and its steps', takes some
/// 2,100 bytes of the stack in a debug build and 6,400 with the address sanitizer, so that calls this deep take less
/// than two megabytes of the 8 MB that a thread has.
inline constexpr int kMostEventCallDepth = 250;
/// The most that `eventRunDepth` is taken at. A run of steps inside another takes some 340 bytes of the stack in a
/// debug build where a step's finish runs it, and some 780 where calls fanning out run it in a called event's end;
/// 2,100 and 2,440 with the address sanitizer, so that runs this deep take less than two megabytes in a debug build
/// and five with the sanitizer, of the 8 MB that a thread has. Events that call one another `kMostEventCallDepth`
/// deep run some four runs a level.
inline constexpr int kMostEventRunDepth = 2000;
/// The most that `inputAxisDepth` is taken at. A level of combined keys takes some 350 bytes of the stack in a debug
/// build and 980 with the address sanitizer, so that keys this deep take less than a megabyte.
inline constexpr int kMostInputAxisDepth = 1000;
/// The most that `randomCellTypeDepth` is taken at. A level of random cell types takes some 550 bytes of the stack in a
/// debug build and 830 with the address sanitizer, so that types this deep take less than a megabyte.
inline constexpr int kMostRandomCellTypeDepth = 1000;
/// The most that `statusValueChain` is taken at. A link takes some 320 bytes of the stack in a debug build and 550 with
/// the address sanitizer, so that a chain this long takes less than a megabyte.
inline constexpr int kMostStatusValueChain = 1000;

/// The limits in force; a tool or a test may change them.
InputLimits& Limits();

/// The settings of how deep data may make a guard go down the stack, a level for each of their count.
enum class Depth {
    Json,
    Data,
    BattleAI,
    Template,
    Formula,
    EventCall,
    InputAxis,
    RandomCellType,
    StatusValueChain,
    EventRun
};
/// A depth setting as its guard takes it: held at the most that it is taken at, its `kMost` constant, within the
/// stack.
int DepthInForce(Depth depth);

}  // namespace Engine
