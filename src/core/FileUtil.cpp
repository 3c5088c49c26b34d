/*
 * Reads, writes, copies and deletes whole files. Bare file names are first joined to the data
 * folder or the working directory, and then take the same route as full paths. Reads, writes and
 * the deletion of a single file turn failures into a warning, whereas the folder deletions,
 * CopyFile and CopyFolder let filesystem exceptions through to the caller. CopyDir catches them
 * and logs one line.
 */
#include "core/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The working directory is asked for at each call, so a change of it moves the project files too.
std::string InProject(const std::string& fileName) { return fs::current_path().string() + "/" + fileName; }
std::string InDataFolder(const std::string& fileName) { return FileUtil::PersistentDataPath() + "/" + fileName; }

// A snapshot, because the callers change the folder while they walk it.
std::vector<fs::directory_entry> Entries(const fs::path& folder) { return {fs::directory_iterator(folder), {}}; }

}  // namespace

namespace FileUtil {

std::string PersistentDataPath() { return Host::DataDir().string(); }

bool WriteFileByPath(const std::string& path, std::string_view text) {
  // A bare name such as "a.txt" has no parent path and is refused before anything is written.
  if (fs::path(path).has_parent_path() && WriteFileAtomically(path, text)) return true;
  LogWarning("Could not write " + path);
  return false;
}

bool WriteChangedPart(const std::string& path, std::string_view text) {
  // The smallest page of the systems the game runs on; a larger one holds the same ranges.
  constexpr size_t kPageBytes = 4096;
  const std::optional<std::string> before = ReadWholeFile(path);
  if (before && before->size() == text.size() && !text.empty()) {
    // The sizes are equal here, so both texts end together and `first` is either the first changed
    // byte or the full size.
    const size_t first = std::ranges::mismatch(*before, text).in1 - before->begin();
    // Nothing differs, so nothing is written.
    if (first == text.size()) return true;
    // The part runs from the first change to the end of the text. In 10000 bytes a first change at
    // 9000 shares page 2 with the last byte, 9999, and 1000 bytes go out. A change at 8000 lies in
    // page 1, so the whole file is replaced.
    if (first / kPageBytes == (text.size() - 1) / kPageBytes) {
      // Opened without O_TRUNC, because the unchanged beginning must stay in the file.
      const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (file >= 0) {
        const ssize_t written = pwrite(file, text.data() + first, text.size() - first, static_cast<off_t>(first));
        close(file);
        // A failed open or a short write falls through to the full replacement below.
        if (written == static_cast<ssize_t>(text.size() - first)) return true;
      }
    }
  }
  return WriteFileByPath(path, text);
}

bool WriteFile(const std::string& folder, const std::string& fileName, std::string_view text) {
  return WriteFileByPath(folder + fileName, text);
}

bool WriteFile(const std::string& fileName, std::string_view text) {
  return WriteFileByPath(InDataFolder(fileName), text);
}

bool WriteFileInProject(const std::string& fileName, std::string_view text) {
  return WriteFileByPath(InProject(fileName), text);
}

std::string ReadFileByPath(const std::string& path) {
  // Tested first, so that a file that does not exist yet gives no warning.
  if (!FileExists(path)) return "";
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) {
    LogWarning("Could not read " + path);
    return "";
  }
  return text->substr(text->starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

std::string ReadFile(const std::string& fileName) { return ReadFileByPath(InDataFolder(fileName)); }
std::string ReadFileInProject(const std::string& fileName) { return ReadFileByPath(InProject(fileName)); }

bool FileExists(const std::string& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as no
  // file.
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// Judges the text alone, without touching the disk. Components are compared whole: "a..b" passes,
// while "a/../b" is refused although it would end up inside.
bool StaysInsideFolder(std::string_view relativePath) {
  const fs::path path(relativePath);
  return !path.has_root_path() && std::find(path.begin(), path.end(), "..") == path.end();
}

void DeleteFile(const std::string& fileName) { DeleteFileByPath(InDataFolder(fileName)); }

void DeleteFileByPath(const std::string& path) {
  if (!FileExists(path)) return;
  try {
    fs::remove(path);
  } catch (const std::exception& error) {
    LogWarning(error.what());
  }
}

void DeleteDirectory(const std::string& folder, bool deleteRoot) {
  if (!DirectoryExists(folder)) return;
  if (deleteRoot) {
    // This takes everything, "Android/res" included; the exception for it is made in DeleteAllFile
    // only.
    fs::remove_all(folder);
  } else {
    DeleteAllFile(folder, true);
  }
}

void DeleteDirAllFiles(const std::string& folder, bool deleteChildFolders) {
  if (DirectoryExists(folder)) DeleteAllFile(folder, deleteChildFolders);
}

void DeleteAllFile(const std::string& folder, bool deleteFolders) {
  for (const fs::directory_entry& entry : Entries(folder)) {
    const fs::path& path = entry.path();
    // `is_directory` follows links, so links are tested first: the link itself is removed, and the
    // folder it points to is not entered.
    if (entry.is_symlink() || !entry.is_directory()) {
      fs::remove(path);
    } else if (deleteFolders && !(path.filename() == "res" && path.parent_path().filename() == "Android")) {
      DeleteAllFile(path, true);
      // A folder that still holds a spared "res" is not empty, and removing it would throw. So
      // "Plugins/Android/res" keeps both of its parents.
      if (fs::is_empty(path)) fs::remove(path);
    }
  }
}

void CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
  if (const fs::path folder = fs::path(destination).parent_path(); !folder.empty()) fs::create_directories(folder);
  fs::copy_file(source, destination, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolders) {
  if (!DirectoryExists(source)) return;
  // Listed before the destination is created, so that a new destination inside the source is not
  // found and copied into itself.
  const auto entries = Entries(source);
  fs::create_directories(destination);
  for (const fs::directory_entry& entry : entries) {
    const fs::path copy = destination / entry.path().filename();
    if (!entry.is_directory()) {
      // Files of the same name are replaced; others already in the destination stay.
      CopyFile(entry.path(), copy, true);
    } else if (copyChildFolders) {
      CopyFolder(entry.path(), copy, true);
    }
  }
}

void CopyDir(const std::string& source, const std::string& target) {
  try {
    // CopyFolder passes over a missing source in silence; the throw brings that case to the same
    // log line as a failed copy. Files copied before a failure remain.
    if (!DirectoryExists(source)) throw std::runtime_error("no such folder");
    CopyFolder(source, target, true);
  } catch (const std::exception&) {
    LogInfo("无法复制!");
  }
}

}  // namespace FileUtil
