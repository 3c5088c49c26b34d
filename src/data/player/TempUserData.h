#pragma once

#include "data/BaseUserData.h"

// Saved texts by key, for the flags, counters and time stamps of features without a record of their own.
class TempUserData : public BaseUserData {
 public:
  void Set(const std::string& key, const std::string& text);
  void Set(const std::string& key, std::integral auto value) {
    if constexpr (std::is_same_v<decltype(value), bool>) {
      Set(key, value ? "True" : "False");
    } else {
      Set(key, std::to_string(value));
    }
  }
  // Its counters and times are texts, which the bounds of every loaded number do not see; those are kept within them.
  void ClampLoaded() override;

  std::string Get(const std::string& key, const std::string& fallback = "") const;
  // The keys that hold a time from which something counts: the leaflets' last recovery and the last time online.
  void KeepTimesBehind(int64_t now) override;
  // 0 when absent or unreadable.
  int64_t GetLong(const std::string& key) const;

  bool GetIsSeeGameSecret() const { return GetFlag("IsSeeGameSecret"); }
  void SetIsSeeGameSecret(bool value) { SetFlag("IsSeeGameSecret", value); }
  bool GetQTESingIsOpened() const { return GetFlag("QTESingIsOpen"); }
  void SetQTESingIsOpened(bool value) { SetFlag("QTESingIsOpen", value); }
  bool GetQTEFoodIsOpened() const { return GetFlag("QTEFoodIsOpen"); }
  void SetQTEFoodIsOpened(bool value) { SetFlag("QTEFoodIsOpen", value); }
  bool GetQTELiveIsOpened() const { return GetFlag("QTELiveIsOpen"); }
  void SetQTELiveIsOpened(bool value) { SetFlag("QTELiveIsOpen", value); }
  bool GetQTEShopIsOpened() const { return GetFlag("QTEShopIsOpen"); }
  void SetQTEShopIsOpened(bool value) { SetFlag("QTEShopIsOpen", value); }
  bool GetIsSeeRateUs() const { return GetFlag("IsSeeRateUs"); }
  void SetIsSeeRateUs(bool value) { SetFlag("IsSeeRateUs", value); }

 private:
  bool GetFlag(const std::string& key) const { return GetLong(key) != 0; }
  void SetFlag(const std::string& key, bool value) { Set(key, value ? "1" : "0"); }

  OrderedMap<std::string, std::string> datas;
  DERIVED_FIELDS(BaseUserData, datas)
};

DECLARE_RECORD(TempUserData)
