/*
 * Handles requests on model view objects, from setup and model assignment to image, material and
 * portrait queries, by passing labels to Unbuilt::Result. Several method names recur on
 * ModelViewCombatant and BaseModelViewInstance, and the class prefix in the label keeps them
 * distinct. No model or image is held by these bodies, so Init, SetModel, Image and Clear impose
 * no order on one another here.
 */
#include "framework/gui/model_view/model_view_instance.h"

#include "unbuilt/unbuilt.h"

// The setup type is deduced from this class's own declaration, so it need not be the same as the
// one ModelViewInstance returns.
auto QarnFramework::CombatantModelViewInstance::GetSetup()
    -> decltype(std::declval<QarnFramework::CombatantModelViewInstance&>().GetSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::CombatantModelViewInstance&>().GetSetup())>(
        "CombatantModelViewInstance.GetSetup");
}

// Does not call BaseModelViewInstance::Clear; the two are handled as separate requests.
auto QarnFramework::ModelViewCombatant::Clear()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().Clear())>(
        "ModelViewCombatant.Clear");
}

auto QarnFramework::ModelViewCombatant::GetMaterial()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().GetMaterial()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().GetMaterial())>(
        "ModelViewCombatant.GetMaterial");
}

// Non-const here, while BaseModelViewInstance::Image is const, so this one cannot be called
// through a const object.
auto QarnFramework::ModelViewCombatant::Image()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().Image()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().Image())>(
        "ModelViewCombatant.Image");
}

auto QarnFramework::ModelViewCombatant::Init() -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().Init())>(
        "ModelViewCombatant.Init");
}

// Separate from PortraitPosition, with no fallback from one to the other in these bodies.
auto QarnFramework::ModelViewCombatant::OwnPortraitPosition()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().OwnPortraitPosition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().OwnPortraitPosition())>(
        "ModelViewCombatant.OwnPortraitPosition");
}

auto QarnFramework::ModelViewCombatant::PortraitPosition()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().PortraitPosition()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().PortraitPosition())>(
        "ModelViewCombatant.PortraitPosition");
}

// Does not look at GetMaterial, so the mask answer and the material are obtained independently.
auto QarnFramework::ModelViewCombatant::UseAlphaMask()
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().UseAlphaMask()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().UseAlphaMask())>(
        "ModelViewCombatant.UseAlphaMask");
}

// Shares its name with the combatant instance's GetSetup; the declval class decides which
// declaration supplies the return type.
auto QarnFramework::ModelViewInstance::GetSetup()
    -> decltype(std::declval<QarnFramework::ModelViewInstance&>().GetSetup()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewInstance&>().GetSetup())>(
        "ModelViewInstance.GetSetup");
}

// Passing a null Ref is not treated as a request to clear: this body has no branch on a0.
auto QarnFramework::ModelViewCombatant::SetModel(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::ModelViewCombatant&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ModelViewCombatant&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("ModelViewCombatant.SetModel");
}

auto QarnFramework::BaseModelViewInstance::Clear()
    -> decltype(std::declval<QarnFramework::BaseModelViewInstance&>().Clear()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseModelViewInstance&>().Clear())>(
        "BaseModelViewInstance.Clear");
}

// The const on the method and on the declval object go together; dropping just the one in decltype
// could select a non-const overload or change the deduced type.
auto QarnFramework::BaseModelViewInstance::Image() const
    -> decltype(std::declval<const QarnFramework::BaseModelViewInstance&>().Image()) {
    return Unbuilt::Result<decltype(std::declval<const QarnFramework::BaseModelViewInstance&>().Image())>(
        "BaseModelViewInstance.Image");
}

// The same return form works whether Init is declared void or not, because C++ lets a void
// function return a void expression.
auto QarnFramework::BaseModelViewInstance::Init()
    -> decltype(std::declval<QarnFramework::BaseModelViewInstance&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseModelViewInstance&>().Init())>(
        "BaseModelViewInstance.Init");
}

// The Ref arrives by value, and declval gives an rvalue of the same type, so the expression models
// passing a temporary Ref.
auto QarnFramework::BaseModelViewInstance::SetModel(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::BaseModelViewInstance&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseModelViewInstance&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BaseModelViewInstance.SetModel");
}
