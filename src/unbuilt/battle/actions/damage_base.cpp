/*
 * Defines three DamageBase methods as thin forwards: the return type is read back from the
 * member's own declaration, and Unbuilt::Result, instantiated for that type, supplies the value
 * from a "Class.Method" label.
 */
#include "framework/battle/actions/damage_base.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::DamageBase::Init() -> decltype(std::declval<QarnFramework::DamageBase&>().Init()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageBase&>().Init())>("DamageBase.Init");
}

auto QarnFramework::DamageBase::OnEnabled() -> decltype(std::declval<QarnFramework::DamageBase&>().OnEnabled()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageBase&>().OnEnabled())>("DamageBase.OnEnabled");
}

auto QarnFramework::DamageBase::OnFirstFrame() -> decltype(std::declval<QarnFramework::DamageBase&>().OnFirstFrame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::DamageBase&>().OnFirstFrame())>(
        "DamageBase.OnFirstFrame");
}
