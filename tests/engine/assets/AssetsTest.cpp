/*
 * Loads sprites and sounds made in memory and checks sizes, pixels, decoding ahead and the
 * messages for broken files. Sprites are cached by path, and their pixels are decoded either when
 * asked for or ahead of time by workers once a layout is prepared. The tests wait for those
 * workers before they look, so the results do not depend on timing. Sound lengths are checked
 * against small WAV and MPEG files put together byte by byte, since only their headers matter.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/layout/Templates.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/support/SpriteFiles.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class AssetsTest : public tests::SpriteFileTest {
 protected:
  // A picture of 6 x 4 with a frame one pixel wide: half-transparent red inside, opaque blue
  // around it. The text at the end is the border stored in the file.
  std::string Good() const {
    return tests::MakePng(tests::FramedPixels(6, 4, 1, 0x80FF0000, 0xFF0000FF), "1,2,1,1");
  }
  Assets& assets = engine.GetAssets();
};

TEST_F(AssetsTest, ReadsSizeAndBorderAtLoadAndPixelsOnlyWhenAsked) {
  AddSprite("bar", Good());
  const SpriteRef sprite = assets.LoadSpriteByName("Test/bar");
  EXPECT_EQ(sprite->Name(), "bar");
  EXPECT_EQ(sprite->Size(), Vec2(6, 4));
  EXPECT_EQ(sprite->GetBorder(), (Border{1, 2, 1, 1}));
  // Loading by name and by full path leads to the same cached object; only after Forget is a new
  // one made.
  EXPECT_EQ(assets.LoadSprite(Assets::SpritePath("Test/bar")), sprite);

  const Bitmap pixels = sprite->Pixels();
  EXPECT_EQ(pixels.At(0, 0), 0xFF0000FFu);
  // Red 0xFF at alpha 0x80 is stored as 0x80, the colour already multiplied by its alpha.
  EXPECT_EQ(pixels.At(2, 2), 0x80800000u);  // premultiplied

  assets.Forget();
  EXPECT_NE(assets.LoadSpriteByName("Test/bar"), sprite);
}

TEST_F(AssetsTest, DecodesAheadWhatALayoutShowsAndLetsGoOfWhatWasNotDrawn) {
  for (const char* name : {"shown", "hidden", "listed", "next", "last"}) AddSprite(name, Good());
  const auto sprite = [&](const char* name) { return assets.LoadSpriteByName(std::string("Test/") + name); };
  const auto prepare = [&](const std::string& layout) {
    // Prepare only hands the pictures to the workers, so the loop below it waits until they are
    // done.
    assets.Prepare(engine.GetTemplates().Parse(layout));
    while (assets.IsDecoding()) std::this_thread::yield();
  };

  prepare(R"(<Node><Image sprite="Test/shown"/></Node>)");
  EXPECT_FALSE(sprite("shown")->IsDecodedAhead()) << "only when asked to decode ahead";

  assets.EnableDecodingAhead();
  // Test/none has no file; that must not keep the other pictures from being decoded.
  prepare(R"(<Node>
    <Image sprite="Test/shown" sprites="Test/shown Test/listed"/><Image sprite="Test/none"/>
    <Node active="false"><Image sprite="Test/hidden"/></Node>
  </Node>)");
  EXPECT_TRUE(sprite("shown")->IsDecodedAhead());
  EXPECT_FALSE(sprite("hidden")->IsDecodedAhead()) << "under an inactive object";
  EXPECT_FALSE(sprite("listed")->IsDecodedAhead()) << "one of a list to choose from";
  // Pixels hands over the bitmap decoded ahead and does not keep it, which the next check
  // confirms.
  EXPECT_EQ(sprite("shown")->Pixels().At(0, 0), 0xFF0000FFu);
  EXPECT_FALSE(sprite("shown")->IsDecodedAhead()) << "taken by the one who drew it";

  // Pixels that two later screens came after are not kept for a drawing that is not coming.
  prepare(R"(<Node><Image sprite="Test/shown"/></Node>)");
  prepare(R"(<Node><Image sprite="Test/next"/></Node>)");
  EXPECT_TRUE(sprite("shown")->IsDecodedAhead());
  prepare(R"(<Node><Image sprite="Test/last"/></Node>)");
  EXPECT_FALSE(sprite("shown")->IsDecodedAhead());
  EXPECT_TRUE(sprite("next")->IsDecodedAhead());
  EXPECT_TRUE(sprite("last")->IsDecodedAhead());
  EXPECT_EQ(sprite("shown")->Pixels().At(0, 0), 0xFF0000FFu) << "decoded when drawn after all";

  assets.Prepare(engine.GetTemplates().Parse(R"(<Node active="false"><Image sprite="Test/hidden"/></Node>)"),
                 /*hiddenToo=*/true);
  while (assets.IsDecoding()) std::this_thread::yield();
  EXPECT_TRUE(sprite("hidden")->IsDecodedAhead()) << "asked for what is hidden too";
}

