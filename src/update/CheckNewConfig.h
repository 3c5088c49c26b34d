#pragma once

#include "core/Singleton.h"

struct HttpRet;

// The list of table files: the same on the server, in the bundle and beside the downloaded copies.
struct ConfigFiles {
  struct Entry {
    std::string name, md5;
    FIELDS(name, md5)
  };
  std::vector<Entry> data;
  int64_t _time = 0;  // Larger is newer.
  FIELDS(data, _time)
};

// How far a download has got.
struct ConfigDownState {
  bool isDownSuc = false, isDownFail = false;
  std::string nowDownFile;
  int current = 0, total = 0;
};

// Fetches newer tables from the development server into the folder whose files hide the built-in ones.
class CheckNewConfig : public Singleton<CheckNewConfig> {
 public:
  // In every build: drops the downloaded tables when the built-in ones are newer.
  void Init();
  // Tells whether there are files to download. Only a development build asks, and only an answer is reported.
  void Check(Action<bool> onResult);
  // Downloads what the last check found, one file at a time. After a failure it starts over.
  void StartDown(Action<const ConfigDownState&> onProgress);

  bool IsLocalNew() const;

 private:
  bool ConfigfileCompare() const;
  void OnRemoteManifest(const HttpRet& answer);
  void WhileDown();
  void OnFileAnswer(const HttpRet& answer);
  void FinishDown();
  void FailDown(const std::string& name);

  std::string _Url;
  bool isInit = false;
  std::vector<std::string> newConfiggName, tempGetName;  // To download, and what is left of them.
  std::string remoteConfigfiles;
  ConfigDownState _downState;
  Action<bool> _checkResult;
  Action<const ConfigDownState&> _state;
};
