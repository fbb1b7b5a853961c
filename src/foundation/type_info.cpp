/*
 * Turns C++ type identities into dotted names for display, and stores an object in a type-erased
 * reference once its class is checked.
 */
#include "foundation/type_info.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Foundation {

std::string TypeName(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, hence `std::free`; on failure the mangled name
    // serves instead. `Engine::Texture*` ends as "Engine.Texture".
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*')) {
        name.pop_back();
    }
    return Text::Replace(Text::Replace(name, "(anonymous namespace)::", ""), "::", ".");
}

std::string TypeInfo::Name() const {
    return TypeName(*id);
}

bool TypeInfo::AssignReference(void* reference, const RefBase& object) const {
    const ClassInfo* wanted = TargetClass();
    // Null fits every reference type; an object is refused when no registered class is wanted.
    if (!object.IsNull() && !(wanted && object.Owner()->GetClassInfo().IsA(*wanted))) {
        return false;
    }
    // A registered class begins with its `Managed` base, so the owner is also the typed pointer.
    *static_cast<RefBase*>(reference) = Ref<Managed>(object);
    return true;
}

}  // namespace Foundation
