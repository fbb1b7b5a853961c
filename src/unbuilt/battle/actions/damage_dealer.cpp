/*
 * Routes the DamageDealer methods to Unbuilt::Result, passing a label made of the class and method
 * name, and sends DamageDealerActivation::SetData to BaseData instead. The parameters of the
 * DamageDealer methods fix the signature but are not read in the bodies. These bodies do not call
 * one another, touch no member directly and impose no call order. Return types are taken from the
 * class declarations, so a changed return type in the header is picked up here without an edit,
 * while a changed parameter list has to be repeated in the definition.
 */
#include "framework/battle/actions/damage_dealer.h"

#include "unbuilt/unbuilt.h"

// The return type is whatever the class declares for a call with this argument. std::declval
// supplies an object and an argument inside an unevaluated operand, so naming the method in its
// own signature neither recurses nor needs a constructed DamageDealer. The declaration must state
// its return type, because a deduced one could not be queried here.
auto QarnFramework::DamageDealer::CheckOrigin(Foundation::Ref<Engine::Transform> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().CheckOrigin(
        std::declval<Foundation::Ref<Engine::Transform>>())) {
    // The template argument repeats the expression from the signature. Keep the two the same, or
    // Result would be instantiated for a type other than the one this method returns.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().CheckOrigin(
        std::declval<Foundation::Ref<Engine::Transform>>()))>("DamageDealer.CheckOrigin");
}

// The string type is spelled with the inline namespace that libstdc++ uses for its newer ABI,
// where it is the same type as std::string. A build against another standard library would not
// find this name.
auto QarnFramework::DamageDealer::CheckTags(
    Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().CheckTags(
        std::declval<Foundation::List<
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>())) {
    // The list is not walked, so an empty list and a filled one take the same path.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().CheckTags(
        std::declval<Foundation::List<
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>()))>(
        "DamageDealer.CheckTags");
}

// Shares its parameter list with DoDamage, so the compiler cannot tell a mix-up by types. When
// copying one to the other, change the qualified name, both decltype expressions and the label
// together.
auto QarnFramework::DamageDealer::CustomDamage(Foundation::Ref<Engine::WorldObject> a0, Engine::Vector3 const& a1,
                                               Engine::Quaternion const& a2)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().CustomDamage(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().CustomDamage(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>()))>("DamageDealer.CustomDamage");
}

// Does not consult CheckOrigin or CheckTags and does not fall back to CustomDamage; any such
// ordering would have to be added in this body.
auto QarnFramework::DamageDealer::DoDamage(Foundation::Ref<Engine::WorldObject> a0, Engine::Vector3 const& a1,
                                           Engine::Quaternion const& a2)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().DoDamage(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>())) {
    // The object, the vector and the quaternion are not passed on; only the label identifies the
    // call.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().DoDamage(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<Engine::Vector3 const&>(),
        std::declval<Engine::Quaternion const&>()))>("DamageDealer.DoDamage");
}

// Carries its own label, distinct from "DamageBase.Init", and does not call the DamageBase method
// of the same name.
auto QarnFramework::DamageDealer::Init() -> decltype(std::declval<QarnFramework::DamageDealer&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().Init())>("DamageDealer.Init");
}

// The collision arrives by const reference, so std::declval is given the reference type too and
// yields an lvalue, just as a caller's named object would. The body does not go on to DoDamage.
auto QarnFramework::DamageDealer::OnCollisionEnter(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionEnter(
        std::declval<Engine::Collision const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionEnter(
        std::declval<Engine::Collision const&>()))>("DamageDealer.OnCollisionEnter");
}

// Engine::Collision2D is a separate type from Engine::Collision. The parameter and both declval
// arguments have to name the 2D type, otherwise the lookup would ask about a call this method does
// not accept.
auto QarnFramework::DamageDealer::OnCollisionEnter2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionEnter2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionEnter2D(
        std::declval<Engine::Collision2D const&>()))>("DamageDealer.OnCollisionEnter2D");
}

// Neither this body nor OnCollisionEnter records the contact itself, so there is nothing here to
// undo and no enter-before-exit order is checked.
auto QarnFramework::DamageDealer::OnCollisionExit(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionExit(
        std::declval<Engine::Collision const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionExit(
        std::declval<Engine::Collision const&>()))>("DamageDealer.OnCollisionExit");
}

// The "2D" suffix in the label is what separates this call from OnCollisionExit, since the label
// carries no parameter types.
auto QarnFramework::DamageDealer::OnCollisionExit2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionExit2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionExit2D(
        std::declval<Engine::Collision2D const&>()))>("DamageDealer.OnCollisionExit2D");
}

// Keeps no timer or count between calls, so repeated contact with the same object is handled the
// same way each time in this body.
auto QarnFramework::DamageDealer::OnCollisionStay(Engine::Collision const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionStay(
        std::declval<Engine::Collision const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionStay(
        std::declval<Engine::Collision const&>()))>("DamageDealer.OnCollisionStay");
}

// Independent of OnCollisionStay: neither handler delegates to the other, so a change to one must
// be made in the other by hand.
auto QarnFramework::DamageDealer::OnCollisionStay2D(Engine::Collision2D const& a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionStay2D(
        std::declval<Engine::Collision2D const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnCollisionStay2D(
        std::declval<Engine::Collision2D const&>()))>("DamageDealer.OnCollisionStay2D");
}

