#pragma once

namespace QarnFramework {

/// Three values that travel together, such as a queued text with its kind and its combatant. It can key a map.
template <class T1, class T2, class T3>
class Tuple {
public:
    Tuple(T1 item1, T2 item2, T3 item3) : item1(std::move(item1)), item2(std::move(item2)), item3(std::move(item3)) {}

    const T1& Item1() const { return item1; }
    const T2& Item2() const { return item2; }
    const T3& Item3() const { return item3; }
    void SetItem1(T1 value) { item1 = std::move(value); }
    void SetItem2(T2 value) { item2 = std::move(value); }
    void SetItem3(T3 value) { item3 = std::move(value); }

    bool operator==(const Tuple&) const = default;
    std::size_t Hash() const {
        return Foundation::Detail::HashOf(item1) ^ Foundation::Detail::HashOf(item2) ^
               Foundation::Detail::HashOf(item3);
    }

private:
    T1 item1;
    T2 item2;
    T3 item3;

public:
    QARN_TRACED(item1, item2, item3);
};

/// The same three values as plain fields.
template <class T1, class T2, class T3>
struct Tripple {
    T1 value1;
    T2 value2;
    T3 value3;

    bool operator==(const Tripple&) const = default;
    QARN_TRACED(value1, value2, value3);
};

}  // namespace QarnFramework