// A sprite that another screen has drawn is drawn from the renderer's copy: decoding it again would only take
// a worker and megabytes from the pictures that the next screen does need.
TEST_F(AssetsTest, DoesNotDecodeAheadWhatTheRendererHasDrawn) {
  AddSprite("drawn", Good());
  AddSprite("new", Good());
  assets.EnableDecodingAhead();
  Build(R"(<Node stretch="0"><Image sprite="Test/drawn"/></Node>)");
  // Building the draw list gives the renderer its own copy of the picture, and that is what makes
  // another decoding needless.
  engine.GetRenderer().BuildDrawList({540, 960});

  assets.Prepare(
      engine.GetTemplates().Parse(R"(<Node><Image sprite="Test/drawn"/><Image sprite="Test/new"/></Node>)"));
  while (assets.IsDecoding()) std::this_thread::yield();
  EXPECT_FALSE(assets.LoadSpriteByName("Test/drawn")->IsDecodedAhead());
  EXPECT_TRUE(assets.LoadSpriteByName("Test/new")->IsDecodedAhead());
}

TEST_F(AssetsTest, ABrokenPictureNamesItsFileAndPlace) {
  const std::string good = Good();
  std::string damaged = good;
  // A PNG starts with 8 bytes of signature and a header chunk of 25, so byte 40 falls into the
  // second chunk. Its checksum covers that byte and no longer matches.
  damaged[40] ^= 0x55;
  const struct {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"GIF89a", "byte 0: this is not a PNG file"},
      {good.substr(0, good.size() - 20), "the file is cut short"},
      {damaged, "is damaged"},
      {tests::MakePng(tests::FramedPixels(6, 4, 1, 0, 0), "4,1,4,1"), "the border '4,1,4,1' is not"},
      {tests::MakePng(tests::FramedPixels(6, 4, 1, 0, 0), "1,1,x,1"), "the border '1,1,x,1' is not"},
  };
  // The closing chunk of a PNG takes 12 bytes, so cutting off 20 reaches into the chunk before it.
  // A border of 4,1,4,1 needs 4 + 4 = 8 pixels along one side, more than a picture of 6 x 4 has.
  for (const auto& [bytes, message] : cases) {
    const std::string name = AddSprite("broken", bytes);
    // Every case reuses one name, so the cache is emptied to have the new bytes read.
    assets.Forget();
    try {
      assets.LoadSpriteByName(name);
      ADD_FAILURE() << message;
    } catch (const AssetError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("Test/broken.png: byte "), HasSubstr(message)));
    }
  }

  // In a layout, the layout's place comes first.
  try {
    // The line break puts the image on the second line of the layout, which is the 2 expected in
    // the message. The broken file is the one left by the last case.
    Build("<Node>\n<Image sprite=\"Test/broken\"/></Node>");
    ADD_FAILURE();
  } catch (const AssetError& error) {
    EXPECT_THAT(error.what(),
                AllOf(HasSubstr(":2: attribute 'sprite'"), HasSubstr("Test/broken.png: byte ")));
  }
}

