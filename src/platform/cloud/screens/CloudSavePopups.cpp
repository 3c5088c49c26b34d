#include "platform/cloud/screens/CloudSavePopups.h"

#include "core/ExtendMethods.h"
#include "core/GetServerTime.h"
#include "core/Tools.h"
#include "core/storage/UserData.h"
#include "data/save/GameDataSaveHelper.h"
#include "data/save/SLTools.h"
#include "platform/cloud/CosArgs.h"
#include "platform/cloud/LoginGame.h"
#include "ui/GameRun.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_Login)
REGISTER(Pop_CloudUpData)
REGISTER(Pop_CloudNewData)
REGISTER(Pop_GetCloudDataFail)

namespace {

namespace fs = std::filesystem;

struct Backup {
  int64_t time;
  std::string label;
};

std::optional<Backup> ReadBackup(const std::string& info) {
  const std::vector<std::string> parts = SplitText(info, ':');
  if (parts.size() != 2) return std::nullopt;
  return Backup{ParseInteger(parts[0]).value_or(0), parts[1]};
}

std::optional<Backup> LatestBackup() {
  const auto begun = ReadBackup(CosData::BeginBackupInfo()), completed = ReadBackup(CosData::BackupSuccessInfo());
  return !begun || (completed && completed->time > begun->time) ? completed : begun;
}

template <class T>
Ref<T> OpenIfCloudIsOn() {
  return LoginGame::IsOpenCloud ? PopMgr::Instance()->Open<T>() : nullptr;
}

void CopyID(const Ref<KVText>& label) {
  Tools::CopyToClipboard(label->text);
  UIMgr::ShowMessageCenter("用户ID已拷贝到剪切板");
}

// The identity file and the open database stay.
void EmptyMakerFolder() {
  std::error_code absent;
  const std::vector<fs::path> entries(fs::directory_iterator(CosConst::MakerFolder(), absent), {});
  for (const fs::path& entry : entries) {
    if (entry != UserData::FilePath() && entry.filename() != "db") fs::remove_all(entry);
  }
}

}  // namespace

Ref<Pop_Login> Pop_Login::Open() { return OpenIfCloudIsOn<Pop_Login>(); }

void Pop_Login::LoginCallBack(bool success) {
  success ? CosData::CheckCloudData(Bind(this, &Pop_Login::OnChecked)) : UIMgr::ShowMessageCenter("登录失败");
}

void Pop_Login::OnChecked(bool hasCloudSave) {
  if (hasCloudSave) return CosData::GetData(Bind(this, &Pop_Login::OnFetched));
  Close();
  Pop_CloudUpData::Open();
}

void Pop_Login::OnFetched(bool success) {
  if (!success) return;
  Close();
  Pop_CloudNewData::Open();
}

Ref<Pop_CloudUpData> Pop_CloudUpData::Open() { return OpenIfCloudIsOn<Pop_CloudUpData>(); }

void Pop_CloudUpData::RefreshUI(const OpenData&) {
  m_DevBtn->SetActive(Tools::IsDev());
  m_UserID->SetText("-");

  const std::optional<Backup> backup = LatestBackup();
  const std::string none = _ToLanguage("还未备份");
  m_BackTime->SetText(backup ? Tools::GetDateTime(backup->time + GetServerTime::UTC_Offset, false).ToString() : none);
  m_BackVip->SetText(backup ? backup->label : none);
  m_BackVip->SetActive(backup.has_value());
  m_VipIcon->SetActive(backup.has_value());
  m_NotBackTxt->SetActive(!backup);

  const bool isOffered = !backup || Tools::GetDayFormTimeStamp(backup->time) < Tools::GetTotalDay();
  m_BackBtn->SetActive(isOffered);
  m_TipText->SetActive(!isOffered);
}

void Pop_CloudUpData::BackUp() {
  SLTools::SaveAll();
  m_BackBtn->SetActive(false);
}

void Pop_CloudUpData::CopyUserID() { CopyID(m_UserID); }

Ref<Pop_CloudNewData> Pop_CloudNewData::Open() { return OpenIfCloudIsOn<Pop_CloudNewData>(); }

void Pop_CloudNewData::UseCloudSave() {
  Close();
  GameRun::ReStart();
}

void Pop_CloudNewData::KeepCurrentData() {
  GameDataSaveHelper::Flush();  // Nothing may be writing to the folder meanwhile.
  EmptyMakerFolder();
  SLTools::SaveAll();
  GameDataSaveHelper::Start();
  Close();
}

Ref<Pop_GetCloudDataFail> Pop_GetCloudDataFail::Open() { return PopMgr::Instance()->Open<Pop_GetCloudDataFail>(); }

void Pop_GetCloudDataFail::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_CopyBtn->SetActive(false);
}

void Pop_GetCloudDataFail::ReTry() {
  OnReTry();
  Close();
}

void Pop_GetCloudDataFail::CopyUserID() { CopyID(m_UserID); }
