#pragma once

#include <filesystem>

// Keeps other copies of the game out of a data folder, until it is destroyed or the process ends in any way.
class DataDirLock {
 public:
  // Throws std::runtime_error with a sentence for the player when the folder is taken or cannot be written.
  explicit DataDirLock(const std::filesystem::path& folder);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  int m_File;
};