// Builds a silent 16-bit WAV file. The overall size after RIFF stays a row of dashes, so a length
// can come only from the chunks inside.
std::string Wave(int sampleRate, int channels, int seconds) {
  std::string bytes = "RIFF----WAVEfmt ";
  const auto put = [&](std::uint32_t value, int size) {
    // WAV numbers are little-endian: the lowest byte goes first.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(sampleRate), 4);
  put(static_cast<std::uint32_t>(sampleRate * channels * 2), 4);
  put(static_cast<std::uint32_t>(channels * 2), 2);
  put(16, 2);
  // An extra chunk stands before the data, so a reader has to go from chunk to chunk instead of
  // expecting the samples at a fixed place.
  bytes += "LIST";
  put(2, 4);
  bytes += "ab";
  bytes += "data";
  const auto size = static_cast<std::uint32_t>(sampleRate * channels * 2 * seconds);
  put(size, 4);
  bytes.append(size, '\0');
  return bytes;
}

/// MPEG-1 layer III frames of 128 kbit/s at 44.1 kHz, headers and silence; optionally led by a summary frame.
std::string Mpeg(int frames, std::optional<std::uint32_t> summary = std::nullopt) {
  // The length is given explicitly because the tag header contains zero bytes, which would
  // otherwise end the text early. Its last byte announces the 5 bytes that follow.
  std::string bytes = std::string("ID3\x03\x00\x00\x00\x00\x00\x05", 10) + "12345";
  const auto frame = [&](bool padded) {
    std::string one = padded ? std::string("\xFF\xFB\x92\x00", 4) : std::string("\xFF\xFB\x90\x00", 4);
    // 144 x 128000 / 44100 is about 417.96, so frames take 417 bytes, or 418 with the padding bit
    // set, which is the difference between 0x90 and 0x92.
    one.resize(padded ? 418 : 417, '\0');
    return one;
  };
  if (summary) {
    std::string head = frame(false);
    // The summary sits after the 4 header bytes and 32 bytes of side information. Twelve bytes
    // replace twelve, so the frame keeps its length.
    head.replace(4 + 32, 12, std::string("Info\x00\x00\x00\x01", 8) + std::string(4, '\0'));
    // Unlike the WAV numbers, the frame count is written with its highest byte first.
    for (int i = 0; i < 4; ++i) head[4 + 32 + 8 + i] = static_cast<char>(*summary >> (24 - 8 * i) & 0xFF);
    bytes += head;
  }
  for (int i = 0; i < frames; ++i) bytes += frame(i % 2 == 1);
  return bytes + "TAG";
}

TEST_F(AssetsTest, SoundLengthsComeFromHeaders) {
  // Each frame holds 1152 samples, so 100 frames last about 2.61 seconds. The last case has only
  // three frames behind a summary that announces 441, and the summary counts: 11.52 seconds.
  const struct {
    std::string bytes;
    float seconds;
  } cases[] = {
      {Wave(8000, 1, 2), 2.f},
      {Wave(22050, 2, 1), 1.f},
      {Mpeg(100), 100 * 1152 / 44100.f},
      {Mpeg(3, 441), 441 * 1152 / 44100.f},
  };
  for (const auto& [bytes, seconds] : cases) {
    // WAV bytes pass under a name ending in mp3, so the format is told by the contents and not by
    // the name.
    EXPECT_NEAR(Sound("a.mp3", bytes).Seconds(), seconds, 1e-4f);
  }
  EXPECT_THROW(
      {
        try {
          Sound("Assets/x.mp3", "not a sound");
        } catch (const AssetError& error) {
          EXPECT_THAT(error.what(), HasSubstr("Assets/x.mp3: byte 0: "));
          // Thrown on after its message is checked, so that the outer expectation sees the error
          // as well; a load that succeeded would fail there.
          throw;
        }
      },
      AssetError);
}

}  // namespace
}  // namespace engine
