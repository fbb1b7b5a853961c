/*
 * Checks that an image setting still loads data that stored its texture directly, and when it
 * makes a label from a texture or a colour.
 */
#include "framework/gui/contents/base_image.h"

#include "engine/render/texture.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/text/labels.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class BaseImageTest : public FrameworkTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(BaseImageTest, OlderDataThatKeptTheTextureItselfStillShowsIt) {
    auto texture = Make<Texture>(4, 2);
    auto data = Make<DataObject>();
    data->Set("useImage", true);
    // The texture is stored directly under the key, and SetData has to turn it into the asset
    // reference that the image field now holds.
    data->Set("image", texture);
    auto image = Make<BaseImage>();
    image->SetData(data);
    EXPECT_EQ(AssetOf(image->image), texture);
    auto label = image->Create({0, 0, 10, 10});
    ASSERT_TRUE(label);
    EXPECT_EQ(label->image, texture);
}

TEST_F(BaseImageTest, ATextureImageWithoutATextureMakesNoLabelButAColourImageDoes) {
    auto image = Make<BaseImage>();
    image->useImage = true;
    EXPECT_TRUE(image->Create({0, 0, 10, 10}).IsNull());
    image->useImage = false;
    auto label = image->Create({0, 0, 10, 10});
    ASSERT_TRUE(label);
    // The label has an image although no texture was set.
    EXPECT_TRUE(label->image);
    EXPECT_EQ(label->scaleMode, ImageScaleMode::StretchToFill);
}

}  // namespace
}  // namespace QarnFramework
