/*
 * Turns the texts of an object HUD into labels and decides whether and under what title its box
 * shows. A layout enters at HUDObject::CreateLabelsFor, which picks play or preview; the text then
 * has its content codes replaced, next its special codes, and is handed to StatusPartEntry for
 * placing. Showing is judged in two places: IsVisible covers game state and variables, while
 * CheckPlayerRangeStatus is asked separately by the selection that owns the box.
 */
#include "framework/hud/object/object_hud_setting.h"

#include "engine/render/camera.h"
#include "engine/runtime/application.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/hud_click_action.h"
#include "framework/hud/core/hud_images.h"
#include "framework/hud/object/object_hud.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/requirements/object_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/variables/range.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(HUDObject, HUDElement) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat, useRequirements, hasSceneObject, requirements,
                clickAction);
    QARN_MEANS(text, "The text shown, in each language; codes such as \"%n\" take the object's scene object.");
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
    QARN_MEANS(useRequirements, "The text shows only while the conditions below hold.");
    QARN_MEANS(hasSceneObject, "With `useRequirements`, the object must have a scene object, must not, or either.");
    QARN_MEANS(requirements, "With `useRequirements`, conditions on the object.");
    QARN_MEANS(clickAction, "What clicking the text does.");
}

void HUDObject::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                const HUDSubject& subject) {
    // Other kinds of subject are left to the base class. For an object, play uses the real object
    // and tests the requirements; the preview does neither.
    if (subject.kind != HUDSubjectKind::Object) {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    } else if (Engine::Application::IsPlaying()) {
        CreateLabels(owner, labels, displayBounds, subject.object, subject.content);
    } else {
        CreateLabelsEditor(owner, labels, displayBounds);
    }
}

// The language is chosen before the codes are replaced, so each translation may use different
// codes. `content` can be null here, as in a preview without scene objects.
std::string HUDObject::GetText(Ref<IContent> content) {
    return ReplaceTypedContentCodes(StatusPartEntry::InLanguage(text), content);
}

// With `useRequirements` off, neither `hasSceneObject` nor `requirements` is looked at.
bool HUDObject::CheckRequirements(Ref<WorldObject> object, Ref<IContent> content) {
    if (!useRequirements) {
        return true;
    }
    // `content` stands for the object's scene object. Example: with `Consider::Yes` a null content
    // fails and a present one goes on to the requirements; `Consider::No` turns that around, and
    // `Consider::Ignore` lets both through.
    if ((hasSceneObject == Consider::Yes && !content) || (hasSceneObject == Consider::No && content)) {
        return false;
    }
    // Requirements that are not set count as met.
    return !requirements || requirements->Check(object);
}

void HUDObject::CreateLabels(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                             Ref<WorldObject> object, Ref<IContent> content) {
    // Starts from a fresh list, so that failing requirements leave no labels from the previous
    // layout.
    labels = List<Ref<BaseLabel>>();
    if (CheckRequirements(object, content)) {
        LayOut(owner, labels, displayBounds, GetText(content));
    }
}

void HUDObject::CreateLabelsEditor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds) {
    // A project without scene objects is previewed with null content instead of reading entry 0 of
    // an empty registry.
    auto standIn = Qarn::SceneObjects()->Count() > 0 ? Qarn::SceneObjects()->Get(0) : Ref<SceneObject>();
    LayOut(owner, labels, displayBounds, GetText(standIn));
}

void HUDObject::LayOut(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds, const std::string& shown) {
    // Special codes are replaced after the content codes, so those that come in with the content's
    // own text are replaced as well.
    labels = StatusPartEntry::LayOut(owner, TextHelper::ReplaceSpecials(shown), displayBounds, lineSpacing, alignment,
                                     vAlignment, textFormat);
}

