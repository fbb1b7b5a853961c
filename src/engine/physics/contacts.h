#pragma once

#include <map>

#include "engine/physics/collision.h"

namespace Engine {

/// Two colliders that touch in a physics step.
struct Contact {
    struct Side {
        Ref<ColliderBase> collider;
        /// Its object hears of the contact too.
        Ref<RigidbodyBase> body;
    };

    Side first;
    Side second;
    bool isTrigger = false;
    /// As the first side sees it.
    ContactPoint point;
};

/// By the numbers of the two colliders, the lower first.
using Contacts = std::map<std::pair<int, int>, Contact>;

/// Tells the components on both sides which contacts ended, began and go on. A contact ends unreported when one of its
/// colliders is disabled or destroyed.
void ReportContacts(const Contacts& before, const Contacts& now);

}  // namespace Engine
