/*
 * Holds the quality levels, the index of the chosen one and a separate copy of its settings, all
 * in one shared state. Choosing a level overwrites that copy, and the filtering level is worked
 * out from it on each call.
 */
#include "engine/render/quality.h"

namespace Engine::Quality {
namespace {

constexpr int kUsualAnisotropy = 4;

struct State {
    List<QualityLevel> levels = {
        {.name = "Low",
         .antiAliasing = 0,
         .shadowResolution = ShadowResolution::Low,
         .shadowDistance = 0,
         .anisotropicMode = AnisotropicMode::Disabled},
        {.name = "Medium", .antiAliasing = 2, .shadowResolution = ShadowResolution::Medium, .shadowDistance = 30},
        {.name = "High"},
    };
    // Initialised from `levels`, as `inForce` is, so both have to be declared after it.
    int level = levels.Count() - 1;
    QualityLevel inForce = levels.Last();
    int forcedAnisotropy = 8;
    int maxAnisotropy = 16;
};

State& Settings() {
    static State state;
    return state;
}

}  // namespace

void SetLevels(const List<QualityLevel>& levels) {
    if (!levels.IsEmpty()) {
        Settings().levels = levels;
        SetLevel(levels.Count() - 1);
    }
}

List<std::string> LevelNames() {
    return Settings().levels.Map([](const QualityLevel& level) { return level.name; });
}

int Level() {
    return Settings().level;
}

void SetLevel(int index) {
    State& state = Settings();
    state.level = Math::Clamp(index, 0, state.levels.Count() - 1);
    // A copy, so what is changed through `Current` leaves the level itself alone and is lost when
    // a level is next set.
    state.inForce = state.levels[state.level];
}

QualityLevel& Current() {
    return Settings().inForce;
}

void SetAnisotropicLimits(int forcedMinimum, int maximum) {
    Settings().forcedAnisotropy = forcedMinimum;
    Settings().maxAnisotropy = maximum;
}

int AnisotropicLevel() {
    const AnisotropicMode mode = Current().anisotropicMode;
    if (mode == AnisotropicMode::Disabled) {
        return 1;
    }
    // With the default limits, `Enabled` gives 4 and `ForceEnabled` gives 8; a maximum of 2 brings
    // both down to 2, and a maximum of 0 still gives 1.
    const int wanted =
        Math::Max(kUsualAnisotropy, mode == AnisotropicMode::ForceEnabled ? Settings().forcedAnisotropy : 0);
    return Math::Max(1, Math::Min(wanted, Settings().maxAnisotropy));
}

void Reset() {
    Settings() = {};
}

}  // namespace Engine::Quality
