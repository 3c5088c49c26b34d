#include "engine/host/DataDirLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

DataDirLock::DataDirLock(const std::filesystem::path& folder)
    : m_File(open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (m_File < 0) {
    const char* reason = std::strerror(errno);
    throw std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder.string(), reason));
  }
  // Any other failure is a file system without locks, which should not keep anyone from playing.
  if (flock(m_File, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(m_File);
    throw std::runtime_error(fmt::format("The game is already running with the data folder {}.", folder.string()));
  }
}

DataDirLock::~DataDirLock() { close(m_File); }
