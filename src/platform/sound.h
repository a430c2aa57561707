// A sound file loaded once; every play is an independent copy from its start.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts an independent copy playing: pan -100 (left) to 100 (right), volume 0 to 100.
  virtual void playCopy(int pan, int volume) = 0;
};

// Loads a WAVE file (integer or floating-point PCM) with Qt Multimedia;
// nullptr when the file cannot be read or holds no playable sound.
std::unique_ptr<Sound> LoadSound(const QString& path);

// The Qt Multimedia sound behind LoadSound: the decoded samples, played
// through one audio output (a QAudioSink child of this object) per copy.
class QtSound final : public QObject, public Sound {
 public:
  QtSound(const QAudioFormat& format, const QByteArray& samples);
  ~QtSound() override;

  // A mono sound plays centred: the pan is accepted and has no effect.
  void playCopy(int pan, int volume) override;

  const QAudioFormat& format() const { return format_; }

 private:
  struct Copy;
  void dropFinishedCopies();

  QAudioFormat format_;
  QByteArray samples_;
  std::vector<std::unique_ptr<Copy>> copies_;
};