// Takes no elapsed time and advances no state of its own; just the label goes to Result.
auto QarnFramework::DamageDealer::OnFrame() -> decltype(std::declval<QarnFramework::DamageDealer&>().OnFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnFrame())>("DamageDealer.OnFrame");
}

// Receives a Ref to the world object rather than a collision record, so there is no contact data
// in the signature to derive a position or rotation from, which DoDamage takes as separate
// arguments.
auto QarnFramework::DamageDealer::OnParticleCollision(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnParticleCollision(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnParticleCollision(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("DamageDealer.OnParticleCollision");
}

// The Ref is taken by value, so declval is given the plain type and yields an rvalue that can
// initialise the parameter. The collision handlers differ here, as they take const references.
auto QarnFramework::DamageDealer::OnTriggerEnter(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerEnter(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("DamageDealer.OnTriggerEnter");
}

// Needs Engine::Collider2D in the parameter and in both decltype expressions, matching the 2D
// collision handlers in having a method name of its own rather than an overload.
auto QarnFramework::DamageDealer::OnTriggerEnter2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerEnter2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("DamageDealer.OnTriggerEnter2D");
}

// Does not look up an earlier OnTriggerEnter for the same collider, so an exit without an enter
// follows the same path.
auto QarnFramework::DamageDealer::OnTriggerExit(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerExit(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("DamageDealer.OnTriggerExit");
}

// The Ref is not dereferenced here, so a null one makes no difference to this body.
auto QarnFramework::DamageDealer::OnTriggerExit2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerExit2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("DamageDealer.OnTriggerExit2D");
}

// No interval or repeat limit is applied in this body; a call goes straight to Result.
auto QarnFramework::DamageDealer::OnTriggerStay(Foundation::Ref<Engine::Collider> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerStay(
        std::declval<Foundation::Ref<Engine::Collider>>()))>("DamageDealer.OnTriggerStay");
}

// Separate from OnTriggerStay in both name and label, so the two can be told apart wherever the
// label is used.
auto QarnFramework::DamageDealer::OnTriggerStay2D(Foundation::Ref<Engine::Collider2D> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().OnTriggerStay2D(
        std::declval<Foundation::Ref<Engine::Collider2D>>()))>("DamageDealer.OnTriggerStay2D");
}

// The action is not inspected, so a null Ref and a set one take the same path through this body.
auto QarnFramework::DamageDealer::SetAction(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().SetAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().SetAction(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("DamageDealer.SetAction");
}

// Differs from SetAudioType in its first parameter, a clip reference instead of an int. The two
// are separate names, not overloads, and neither calls the other.
auto QarnFramework::DamageDealer::SetAudioClip(Foundation::Ref<Engine::AudioClip> a0,
                                               Foundation::Ref<QarnFramework::PlayAudioSettings> a1)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().SetAudioClip(
        std::declval<Foundation::Ref<Engine::AudioClip>>(),
        std::declval<Foundation::Ref<QarnFramework::PlayAudioSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().SetAudioClip(
        std::declval<Foundation::Ref<Engine::AudioClip>>(),
        std::declval<Foundation::Ref<QarnFramework::PlayAudioSettings>>()))>("DamageDealer.SetAudioClip");
}

// The int is not range checked: -1, 0 and 7 would all reach the same call. Using declval with int
// keeps the queried call an exact match for the parameter.
auto QarnFramework::DamageDealer::SetAudioType(int a0, Foundation::Ref<QarnFramework::PlayAudioSettings> a1)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().SetAudioType(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::PlayAudioSettings>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().SetAudioType(
        std::declval<int>(), std::declval<Foundation::Ref<QarnFramework::PlayAudioSettings>>()))>(
        "DamageDealer.SetAudioType");
}

// There is no branch on the flag, so true and false behave alike here, and the tag list is ignored
// in both cases.
auto QarnFramework::DamageDealer::SetDamageActive(
    bool a0, Foundation::List<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const& a1)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().SetDamageActive(
        std::declval<bool>(),
        std::declval<Foundation::List<
            std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char>>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().SetDamageActive(
        std::declval<bool>(), std::declval<Foundation::List<std::__cxx11::basic_string<
                                  char, std::char_traits<char>, std::allocator<char>>> const&>()))>(
        "DamageDealer.SetDamageActive");
}

// The two floats sit side by side, so swapping them at a call site compiles without complaint.
// With SetModel(obj, true, 0.5f, 2.0f), a2 is 0.5 and a3 is 2.0; neither is clamped or compared
// here.
auto QarnFramework::DamageDealer::SetModel(Foundation::Ref<Engine::WorldObject> a0, bool a1, float a2, float a3)
    -> decltype(std::declval<QarnFramework::DamageDealer&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<float>(),
        std::declval<float>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageDealer&>().SetModel(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<bool>(), std::declval<float>(),
        std::declval<float>()))>("DamageDealer.SetModel");
}

// Belongs to DamageDealerActivation, not DamageDealer, and does real forwarding: the data object
// is handed on unchanged, with no null check beforehand.
auto QarnFramework::DamageDealerActivation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::DamageDealerActivation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData qualifier is essential. An unqualified SetData(a0) would find this same method
    // again and recurse without end.
    BaseData::SetData(a0);
}
