/*
 * Reads and replaces whole files, telling of failure by the return value without logging it.
 */
#include "engine/base/Files.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened as a stream, so it has to be ruled out separately.
  if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const std::filesystem::path temporary = path.string() + ".tmp";
  std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // The close above flushes, so a failed open, write or flush shows here and the old file stays.
  if (file) std::filesystem::rename(temporary, path, error);
  if (file && !error) return true;
  std::filesystem::remove(temporary, error);
  return false;
}
