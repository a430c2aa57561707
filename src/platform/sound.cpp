#include "platform/sound.h"

// Played through QAudioSink rather than QSoundEffect: Qt 6.4's QSoundEffect
// loads through a shared sample cache whose thread can crash or hang the
// process at exit while a load is still under way. Decoding the file here also
// tells at load time whether it holds a sound.

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>
#include <algorithm>
#include <optional>

namespace {

// A copy that never reports its end is dropped once this many have been started.
constexpr size_t kMaxCopies = 4;

quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 U32(const char* p) { return qFromLittleEndian<quint32>(p); }

struct Wave {
  QAudioFormat format;
  QByteArray samples;
};

std::optional<QAudioFormat::SampleFormat> SampleFormat(quint16 encoding, quint16 bits) {
  if (encoding == 1 && bits == 8) return QAudioFormat::UInt8;
  if (encoding == 1 && bits == 16) return QAudioFormat::Int16;
  if (encoding == 1 && bits == 32) return QAudioFormat::Int32;
  if (encoding == 3 && bits == 32) return QAudioFormat::Float;
  return std::nullopt;
}

// RIFF/WAVE: a "fmt " chunk, then a "data" chunk; other chunks are skipped.
std::optional<Wave> ParseWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  const char* bytes = file.constData();
  const qsizetype end = file.size();
  std::optional<QAudioFormat> format;
  qsizetype at = 12;
  while (at + 8 <= end) {
    const QByteArray id = file.mid(at, 4);
    const qsizetype size = U32(bytes + at + 4);
    const qsizetype body = at + 8;
    const qsizetype available = std::min<qsizetype>(size, end - body);
    if (id == "fmt ") {
      if (available < 16) return std::nullopt;
      quint16 encoding = U16(bytes + body);
      const quint16 channels = U16(bytes + body + 2);
      const quint32 rate = U32(bytes + body + 4);
      const quint16 bits = U16(bytes + body + 14);
      if (encoding == 0xFFFE && available >= 26) encoding = U16(bytes + body + 24);  // extensible
      const auto sampleFormat = SampleFormat(encoding, bits);
      if (!sampleFormat || channels == 0 || rate == 0) return std::nullopt;
      QAudioFormat f;
      f.setSampleFormat(*sampleFormat);
      f.setChannelCount(channels);
      f.setSampleRate(static_cast<int>(std::min<quint32>(rate, 1000000)));
      format = f;
    } else if (id == "data") {
      if (!format) return std::nullopt;
      const qsizetype frame = format->bytesPerFrame();
      const qsizetype whole = available - available % frame;
      if (whole <= 0) return std::nullopt;
      return Wave{*format, file.mid(body, whole)};
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace

std::unique_ptr<Sound> LoadSound(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  std::optional<Wave> wave = ParseWave(file.readAll());
  if (!wave) return nullptr;
  return std::make_unique<QtSound>(wave->format, wave->samples);
}

struct QtSound::Copy {
  QBuffer buffer;
  std::unique_ptr<QAudioSink> sink;
};

QtSound::QtSound(const QAudioFormat& format, const QByteArray& samples) : format_(format), samples_(samples) {}

QtSound::~QtSound() = default;

void QtSound::playCopy(int pan, int volume) {
  Q_UNUSED(pan);
  dropFinishedCopies();
  auto copy = std::make_unique<Copy>();
  copy->buffer.setData(samples_);  // shares the samples, no copy
  copy->buffer.open(QIODevice::ReadOnly);
  copy->sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format_, this);
  copy->sink->setVolume(static_cast<float>(std::clamp(volume, 0, 100)) / 100.0f);
  QAudioSink* sink = copy->sink.get();
  // All played: give the output back at once rather than at the next play.
  QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
    if (state == QAudio::IdleState) sink->stop();
  });
  sink->start(&copy->buffer);
  copies_.push_back(std::move(copy));
}

void QtSound::dropFinishedCopies() {
  copies_.erase(std::remove_if(copies_.begin(), copies_.end(),
                               [](const std::unique_ptr<Copy>& c) {
                                 const QAudio::State s = c->sink->state();
                                 return s == QAudio::StoppedState || s == QAudio::IdleState;
                               }),
                copies_.end());
  while (copies_.size() >= kMaxCopies) copies_.erase(copies_.begin());
}
