#pragma once

#include "core/Singleton.h"
#include "platform/cloud/CosArgs.h"

// The client of cloud storage. The game keeps only the player's identity file there. Before Init nothing is sent, and
// only HeadUser answers.
class CosMgr : public Singleton<CosMgr> {
 public:
  enum class CosRegionType { CN, EN };
  enum class CosProjectName { velmora, tessaly, travel, other };
  using CallBack = Action<const CosRet&>;
  using HeadCallBack = Action<const CosHeadRet&>;

  // Only the first call does anything.
  void Init(CosProjectName project, const std::string& dataPath, CosRegionType region);

  // The identity file. A download replaces it only when it has succeeded.
  void GetUser(CallBack callBack);
  void PutUser();
  void HeadUser(HeadCallBack callBack);

  // The archives that CosZipUtil packs and unpacks.
  void HeadData(const std::string& unionID, HeadCallBack callBack);
  void GetData(const std::string& unionID, CallBack callBack);
  void PutData(const std::string& unionID, CallBack callBack);
  void PutLogData(const std::string& unionID, CallBack callBack);

  CosArgsConfig cosArgsConfig;
  bool isInit = false;

 private:
  bool CheckInit() const;
  CosArgs NewRequest(CosArgs::Type type, const std::string& unionID) const;
  CosArgs NewUserRequest() const;
};
