#include "core/storage/ZipHelper.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/FileUtil.h"
#include "core/Log.h"
#include "core/MainThreadDispatcher.h"
#include "core/StringUtil.h"

namespace fs = std::filesystem;
using StringUtil::Contains;

namespace {

constexpr int kBestCompression = 9;
constexpr size_t kBlockSize = 2048;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct UnZipJob {
  std::string zipFile, targetDirectory, filter;
  bool overWrite = true;
};

struct Outcome {
  bool ok = false;
  std::string message;
};

void Logs(const std::string& message) { Log::w("ZipHelper", message); }

Archive OpenArchive(const std::string& path, int flags) {
  int code = 0;
  Archive archive(zip_open(path.c_str(), flags, &code), zip_discard);
  if (archive) return archive;
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  const std::string message = path + ": " + zip_error_strerror(&error);
  zip_error_fini(&error);
  throw std::runtime_error(message);
}

void Require(bool ok, zip_t* archive) {
  if (!ok) throw std::runtime_error(zip_strerror(archive));
}

void ExtractFile(zip_t* archive, zip_uint64_t index, const fs::path& path) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
  Require(entry != nullptr, archive);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  char block[kBlockSize];
  while (const zip_int64_t size = zip_fread(entry.get(), block, kBlockSize)) {
    if (size < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
    file.write(block, size);
  }
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void ExtractAll(const UnZipJob& job) {
  fs::create_directories(job.targetDirectory);
  const Archive archive = OpenArchive(job.zipFile, ZIP_RDONLY);
  std::set<std::string> seen;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    const char* name = zip_get_name(archive.get(), i, 0);
    Require(name != nullptr, archive.get());
    if (Contains(name, "__MACOSX") || Contains(name, ".DS_Store") || Contains(name, ".zip")) continue;
    if (!Contains(name, job.filter)) continue;

    const fs::path relative = fs::path(name).lexically_normal();
    if (!FileUtil::StaysInsideFolder(relative.string())) {
      throw std::runtime_error(std::string("the entry ") + name + " lies outside the target folder");
    }
    fs::path path = job.targetDirectory / relative;
    if (relative.filename() == "Android") path.replace_filename("ZipAndroid");
    fs::create_directories(path.parent_path());
    if (!path.has_filename() || !seen.insert(name).second) continue;
    if (job.overWrite || !fs::exists(path)) ExtractFile(archive.get(), i, path);
  }
}

Outcome Unpack(const UnZipJob& job) {
  try {
    ExtractAll(job);
    return {true, ""};
  } catch (const std::exception& error) {
    Log::e(std::string("==解压错误:") + error.what());
    return {false, error.what()};
  }
}

void AddFile(zip_t* archive, const fs::path& path, const std::string& name) {
  zip_source_t* source = zip_source_file(archive, path.c_str(), 0, 0);
  Require(source != nullptr, archive);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) zip_source_free(source);
  Require(index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kBestCompression) == 0 &&
              zip_file_set_mtime(archive, index, std::time(nullptr), 0) == 0,
          archive);
}

void Compress(const fs::path& folder, const std::string& zipFilePath) {
  Archive archive = OpenArchive(zipFilePath, ZIP_CREATE | ZIP_TRUNCATE);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || Contains(entry.path().string(), ".DS_Store")) continue;
    AddFile(archive.get(), entry.path(), entry.path().lexically_relative(folder).string());
  }
  const bool empty = zip_get_num_entries(archive.get(), 0) == 0;
  Require(zip_close(archive.get()) == 0, archive.get());
  (void)archive.release();  // Closing has freed it.

  // libzip writes no file without entries; an empty archive is its end record alone.
  constexpr size_t kEndRecordSize = 22;
  std::string endRecord = "PK\5\6";
  endRecord.resize(kEndRecordSize);
  if (empty && !FileUtil::WriteFileByPath(fs::absolute(zipFilePath), endRecord)) {
    throw std::runtime_error("cannot write " + zipFilePath);
  }
}

}  // namespace

namespace ZipHelper {

void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallBack callBack,
                const std::string& filterFileName) {
  MainThreadDispatcher::RunAsync([job = UnZipJob{zipPath, targetDir, filterFileName}, callBack] {
    Logs("==开始异步解压!");
    MainThreadDispatcher::QueueOnMainThread([callBack, outcome = Unpack(job)] {
      if (callBack) callBack(outcome.ok, outcome.message);
    });
  });
}

void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallBack& callBack) {
  Logs("==开始主线程解压!");
  const Outcome outcome = Unpack({zipPath, targetDir, ""});
  if (callBack) callBack(outcome.ok, outcome.message);
}

void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, Action<bool> callBack) {
  MainThreadDispatcher::RunAsync([dirPath, zipFilePath, callBack] {
    Logs("==开始异步压缩!");
    MainThreadDispatcher::QueueOnMainThread([callBack, ok = _ZipFile(dirPath, zipFilePath)] {
      if (callBack) callBack(ok);
    });
  });
}

int _UnZip(const std::string& zipFile, const std::string& targetDirectory, bool overWrite) {
  return Unpack({zipFile, targetDirectory, "", overWrite}).ok ? 0 : 1;
}

bool _ZipFile(const std::string& dirPath, const std::string& zipFilePath) {
  try {
    if (dirPath.empty()) throw std::runtime_error("==要压缩的文件夹不能为空！");
    if (!FileUtil::DirectoryExists(dirPath)) throw std::runtime_error("==要压缩的文件夹不存在！");
    const fs::path folder = (fs::path(dirPath) / "").parent_path();
    Compress(folder, zipFilePath.empty() ? folder.string() + ".zip" : zipFilePath);
    return true;
  } catch (const std::exception& error) {
    Logs(error.what());
    return false;
  }
}

}  // namespace ZipHelper
