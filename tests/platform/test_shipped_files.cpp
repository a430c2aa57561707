/*
 * Tests the shipped resource files and the code that loads them. The fixture points the program's
 * resources folder at an empty temporary folder and copies single files into it from the source
 * tree. That way a test decides what is present when the picture and sound accessors first look.
 * Other tests read the shipped files directly to check picture sizes, where the opaque area lies,
 * and the alarm's wave header and loudness. LoadSound is fed wave files built byte by byte to find
 * which ones it accepts.
 */
#include <gtest/gtest.h>

#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

#include "platform/shipped_files.h"
#include "platform/resources_folder.h"
#include "platform/sound.h"

namespace {

// Builds paths into the source tree's resources folder named by the build, not the program's
// resources folder that the fixture redirects.
QString shipped(const char* name) { return QDir(QStringLiteral(FENDREL_SOURCE_RESOURCES)).filePath(name); }

// Points the program's resources folder at an empty folder of the test's own.
class ResourcesFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    SetResourcesFolderForTests(dir.path());
  }
  // Restoring the default keeps the temporary folder, which is deleted with the fixture, out of
  // later tests.
  void TearDown() override { SetResourcesFolderForTests(std::nullopt); }

  // A failed copy ends only this helper, as gtest fatal assertions do in a called function; the
  // test itself goes on.
  void install(const char* name) { ASSERT_TRUE(QFile::copy(shipped(name), dir.filePath(name))) << name; }

  QTemporaryDir dir;
};

}  // namespace

// These accessors hold what they load for the whole run, so each is first
// called in one test only.

using ShippedPictures = ResourcesFolderFixture;

TEST_F(ShippedPictures, MissingAtFirstUseLoadedLaterThenHeld) {
  EXPECT_EQ(MoyeuPicture(), nullptr);
  EXPECT_EQ(MoyeuPicture(), nullptr);  // still missing: tried again, still none
  install("Moyeu2.png");
  const QImage* hub = MoyeuPicture();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->size(), QSize(365, 247));
  // Held: gone from disc, still there, the same object.
  ASSERT_TRUE(QFile::remove(dir.filePath("Moyeu2.png")));
  EXPECT_EQ(MoyeuPicture(), hub);
  SetResourcesFolderForTests(std::nullopt);
  EXPECT_EQ(MoyeuPicture(), hub);
}

TEST_F(ShippedPictures, UnreadableLogoIsTriedAgain) {
  QFile broken(dir.filePath("LogoBrellintransparent.png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a picture");
  broken.close();
  // A file that exists but does not decode counts as missing, so the next call reads the folder
  // again.
  EXPECT_EQ(LogoPicture(), nullptr);
  ASSERT_TRUE(QFile::remove(broken.fileName()));
  install("LogoBrellintransparent.png");
  const QImage* logo = LogoPicture();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(LogoPicture(), logo);
}

using ShippedSound = ResourcesFolderFixture;

TEST_F(ShippedSound, MissingAtFirstUseStaysMissingForTheRun) {
  EXPECT_EQ(AlarmSound(), nullptr);
  install("alarm_hydro.wav");
  // Unlike the pictures, a sound missing at first use stays missing, so installing it later
  // changes nothing.
  EXPECT_EQ(AlarmSound(), nullptr);
  EXPECT_EQ(AlarmSound(), nullptr);
}

TEST(ShippedHubPicture, ItsCentreFallsOnTheGaugePivot) {
  QImage hub(shipped("Moyeu2.png"));
  ASSERT_FALSE(hub.isNull());
  ASSERT_EQ(hub.size(), QSize(365, 247));
  hub = hub.convertToFormat(QImage::Format_ARGB32);

  // The hub is symmetric about its centre, so the centre is where its opaque
  // area balances.
  double sum = 0, sx = 0, sy = 0;
  for (int y = 0; y < hub.height(); ++y)
    for (int x = 0; x < hub.width(); ++x) {
      // Computes an alpha-weighted centroid with each pixel taken at its centre, hence the half
      // added to x and y.
      const double a = qAlpha(hub.pixel(x, y)) / 255.0;
      sum += a;
      sx += a * (x + 0.5);
      sy += a * (y + 0.5);
    }
  // The opaque area must be large enough for the balance point to mean something.
  ASSERT_GT(sum, 1000.0);
  const double cx = sx / sum, cy = sy / sum;
  EXPECT_NEAR(cx, 182.35, 0.1);
  EXPECT_NEAR(cy, 123.53, 0.1);
  // The gauge draws it at 0.51 from (-18, -20); its pivot is (75, 43).
  EXPECT_NEAR(-18 + 0.51 * cx, 75.0, 0.06);
  // Worked through: -18 + 0.51 * 182.35 is about 74.998 and -20 + 0.51 * 123.53 is about 43.000,
  // both within 0.06 of the pivot.
  EXPECT_NEAR(-20 + 0.51 * cy, 43.0, 0.06);

  // Opaque grey at the centre, clear in the corners.
  const QRgb centre = hub.pixel(182, 123);
  EXPECT_EQ(qAlpha(centre), 255);
  // Grey means the channels nearly agree: the red-green and green-blue gaps together are at most
  // 40.
  EXPECT_LE(std::abs(qRed(centre) - qGreen(centre)) + std::abs(qGreen(centre) - qBlue(centre)), 40);
  for (const QPoint& corner : {QPoint(0, 0), QPoint(364, 0), QPoint(0, 246), QPoint(364, 246)})
    EXPECT_EQ(qAlpha(hub.pixel(corner)), 0);
}

TEST(ShippedLogo, FillsTheLogoCanvasAtHalfSizeOnAClearBackground) {
  QImage logo(shipped("LogoBrellintransparent.png"));
  ASSERT_FALSE(logo.isNull());
  // 174 x 40 canvas: fitted at exactly half size.
  EXPECT_EQ(logo.size(), QSize(348, 80));
  EXPECT_TRUE(logo.hasAlphaChannel());
  logo = logo.convertToFormat(QImage::Format_ARGB32);
  int opaque = 0;
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x) opaque += qAlpha(logo.pixel(x, y)) == 255;
  EXPECT_GT(opaque, 1000);
  EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(logo.pixel(347, 79)), 0);
}

