#pragma once

#include "engine/Engine.h"

// Where the requests of this game go.
struct CosArgsConfig {
  std::string region, bucket;
  std::string url;  // The credential endpoint.
  std::string projectName, dataPath;
};

// One request to cloud storage; as JSON it is what the storage library is given.
struct CosArgs {
  enum class Type { Data, CrashLog, User };
  static constexpr const char *kChinaRegion = "ap-chengdu", *kOverseasRegion = "ap-hongkong";

  // What the credentials are asked for.
  std::string AccessPath() const;
  // Fills in the object's key, and the archive that an upload sends.
  void SetPaths(const std::string& accessPath);
  Type GetType() const { return static_cast<Type>(type); }

  std::string secretid, secretkey, token;
  std::string region = kChinaRegion;
  std::string bucket, url;
  int type = 0;
  std::string projectName, cosPath;
  int64_t expire_time = 0, start_time = 0;
  std::string savePathDir, savedFileName, updateFilePath;
  std::string unionID, otherStr, err_msg;
  int err_code = 0;
  bool showLoading = true;
  FIELDS(secretid, secretkey, token, region, bucket, url, type, projectName, cosPath, expire_time, start_time,
         savePathDir, savedFileName, updateFilePath, unionID, otherStr, err_msg, err_code, showLoading)
};

struct CosRet {
  bool IsSuc() const { return code == 0; }

  int code = 0;
  std::string msg;
};

// The answer to an existence check.
struct CosHeadRet : CosRet {
  enum class HeadRetType { HasData, NoData, Error };
  static constexpr int kNotFound = 404;

  static CosHeadRet Failure(int statusCode, int errorCode);
  bool IsSuc() const { return code == 0 && Type == HeadRetType::HasData; }

  int statusCode = 0, errorCode = 0;
  HeadRetType Type = HeadRetType::HasData;
};

// The local files and folders of cloud storage.
namespace CosConst {

inline constexpr const char* kDownloadName = "cosdata.zip";

std::string MakerFolder();
std::string WorkFolder();
inline std::string DownloadFolder() { return WorkFolder() + "/get"; }
inline std::string DownloadFile() { return DownloadFolder() + "/" + kDownloadName; }
inline std::string UploadFolder(bool isLog) { return WorkFolder() + (isLog ? "/putlog" : "/put"); }
inline std::string UploadFile(bool isLog) { return UploadFolder(isLog) + (isLog ? "/putlog.zip" : "/putdata.zip"); }

}  // namespace CosConst

namespace CosAnalytics {
// Reports a failing stage, unless the value is empty.
void CosExc(const std::string& key, const std::string& value);
}  // namespace CosAnalytics

// The native loading dialog, numbered by the stage of the request.
namespace CosTips {
void ShowLoading(const std::string& step, bool show);
void HideLoading();
}  // namespace CosTips
