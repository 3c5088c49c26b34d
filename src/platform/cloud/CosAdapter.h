#pragma once

#include "core/Singleton.h"
#include "platform/cloud/CosArgs.h"

// What the game needs of a storage library. `method` is "headData", "putData" or "getData", and the request is a
// CosArgs as JSON. The answer goes to the CosAdapter: "true", "false" or {"statusCode", "errorCode", "msg"}.
class ICosLibrary {
 public:
  virtual ~ICosLibrary() = default;
  virtual void Call(const std::string& method, const std::string& requestJson) = 0;
};

// The stand-in: the objects are files below "cloud" in the data folder.
class LocalCosLibrary : public ICosLibrary {
 public:
  static std::string Folder();
  void Call(const std::string& method, const std::string& requestJson) override;
};

// The bridge to the storage library: the phone's own on Android, else `library`. It holds one callback of each kind.
class CosAdapter : public Singleton<CosAdapter> {
 public:
  void OnSingletonInit() override;

  void HeadData(const std::string& requestJson, Action<const CosHeadRet&> callBack);
  void PutData(const std::string& requestJson, Action<const CosRet&> callBack);
  void GetData(const std::string& requestJson, Action<const CosRet&> callBack);

  // The library's answers, from any thread. The callbacks run on the main thread.
  void CallHeadData(const std::string& answer);
  void CallPutData(const std::string& answer);
  void CallGetData(const std::string& answer);

  Shared<ICosLibrary> library = MakeShared<LocalCosLibrary>();

 private:
  void Call(const std::string& method, const std::string& requestJson);

  Action<const CosHeadRet&> m_OnHead;
  Action<const CosRet&> m_OnPut, m_OnGet;
};
