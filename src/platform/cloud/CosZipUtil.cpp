#include "platform/cloud/CosZipUtil.h"

#include "core/FileUtil.h"
#include "core/Log.h"
#include "core/storage/ZipHelper.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/UnstoredTexts.h"
#include "platform/cloud/CosMgr.h"

namespace {

namespace fs = std::filesystem;

void RemoveQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

bool BelongsToInstallation(const fs::path& file) {
  return file.filename() == "settings.ini" || file.filename() == "running.lock";
}

// Those that lie directly in the data folder.
std::vector<fs::path> LooseFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(Host::DataDir())) {
    if (!entry.is_directory() && !BelongsToInstallation(entry)) files.push_back(entry);
  }
  return files;
}

void Stage(const std::string& source, const fs::path& staging) {
  fs::remove_all(staging);
  fs::create_directories(staging);
  if (source != FileUtil::PersistentDataPath()) FileUtil::CopyFolder(source, staging, true);
  for (const fs::path& file : LooseFiles()) FileUtil::CopyFile(file, staging / file.filename(), true);
}

// Replaces files and folders so that it can be undone: what stood there is moved aside, not deleted.
class Replacement {
 public:
  explicit Replacement(fs::path aside) : m_Aside(std::move(aside)) {
    fs::remove_all(m_Aside);
    fs::create_directories(m_Aside);
  }

  // Gives the place where it now is, if there was anything.
  fs::path Vacate(const fs::path& path) {
    const fs::path old = m_Aside / std::to_string(m_Moves.size());
    if (fs::exists(path)) fs::rename(path, old);
    m_Moves.emplace_back(path, old);
    return old;
  }

  // Into a folder that is there, the new files are merged.
  void CopyOver(const fs::path& source, const fs::path& target) {
    const fs::path old = Vacate(target);
    fs::create_directories(target.parent_path());
    if (fs::is_directory(old)) fs::copy(old, target, fs::copy_options::recursive);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  void Undo() {
    for (; !m_Moves.empty(); m_Moves.pop_back()) {
      const auto& [path, old] = m_Moves.back();
      fs::remove_all(path);
      if (fs::exists(old)) fs::rename(old, path);
    }
  }

 private:
  fs::path m_Aside;
  std::vector<std::pair<fs::path, fs::path>> m_Moves;
};

void ReplaceData(const fs::path& unpacked, Replacement& replacement) {
  for (const char* name : {"data", "db"}) {
    if (!fs::is_directory(unpacked / name)) continue;
    const fs::path target = fs::path(CosConst::MakerFolder()) / name;
    replacement.Vacate(target);
    replacement.CopyOver(unpacked / name, target);
  }
  for (const fs::path& file : LooseFiles()) replacement.Vacate(file);
  replacement.Vacate(Host::DataDir() / "Backup");
  for (const fs::path& entry : fs::directory_iterator(unpacked)) {
    if (!BelongsToInstallation(entry)) replacement.CopyOver(entry, Host::DataDir() / entry.filename());
  }
}

// Throws when it fails, once the old data is back.
void MoveIntoPlace(const fs::path& unpacked) {
  GameDataSaveHelper::Flush();  // Nothing may be writing to the folders meanwhile.
  const fs::path aside = CosConst::WorkFolder() + "/replaced";
  Replacement replacement(aside);
  try {
    ReplaceData(unpacked, replacement);
  } catch (const std::exception&) {
    replacement.Undo();
    throw;
  }
  // Else the running game would write its records over the restored ones. A restart starts the queue again.
  GameDataSaveHelper::Stop();
  UnstoredTexts::Forget();
  RemoveQuietly(aside);
  RemoveQuietly(unpacked);
}

}  // namespace

void CosZipUtil::ZipData(Action<bool> callBack, bool isLog) {
  if (!CosMgr::Instance()->isInit) return;
  const std::string staging = CosConst::UploadFolder(isLog) + "/waitzipfolder", archive = CosConst::UploadFile(isLog);
  try {
    Stage(isLog ? CosConst::MakerFolder() + "/CrashLog" : CosMgr::Instance()->cosArgsConfig.dataPath, staging);
  } catch (const std::exception& error) {
    Log::w("== 压缩失败", error);
    RemoveQuietly(staging);
    return callBack(false);
  }
  ZipHelper::AsyncZip(staging, archive, [=](bool isPacked) {
    Log::i(isPacked ? "== 压缩成功" : "== 压缩失败");
    RemoveQuietly(staging);
    std::error_code unreadable;
    if (!isPacked || fs::file_size(archive, unreadable) > kMaxArchiveBytes) return callBack(false);
    TestZipFile(archive, callBack);
  });
}

void CosZipUtil::UnZipData(Action<bool> callBack, bool move) {
  const std::string unpacked = CosConst::DownloadFolder() + "/temp";
  RemoveQuietly(unpacked);
  ZipHelper::AsyncUnZip(CosConst::DownloadFile(), unpacked, [=](bool isUnpacked, const std::string& message) {
    if (!isUnpacked) {
      CosAnalytics::CosExc("UnZipData", message);
      return callBack(false);
    }
    Log::i("==解压完成!:" + CosConst::DownloadFile());
    try {
      if (move) MoveIntoPlace(unpacked);
    } catch (const std::exception& error) {
      Log::w("The downloaded data cannot be put in place", error);
      return callBack(false);
    }
    callBack(true);
  });
}

void CosZipUtil::TestZipFile(const std::string& archive, Action<bool> callBack) {
  const std::string folder = CosConst::WorkFolder() + "/testzip";
  ZipHelper::AsyncUnZip(archive, folder, [=](bool isUnpacked, const std::string&) {
    RemoveQuietly(folder);
    callBack(isUnpacked);
  });
}
