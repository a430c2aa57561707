#include "platform/shipped_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <optional>

#include "platform/resources_folder.h"
#include "platform/sound.h"

namespace {

std::optional<QString> ShippedFilePath(const char* name) {
  const std::optional<QString> folder = ResourcesFolder();
  if (!folder) return std::nullopt;
  return QDir(*folder).filePath(QString::fromLatin1(name));
}

// Paint handlers ask for their picture on every repaint: once loaded, it is
// a plain read. A failed load leaves nothing held, so the next call tries again.
const QImage* HeldPicture(std::optional<QImage>& held, const char* name) {
  if (held) return &*held;
  const std::optional<QString> path = ShippedFilePath(name);
  if (!path) return nullptr;
  QImage picture;
  if (!picture.load(*path)) return nullptr;
  held = std::move(picture);
  return &*held;
}

struct HeldSound {
  bool tried = false;
  std::unique_ptr<Sound> sound;
};

HeldSound& heldSound() {
  static HeldSound held;
  return held;
}

// The sound's Qt objects must go before the application object does.
void ReleaseSound() { heldSound().sound.reset(); }

}  // namespace

const QImage* MoyeuPicture() {
  static std::optional<QImage> held;
  return HeldPicture(held, "Moyeu2.png");
}

const QImage* LogoPicture() {
  static std::optional<QImage> held;
  return HeldPicture(held, "LogoBrellintransparent.png");
}

Sound* AlarmSound() {
  HeldSound& held = heldSound();
  if (!held.tried) {
    held.tried = true;
    if (const std::optional<QString> path = ShippedFilePath("alarm_hydro.wav")) held.sound = LoadSound(*path);
    if (held.sound) qAddPostRoutine(ReleaseSound);
  }
  return held.sound.get();
}

QIcon AppIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 256}) {
    const QByteArray name = "AppIcon" + QByteArray::number(size) + ".png";
    const std::optional<QString> path = ShippedFilePath(name.constData());
    if (path && QFileInfo(*path).isFile()) icon.addFile(*path, QSize(size, size));
  }
  return icon;
}
