#pragma once

namespace QarnFramework {

/// What the game writes to the log as it plays, when the player asks for it, for a designer who wants to see why
/// nothing happened: each event step that runs and the step it goes on to, each step that asks for an actor, waypoint,
/// model or audio clip that its event does not have (or, in a battle's event, that its fixed numbers do not mean), each
/// giving that an inventory takes only in part, each shop offer listed inactive or chosen and not bought and each shop
/// with nothing to offer, each status effect cast that does not take hold, each experience gained that can raise no
/// level, each loot table or drop that gives nothing, each camera step that finds no camera it may move, each wait for
/// an input key that nothing the player presses gives, each dialogue choice left out and each dialogue that shows
/// nothing to read or pick, each interaction asked to start that did not, with the condition that failed, or that
/// nothing can touch, each battle that finds no enemy to fight, each area that leaves the player out or that nothing
/// can enter, each object removed for its conditions, each HUD that has not shown yet for a reason of its own, each
/// inventory, ability or battle menu entry shown inactive, each grid cell that a move may not go to as it is accepted,
/// each menu key that did nothing and each battle action
/// dropped when its turn came or left waiting in the queue, with the limit of its use range that its target fails, each
/// craft that made nothing, each weapon or armour not put on and each sound or music not heard (at volume 0, or out of
/// the listener's reach) or sound with nothing to play and each animation type that plays nothing, with why, each
/// animator parameter set or state played by a name that its graph does not have, each spawn point asked for by an ID
/// that no spawn point has, each camera control with nothing to follow, each damage dealer that touches an enemy and
/// hits nothing, each combatant spawner or entry of one that spawns nothing and each global event that was to start and
/// did not, and what each quest task counts and why it does not count or finish; each battle AI step and what came of
/// it or why it gave nothing, why an AI-controlled combatant does nothing in place of acting, and why a move AI goes
/// for nobody, does not act at all or stays where it stands when it is to move; each key that a control map takes, or
/// that the controls do not try, and what it did or why not; and each research started, paused, finished or refused
/// with the requirements it tested. Each line begins "trace event", "trace inventory", "trace shop", "trace loot",
/// "trace status effect", "trace status value", "trace interaction", "trace quest", "trace recipe", "trace crafting
/// list", "trace equipment", "trace sound", "trace music", "trace animation", "trace scene", "trace area", "trace
/// camera", "trace damage dealer", "trace global event", "trace hud", "trace menu", "trace battle menu", "trace grid
/// move", "trace action", "trace ai", "trace move ai", "trace controls" or "trace research". Off, which it is unless
/// asked, it costs the test of a flag.
class PlayTrace {
public:
    static bool Events() { return Asked(events); }
    static bool AI() { return Asked(ai); }
    static bool Controls() { return Asked(controls); }
    static bool Research() { return Asked(research); }
    /// For a writer handed a line that its caller worded after asking `Events()`: whether events are traced, without
    /// marking a new asking, so that the debug check sees what the wording drew.
    static bool EventsForWriter() { return events; }
    static void Set(bool tracesEvents, bool tracesAI, bool tracesControls = false, bool tracesResearch = false);
    /// Logs "trace " and the line.
    static void Write(const std::string& line);

private:
    // The trace only looks: what it tests again to name a reason must not move the game's random numbers, so such a
    // test holds an `EngineWrapper::KeptDraws`. A debug build makes sure of it. Each time the trace is asked and is
    // on, it notes how many numbers have been drawn; a line written, while no draws are kept, when that count has moved
    // since was worded with draws that were not taken back, and `Write` logs an error that says so.
#ifdef NDEBUG
    static bool Asked(bool on) {
        return on;
    }
#else
    static bool Asked(bool on);
    static inline std::int64_t drawsWhenAsked = 0;
#endif

    static inline bool events = false;
    static inline bool ai = false;
    static inline bool controls = false;
    static inline bool research = false;
};

}  // namespace QarnFramework
