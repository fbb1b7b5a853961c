/*
 * Defines what a placed object falls back on: a scene object first, then the scene object type
 * that its `typeID` points to. The cursor is chosen between the two here, while text codes are not
 * merged: each class replaces its own list only, and the caller has to run one after the other.
 * Types are looked up in the registry by ID on each call, so a changed `typeID` takes effect at
 * once.
 */
#include "framework/game/scenes/scene_object.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/custom_text_code.h"

namespace QarnFramework {

QARN_CLASS(SceneObject, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SceneObjectType));
    QARN_STORED(noTooltip, useObjectVariableTextCodes, ownCursorChange, cursorChange, useObjectVariables,
                objectVariables, textCode);
    QARN_MEANS(typeID, "The scene object type it is listed under, whose cursor and text codes it falls back on.");
    QARN_MEANS(noTooltip, "No tooltip is shown when the cursor is over an object placed as this scene object.");
    QARN_MEANS(
        useObjectVariableTextCodes,
        "Its name, short name and description replace variable text codes with the placed object's own variables.");
    QARN_MEANS(ownCursorChange, "The cursor takes `cursorChange` over a placed object; off, the type's cursor change.");
    QARN_MEANS(cursorChange, "How the cursor looks over a placed object, with `ownCursorChange`.");
    QARN_MEANS(useObjectVariables,
               "Each placed object is given its own variables by `objectVariables` when its scene starts.");
    QARN_MEANS(objectVariables, "The object variables each placed object is given, with `useObjectVariables`.");
    QARN_MEANS(textCode,
               "Text codes of its own, replaced in the texts of a placed object after the object's own and before the "
               "type's.");
}

QARN_CLASS(SceneObjectType, BaseLanguageData) {
    QARN_STORED(useObjectVariableTextCodes, cursorChange, textCode);
    QARN_MEANS(useObjectVariableTextCodes,
               "The type's name, short name and description, as a placed object shows them, replace variable text "
               "codes with the object's own variables.");
    QARN_MEANS(cursorChange,
               "How the cursor looks over placed objects of this type that have no cursor change of their own.");
    QARN_MEANS(textCode, "Text codes replaced in the texts of placed objects of this type, after their own.");
}

namespace {

// The codes run in list order on the same string, so a later code also sees the text that an
// earlier one put in.
void ReplaceEach(const List<Ref<CustomTextCode>>& codes, std::string& text, const std::string& place) {
    for (auto code : codes) {
        code->Replace(text, place);
    }
}

}  // namespace

// A type with the real ID 7 gives `#sceneobjecttype.icon7#`.
std::string SceneObjectType::GetIconTextCode() {
    return "#sceneobjecttype.icon" + std::to_string(RealID()) + "#";
}

void SceneObjectType::ReplaceCustomTextCodes(std::string& text) {
    ReplaceEach(textCode, text, Qarn::SceneObjectTypes()->Origin());
}

// The type is looked up only when `ownCursorChange` is off, so `typeID` plays no part in the
// cursor of an object that has its own.
Ref<CursorChange> SceneObject::Cursor() {
    return ownCursorChange ? cursorChange : Qarn::SceneObjectTypes()->Get(typeID)->cursorChange;
}

// Gives the bare type, whose texts know nothing of a placed object; `SceneObjectComponent` answers
// the same call with a wrapper that does.
Ref<IContentSimple> SceneObject::GetTypeContent() {
    return Qarn::SceneObjectTypes()->Get(typeID);
}

std::string SceneObject::GetIconTextCode() {
    return "#sceneobject.icon" + std::to_string(RealID()) + "#";
}

// Leaves out the type's codes, which `SceneObjectComponent` runs itself after this call.
void SceneObject::ReplaceCustomTextCodes(std::string& text) {
    ReplaceEach(textCode, text, Qarn::SceneObjects()->Origin());
}

}  // namespace QarnFramework
