#pragma once

#include "data/BaseUserData.h"

ENUM(ETGStatus, None, InExploreCD, InTourGp)

// The saved state of one guide. Level 0 means not recruited.
class TGUserDataArgs {
 public:
  TGUserDataArgs() = default;
  TGUserDataArgs(std::string id, int64_t level, bool isNew) : m_IsNew(isNew), m_Lv(level), m_ID(std::move(id)) {}

  const std::string& id() const { return m_ID; }
  int64_t lv() const { return m_Lv; }
  bool isNew() const { return m_IsNew; }
  int64_t totalExploreCDTime() const { return m_TotalExploreCDTime; }
  int64_t exploreCDEndTime() const { return m_ExploreCDEndTime; }

  bool CanLvUp() const;
  void SetTGNotNew();
  void SetExploreCDEndTime(int64_t time);
  void SetExploreCDTotalDur(int64_t seconds);

  // What keeps the guide busy, with the seconds left and in all; both are 0 for a free guide.
  ETGStatus GetTGNowStatus(int64_t& remain, int64_t& total) const;
  ETGStatus GetTGNowStatus() const;
  bool CheckInExploreCD(int64_t& remain, int64_t& total) const;
  bool CheckInTourGp(int64_t& remain, int64_t& total) const;

 private:
  friend class TGUserData;
  void SetLv(int64_t level);

  bool m_IsNew = false;
  int64_t m_Lv = 0;
  int64_t m_TotalExploreCDTime = 0;
  int64_t m_ExploreCDEndTime = 0;
  std::string m_ID;
  FIELDS(m_IsNew, m_Lv, m_TotalExploreCDTime, m_ExploreCDEndTime, m_ID)
};

// The player's tour guides.
class TGUserData : public BaseUserData {
 public:
  // The next single draw: its price in diamonds, and its fixed lucky-draw award (empty when it is left to chance).
  struct SoloRecruit {
    int64_t price = 0;
    std::string awardId;
  };

  void OnLoadFailAndNew() override;
  // Forgets guides that the tables do not know, and keeps levels and rests within the tables and the clock.
  void ClampLoaded() override;
  // A guide's rest ends at most its length from now.
  void KeepTimesBehind(int64_t now) override;

  // A guide who can be recruited gets an entry when first asked for; rivals have none.
  Shared<TGUserDataArgs> GetTGUserData(const std::string& guideId);
  bool TGIsRecruit(const std::string& guideId) { return GetTGLv(guideId) > 0; }
  int64_t GetTGLv(const std::string& guideId);
  // Recruits (level 1) or levels up a guide. The caller has paid.
  void SetTGLv(const std::string& guideId, int64_t level);
  int GetRecruitTGNum() const;
  // Of every saved guide, recruited or not.
  std::vector<std::string> GetGuideIds() const;
  int64_t GetAllTGLv() const;

  int64_t GetTGScore(const std::string& guideId);
  int64_t GetTotalTGScore();

  int soloRecruitCount() const { return m_SoloRecruitCount; }
  void AddTGSoloRecruitCount(int count);
  SoloRecruit GetCurSoloRecruitPriceAndTGDebris() const;

 private:
  int m_SoloRecruitCount = 0;
  OrderedMap<std::string, Shared<TGUserDataArgs>> m_TGInfoD;
  DERIVED_FIELDS(BaseUserData, m_SoloRecruitCount, m_TGInfoD)
};

DECLARE_RECORD(TGUserData)
