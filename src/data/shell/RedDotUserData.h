#pragma once

#include "data/BaseUserData.h"

// Where the red-dot tree keeps its marks.
struct IRedDotData {
  // For each leaf key, the tags under which it is lit.
  using Tags = OrderedMap<std::string, std::vector<std::string>>;

  virtual ~IRedDotData() = default;
  virtual Tags& GetRedDotDic() = 0;
  // Called after every change.
  virtual void Save() = 0;
};

// The red dots that stay lit between runs.
class RedDotUserData : public BaseUserData, public IRedDotData {
 public:
  Tags& GetRedDotDic() override { return _RedDotDic; }
  // Only marks the record. It hides BaseUserData::Save, which must therefore never become virtual.
  void Save() override { SaveData(); }

  Tags _RedDotDic;
  DERIVED_FIELDS(BaseUserData, _RedDotDic)
};

DECLARE_RECORD(RedDotUserData)
