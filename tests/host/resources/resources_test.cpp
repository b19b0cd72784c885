// Resources by name: fonts, pictures and sounds from folders, built-ins, and the errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "velmora/host/audio/audio_clip.h"
#include "velmora/host/render/font.h"
#include "velmora/host/render/sprite.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

// Each test gets an empty folder of its own, made the resource search path in SetUp, writes the
// files it needs there with Write, and asks Resources for them by a name without an extension.
// What comes back is checked by type, identity and content, and names that cannot be served must
// throw a Fault. The world is a member, so it is built before SetUp touches Resources and outlives
// TearDown.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: the tests may run side by side.
    folder_ = ::testing::TempDir() + "/velmora-resources-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A run that crashed may have left a folder under the same process id, and its files would be
    // found by name. Removing a path that does not exist is no error.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ + "/Sprites");
    Resources::SetFolders({folder_});
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // The stream is a temporary, so the file is closed when the statement ends and a Load right
  // after sees all bytes. The subfolder must exist already, as a stream creates none. Binary mode
  // keeps the bytes as given.
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ + "/" + name, std::ios::binary) << bytes;
  }

  Testing::TestWorld world_;  // resources belong to it
  std::string folder_;
};

TEST_F(ResourcesTest, AFontLoadsByNameAndAMissingOneSaysWhereItLooked) {
  // The test folder holds no font, so this one has to come from outside it and must be installed
  // on the machine.
  auto font = Resources::Load<Font>("OpenSans-ExtraBoldItalic");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Name(), "OpenSans-ExtraBoldItalic");
  // A second load hands back the same object.
  EXPECT_EQ(Resources::Load<Font>("OpenSans-ExtraBoldItalic"), font);
  EXPECT_GT(font->Render("Ab", 24, 0, TextHorizontal::Left)->Width(), 10);

  // Caught by hand because the message is checked too: it must name the font and the places
  // searched, the test's own folder among them.
  try {
    Resources::Load<Font>("OpenSans-Nonexistent");
    FAIL() << "no fault";
  } catch (const Fault& f) {
    EXPECT_THAT(f.what(), HasSubstr("no font named \"OpenSans-Nonexistent\""));
    EXPECT_THAT(f.what(), HasSubstr(folder_));
    EXPECT_THAT(f.what(), HasSubstr("/usr/share/fonts/truetype/open-sans"));
  }
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheirFolderAreRefused) {
  // A step up, an absolute path, a step up hidden behind a real folder (one down, two up), an
  // empty name and a backslash.
  for (const char* name : {"../secret", "/etc/passwd", "Sprites/../../x", "", "a\\b"}) {
    EXPECT_THROW(Resources::Load<Texture>(name), Fault) << name;
  }
}

TEST_F(ResourcesTest, APictureLoadsAsTextureAndSpriteAndOtherKindsGiveNone) {
  // A 2 x 1 picture written as BMP by hand keeps the test free of any image library.
  const unsigned char bmp[] = {
      'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54,  0,   0, 0,         // file header
      40,  0,   0,  0, 2, 0, 0, 0, 1, 0, 0,   0,   1, 0, 24, 0,  // 2 x 1, 24 bits
      0,   0,   0,  0, 8, 0, 0, 0, 0, 0, 0,   0,   0, 0, 0,  0,
      0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0,  0};  // red, blue (stored B, G, R), row
                                                                  // padding
  Write("Sprites/Dot.bmp", std::string(reinterpret_cast<const char*>(bmp), sizeof bmp));
  Write("Sprites/Dot.sprite.json", R"({"pixelsPerUnit": 2, "border": [1, 0, 0, 0]})");

  auto texture = Resources::Load<Texture>("Sprites/Dot");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->GetPixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 0, 1, 1));
  auto sprite = Resources::Load<Sprite>("Sprites/Dot");
  ASSERT_TRUE(sprite);
  // The sprite shares the texture loaded above and takes the last part of the path as its name.
  EXPECT_EQ(sprite->GetTexture(), texture);
  EXPECT_EQ(sprite->Name(), "Dot");
  // 2 x 1 pixels at 2 pixels a unit, from the JSON beside the picture, give 1 x 0.5 units.
  EXPECT_EQ(sprite->Size(), Vector2(1, 0.5f));
  EXPECT_EQ(sprite->Border(), Vector4(1, 0, 0, 0));
  EXPECT_EQ(Resources::Load<AudioClip>("Sprites/Dot"), nullptr);  // exists, but is no sound

  // A name with no file behind it throws, unlike the wrong kind above, which gives null; a file
  // that cannot be decoded throws as well.
  EXPECT_THROW(Resources::Load<AudioClip>("Sounds/Missing"), Fault);
  Write("Sprites/Broken.png", "not a picture");
  EXPECT_THROW(Resources::Load<Texture>("Sprites/Broken"), Fault);
}

TEST_F(ResourcesTest, RegisteredAssetsWinOverFilesAndBuiltIns) {
  auto mine = AudioClip::DecayingSine("Mine", 300, 0.3f, 5);
  Resources::Register("Sounds/ButtonClick", mine);
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/ButtonClick"), mine);
  Resources::Clear();
  // With the registration gone the name still loads although the test folder has no such file, so
  // this is the built-in sound.
  EXPECT_NE(Resources::Load<AudioClip>("Sounds/ButtonClick"), mine);
}

TEST_F(ResourcesTest, SoundFilesLoadWithTheirLength) {
  // 0.25 s of silence at 8 kHz, mono, 16 bits: a WAV written by hand.
  const uint32_t rate = 8000, frames = 2000, bytes = frames * 2;
  std::string wav = "RIFF";
  // Copies the number as it lies in memory, which fits WAV's little-endian fields on a
  // little-endian machine.
  auto u32 = [&](uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
  // The RIFF size leaves out its own first 8 bytes: 36 of header and 4000 of samples make 4036.
  u32(36 + bytes);
  wav += "WAVEfmt ";
  u32(16);
  // Format 1 is plain PCM, and the next 1 is the channel count.
  u16(1);
  u16(1);
  u32(rate);
  // Bytes a second, 8000 * 2 = 16000, then 2 bytes a frame and 16 bits a sample.
  u32(rate * 2);
  u16(2);
  u16(16);
  wav += "data";
  u32(bytes);
  wav.append(bytes, '\0');
  std::filesystem::create_directories(folder_ + "/Sounds");
  Write("Sounds/Quiet.wav", wav);
  auto clip = Resources::Load<AudioClip>("Sounds/Quiet");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
  EXPECT_EQ(clip->Channels(), 1);
}

}  // namespace
}  // namespace Velmora
