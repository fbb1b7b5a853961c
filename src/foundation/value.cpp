/*
 * Boxes typed memory into a `Value` and writes it back, guided by a `TypeInfo` instead of
 * templates. `Read` picks the variant alternative by the type's kind and calls itself for the
 * elements of lists and optionals; `Write` goes the other way and reports whether the content
 * fits. "None" stands for a null reference, an empty optional and a type that cannot cross.
 * `HasType` is the strict test without conversions, on which `Write` relies for texts and plain
 * values.
 */
#include "foundation/value.h"

#include <cstring>

namespace Foundation {
namespace {

// Copying bytes lets an enumeration be read as an int without accessing it through a pointer of
// another type.
template <class T>
T Load(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

/// Copies as bytes, which also lets an int be stored in an enumeration.
template <class T>
bool Store(const T* value, void* address) {
    // Takes the result of `std::get_if`: null means that the value holds another alternative, and
    // then the memory stays untouched.
    if (value) {
        std::memcpy(address, value, sizeof *value);
    }
    return value != nullptr;
}

}  // namespace

Value::Value() = default;
Value::Value(const Value& other) = default;
Value& Value::operator=(const Value& other) = default;
Value::~Value() = default;

Value Value::Read(const TypeInfo& type, const void* address) {
    // `at` serves writing as well and so wants a mutable pointer; here the element is only read.
    const auto element = [&](int i) { return Read(*type.element, type.container.at(const_cast<void*>(address), i)); };
    Value result;
    switch (type.kind) {
        case TypeKind::Bool:
            result.content_ = Load<bool>(address);
            break;
        case TypeKind::Int:
        case TypeKind::Enum:
            result.content_ = Load<int>(address);
            break;
        case TypeKind::Float:
            result.content_ = Load<float>(address);
            break;
        case TypeKind::String:
            result.content_ = *static_cast<const std::string*>(address);
            break;
        case TypeKind::Reference:
            // A null reference stays none, so a `Ref<Managed>` stored here has an object behind
            // it, which `HasType` needs when it asks the owner for its class.
            if (const auto& object = *static_cast<const RefBase*>(address); !object.IsNull()) {
                result.content_.emplace<Ref<Managed>>(object);
            }
            break;
        case TypeKind::List:
            result.content_.emplace<List<Value>>();
            for (int i = 0; i < type.container.count(address); ++i) {
                std::get<List<Value>>(result.content_).Add(element(i));
            }
            break;
        case TypeKind::Optional:
            // An optional is not boxed as such: it gives its element or none. `Write` therefore
            // treats none as the order to empty it.
            return type.container.count(address) > 0 ? element(0) : result;
        case TypeKind::Other:
            // A field that is itself a `Value` gives its content directly and is not wrapped
            // again.
            if (type.Is<Value>()) {
                return *static_cast<const Value*>(address);
            }
            // The bytes start as zeros, so those beyond `plainSize` are equal in any two values of
            // one type, which the bytewise comparison in `Plain` needs. Types larger than the 16
            // bytes give none.
            if (Plain plain{&type, {}}; type.plainSize > 0 && type.plainSize <= plain.bytes.size()) {
                std::memcpy(plain.bytes.data(), address, type.plainSize);
                result.content_ = plain;
            }
            break;
    }
    return result;
}

Value Value::DefaultOf(const TypeInfo& type) {
    // As large as the buffer in `Plain`, so `Read` finds enough bytes here for any plain type it
    // accepts. Strings, references and lists have their own cases because zero bytes are no such
    // object.
    static constexpr std::array<std::byte, sizeof(Plain::bytes)> kZeros{};
    switch (type.kind) {
        case TypeKind::String:
            return "";
        case TypeKind::Reference:
            // A reference to an interface has no registered class to create from, so it gives
            // none.
            return type.TargetClass() ? Value(type.TargetClass()->Create()) : Value();
        case TypeKind::List:
            return OfList({});
        case TypeKind::Optional:
            return {};
        case TypeKind::Other:
            return type.plainSize > 0 ? Read(type, kZeros.data()) : Value();
        default:
            return Read(type, kZeros.data());
    }
}

Value Value::OfList(List<Value> items) {
    Value result;
    result.content_.emplace<List<Value>>(std::move(items));
    return result;
}

bool Value::Write(const TypeInfo& type, void* address) const {
    switch (type.kind) {
        case TypeKind::Bool:
            return Store(std::get_if<bool>(&content_), address);
        case TypeKind::Int:
        case TypeKind::Enum:
            return Store(std::get_if<int>(&content_), address);
        case TypeKind::Float:
            // An int 3 is turned into 3.0f and written by a second call, which then finds a float.
            // The reverse is not offered: a float does not fit an int.
            if (const int* whole = std::get_if<int>(&content_)) {
                return Value(static_cast<float>(*whole)).Write(type, address);
            }
            return Store(std::get_if<float>(&content_), address);
        case TypeKind::String:
            if (HasType(type)) {
                type.assign(address, &std::get<std::string>(content_));
            }
            return HasType(type);
        case TypeKind::Reference:
            if (const auto* object = std::get_if<Ref<Managed>>(&content_)) {
                return type.AssignReference(address, *object);
            }
            // None clears the reference; any other content that is not an object is refused.
            return IsNone() && type.AssignReference(address, {});
        case TypeKind::List:
            return WriteList(type, address);
        case TypeKind::Optional:
            // The optional needs an element before `at` can give its address, so it is resized
            // first.
            type.container.resize(address, IsNone() ? 0 : 1);
            return IsNone() || Write(*type.element, type.container.at(address, 0));
        case TypeKind::Other:
            if (type.Is<Value>()) {
                *static_cast<Value*>(address) = *this;
                return true;
            }
            if (HasType(type)) {
                std::memcpy(address, std::get<Plain>(content_).bytes.data(), type.plainSize);
            }
            return HasType(type);
    }
    return false;
}

/// Puts the old elements back if one of the new ones does not fit.
bool Value::WriteList(const TypeInfo& type, void* address) const {
    const auto fill = [&](const List<Value>& items) {
        type.container.resize(address, items.Count());
        bool fits = true;
        for (int i = 0; i < items.Count(); ++i) {
            // `&=` goes on after a misfit, so the elements behind it are still written.
            fits &= items[i].Write(*type.element, type.container.at(address, i));
        }
        return fits;
    };
    if (!Items()) {
        return false;
    }
    // Must be read before `fill`, which overwrites the list in place. Writing [1, "a"] to a list
    // of ints stores 1, fails at "a", then fills in the old elements and returns false.
    const Value before = Read(type, address);
    if (fill(*Items())) {
        return true;
    }
    fill(*before.Items());
    return false;
}

bool Value::IsNone() const {
    return std::holds_alternative<std::monostate>(content_);
}

bool Value::HasType(const TypeInfo& type) const {
    switch (type.kind) {
        case TypeKind::Bool:
            return std::holds_alternative<bool>(content_);
        case TypeKind::Int:
        case TypeKind::Enum:
            return std::holds_alternative<int>(content_);
        case TypeKind::Float:
            return std::holds_alternative<float>(content_);
        case TypeKind::String:
            return std::holds_alternative<std::string>(content_);
        case TypeKind::Reference: {
            const auto* object = std::get_if<Ref<Managed>>(&content_);
            // Accepts derived classes too. None is not of a reference type here, although `Write`
            // stores it as null.
            return object && type.TargetClass() && object->Owner()->GetClassInfo().IsA(*type.TargetClass());
        }
        case TypeKind::List:
            return Items() && Items()->All([&](const Value& item) { return item.HasType(*type.element); });
        case TypeKind::Optional:
            return IsNone() || HasType(*type.element);
        case TypeKind::Other:
            const auto* plain = std::get_if<Plain>(&content_);
            // Compares the C++ types, not the addresses of their descriptions.
            return plain && *plain->type->id == *type.id;
    }
    return false;
}

const List<Value>* Value::Items() const {
    return std::get_if<List<Value>>(&content_);
}

bool Value::operator==(const Value& other) const {
    return content_ == other.content_;
}

bool Value::Plain::operator==(const Plain& other) const {
    if (*type->id != *other.type->id) {
        return false;
    }
    // The type's own `==` comes first because equal values can differ in their bytes, as 0.0f and
    // -0.0f do.
    return type->equals ? type->equals(bytes.data(), other.bytes.data()) : bytes == other.bytes;
}

void Value::Trace(Tracer& tracer) {
    // Hands the tracer whichever alternative is held, so objects inside the value or its list are
    // reached through it.
    std::visit([&](auto& content) { tracer(content); }, content_);
}

}  // namespace Foundation
