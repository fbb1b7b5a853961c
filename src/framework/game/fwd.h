/*
 * Forward-declares types of the game layer, so that headers can name them without their
 * definitions.
 */
#pragma once

namespace QarnFramework {

class CameraPosition;
class ControlMap;
class ControlMapTargeting;
class DifficultyCheck;
class EventInteraction;
class FindGroundSettings;
class FindObjectSetting;
class MountSettings;
class PlayAudioSettings;
class SceneChanger;

}  // namespace QarnFramework
