#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(AreaTypesSettings, LanguageRegistry<AreaType>) {}

AreaTypesSettings::AreaTypesSettings() : LanguageRegistry({.file = "areaTypes"}) {}

QARN_CLASS(AreasSettings, LanguageRegistry<Area>) {}

AreasSettings::AreasSettings()
    : LanguageRegistry({.file = "areas", .typeField = "typeID", .typeKind = QarnDataType::AreaType}) {}

QARN_CLASS(TeleportsSettings, LanguageRegistry<Teleport>) {}

TeleportsSettings::TeleportsSettings()
    : LanguageRegistry({.file = "teleports", .typeField = "typeID", .typeKind = QarnDataType::AreaType}) {}

QARN_CLASS(SceneObjectTypesSettings, LanguageRegistry<SceneObjectType>) {}

SceneObjectTypesSettings::SceneObjectTypesSettings() : LanguageRegistry({.file = "sceneObjectTypes"}) {}

QARN_CLASS(SceneObjectsSettings, LanguageRegistry<SceneObject>) {}

SceneObjectsSettings::SceneObjectsSettings()
    : LanguageRegistry({.file = "sceneObjects", .typeField = "typeID", .typeKind = QarnDataType::SceneObjectType}) {}

QARN_CLASS(CameraPositionsSettings, Registry<CameraPosition>) {}

CameraPositionsSettings::CameraPositionsSettings()
    : Registry({.file = "cameraPositions", .label = "CameraPosition", .defaults = {"Default Position"}}) {}

QARN_CLASS(MusicClipsSettings, Registry<MusicClipSetting>) {}

MusicClipsSettings::MusicClipsSettings()
    : Registry({.file = "musicClips", .label = "MusicClip", .defaults = {"Default Music"}}) {}

QARN_CLASS(ControlMapsSettings, Registry<ControlMap>) {}

ControlMapsSettings::ControlMapsSettings() : Registry({.file = "controlMaps", .label = "ControlMap"}) {}

QARN_CLASS(DifficultiesSettings, LanguageRegistry<Difficulty>) {}

DifficultiesSettings::DifficultiesSettings() : LanguageRegistry({.file = "difficulties"}) {}

}  // namespace QarnFramework
