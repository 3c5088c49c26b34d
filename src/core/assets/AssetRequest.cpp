/*
 * Opens a bundle either from the shipped content or from a cache folder that a download fills.
 * Create picks the kind of request and LoadAB starts it; Begin sets the clock, and Finish stores
 * the bundle and raises isDone. A failure raises isError and leaves isDone false. A download ends
 * in OnDownloaded, so the outcome is read from the flags, not from LoadAB returning.
 */
#include "core/assets/AssetRequest.h"

#include "core/BuildSetting.h"
#include "core/FileUtil.h"
#include "core/assets/Asset.h"
#include "core/net/HttpClient.h"
#include "core/storage/ZipHelper.h"

namespace {

// A folder of the content that ships with the game.
class AssetRequest_Builtin : public AssetRequestBase {
 public:
  void LoadAB() override {
    Begin("AssetRequest_Builtin->开始加载AB:" + config.RealName);
    isError = BuildSetting::IsAppBundle();  // No store delivers asset packs to a desktop.
    if (!isError) Finish(Content::OpenBundle(config.RealName));
  }
};

// A zip archive on a server, unpacked into a cache in the player's data folder.
class AssetRequest_AppRemote : public AssetRequestBase {
 public:
  void LoadAB() override {
    // The name becomes a folder that OnDownloaded deletes and refills. An empty one would mean the
    // whole abRes folder, so it is refused like one that leads outside.
    isError = config.ABName.empty() || !FileUtil::StaysInsideFolder(config.ABName);
    if (isError) return;
    // Without an Md5 in the configuration, a cached or shipped copy will do. One that differs from
    // the remembered value rules out both, and the archive is fetched.
    const bool stale = !config.Md5.empty() && config.Md5 != Preferences::GetString(Md5Preference());
    if (!stale && FileUtil::DirectoryExists(CacheFolder())) {
      Begin("AssetRequest_AppRemote->开始加载缓存AB:" + config.ABName);
      FinishFromCache();
    } else if (const auto builtIn = stale ? nullptr : Content::OpenBundle(config.RealName)) {
      Begin("AssetRequest_AppRemote->开始加载内部AB:" + config.ABName);
      Finish(builtIn);
    } else {
      Begin("AssetRequest_AppRemote->开始加载远端AB:" + config.RealName);
      Asset::OnShowResLoad(isShowLoad);
      HttpClient::Get(AssetConfig::cdnUrl_AppRemote + "/content/" + config.RealName, kTimeoutSeconds, kMaxBytes,
                      Bind(this, &AssetRequest_AppRemote::OnDownloaded), HttpHeaders());
    }
  }

 private:
  static constexpr int kTimeoutSeconds = 60;
  static constexpr size_t kMaxBytes = 256u << 20;

  std::string Md5Preference() const { return "md5_" + config.ABName; }
  std::string CacheFolder() const { return FileUtil::PersistentDataPath() + "/abRes/" + config.ABName; }

  void OnDownloaded(const HttpRet& answer) {
    const std::string archive = CacheFolder() + ".download";
    isError = !answer.isOk() || !FileUtil::WriteFileByPath(archive, answer.text());
    if (isError) return;
    FileUtil::DeleteDirectory(CacheFolder(), true);
    isError = ZipHelper::_UnZip(archive, CacheFolder(), true) != 0;
    FileUtil::DeleteFileByPath(archive);
    // A half-unpacked folder would pass for a cache at the next load that isn't stale, since only
    // its existence is tested.
    if (isError) return FileUtil::DeleteDirectory(CacheFolder(), true);
    LogInfo("资源保存成功!" + CacheFolder());
    // Remembered only once the files are in place; set earlier, it would make a failed unpacking
    // look current.
    Preferences::SetString(Md5Preference(), config.Md5);
    FinishFromCache();
  }

  void FinishFromCache() {
    Finish(MakeShared<const Bundle>(config.ABName, std::vector<std::filesystem::path>{CacheFolder()}));
  }
};

}  // namespace

Shared<AssetRequestBase> AssetRequestBase::Create(const AssetConfig::ABConfig& config, bool isShowLoad) {
  Shared<AssetRequestBase> request;
  if (AssetConfig::requestType == AssetConfig::AssetRequestEnum::Remote) {
    request = MakeShared<AssetRequest_AppRemote>();
  } else {
    request = MakeShared<AssetRequest_Builtin>();
  }
  request->config = config;
  request->isShowLoad = isShowLoad;
  return request;
}

void AssetRequestBase::Begin(const std::string& logLine) {
  if (AssetConfig::ShowLog) LogInfo(logLine);
  startTime = Host::RealSeconds();
}

void AssetRequestBase::Finish(Shared<const Bundle> bundle) {
  assetBundle = std::move(bundle);
  // Seconds become whole milliseconds: 0.2504 gives 250.
  useTime = std::round((Host::RealSeconds() - startTime) * 1000);
  isDone = true;
}

void AssetRequestBase::Report(const std::vector<Action<>>& callbacks) const {
  Guarded("bundle callback", [this] { Asset::OnHideResLoad(isShowLoad); });
  for (const Action<>& callback : callbacks) Guarded("bundle callback", callback);
}
