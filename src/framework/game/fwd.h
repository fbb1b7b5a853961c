#pragma once

namespace QarnFramework {

class ControlMap;
class ControlMapTargeting;
class DifficultyCheck;
class FindGroundSettings;
class MountSettings;
class PlayAudioSettings;
class SceneChanger;

}  // namespace QarnFramework
