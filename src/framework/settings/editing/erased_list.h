#pragma once

namespace QarnFramework {

/// A stored list field, seen through its type whatever its elements are.
class ErasedList {
public:
    ErasedList(const TypeInfo& type, void* address) : type_(type), address_(address) {}

    int Count() const { return type_.container.count(address_); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    void* At(int index) const { return type_.container.at(address_, index); }
    const TypeInfo& Element() const { return *type_.element; }

    /// Grows with new default elements (a new record for a list of records), or drops the elements past `count`.
    void Resize(int count);
    /// Appends `value`, or a new default element when it is none or does not fit.
    void Append(const Value& value);
    void RemoveAt(int index);
    /// Keeps the order of the elements that stay.
    void RemoveWhere(FunctionRef<bool(void* element)> goes);
    /// Swaps with the next element (`down`) or the previous one, when both are there.
    void SwapWithNeighbour(int index, bool down);

private:
    void SetDefault(int index);

    const TypeInfo& type_;
    void* address_;
};

}  // namespace QarnFramework
