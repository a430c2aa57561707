// The Windows executable's resources, checked here although no Windows build
// runs here: the script is compiled with the MinGW resource compiler and the
// result read back; the icon file is listed with icotool.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

#include "support/qt_print.h"
#include "windows_res_reader.h"

namespace {

// Windows resource type numbers: icon image, icon group, version information and manifest.
constexpr int kIconImage = 3;
constexpr int kIconGroup = 14;
constexpr int kVersion = 16;
constexpr int kManifest = 24;

// Program names only; QProcess looks them up on the search path.
const char kWindres[] = "x86_64-w64-mingw32-windres";  // package binutils-mingw-w64-x86-64
const char kIcotool[] = "icotool";                      // package icoutils

// Runs a tool; its standard output, or a failure that says what to install.
testing::AssertionResult RunTool(const QString& program, const QStringList& arguments, QByteArray* out = nullptr) {
  // A missing program fails at the start wait; a crash, a non-zero exit or a process still running
  // after the 60-second wait fails with its standard error, and out is filled only on success.
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted())
    return testing::AssertionFailure() << program.toStdString() << " did not start; scripts/setup.sh installs it";
  process.waitForFinished(60000);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return testing::AssertionFailure() << program.toStdString() << " failed: "
                                       << process.readAllStandardError().toStdString();
  if (out) *out = process.readAllStandardOutput();
  return testing::AssertionSuccess();
}

// The script is compiled once per test suite and the parsed entries are kept in a static member
// that every test of the fixture reads.
class WindowsResources : public testing::Test {
 protected:
  // The script compiled once for all the tests.
  static void SetUpTestSuite() {
    // The directory is static, so the compiled file outlives the setup call.
    static QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString res = dir.filePath(QStringLiteral("Fendrel.res"));
    // No MinGW C compiler is needed: the script includes no header, and the
    // system's own preprocessor strips its comments.
    ASSERT_TRUE(RunTool(kWindres, {"--preprocessor=cpp", "-i", FENDREL_WINDOWS_RC, "-o", res, "-O", "res"}));
    QFile file(res);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<std::vector<ResEntry>> read = ReadResFile(file.readAll());
    ASSERT_TRUE(read.has_value());
    entries_ = *read;
  }

  // The returned pointers point into entries_, which is filled once and not changed afterwards.
  static std::vector<const ResEntry*> ofType(int type) {
    std::vector<const ResEntry*> found;
    for (const ResEntry& e : entries_)
      if (e.type == type) found.push_back(&e);
    return found;
  }

  static inline std::vector<ResEntry> entries_;
};

TEST_F(WindowsResources, EveryEntryIsUsEnglish) {
  ASSERT_FALSE(entries_.empty());
  // 0x0409 is the US English language identifier.
  for (const ResEntry& e : entries_) EXPECT_EQ(e.language, 0x0409) << "type " << e.type << " name " << e.name;
}

TEST_F(WindowsResources, VersionResource) {
  const std::vector<const ResEntry*> versions = ofType(kVersion);
  ASSERT_EQ(versions.size(), 1u);
  const std::optional<VersionBlock> root = ReadVersionBlock(versions[0]->data);
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->key, QStringLiteral("VS_VERSION_INFO"));

  const QByteArray& fixed = root->value;
  // 52 bytes is the fixed version block: thirteen 32-bit words, opening with the 0xFEEF04BD
  // signature.
  ASSERT_EQ(fixed.size(), 52);
  EXPECT_EQ(Dword(fixed, 0), 0xFEEF04BDu);
  const uint32_t version2_3 = 2u << 16 | 3u, version3_0 = 3u << 16 | 0u;
  EXPECT_EQ(Dword(fixed, 8), version2_3);  // file version 2.3.3.0
  EXPECT_EQ(Dword(fixed, 12), version3_0);
  EXPECT_EQ(Dword(fixed, 16), version2_3);  // product version 2.3.3.0
  EXPECT_EQ(Dword(fixed, 20), version3_0);
  EXPECT_EQ(Dword(fixed, 28), 0u);  // flags: a release build
  EXPECT_EQ(Dword(fixed, 32), 4u);  // 32-bit Windows
  EXPECT_EQ(Dword(fixed, 36), 1u);  // application

  const VersionBlock* strings = root->child(QStringLiteral("StringFileInfo"));
  ASSERT_NE(strings, nullptr);
  // The string table key pairs the same language and code page that the Translation value holds.
  const VersionBlock* table = strings->child(QStringLiteral("040904B0"));
  ASSERT_NE(table, nullptr);
  std::map<QString, QString> values;
  for (const VersionBlock& value : table->children) {
    EXPECT_TRUE(value.isText) << value.key.toStdString();
    values[value.key] = value.text();
  }
  const QString maker = QStringLiteral("Fendrel developers");
  const std::map<QString, QString> expected = {
      {"CompanyName", maker},      {"LegalCopyright", maker},     {"LongVersion", maker},
      {"FileVersion", "2.3.3.0"},  {"OriginalFilename", "Fendrel.exe"}, {"Release", "Final"},
      {"FileDescription", ""},     {"ProductVersion", ""},        {"ProductName", ""},
      {"InternalName", ""},        {"PackageInfo", ""},
  };
  // Comparing whole maps also fails on a key that is missing or extra.
  EXPECT_EQ(values, expected);

  const VersionBlock* vars = root->child(QStringLiteral("VarFileInfo"));
  ASSERT_NE(vars, nullptr);
  const VersionBlock* translation = vars->child(QStringLiteral("Translation"));
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(Word(translation->value, 0), 0x0409);
  EXPECT_EQ(Word(translation->value, 2), 0x04B0);
}

