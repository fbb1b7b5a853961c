/*
 * Compares the contacts of two physics steps and calls the matching enter, stay or exit callbacks
 * on both sides. A contact is paired with a phase, which holds the callbacks for 3D and 2D, and
 * then goes to the collider's object and to the object of its body. Exits are reported before
 * enters and stays.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_base.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

template <class ColliderType, class CollisionType>
struct Callbacks {
    void (Component::*trigger)(Ref<ColliderType>);
    void (Component::*collision)(const CollisionType&);

    void Call(Component& receiver, Ref<ColliderType> other, bool isTrigger, const List<ContactPoint>& points) const {
        if (isTrigger) {
            (receiver.*trigger)(other);
        } else {
            (receiver.*collision)(CollisionType{other, other->Object(), other->GetTransform(), points});
        }
    }
};

struct Phase {
    Callbacks<Collider, Collision> in3D;
    Callbacks<Collider2D, Collision2D> in2D;
    bool touches;
};

constexpr Phase kEnter{{&Component::OnTriggerEnter, &Component::OnCollisionEnter},
                       {&Component::OnTriggerEnter2D, &Component::OnCollisionEnter2D},
                       true};
constexpr Phase kStay{{&Component::OnTriggerStay, &Component::OnCollisionStay},
                      {&Component::OnTriggerStay2D, &Component::OnCollisionStay2D},
                      true};
constexpr Phase kExit{{&Component::OnTriggerExit, &Component::OnCollisionExit},
                      {&Component::OnTriggerExit2D, &Component::OnCollisionExit2D},
                      false};

void Tell(const Contact::Side& side, Ref<ColliderBase> other, bool isTrigger, ContactPoint point, const Phase& phase) {
    List<ContactPoint> points;
    // An exit has no points to give and trigger callbacks take none, so the list is filled for
    // solid enters and stays.
    if (phase.touches && !isTrigger) {
        points.Add(point);
    }
    auto call = [&](Component& receiver) {
        if (auto other3D = As<Collider>(other)) {
            phase.in3D.Call(receiver, other3D, isTrigger, points);
        } else {
            phase.in2D.Call(receiver, As<Collider2D>(other), isTrigger, points);
        }
    };
    side.collider->Object()->Notify(call);
    // A body on another object hears of the contact as well; the comparison keeps an object that
    // has both collider and body from being told twice.
    if (side.body && side.body->Object() != side.collider->Object()) {
        side.body->Object()->Notify(call);
    }
}

void Report(const Contact& contact, const Phase& phase) {
    // An earlier callback of this step may have taken either away.
    if (contact.first.collider->IsActiveAndEnabled() && contact.second.collider->IsActiveAndEnabled()) {
        Tell(contact.first, contact.second.collider, contact.isTrigger, contact.point, phase);
        // The second side gets the same point with the normal turned round, as the stored one is
        // the first side's view.
        Tell(contact.second, contact.first.collider, contact.isTrigger, {contact.point.point, -contact.point.normal},
             phase);
    }
}

// A contact whose trigger flag has changed counts as a different one: when a solid collider
// becomes a trigger, the step reports a collision exit and then a trigger enter.
bool Holds(const Contacts& contacts, std::pair<int, int> key, const Contact& contact) {
    auto found = contacts.find(key);
    return found != contacts.end() && found->second.isTrigger == contact.isTrigger;
}

}  // namespace

void ReportContacts(const Contacts& before, const Contacts& now) {
    for (const auto& [key, contact] : before) {
        if (!Holds(now, key, contact)) {
            Report(contact, kExit);
        }
    }
    for (const auto& [key, contact] : now) {
        Report(contact, Holds(before, key, contact) ? kStay : kEnter);
    }
}

}  // namespace Engine
