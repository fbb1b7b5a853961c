/*
 * Pins down when two preview selections are equal, what their hash covers and which targets they
 * contain. Equality weighs the target list and the user values, whereas the hash leaves the
 * targets out. A missing target list stands for everybody and differs from an empty one.
 */
#include "framework/combatants/status/preview_selection.h"

#include "framework/combatants/core/combatant.h"

namespace QarnFramework {
namespace {

TEST(PreviewSelectionTest, SelectionsCompareByTheirListsAndAMissingListIsNotAnEmptyOne) {
    const auto user = Make<Combatant>();
    const auto wolf = Make<Combatant>();
    const auto bear = Make<Combatant>();
    using Targets = std::optional<List<Ref<Combatant>>>;
    auto make = [user](Targets targets) {
        return Make<PreviewSelection>(user, targets, Ref<IPreviewable>(), /*isTooltip=*/false);
    };
    EXPECT_TRUE(
        PreviewSelection::Equals(make(List<Ref<Combatant>>{wolf, bear}), make(List<Ref<Combatant>>{wolf, bear})));
    // The same targets in another order make a different selection.
    EXPECT_FALSE(
        PreviewSelection::Equals(make(List<Ref<Combatant>>{wolf, bear}), make(List<Ref<Combatant>>{bear, wolf})));
    EXPECT_FALSE(PreviewSelection::Equals(make(std::nullopt), make(List<Ref<Combatant>>{})));
    EXPECT_TRUE(PreviewSelection::Equals({}, {}));
    EXPECT_FALSE(PreviewSelection::Equals(make(std::nullopt), {}));
    // Unequal selections may share a hash; equal ones must, and leaving the targets out keeps that
    // true.
    EXPECT_EQ(make(List<Ref<Combatant>>{wolf})->GetHashCode(), make(std::nullopt)->GetHashCode())
        << "the hash follows the user and the content only";
    // Worked out: (17 * 23 + 0) * 23 + 0 = 8993.
    EXPECT_EQ(Make<PreviewSelection>(Ref<Combatant>(), Ref<PreviewValues>())->GetHashCode(), (17 * 23) * 23)
        << "a missing user and content count 0";

    // Without a list every target is contained, yet none counts as selected.
    auto everybody = make(std::nullopt);
    EXPECT_TRUE(everybody->ContainsTarget(bear));
    EXPECT_FALSE(everybody->IsSelectedTarget(bear));
    auto some = make(List<Ref<Combatant>>{wolf});
    EXPECT_TRUE(some->ContainsTarget(wolf));
    EXPECT_FALSE(some->ContainsTarget(bear));
}

// The values are compared by content: a and b hold separate objects with the same numbers.
TEST(PreviewSelectionTest, UserValuesMustMatchForSelectionsToBeEqual) {
    const auto user = Make<Combatant>();
    auto a = Make<PreviewSelection>(user, Make<PreviewValues>(10.0f, 0.0f));
    auto b = Make<PreviewSelection>(user, Make<PreviewValues>(10.0f, 0.0f));
    auto c = Make<PreviewSelection>(user, Make<PreviewValues>(10.0f, 1.0f));
    EXPECT_TRUE(PreviewSelection::Equals(a, b));
    EXPECT_FALSE(PreviewSelection::Equals(a, c));
    EXPECT_FALSE(PreviewSelection::Equals(a, Make<PreviewSelection>(user, Ref<PreviewValues>())));
}

}  // namespace
}  // namespace QarnFramework