TEST(ShippedIcons, FourSquareSizes) {
  for (int size : {16, 32, 48, 256}) {
    const QImage icon(shipped(QByteArray("AppIcon" + QByteArray::number(size) + ".png").constData()));
    EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.hasAlphaChannel()) << size;
  }
}

TEST(ShippedAlarmSound, IsAboutOneSecondOfAudible16BitMonoPcm) {
  QFile f(shipped("alarm_hydro.wav"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray wav = f.readAll();
  ASSERT_GE(wav.size(), 44);
  // These are little-endian readers at fixed byte offsets. The test expects the canonical 44-byte
  // layout, with the format chunk right after "WAVE" and the data chunk header at 36.
  const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
  const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(u16(20), 1);       // PCM
  EXPECT_EQ(u16(22), 1);       // mono
  EXPECT_EQ(u32(24), 44100u);  // samples per second
  EXPECT_EQ(u16(34), 16);      // bits per sample
  ASSERT_EQ(wav.mid(36, 4), "data");
  const quint32 bytes = u32(40);
  // The data chunk must run exactly to the end of the file, with nothing after it.
  ASSERT_EQ(static_cast<qsizetype>(44 + bytes), wav.size());
  // Each mono 16-bit sample takes two bytes, so 88200 data bytes would be 88200 / 2 / 44100 = 1
  // second.
  const double seconds = bytes / 2.0 / 44100.0;
  EXPECT_GE(seconds, 0.5);
  EXPECT_LE(seconds, 2.0);
  int peak = 0;
  // Finds the largest absolute sample. It must reach a quarter of full scale to be heard and stay
  // below 32767, which a clipped sample or a -32768 sample would reach.
  for (quint32 i = 0; i < bytes; i += 2) peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(wav.constData() + 44 + i))));
  EXPECT_GT(peak, 32767 / 4);
  EXPECT_LT(peak, 32767);  // no clipping
}

namespace {

QByteArray le16(int v) {
  QByteArray b(2, 0);
  qToLittleEndian<quint16>(static_cast<quint16>(v), b.data());
  return b;
}
QByteArray le32(quint32 v) {
  QByteArray b(4, 0);
  qToLittleEndian<quint32>(v, b.data());
  return b;
}
QByteArray chunk(const char* id, const QByteArray& body) {
  // The size field keeps the body's own length, while an odd body gets a zero pad byte. For
  // example, chunk("LIST", "abc") is "LIST", the size 3, "abc" and a zero, twelve bytes in all.
  QByteArray c = QByteArray(id) + le32(static_cast<quint32>(body.size())) + body;
  if (body.size() % 2) c += '\0';
  return c;
}
QByteArray fmtChunk(int encoding, int channels, int rate, int bits) {
  // Block alignment is bytes per frame, and the byte rate follows from it: 8-bit stereo at 8000
  // gives 2 and 16000.
  const int align = channels * bits / 8;
  return chunk("fmt ", le16(encoding) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits));
}
// The RIFF size counts the "WAVE" tag and every chunk, but not the first eight bytes.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(static_cast<quint32>(4 + chunks.size())) + "WAVE" + chunks; }

