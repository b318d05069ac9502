// Picture files: the format comes from the content, so a PNG saved under a .jpg name reads.
#include "platform/storage/image_files.h"

#include <gtest/gtest.h>

#include "platform/storage/file_io.h"
#include "platform/storage/file_ops.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

// Writes a small picture in both formats under swapped extensions and reads each back, then checks
// that bad input yields no picture and no file.
TEST(ImageFiles, WriteAndReadBothFormats) {
    test::TempFolder folder;
    Image picture(5, 3, {40, 80, 120, 200});
    // One odd pixel in the last corner of the 5 by 3 picture would expose flipped or shifted rows.
    picture.Set(4, 2, {255, 255, 255, 255});
    ASSERT_TRUE(Files::WritePng(folder / "thumb.jpg", picture));  // the name lies
    ASSERT_TRUE(Files::WriteJpeg(folder / "photo.png", picture));

    const auto png = Files::ReadImage(folder / "thumb.jpg", kLargestPictureLimits);
    ASSERT_TRUE(png);
    // PNG is lossless, so pixels must match exactly; JPEG is lossy, so only its size is compared
    // below.
    EXPECT_EQ(png->pixels, picture.pixels);
    const auto jpeg = Files::ReadImage(folder / "photo.png", kLargestPictureLimits);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width, 5);
    EXPECT_EQ(jpeg->height, 3);
}

TEST(ImageFiles, FailuresGiveNothing) {
    test::TempFolder folder;
    ASSERT_TRUE(Files::WriteText(folder / "fake.png", "not a picture"));
    EXPECT_FALSE(Files::ReadImage(folder / "fake.png", kLargestPictureLimits));
    EXPECT_FALSE(Files::ReadImage(folder / "missing.png", kLargestPictureLimits));
    EXPECT_FALSE(Files::WritePng(folder / "empty.png", Image{}));
    // A refused write must not leave an empty file behind.
    EXPECT_FALSE(Files::Exists(folder / "empty.png"));
}

}  // namespace
}  // namespace qb
