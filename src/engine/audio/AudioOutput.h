#pragma once

#include <cstddef>

class AudioSource;

// The sound device. Only the window opens it; while it is closed, everything here does nothing.
class AudioOutput {
 public:
  // False when there is no device, which is no error.
  static bool Open();
  static void Close();
  // What the device holds of the sounds it has played so far, in bytes.
  static size_t HeldBytes();

 private:
  friend class AudioSource;

  static void Start(const AudioSource& source);
  static void Follow(const AudioSource& source);
  static void Stop(const AudioSource& source);
  static void SetPaused(bool paused);
};
