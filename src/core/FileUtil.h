#pragma once

#include <string>
#include <string_view>

// Whole-file access, safe from any thread. A `fileName` lies in the player's data folder; a `path` stands alone.
// A failed read or write is a warning and gives "" or false.
namespace FileUtil {

// The player's data folder, without a trailing slash.
std::string PersistentDataPath();

// Creates the folder when missing. The file is replaced in one step, so a kill never leaves half of it.
bool WriteFileByPath(const std::string& path, std::string_view text);
// The same for a file that is often written again with a few bytes changed at its end. Where the file keeps its length
// and every changed byte lies within one page of it, that part alone goes out in one write: a kill comes between
// writes or between pages, never within one, so the file holds either text whole.
bool WriteChangedPart(const std::string& path, std::string_view text);
// The folder and the name are joined with nothing between them.
bool WriteFile(const std::string& folder, const std::string& fileName, std::string_view text);
bool WriteFile(const std::string& fileName, std::string_view text);
bool WriteFileInProject(const std::string& fileName, std::string_view text);

// A missing file is "" without a warning. A byte-order mark is dropped.
std::string ReadFileByPath(const std::string& path);
std::string ReadFile(const std::string& fileName);
std::string ReadFileInProject(const std::string& fileName);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// False for a path that is absolute or holds a ".." component: joined to a folder, it could leave it.
bool StaysInsideFolder(std::string_view relativePath);

void DeleteFile(const std::string& fileName);
void DeleteFileByPath(const std::string& path);
void DeleteDirectory(const std::string& folder, bool deleteRoot);
void DeleteDirAllFiles(const std::string& folder, bool deleteChildFolders);
// Spares every folder "Android/res".
void DeleteAllFile(const std::string& folder, bool deleteFolders);

// Throws when the source is missing, or the destination exists and may not be overwritten.
void CopyFile(const std::string& source, const std::string& destination, bool overwrite);
void CopyFolder(const std::string& source, const std::string& destination, bool copyChildFolders);
void CopyDir(const std::string& source, const std::string& target);

}  // namespace FileUtil

namespace K_SDK {
namespace FileUtil = ::FileUtil;
}