// The position plays no part: the click actions are judged by the owner and the release time
// alone.
bool HUDObject::CheckClick(Ref<Combatant> owner, Vector2 /*position*/, float releasedAfter, bool& clickConsumed) {
    return HUDClickAction::CheckClicks(clickAction, owner, releasedAfter, clickConsumed);
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

QARN_CLASS(ObjectHUDSetting, BaseHUDSetting) {
    QARN_STORED(emptyElements, hideEmptyHUD, curOver, cursorOverReverse, cursorOverUIBlocks, cursorOverHUD, childName,
                offset, useRangeLimit, invertRange, rangeToCamera, rangeLimit, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(gameState, variableCondition, image, element);
    QARN_MEANS(emptyElements, "Elements that show nothing still take their place in the box.");
    QARN_MEANS(hideEmptyHUD, "The box is hidden while its elements show nothing.");
    QARN_MEANS(curOver, "The box shows only while the pointer is over the object.");
    QARN_MEANS(cursorOverReverse,
               "With `curOver`, the box shows while the pointer is not over the object, and hides while it is.");
    QARN_MEANS(cursorOverUIBlocks, "With `curOver`, the pointer over the GUI counts as over no object.");
    QARN_MEANS(cursorOverHUD, "With `curOver`, the pointer over the box itself keeps it showing.");
    QARN_MEANS(childName, "The box follows this child of the object instead of the object itself.");
    QARN_MEANS(offset, "How far the box stands from the point it follows, on the screen.");
    QARN_MEANS(useRangeLimit,
               "The box shows only while the object is within `rangeLimit` of the player (or the camera).");
    QARN_MEANS(invertRange, "With `useRangeLimit`, the box shows only while the object is out of range.");
    QARN_MEANS(rangeToCamera, "With `useRangeLimit`, the range is counted from the camera instead of the player.");
    QARN_MEANS(rangeLimit, "The distance within which the box shows, with `useRangeLimit`; none limits nothing.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`; codes take the object's scene object.");
    QARN_MEANS(gameState, "The HUD shows only while the game is in these states.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the HUD to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its elements.");
    QARN_MEANS(element, "The texts the box shows about its object.");
}

void ObjectHUDSetting::SetData(Ref<DataObject> data) {
    // The base read comes first, so that image values found flat in the data are applied last and
    // win.
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat in the kind's data.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
}

// Without `useTitle` the title is empty, whatever `title` holds. The codes need an IContent, hence
// the cast from the simpler interface.
std::string ObjectHUDSetting::GetTitle(Ref<IContentSimple> content) {
    return useTitle ? ReplaceTypedContentCodes(StatusPartEntry::InLanguage(title), As<IContent>(content))
                    : std::string();
}

// Both conditions must hold. Range and cursor are not part of this: ObjectHUDSelection judges the
// range and ObjectHUDInstance the cursor.
bool ObjectHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return gameState->Check() && variableCondition->CheckVariables();
}

std::string ObjectHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Draws on the same two conditions as IsVisible; a condition added to one belongs in the other
    // too, or the reason given will not match what is seen.
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBoxContent> ObjectHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    // The content gets a counted reference to this setting and reads its elements, title and
    // images through it.
    return Make<ObjectHUDContent>(hud, Ref<ObjectHUDSetting>(this));
}

// The order of the tests settles the edge cases. With the limit off the answer is true even for a
// null object; with it on, a null object gives false. Example with a range of 10 and an object 12
// away: the plain setting gives false, and `invertRange` gives true.
bool ObjectHUDSetting::CheckPlayerRangeStatus(Ref<WorldObject> object) {
    if (!useRangeLimit) {
        return true;
    }
    if (!object) {
        return false;
    }
    // A range that the project left out limits nothing.
    if (!rangeLimit) {
        // This holds for `invertRange` too: with no range there is no outside, and the box is not
        // held back.
        return true;
    }
    const Vector3 position = object->GetTransform()->Position();
    // Handed by reference to CheckInRangeStatus, which reports through it; the starting value
    // stands if the call leaves it alone.
    bool status = true;
    if (rangeToCamera) {
        auto camera = Qarn::Game()->Camera();
        if (!camera) {
            // With no camera there is nothing to measure from, so the box stays hidden, even with
            // `invertRange`.
            return false;
        }
        rangeLimit->CheckInRangeStatus(position, camera->Object()->GetTransform()->Position(), invertRange, status);
    } else {
        auto group = Qarn::Game()->ActiveGroup();
        auto leader = group ? group->Leader() : Ref<Combatant>();
        if (!leader) {
            // The same holds for a missing group or leader: false, inverted or not.
            return false;
        }
        rangeLimit->CheckInRangeStatus(position, leader, invertRange, status);
    }
    return status;
}

}  // namespace QarnFramework::UI
