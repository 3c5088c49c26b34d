#include "platform/cloud/CosArgs.h"

#include "core/FileUtil.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "platform/analytics/AnalyticsGA.h"
#include "platform/sdk/AndroidJavaClassMgr.h"

std::string CosArgs::AccessPath() const {
  if (GetType() == Type::User) return "user";
  if (unionID.empty()) {
    Log::e("用户唯一标识为空");
    return "";
  }
  if (StringUtil::Contains(bucket, "velmora")) return unionID;
  return fmt::format("{}/{}/{}", projectName, GetType() == Type::Data ? "data" : "crashlog", unionID);
}

void CosArgs::SetPaths(const std::string& accessPath) {
  if (GetType() == Type::User) {
    cosPath = accessPath + "/" + unionID + ".txt";
    return;
  }
  const bool isLog = GetType() == Type::CrashLog;
  cosPath = accessPath + (isLog ? "/logdata" + Tools::GetStringTime("yyyyMMddHHmmss") + ".zip" : "/clouddata.zip");
  updateFilePath = CosConst::UploadFile(isLog);
}

CosHeadRet CosHeadRet::Failure(int statusCode, int errorCode) {
  const bool isAbsent = statusCode == kNotFound;
  return {{isAbsent ? 0 : -1}, statusCode, errorCode, isAbsent ? HeadRetType::NoData : HeadRetType::Error};
}

std::string CosConst::MakerFolder() { return FileUtil::PersistentDataPath() + "/korvane"; }
std::string CosConst::WorkFolder() { return FileUtil::PersistentDataPath() + "/cos_temp"; }

void CosAnalytics::CosExc(const std::string& key, const std::string& value) {
  if (!value.empty()) AnalyticsGA::OnEvent("cos_exc", {{key, value}});
}

void CosTips::ShowLoading(const std::string& step, bool show) {
  if (show) NativeLoadingDialog::ShowLoading("", step + ".连接服务器");
}

void CosTips::HideLoading() { NativeLoadingDialog::HideLoading(); }
