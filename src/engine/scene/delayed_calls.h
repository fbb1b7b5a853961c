#pragma once

#include "engine/scene/fwd.h"

/// The calls that components have asked for; game code goes through `Component::CallAfter` and its kin.
namespace Engine::DelayedCalls {

/// Without an interval the call is made once.
void Add(Ref<Component> owner, Callback<void()> call, float delay, std::optional<float> interval);
bool IsPending(const Component& owner, const Callback<void()>& call);
void Cancel(const Component& owner, const Callback<void()>& call);
void CancelAll(const Component& owner);

/// Makes the calls that are due, in the order in which they were asked for.
void Advance();
void Reset();

}  // namespace Engine::DelayedCalls
