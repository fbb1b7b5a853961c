#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "foundation/list.h"
#include "foundation/type_info.h"

namespace Foundation {

/// What crosses a call by name: nothing, a bool, an int, a float, a text, an object, a small plain value such as a
/// vector, or a list of those. Enumerations cross as ints.
class Value {
public:
    Value();
    Value(const Value& other);
    Value& operator=(const Value& other);
    ~Value();

    Value(std::nullptr_t) : Value() {}
    Value(const char* text) : Value(std::string(text)) {}
    template <class T>
    requires(!std::is_pointer_v<T> && !std::is_array_v<T>) Value(const T& value) : Value(Read(TypeOf<T>(), &value)) {}

    /// Boxes what lies at `address`. Types that cannot cross give nothing.
    static Value Read(const TypeInfo& type, const void* address);
    /// Zero, false or empty; for a reference, a new object if its class can make one.
    static Value DefaultOf(const TypeInfo& type);
    static Value OfList(List<Value> items);

    /// Stores the value at `address` if it fits that type. An int also fits a float and an enumeration.
    bool Write(const TypeInfo& type, void* address) const;

    bool IsNone() const;
    /// Whether it is of exactly this type, with no conversion.
    bool HasType(const TypeInfo& type) const;
    template <class T>
    bool Is() const {
        return HasType(TypeOf<T>());
    }

    template <class T>
    std::optional<T> Get() const {
        T value{};
        return Write(TypeOf<T>(), &value) ? std::optional<T>(std::move(value)) : std::nullopt;
    }
    /// The elements of a list, else null.
    const List<Value>* Items() const;

    /// Equal in kind and in value.
    bool operator==(const Value& other) const;

    void Trace(Tracer& tracer);

private:
    struct Plain {
        const TypeInfo* type;
        alignas(8) std::array<std::byte, 16> bytes;

        bool operator==(const Plain& other) const;
    };

    bool WriteList(const TypeInfo& type, void* address) const;

    std::variant<std::monostate, bool, int, float, std::string, Ref<Managed>, Plain, List<Value>> content_;
};

}  // namespace Foundation
