/*
 * Sets up the registries for areas, teleports, scene objects, camera positions, music, control
 * maps and difficulties. The teleport queries share one filter on the teleports' variable
 * conditions and then narrow the result by area type, either exactly or through parent types. The
 * difficulty getters share one lookup that reads a factor from the running game's difficulty.
 * Changes to a status value's type also reach the difficulties, which hold multipliers by status
 * value index.
 */
#include "framework/settings/registries/world_registries.h"

#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/teleport.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/choices/content_layout.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(AreaTypesSettings, LanguageRegistry<AreaType>) {}

AreaTypesSettings::AreaTypesSettings() : LanguageRegistry({.file = "areaTypes"}) {}

QARN_CLASS(AreasSettings, LanguageRegistry<Area>) {}

AreasSettings::AreasSettings()
    : LanguageRegistry({.file = "areas", .typeField = "typeID", .typeKind = QarnDataType::AreaType}) {}

QARN_CLASS(TeleportsSettings, LanguageRegistry<Teleport>) {}

// Teleports have no types of their own and are grouped by the area types, as areas are.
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

// The conditions are checked anew at each call, so the result can differ from one call to the next
// as variables change.
List<Ref<Teleport>> TeleportsSettings::Available(bool ignoreConditions) {
    return data.Filter([ignoreConditions](const Ref<Teleport>& teleport) {
        return ignoreConditions || teleport->variables->CheckVariables();
    });
}

List<int> TeleportsSettings::GetTeleportIDs(bool ignoreConditions) {
    List<int> ids;
    for (auto teleport : Available(ignoreConditions)) {
        // These are the teleports' real IDs, not positions in the filtered list, so
        // GetChoicesForIDs can look them up in the registry.
        ids.Add(teleport->RealID());
    }
    return ids;
}

// Gives one choice for each ID in the given order, repeated IDs included, and adds no cancel
// button.
List<Ref<ChoiceContent>> TeleportsSettings::GetChoicesForIDs(const List<int>& ids, Ref<ContentLayout> layout) {
    List<Ref<ChoiceContent>> choices;
    for (int id : ids) {
        choices.Add(layout->GetChoiceContentForContent(Get(id), nullptr));
    }
    return choices;
}

List<Ref<Teleport>> TeleportsSettings::GetTeleports(bool checkParent, int typeID, bool ignoreConditions) {
    List<Ref<Teleport>> teleports;
    GetTeleports(checkParent, typeID, ignoreConditions, teleports);
    return teleports;
}

// Appends to the list without clearing it, so a caller can gather the teleports of several types
// in one list.
void TeleportsSettings::GetTeleports(bool checkParent, int typeID, bool ignoreConditions, List<Ref<Teleport>>& list) {
    for (auto teleport : Available(ignoreConditions)) {
        // A negative type takes every available teleport. Otherwise the type must match or, with
        // checkParent, lie below the wanted one: if type 5 is a subtype of 2, asking for 2 finds a
        // teleport of type 5 only with checkParent set.
        if (typeID < 0 || teleport->typeID == typeID ||
            (checkParent && Qarn::AreaTypes()->Get(teleport->typeID)->IsSubTypeOf(typeID))) {
            list.Add(teleport);
        }
    }
}

// Starts from the teleports rather than from the area types, so a type is reached only through a
// teleport that is available. The area type itself decides what to add below the given parent.
List<int> TeleportsSettings::GetAreaTypes(int parentType, bool ignoreConditions) {
    List<int> types;
    for (auto teleport : Available(ignoreConditions)) {
        Qarn::AreaTypes()->Get(teleport->typeID)->AddTypeToList(parentType, types);
    }
    return types;
}

bool TeleportsSettings::HasAreaType(bool checkParent, int typeID, bool ignoreConditions) {
    // Types whose parents were already checked without success. Ten teleports of the same type
    // then need only one walk up the parents.
    List<int> tested;
    for (auto teleport : Available(ignoreConditions)) {
        if (typeID == kAnyAreaType || teleport->typeID == typeID) {
            return true;
        }
        if (checkParent && !tested.Contains(teleport->typeID)) {
            if (Qarn::AreaTypes()->Get(teleport->typeID)->IsSubTypeOf(typeID)) {
                return true;
            }
            tested.Add(teleport->typeID);
        }
    }
    return false;
}

Ref<BaseData> MusicClipsSettings::CopyEntry(int index) {
    auto copy = Registry::CopyEntry(index);
    // Unlike other plain entries, a copied clip keeps the index that it was made from.
    if (HasEntry(index)) {
        // The base's copy has to exist first, as the index is set on it. For an index out of
        // range, the base's result is returned as it is.
        As<BaseIndexData>(copy)->SetRealID(index);
    }
    return copy;
}

// The pointer to member picks which factor to read, so the getters below share one lookup and one
// fallback.
float DifficultiesSettings::CurrentFactor(float Difficulty::*factor) {
    auto game = Qarn::Game();
    // Without a game, -1 names no entry, and the factor is then 1, which leaves a multiplied value
    // unchanged.
    const int current = game ? game->Difficulty() : -1;
    return HasEntry(current) ? data[current].Get()->*factor : 1;
}

float DifficultiesSettings::GetTimeFactor() {
    return CurrentFactor(&Difficulty::timeFactor);
}

float DifficultiesSettings::GetMovementFactor() {
    return CurrentFactor(&Difficulty::movementFactor);
}

float DifficultiesSettings::GetBattleFactor() {
    return CurrentFactor(&Difficulty::battleFactor);
}

float DifficultiesSettings::GetAnimationFactor() {
    return CurrentFactor(&Difficulty::animationFactor);
}

List<Ref<ChoiceContent>> DifficultiesSettings::GetDifficultyChoice(Ref<ContentLayout> layout) {
    List<Ref<ChoiceContent>> choices;
    choices.Reserve(Count() + 1);
    for (int index = 0; index < Count(); ++index) {
        choices.Add(layout->GetChoiceContentForSimple(GetContentInformation(index)));
    }
    // Added after the difficulties, so that choice indexes equal difficulty indexes and the one
    // after the last cancels.
    choices.Add(layout->GetChoiceContentForButton(Qarn::MenuSettings()->defaultButtons->cancelButton));
    return choices;
}

}  // namespace QarnFramework

namespace QarnFramework {

void DifficultiesSettings::SetStatusValueType(int index, StatusValueType type) {
    // A consumable value is not scaled by difficulty.
    if (type != StatusValueType::Consumable) {
        return;
    }
    // Goes through each faction of each difficulty; empty factions and those without a multiplier
    // at this index are left alone.
    for (auto difficulty : data) {
        for (auto faction : difficulty->faction) {
            if (faction && faction->statusMultiplier.HasIndex(index)) {
                // Set to 1 rather than removed, since removing it would shift the multipliers of
                // the later status values. A multiplier of 1.5 thus becomes 1 and its neighbours
                // keep their places.
                faction->statusMultiplier[index] = 1;
            }
        }
    }
}

}  // namespace QarnFramework
