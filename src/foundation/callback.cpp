#include "foundation/callback.h"

namespace Foundation::Detail {

void Delegate::TraceReferences(Tracer& tracer) {
    tracer(receiver, parts);
}

bool Delegate::Equals(const Delegate& other) const {
    if (method && other.method) {
        return receiver == other.receiver && std::string_view(method) == other.method;
    }
    return this == &other || (function && function == other.function);
}

int CallbackBase::Count() const {
    if (IsEmpty()) {
        return 0;
    }
    return target_->thunk ? 1 : target_->parts.Count();
}

Delegate& CallbackBase::Entry(int index) const {
    return target_->thunk ? *target_ : *target_->parts[index];
}

void CallbackBase::SetMethod(const RefBase& receiver, void* self, const char* method, Delegate::Erased thunk) {
    target_ = Make<Delegate>();
    target_->receiver = receiver;
    target_->self = self;
    target_->method = method;
    target_->thunk = thunk;
}

void CallbackBase::SetFunction(Delegate::Erased function, Delegate::Erased thunk) {
    if (function) {
        target_ = Make<Delegate>();
        target_->function = function;
        target_->thunk = thunk;
    }
}

void CallbackBase::SetClosure(Delegate* closure, Delegate::Erased thunk) {
    if (closure->thunk && closure->thunk != thunk) {
        throw Error("The result of Bind was converted to two different callback types");
    }
    closure->thunk = thunk;
    target_ = closure;
}

void CallbackBase::Add(CallbackBase added) {
    if (IsEmpty()) {
        target_ = added.target_;
        return;
    }
    for (int i = 0; i < added.Count(); ++i) {
        OwnParts().Add(&added.Entry(i));
    }
}

void CallbackBase::Remove(CallbackBase removed) {
    for (int i = removed.Count() - 1; i >= 0; --i) {
        int found = Count() - 1;
        while (found >= 0 && !Entry(found).Equals(removed.Entry(i))) {
            --found;
        }
        if (found >= 0 && Count() == 1) {
            Clear();
        } else if (found >= 0) {
            OwnParts().RemoveAt(found);
        }
    }
}

bool CallbackBase::Equals(const CallbackBase& other) const {
    bool equal = Count() == other.Count();
    for (int i = 0; equal && i < Count(); ++i) {
        equal = Entry(i).Equals(other.Entry(i));
    }
    return equal;
}

/// The entries as a list that no copy of this callback, and no call in progress, can see.
List<Ref<Delegate>>& CallbackBase::OwnParts() {
    if (target_->thunk || target_->ReferenceCount() > 1) {
        auto own = Make<Delegate>();
        own->parts = target_->thunk ? List<Ref<Delegate>>{target_} : target_->parts;
        target_ = own;
    }
    return target_->parts;
}

}  // namespace Foundation::Detail
