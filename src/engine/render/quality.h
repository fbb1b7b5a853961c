#pragma once

namespace Engine {

enum class ShadowResolution : int { Low, Medium, High, VeryHigh };
enum class AnisotropicMode : int { Disabled, Enabled, ForceEnabled };

struct QualityLevel {
    std::string name;
    /// Display refreshes a frame; 0 does not wait for the display.
    int vSyncCount = 1;
    /// Samples a pixel: 0, 2, 4 or 8.
    int antiAliasing = 4;
    ShadowResolution shadowResolution = ShadowResolution::High;
    /// How far from the camera shadows are drawn; 0 draws none.
    float shadowDistance = 45;
    /// How many times mipmapped textures are halved.
    int textureLimit = 0;
    AnisotropicMode anisotropicMode = AnisotropicMode::Enabled;
};

/// The game's quality levels. Without others there are "Low", "Medium" and "High", and the last is in force.
namespace Quality {

/// Puts the last of them in force. An empty list is ignored.
void SetLevels(const List<QualityLevel>& levels);
List<std::string> LevelNames();

int Level();
/// Replaces the settings in force by those of a level; the index is clamped.
void SetLevel(int index);

/// The settings in force, to read or change one by one.
QualityLevel& Current();

/// The filtering level used by `ForceEnabled` at least, and by any mode at most.
void SetAnisotropicLimits(int forcedMinimum, int maximum);
/// The filtering level that results from the mode and the limits; 1 is none.
int AnisotropicLevel();

void Reset();

}  // namespace Quality
}  // namespace Engine
