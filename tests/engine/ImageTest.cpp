/*
 * Checks that Image accepts only complete PNG and JPEG data, reads its size, and writes the same
 * bytes back, and that an accepted picture can become a cached texture. The pictures are built in
 * memory and damaged at chosen byte offsets, so a refused input differs from a good one in a known
 * way. Tests that need the disk work below the fixture's writableDir.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "support/EngineTest.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

// The pointer goes into the string's own buffer, so the string must outlive its use and stay
// unchanged meanwhile.
const unsigned char* bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// A new Image per call keeps one case's outcome from affecting the next.
bool accepts(const std::string& data) {
    Image* image = Image::create();
    return image->initWithImageData(bytes(data), data.size());
}

// The PNG with the bytes from `at` on cut off.
std::string cut(const std::string& data, size_t at) { return data.substr(0, at); }

class ImageTest : public EngineTest {};

TEST_F(ImageTest, PngAndJpegPicturesAreMeasuredAndKeptAsTheyCame) {
    for (const auto& [name, data, format] :
         {std::tuple{"png", pictures::png(3, 2), Image::Format::PNG},
          std::tuple{"jpeg", pictures::jpeg(3, 2), Image::Format::JPG}}) {
        SCOPED_TRACE(name);
        Image* image = Image::create();
        ASSERT_TRUE(image->initWithImageData(bytes(data), data.size()));
        EXPECT_EQ(image->getFileType(), format);
        EXPECT_EQ(image->getWidth(), 3);
        EXPECT_EQ(image->getHeight(), 2);
        const std::string path = writableDir + name;
        ASSERT_TRUE(image->saveToFile(path));
        // Comparing whole files shows that saving writes the original encoded bytes and does not
        // encode the picture again.
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), data);
        EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    }
}

TEST_F(ImageTest, TruncatedForeignAndAbsurdFilesAreRefused) {
    const std::string png = pictures::png(4, 4);
    const std::string jpeg = pictures::jpeg(4, 4);
    std::string noData = pictures::png(4, 4);
    // The first 33 bytes are the 8-byte signature and the 25-byte IHDR chunk (4 length, 4 type, 13
    // data, 4 checksum); the last 12 are the empty IEND chunk.
    noData.erase(33, noData.size() - 33 - 12);  // IHDR straight to IEND
    std::string huge = png;
    // Offset 16 follows the signature, chunk length and type (8 + 4 + 4) and is the top byte of
    // the big-endian width, so 4 becomes 0x7F000004.
    huge[16] = '\x7F';  // a width of about two thousand million
    std::string jpegNoFrame = jpeg;
    // Thirteen bytes are the two-byte marker and an 11-byte segment, the size of a frame header
    // with one component (8 + 3).
    jpegNoFrame.erase(jpeg.find("\xFF\xC0"), 13);
    // A cut at 20 ends just after the PNG's width. The JPEG cut at 30 gets an end marker appended,
    // so the broken segment has to be noticed by itself.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a web page", "<html><body>Not found</body></html>"},
        {"JSON", "{\"error\":\"not found\"}"},
        {"PNG signature only", cut(png, 8)},
        {"PNG cut inside its header", cut(png, 20)},
        {"PNG cut inside its data", cut(png, png.size() / 2)},
        {"PNG without its end chunk", cut(png, png.size() - 12)},
        {"PNG without data", noData},
        {"PNG of an absurd width", huge},
        {"JPEG start only", cut(jpeg, 3)},
        {"JPEG cut inside its scan", cut(jpeg, jpeg.size() - 3)},
        {"JPEG without a frame header", jpegNoFrame},
        {"JPEG cut inside a segment", cut(jpeg, 30) + "\xFF\xD9"},
    };
    for (const auto& [name, data] : cases) EXPECT_FALSE(accepts(data)) << name;
    EXPECT_TRUE(accepts(png + "trailing bytes"));  // after the end chunk nothing is read
}

TEST_F(ImageTest, FilesAreReadWithinALimitAndFailedSavesLeaveNothing) {
    const std::string data = pictures::png(2, 2);
    const std::string path = writableDir + "picture";
    std::ofstream(path, std::ios::binary) << data;
    // The limit is inclusive: a file of exactly that many bytes is read, and one byte less refuses
    // it.
    EXPECT_TRUE(Image::create()->initWithImageFile(path, data.size()));
    EXPECT_FALSE(Image::create()->initWithImageFile(path, data.size() - 1));
    EXPECT_FALSE(Image::create()->initWithImageFile(writableDir + "missing", 1000));

    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes(data), data.size()));
    // Saving does not create missing folders.
    EXPECT_FALSE(image->saveToFile(writableDir + "no-such-folder/picture"));
    EXPECT_FALSE(std::filesystem::exists(writableDir + "no-such-folder"));
    Image* raw = Image::create();
    const unsigned char pixel[4] = {1, 2, 3, 4};
    ASSERT_TRUE(raw->initWithRawData(pixel, 4, 1, 1));
    EXPECT_FALSE(raw->saveToFile(writableDir + "raw"));
    EXPECT_FALSE(std::filesystem::exists(writableDir + "raw"));
    // Two pixels at four bytes each need 8 bytes and only 4 are given, while the 1 by 1 image
    // above fits exactly.
    EXPECT_FALSE(Image::create()->initWithRawData(pixel, 4, 2, 1));
}

TEST_F(ImageTest, ACheckedPictureBecomesATextureOfItsSize) {
    const std::string data = pictures::jpeg(48, 20);
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithImageData(bytes(data), data.size()));
    Texture2D* texture = TextureCache::getInstance()->addImage(image, "web/picture");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(48, 20));
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("web/picture"), texture);
    Sprite* sprite = Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(48, 20));
    EXPECT_EQ(sprite->getTexture(), texture);
    // An image that was never given data yields no texture.
    EXPECT_EQ(TextureCache::getInstance()->addImage(Image::create(), "web/empty"), nullptr);
    TextureCache::getInstance()->removeTextureForKey("web/picture");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("web/picture"), nullptr);
}

}  // namespace