TEST_F(WindowsResources, Manifest) {
  const std::vector<const ResEntry*> manifests = ofType(kManifest);
  ASSERT_EQ(manifests.size(), 1u);
  EXPECT_EQ(manifests[0]->name, 1);  // the one the loader reads for a program

  // The path is a stack of element names joined by slashes; each element's attributes are stored
  // under its path, a later element on the same path replacing an earlier one.
  QXmlStreamReader xml(manifests[0]->data);
  QStringList path;
  std::map<QString, QXmlStreamAttributes> attributes;  // by path
  std::map<QString, QString> texts;                    // "namespace name" of leaf settings
  QSet<QString> systems;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      path << xml.name().toString();
      const QString at = path.join('/');
      if (xml.name() == QLatin1String("supportedOS")) systems << xml.attributes().value("Id").toString();
      attributes[at] = xml.attributes();
      if (path.size() >= 2 && path[path.size() - 2] == QLatin1String("windowsSettings"))
        texts[xml.namespaceUri().toString() + ' ' + xml.name().toString()] = xml.readElementText();
      // readElementText has already consumed the matching end element, which readNext will not
      // report, so the leaf is popped here or the path would keep it.
      if (xml.isEndElement()) path.removeLast();
    } else if (xml.isEndElement()) {
      path.removeLast();
    }
  }
  // A parse error stops the loop at atEnd, so without this check a truncated manifest would only
  // show up as missing values.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();

  // A missing path inserts empty attributes, so the checks below fail with empty values instead of
  // crashing.
  const QXmlStreamAttributes self = attributes["assembly/assemblyIdentity"];
  EXPECT_EQ(self.value("name").toString(), QStringLiteral("Fendrel.exe"));
  EXPECT_EQ(self.value("version").toString(), QStringLiteral("2.3.3.0"));

  const QXmlStreamAttributes level =
      attributes["assembly/trustInfo/security/requestedPrivileges/requestedExecutionLevel"];
  EXPECT_EQ(level.value("level").toString(), QStringLiteral("asInvoker"));
  EXPECT_EQ(level.value("uiAccess").toString(), QStringLiteral("false"));

  const QXmlStreamAttributes controls = attributes["assembly/dependency/dependentAssembly/assemblyIdentity"];
  EXPECT_EQ(controls.value("name").toString(), QStringLiteral("Microsoft.Windows.Common-Controls"));
  EXPECT_EQ(controls.value("version").toString(), QStringLiteral("6.0.0.0"));
  EXPECT_EQ(controls.value("publicKeyToken").toString(), QStringLiteral("6595b64144ccf1df"));

  EXPECT_EQ(systems, (QSet<QString>{
                         "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
                         "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
                         "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
                         "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10
                     }));

  const std::map<QString, QString> dpi = {
      {"http://schemas.microsoft.com/SMI/2005/WindowsSettings dpiAware", "true/pm"},
      {"http://schemas.microsoft.com/SMI/2016/WindowsSettings dpiAwareness", "PerMonitorV2, PerMonitor"},
  };
  EXPECT_EQ(texts, dpi);
}

