/*
 * Brings the saved config tables up to date with a server, one file at a time. Init decides
 * whether the shipped or the saved tables are newer. Check fetches the server's manifest and
 * leaves its text and the changed names for StartDown, after which each file's answer starts the
 * next request until the list is empty. Progress, success and failure all go to the one callback
 * given to StartDown.
 */
#include "update/CheckNewConfig.h"

#include "core/FileUtil.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "core/net/HttpClient.h"
#include "core/net/ServiceAddress.h"
#include "data/BaseCfgs.h"
#include "engine/assets/Bundle.h"

namespace {

constexpr const char* kServerFolder = "/projectconfig/wanderlab/";
constexpr const char* kManifestFile = "configfiles.json";
constexpr int kFileTimeoutSeconds = 60;

std::string SavedPath(const std::string& name) { return TableBase::roPath() + name; }

// A manifest that is absent or unreadable lists nothing, and has the stamp 0.
ConfigFiles ParseManifest(const std::string& text) {
  const auto manifest = text.empty() ? nullptr : JsonUtil::FromJson<ConfigFiles>(text);
  return manifest ? *manifest : ConfigFiles{};
}

ConfigFiles SavedManifest() { return ParseManifest(FileUtil::ReadFileByPath(SavedPath(kManifestFile))); }

ConfigFiles ShippedManifest() {
  const auto tables = Content::OpenBundle("gamedatas");
  const TextAsset asset = tables ? tables->Load<TextAsset>("configfiles") : TextAsset();
  return ParseManifest(asset ? asset.Text() : "");
}

std::vector<std::string> ChangedFiles(const ConfigFiles& local, const ConfigFiles& remote) {
  std::vector<std::string> names;
  // Equal stamps mean no change, whatever the checksums say. With a newer remote, a new name or
  // another md5 counts as changed; a file that only the local manifest lists is ignored.
  if (remote._time <= local._time) return names;
  for (const ConfigFiles::Entry& file : remote.data) {
    const auto known = std::ranges::find(local.data, file.name, &ConfigFiles::Entry::name);
    if (known == local.data.end() || known->md5 != file.md5) names.push_back(file.name);
  }
  return names;
}

// The server's names become paths here.
bool IsPlainFileName(const std::string& name) {
  using namespace std::string_view_literals;
  // The view literal keeps the null character in the set; a plain C string would end there and
  // leave it unchecked.
  return !name.empty() && name.find_first_of("/\\:\0"sv) == name.npos && !StringUtil::Contains(name, "..");
}

// A file named after a table must read as that table, with rows; the others are the server's business.
bool IsSoundTable(const std::string& name, const std::string& text) {
  // A name such as goods.json is looked up as goods; one that has no table slot passes unread.
  const std::string table = name.ends_with(".json") ? name.substr(0, name.size() - 5) : "";
  const TableSlot* slot = TableSlot::Find(table);
  return !slot || slot->CreateEmpty()->Accepts(text, table);
}

}  // namespace

void CheckNewConfig::Init() {
  _Url = ServiceAddress("tables.host", kServerFolder);
  // Compared before the deletion, which takes the saved manifest with it. Without a saved one its
  // stamp is 0, so a shipped stamp above 0 wins.
  TableBase::builtInTablesAreNewer = ConfigfileCompare();
  if (IsLocalNew()) FileUtil::DeleteDirAllFiles(TableBase::roPath(), true);
  isInit = true;
}

bool CheckNewConfig::IsLocalNew() const { return TableBase::builtInTablesAreNewer; }

bool CheckNewConfig::ConfigfileCompare() const { return ShippedManifest()._time > SavedManifest()._time; }

void CheckNewConfig::Check(Action<bool> onResult) {
  if (!Tools::IsDev()) return LogInfo("== Realse模式 不检查配置表更新");
  if (!isInit) Init();
  _checkResult = std::move(onResult);
  HttpClient::Get(_Url + kManifestFile, Bind(this, &CheckNewConfig::OnRemoteManifest));
}

void CheckNewConfig::OnRemoteManifest(const HttpRet& answer) {
  if (!answer.isOk()) return;
  remoteConfigfiles = answer.text();
  // After Init has emptied the folder there is no saved manifest, so the shipped one is the
  // baseline.
  newConfiggName = ChangedFiles(IsLocalNew() ? ShippedManifest() : SavedManifest(), ParseManifest(remoteConfigfiles));
  _checkResult(!newConfiggName.empty());
}

void CheckNewConfig::StartDown(Action<const ConfigDownState&> onProgress) {
  _state = std::move(onProgress);
  // A copy, so that newConfiggName still holds the whole list for another try.
  tempGetName = newConfiggName;
  _downState = {.total = static_cast<int>(tempGetName.size())};
  WhileDown();
}

void CheckNewConfig::WhileDown() {
  if (tempGetName.empty()) return FinishDown();
  // Taken from the end of the list. With three files the reports read 1, 2 and 3 of 3, each before
  // its request, and then comes the success.
  const std::string name = _downState.nowDownFile = tempGetName.back();
  tempGetName.pop_back();
  ++_downState.current;
  _state(_downState);
  if (!IsPlainFileName(name)) return FailDown(name);
  HttpClient::Get(_Url + name, kFileTimeoutSeconds, TableBase::kMaxFileBytes,
                  Bind(this, &CheckNewConfig::OnFileAnswer));
}

void CheckNewConfig::OnFileAnswer(const HttpRet& answer) {
  const std::string& name = _downState.nowDownFile;
  // The write comes last, so a failed answer or an unreadable table leaves the saved file as it
  // was.
  if (!answer.isOk() || !IsSoundTable(name, answer.text()) ||
      !FileUtil::WriteFileByPath(SavedPath(name), answer.text())) {
    return FailDown(name);
  }
  WhileDown();
}

// The manifest comes last, so that an interrupted download is offered again.
void CheckNewConfig::FinishDown() {
  if (!FileUtil::WriteFileByPath(SavedPath(kManifestFile), remoteConfigfiles)) return FailDown(kManifestFile);
  // From here on IsLocalNew is false, and a later Check compares with the manifest just saved.
  TableBase::builtInTablesAreNewer = false;
  _downState.isDownSuc = true;
  _state(_downState);
}

// Ends the run: nothing further is requested, and files already written stay.
void CheckNewConfig::FailDown(const std::string& name) {
  Log::e("配置文件下载失败:" + name);
  _downState.isDownFail = true;
  _state(_downState);
}