struct WaveCase {
  const char* what;
  QByteArray file;
  bool loads;
  QAudioFormat::SampleFormat sampleFormat;
};

}  // namespace

TEST(LoadSound, NeedsAReadableWaveFileWithPlayableSamples) {
  const QByteArray samples(400, '\x10');
  // Format code 1 is integer PCM and 3 is float, each mapped to a sample format by its width;
  // 24-bit and code 2 are refused. A data chunk shorter than its size field still loads. An empty
  // data chunk, no data chunk at all, or one placed before the format does not load.
  const WaveCase cases[] = {
      {"16-bit mono", riff(fmtChunk(1, 1, 44100, 16) + chunk("data", samples)), true, QAudioFormat::Int16},
      {"8-bit stereo", riff(fmtChunk(1, 2, 8000, 8) + chunk("data", samples)), true, QAudioFormat::UInt8},
      {"32-bit float", riff(fmtChunk(3, 1, 48000, 32) + chunk("data", samples)), true, QAudioFormat::Float},
      {"odd-sized chunk before the samples",
       riff(fmtChunk(1, 1, 44100, 16) + chunk("LIST", "abc") + chunk("data", samples)), true, QAudioFormat::Int16},
      {"data cut short", riff(fmtChunk(1, 1, 44100, 16) + chunk("data", samples)).left(200), true,
       QAudioFormat::Int16},
      {"24-bit", riff(fmtChunk(1, 1, 44100, 24) + chunk("data", samples)), false, {}},
      {"compressed", riff(fmtChunk(2, 1, 44100, 4) + chunk("data", samples)), false, {}},
      {"no samples", riff(fmtChunk(1, 1, 44100, 16) + chunk("data", {})), false, {}},
      {"no data chunk", riff(fmtChunk(1, 1, 44100, 16)), false, {}},
      {"samples before format", riff(chunk("data", samples) + fmtChunk(1, 1, 44100, 16)), false, {}},
      {"not a wave", "RIFF but not a wave file at all", false, {}},
      {"empty", QByteArray(), false, {}},
  };
  QTemporaryDir dir;
  for (const WaveCase& c : cases) {
    QFile f(dir.filePath("sound.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.file);
    f.close();
    std::unique_ptr<Sound> sound = LoadSound(f.fileName());
    EXPECT_EQ(sound != nullptr, c.loads) << c.what;
    // The sample format is checked only where the loaded sound is a QtSound.
    if (auto* qt = dynamic_cast<QtSound*>(sound.get())) {
      EXPECT_EQ(qt->format().sampleFormat(), c.sampleFormat) << c.what;
    }
  }
  EXPECT_EQ(LoadSound(dir.filePath("missing.wav")), nullptr);
  EXPECT_EQ(LoadSound(dir.path()), nullptr);  // a folder
}

TEST(LoadSound, ShippedAlarmPlaysAsCopiesThatDoNotPileUp) {
  std::unique_ptr<Sound> sound = LoadSound(shipped("alarm_hydro.wav"));
  ASSERT_NE(sound, nullptr);
  auto* qt = dynamic_cast<QtSound*>(sound.get());
  ASSERT_NE(qt, nullptr);
  EXPECT_EQ(qt->format().sampleRate(), 44100);
  EXPECT_EQ(qt->format().channelCount(), 1);
  EXPECT_EQ(qt->format().sampleFormat(), QAudioFormat::Int16);
  // Silent: a machine with a sound device must not sound during the tests.
  for (int i = 0; i < 20; ++i) sound->playCopy(0, 0);
  // Each copy plays through an audio output of its own; playing or not, at
  // most four are held open.
  const QList<QAudioSink*> outputs = qt->findChildren<QAudioSink*>();
  EXPECT_GE(outputs.size(), 1);
  EXPECT_LE(outputs.size(), 4);
}
