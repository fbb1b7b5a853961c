/*
 * Describes a destination for menus and carries out the journey there. Use hands the targets and
 * the fades to a scene changer made for that one journey, which does the actual work. The
 * conditions are asked only in Available, so a caller for whom they count has to ask it before
 * Use.
 */
#include "framework/game/scenes/teleport.h"

#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(Teleport, BaseLanguageData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::AreaType));
    QARN_STORED(target, variables, useFadeOut, fadeOut, useFadeIn, fadeIn, portrait);
    QARN_MEANS(typeID, "The area type the teleport is listed under in menus.");
    QARN_MEANS(target,
               "The scene and the spawn point the teleport leads to; with several, one is drawn at random each "
               "time it is used.");
    QARN_MEANS(variables,
               "The variable conditions under which the teleport can be used; otherwise menus show it greyed out.");
    QARN_MEANS(useFadeOut, "The screen fades out with `fadeOut` before the scene changes.");
    QARN_MEANS(fadeOut, "The fade before the scene changes, with `useFadeOut`.");
    QARN_MEANS(useFadeIn, "The screen fades in with `fadeIn` once the new scene has loaded.");
    QARN_MEANS(fadeIn, "The fade after the new scene has loaded, with `useFadeIn`.");
    QARN_MEANS(portrait, "The teleport's portraits by portrait type, shown in menus.");
}

Teleport::Teleport() {
    target.Add(Make<SceneTarget>());
}

bool Teleport::Available() {
    // Evaluated anew with each call, so the answer can change between listing a teleport and using
    // it.
    return variables->CheckVariables();
}

void Teleport::Use() {
    // The changer is a component and needs an object to sit on, which the teleport, being settings
    // data, does not have. Targets and fades are all set before StartEvent, so that the change
    // starts with this teleport's values and not with the changer's defaults.
    auto changer = Make<WorldObject>()->AddComponent<SceneChanger>();
    changer->UseTargetsOf(Ref<Teleport>(this), target);
    changer->useFadeOut = useFadeOut;
    changer->fadeOut = fadeOut;
    changer->useFadeIn = useFadeIn;
    changer->fadeIn = fadeIn;
    changer->StartEvent({});
}

Ref<IContentSimple> Teleport::GetTypeContent() {
    return Qarn::AreaTypes()->Get(typeID);
}

std::string Teleport::GetIconTextCode() {
    // The ID is written straight after the word: a teleport with the real ID 3 gives
    // "#teleport.icon3#".
    return "#teleport.icon" + std::to_string(RealID()) + "#";
}

Ref<IPortrait> Teleport::GetPortrait(int portraitTypeID) {
    return TypeImagePortrait::GetPortrait(portraitTypeID, portrait);
}

}  // namespace QarnFramework
