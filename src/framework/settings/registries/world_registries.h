/*
 * Declares the lists of world data: areas, teleports, scene objects, camera positions, music,
 * control maps and difficulties. Each class names its entry type as a template argument and adds a
 * constructor; those built on `Registry` take loading, naming and editing from `BaseRegistry` and
 * their typed list from `EntryList`. An entry's place in its list is the id by which other data
 * refers to it. The teleport and difficulty lists add queries of their own, and the music list
 * replaces the way an entry is copied.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

class AreaTypesSettings : public LanguageRegistry<AreaType> {
    QARN_DECLARE(AreaTypesSettings);

public:
    AreaTypesSettings();
};

class AreasSettings : public LanguageRegistry<Area> {
    QARN_DECLARE(AreasSettings);

public:
    AreasSettings();
};

class TeleportsSettings : public LanguageRegistry<Teleport> {
    QARN_DECLARE(TeleportsSettings);

public:
    TeleportsSettings();

    /// For `HasAreaType`.
    static constexpr int kAnyAreaType = -2;

    List<int> GetTeleportIDs(bool ignoreConditions);
    // Takes the ids as an argument, so a caller can narrow the result of `GetTeleportIDs` before
    // it becomes choices.
    List<Ref<ChoiceContent>> GetChoicesForIDs(const List<int>& ids, Ref<ContentLayout> layout);
    /// A negative type matches all; with `checkParent` the sub types match too.
    List<Ref<Teleport>> GetTeleports(bool checkParent, int typeID, bool ignoreConditions);
    // Hands its results over in the caller's `list` rather than in a new one.
    void GetTeleports(bool checkParent, int typeID, bool ignoreConditions, List<Ref<Teleport>>& list);
    /// The area types directly below `parentType` that lead to an available teleport.
    List<int> GetAreaTypes(int parentType, bool ignoreConditions);
    bool HasAreaType(bool checkParent, int typeID, bool ignoreConditions);

private:
    List<Ref<Teleport>> Available(bool ignoreConditions);
};

class SceneObjectTypesSettings : public LanguageRegistry<SceneObjectType> {
    QARN_DECLARE(SceneObjectTypesSettings);

public:
    SceneObjectTypesSettings();
};

class SceneObjectsSettings : public LanguageRegistry<SceneObject> {
    QARN_DECLARE(SceneObjectsSettings);

public:
    SceneObjectsSettings();
};

class CameraPositionsSettings : public Registry<CameraPosition> {
    QARN_DECLARE(CameraPositionsSettings);

public:
    CameraPositionsSettings();
};

class MusicClipsSettings : public Registry<MusicClipSetting> {
    QARN_DECLARE(MusicClipsSettings);

public:
    MusicClipsSettings();

protected:
    // `Copy` and `GetCopy` both go through this virtual method, so a change here affects entries
    // duplicated in the list and copies handed out alike.
    Ref<BaseData> CopyEntry(int index) override;
};

class ControlMapsSettings : public Registry<ControlMap> {
    QARN_DECLARE(ControlMapsSettings);

public:
    ControlMapsSettings();
};

class DifficultiesSettings : public LanguageRegistry<Difficulty> {
    QARN_DECLARE(DifficultiesSettings);

public:
    DifficultiesSettings();

    /// Those of the current difficulty; 1 without one.
    float GetTimeFactor();
    float GetMovementFactor();
    float GetBattleFactor();
    float GetAnimationFactor();

    /// One choice for each difficulty, and a last one to cancel.
    List<Ref<ChoiceContent>> GetDifficultyChoice(Ref<ContentLayout> layout);

    void SetStatusValueType(int index, StatusValueType type);

private:
    // Takes the factor as a pointer to a float member of `Difficulty`, so one function can read
    // whichever factor a getter asks for.
    float CurrentFactor(float Difficulty::*factor);
};

}  // namespace QarnFramework
