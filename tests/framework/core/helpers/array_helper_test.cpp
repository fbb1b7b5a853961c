/*
 * Checks the list helpers on small literal lists, first the edits that change a list in place and
 * then the conversions between lists of floats and geometry values. The edits in the first test
 * build on one another, so a changed step alters what the later ones expect.
 */
#include "framework/core/helpers/array_helper.h"

namespace QarnFramework {
namespace {

TEST(ArrayHelperTest, EditsReplaceTheListOrFailWithoutChangingIt) {
    List<int> list{1, 2, 3};
    // Takes the value 1 out and puts it back at index 2 of what is left: {2, 3} becomes {2, 3, 1}.
    ArrayHelper::Change(list, 1, 2);
    EXPECT_EQ(list, (List<int>{2, 3, 1}));
    ArrayHelper::Change(list, 7, 0);
    EXPECT_EQ(list, (List<int>{7, 2, 3, 1})) << "a value that is not there is inserted";
    // The first entry cannot go up and the last, index 3 of four, cannot go down.
    EXPECT_THROW(ArrayHelper::MoveUp(list, 0), Error);
    EXPECT_THROW(ArrayHelper::MoveDown(list, 3), Error);
    ArrayHelper::MoveDown(list, 0);
    EXPECT_EQ(list, (List<int>{2, 7, 3, 1}));
    // The given index is the last one kept, so 3 removes nothing from four entries, while 4 lies
    // outside the list and throws.
    ArrayHelper::RemoveAfter(list, 3);
    EXPECT_EQ(list.Count(), 4);
    EXPECT_THROW(ArrayHelper::RemoveAfter(list, 4), Error);
    EXPECT_EQ(list.Count(), 4);
    ArrayHelper::RemoveAfter(list, 1);
    EXPECT_EQ(list, (List<int>{2, 7}));
    // Keeping up to index -1 keeps nothing, so this empties the list without an error.
    ArrayHelper::RemoveAfter(list, -1);
    EXPECT_TRUE(list.IsEmpty());

    EXPECT_EQ(ArrayHelper::Copy(2, List<int>{1, 2, 3}), (List<int>{1, 2}));
    // A count beyond the source is filled up with the given value.
    EXPECT_EQ(ArrayHelper::Copy(4, List<int>{1, 2}, 9), (List<int>{1, 2, 9, 9}));
}

TEST(ArrayHelperTest, GeometryTakesWholeValuesFromFloats) {
    EXPECT_EQ(ArrayHelper::GetColor({1, 1, 1}), Color(0, 0, 0, 0)) << "too short is transparent black";
    EXPECT_EQ(ArrayHelper::GetRect({1, 2, 3, 4}), Rect(1, 2, 3, 4));
    // The seventh float does not make a whole vector and is dropped.
    EXPECT_EQ(ArrayHelper::GetVector3Array({1, 2, 3, 4, 5, 6, 7}), (List<Vector3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(ArrayHelper::ToArray(List<Vector2>{{1, 2}, {3, 4}}), (List<float>{1, 2, 3, 4}));
    EXPECT_EQ(ArrayHelper::ToArray(Color(0.1F, 0.2F, 0.3F, 0.4F)), (List<float>{0.1F, 0.2F, 0.3F, 0.4F}));

    // A key takes four floats, so two keys give eight, and reading them back restores equal keys.
    const AnimationCurve curve(List<CurveKey>{{0, 1, 0, 0.5F}, {2, 3, 0.5F, 0}});
    EXPECT_EQ(ArrayHelper::ToArray(curve), (List<float>{0, 1, 0, 0.5F, 2, 3, 0.5F, 0}));
    EXPECT_EQ(ArrayHelper::GetAnimationCurve(ArrayHelper::ToArray(curve)).Keys(), curve.Keys());
}

}  // namespace
}  // namespace QarnFramework
