// A sound file loaded once; every play is an independent copy from its start.
#pragma once

#include <QString>
#include <memory>

class Sound {
 public:
  virtual ~Sound() = default;
  // Starts an independent copy playing: pan -100 (left) to 100 (right), volume 0 to 100.
  virtual void playCopy(int pan, int volume) = 0;
};

// Loads a sound file with Qt Multimedia; nullptr when the file cannot be read.
std::unique_ptr<Sound> LoadSound(const QString& path);