// operator<< lets gtest print both vectors readably when they differ.
struct IconImage {
  int size, bits;
  bool operator==(const IconImage& o) const { return size == o.size && bits == o.bits; }
};
std::ostream& operator<<(std::ostream& os, const IconImage& i) { return os << i.size << "px/" << i.bits << "bit"; }

// The icon group's listing order: the three 8-bit images first, then the four 32-bit ones.
const std::vector<IconImage> kIconImages = {{48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32}};

TEST_F(WindowsResources, IconOfSevenImages) {
  const std::vector<const ResEntry*> groups = ofType(kIconGroup);
  ASSERT_EQ(groups.size(), 1u);
  const QByteArray& group = groups[0]->data;
  // The group header holds a reserved word, the type (1 for icons) and the image count;
  // fourteen-byte entries follow from offset 6.
  ASSERT_EQ(Word(group, 2), 1);  // icons, not cursors
  const int count = Word(group, 4);
  std::map<int, const ResEntry*> images;
  // Images are keyed by resource name, the identifier each group entry refers to at its offset 12.
  for (const ResEntry* e : ofType(kIconImage)) images[e->name] = e;

  std::vector<IconImage> listed, stored;
  for (int i = 0; i < count; ++i) {
    // The third entry, i = 2, starts at 6 + 14 * 2 = 34.
    const int at = 6 + 14 * i;
    // A width byte of 0 stands for 256 pixels, as one byte cannot hold 256.
    const int size = uint8_t(group[at]) == 0 ? 256 : uint8_t(group[at]);
    listed.push_back({size, Word(group, at + 6)});
    // The image itself says the same: a bitmap header, or a PNG for 256 pixels.
    const ResEntry* image = images[Word(group, at + 12)];
    ASSERT_NE(image, nullptr);
    if (image->data.startsWith("\x89PNG")) {
      const QImage png = QImage::fromData(image->data, "PNG");
      // A PNG with alpha counts as 32-bit; any other is recorded as 0 and fails the comparison.
      stored.push_back({png.width(), png.hasAlphaChannel() ? 32 : 0});
    } else {
      // A bitmap header holds the width at offset 4, a height twice the width at offset 8 (colour
      // rows plus mask rows) and the bit count at offset 14.
      EXPECT_EQ(int(Dword(image->data, 8)), 2 * int(Dword(image->data, 4)));  // colours and mask
      stored.push_back({int(Dword(image->data, 4)), Word(image->data, 14)});
    }
  }
  // The group listing and the images themselves must both match the same seven entries.
  EXPECT_EQ(listed, kIconImages);
  EXPECT_EQ(stored, kIconImages);
}

TEST(WindowsIcon, IcotoolListsSevenImagesLikeTheWindowIcon) {
  const QString ico = QStringLiteral(FENDREL_SOURCE_RESOURCES "/Fendrel.ico");
  QByteArray out;
  ASSERT_TRUE(RunTool(kIcotool, {"-l", ico}, &out));
  QStringList expected;
  // icotool numbers images from 1; 8-bit images carry a 256-entry palette and 32-bit ones none.
  for (size_t i = 0; i < kIconImages.size(); ++i)
    expected << QStringLiteral("--icon --index=%1 --width=%2 --height=%2 --bit-depth=%3 --palette-size=%4")
                    .arg(i + 1)
                    .arg(kIconImages[i].size)
                    .arg(kIconImages[i].bits)
                    .arg(kIconImages[i].bits == 8 ? 256 : 0);
  // SkipEmptyParts drops the empty piece after the final newline.
  EXPECT_EQ(QString::fromLatin1(out).split('\n', Qt::SkipEmptyParts), expected);

  // Its full-colour images are the pictures the window carries on Linux.
  QTemporaryDir dir;
  // icotool names extracted files by index, size and depth, so the pattern finds the one 32-bit
  // image of each size.
  ASSERT_TRUE(RunTool(kIcotool, {"-x", "-o", dir.path(), ico}));
  for (int size : {256, 48, 32, 16}) {
    SCOPED_TRACE(size);
    const QStringList found =
        QDir(dir.path()).entryList({QStringLiteral("*_%1x%1x32.png").arg(size)}, QDir::Files);
    ASSERT_EQ(found.size(), 1);
    // Both images are converted to one format, because QImage equality also compares formats.
    const QImage fromIco = QImage(dir.filePath(found[0])).convertToFormat(QImage::Format_ARGB32);
    const QImage shipped =
        QImage(QStringLiteral(FENDREL_SOURCE_RESOURCES "/AppIcon%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(fromIco, shipped);
  }
}

}  // namespace
