#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

AreaTypesSettings::AreaTypesSettings() : LanguageRegistry({.file = "areaTypes"}) {}

AreasSettings::AreasSettings()
    : LanguageRegistry({.file = "areas", .typeField = "typeID", .typeKind = QarnDataType::AreaType}) {}

TeleportsSettings::TeleportsSettings()
    : LanguageRegistry({.file = "teleports", .typeField = "typeID", .typeKind = QarnDataType::AreaType}) {}

SceneObjectTypesSettings::SceneObjectTypesSettings() : LanguageRegistry({.file = "sceneObjectTypes"}) {}

SceneObjectsSettings::SceneObjectsSettings()
    : LanguageRegistry({.file = "sceneObjects", .typeField = "typeID", .typeKind = QarnDataType::SceneObjectType}) {}

CameraPositionsSettings::CameraPositionsSettings()
    : Registry({.file = "cameraPositions", .label = "CameraPosition", .defaults = {"Default Position"}}) {}

MusicClipsSettings::MusicClipsSettings()
    : Registry({.file = "musicClips", .label = "MusicClip", .defaults = {"Default Music"}}) {}

ControlMapsSettings::ControlMapsSettings() : Registry({.file = "controlMaps", .label = "ControlMap"}) {}

DifficultiesSettings::DifficultiesSettings() : LanguageRegistry({.file = "difficulties"}) {}

}  // namespace QarnFramework
