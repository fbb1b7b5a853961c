#include "framework/core/records/address_table.h"

namespace QarnFramework {
namespace {

/// Neighbouring objects, as the classes of one folder are, more of them than the table has places for; one of them is
/// made while another is, as a record's plan may ask for the plan of a record that it holds.
TEST(AddressTableTest, EveryKeyKeepsTheValueThatWasMadeForItOnceAlsoBeyondTheTablesPlaces) {
    constexpr int kCount = 5000;
    static std::array<int, kCount> objects{};
    const auto table = std::make_unique<AddressTable<int>>();
    int made = 0;
    const auto valueOf = [&](int i) {
        return table->Get(&objects[static_cast<std::size_t>(i)], [&] {
            ++made;
            if (i == 7) {
                // Made first, while 7 is being made.
                EXPECT_EQ(table->Get(&objects[8], [&] { return ++made, 8 * 3; }), 8 * 3);
            }
            return i * 3;
        });
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kCount; ++i) {
            ASSERT_EQ(valueOf(i), i * 3) << "round " << round << ", object " << i;
        }
    }
    EXPECT_EQ(made, kCount);
}

}  // namespace
}  // namespace QarnFramework
