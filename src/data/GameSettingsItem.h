#pragma once

#include "data/TextList.h"

class FieldList;

// The registered parts of the row, each behind a slot of its own, made with the row.
class TuningParts {
 public:
  struct PartKind {
    const char* name;
    const void* tag;
    std::shared_ptr<void> (*make)(const void* from);  // a copy of `from`, or a fresh part when it is null
    void (*list)(FieldList& list, void* slot);
  };
  struct Registration {
    Registration(int place, const PartKind& kind);
    PartKind kind;
  };
  template <class Part>
  static inline const char kTag = 0;

  TuningParts();
  TuningParts(const TuningParts& other);
  TuningParts& operator=(const TuningParts& other);

  // The feature's part; throws for a class that registered none.
  template <class Part>
  std::shared_ptr<Part> Get() const {
    return std::static_pointer_cast<Part>(SlotOf(&kTag<Part>, typeid(Part)));
  }

  // Empty unless two parts share a name or a place.
  static const std::string& OrderProblem();

  void ListFields(FieldList& list);

 private:
  const std::shared_ptr<void>& SlotOf(const void* tag, const std::type_info& type) const;

  std::vector<std::shared_ptr<void>> m_Parts;  // in the order of the parts' places
};

// The one row of global tuning values. Each feature declares its own keys in a part of its own (`HallTuning`, in
// hall/model/HallTuning.h) and registers it from its source file, with its place in the row:
//
//   REGISTER_TUNING_PART(HallTuning, 30)
//
// Every part is read from the same object of the file as the row's own keys, and the row reads as one record of them
// all (no two may share a key). The row keeps the keys that the lower layers and the phone read, and those that nothing
// reads. A part is read as `Tuning<HallTuning>()->HallSpeedMax`, the row's own keys as `Tuning()->LoadTips`.
//
// Fractions are held as text and read with ToFloat; lists are read with the checked helpers of TextList.h. Intv, Dur
// and CD are seconds; Prob and PCT are percent, but SignSucCusConsumePCT is in 1/10000. A Range is [min, max]; Chat and
// Pool lists hold language keys.
struct GameSettingsItem : TuningParts {
  // The app's shell: the load tips, and the count of news issues that the phone shows.
  TextList LoadTips;
  int64_t NewsTabloidTotalCount = 0;

  // Read by the row's table (GameSettings) and the run-time values.
  int64_t SignQuesProb = 0;
  int64_t RECOMMIntv = 0;
  std::string WMDefaultScale;
  std::string WMMinScale;
  std::string WMMaxScale;
  std::string WMTAStoreShowDetailScale;
  std::string WMShowServiceScale;
  std::string WMShowTGHeadScale;
  std::string WMFocusServiceScale;
  std::string WMFocusTAStoreScale;

  // Lottery.
  TextList LotteryNeedTickets;
  int64_t ADLotteryLimit = 0;
  int64_t ADLotteryRecovIntv = 0;

  // Kept in the file; no rule depends on them.
  TextList OpenNotificationAward;
  int64_t EntryOutSideWanderCusNum = 0;
  int64_t HallSpeedPerSecUse = 0;
  int64_t ObstacFailLosePower = 0;
  int64_t TGQTEAPLimit = 0;
  int64_t TGSprintGrid = 0;
  int64_t TGChatIntv = 0;
  int64_t TGChatPercent = 0;
  int64_t TGPerPowerGoIndex = 0;
  int64_t TGADAddPower = 0;
  int64_t TGGamePlayLimit = 0;
  int64_t TGPlayRecovIntv = 0;
  int64_t TGReduceCusPay = 0;
  int64_t TGIncreaseCusPay = 0;
  int64_t TGTourCD = 0;
  int64_t TGTourResumeDamp = 0;
  int64_t TGTourBoutique = 0;
  int64_t TGTourBoutiqueAdd = 0;
  int64_t TGTourAdSubTime = 0;
  int64_t TGTourPower = 0;
  int64_t TGTourAdAddPower = 0;
  int64_t OpenUpGameNeedPower = 0;
  int64_t PowerADAddLimit = 0;
  int64_t SpotScoreToTargetPctShow = 0;
  std::string DefaultCounterDealIntv;
  std::string TGMoveSpeed;
  std::string TGSprintSpeed;
  std::string TGChatBubbleDur;
  std::string SGChaseSpeed;
  std::string SGDefaultSpeed;
  std::string ShopGameBusTGroupPunishRatio;
  std::string ShopGameQTEMissionPunishRatio;
  TextList Dontagree_sceneryspot;
  TextList Dontagree_facility;
  TextList TGTouristChatPool;
  TextList FirstGetService;
  TextList TGTourResumeNum;
  TextList ShopGameTGChat;

  DERIVED_FIELDS(TuningParts, LoadTips, NewsTabloidTotalCount, SignQuesProb, RECOMMIntv, WMDefaultScale, WMMinScale,
                 WMMaxScale, WMTAStoreShowDetailScale, WMShowServiceScale, WMShowTGHeadScale, WMFocusServiceScale,
                 WMFocusTAStoreScale, LotteryNeedTickets, ADLotteryLimit, ADLotteryRecovIntv, OpenNotificationAward,
                 EntryOutSideWanderCusNum, HallSpeedPerSecUse, ObstacFailLosePower, TGQTEAPLimit, TGSprintGrid,
                 TGChatIntv, TGChatPercent, TGPerPowerGoIndex, TGADAddPower, TGGamePlayLimit, TGPlayRecovIntv,
                 TGReduceCusPay, TGIncreaseCusPay, TGTourCD, TGTourResumeDamp, TGTourBoutique, TGTourBoutiqueAdd,
                 TGTourAdSubTime, TGTourPower, TGTourAdAddPower, OpenUpGameNeedPower, PowerADAddLimit,
                 SpotScoreToTargetPctShow, DefaultCounterDealIntv, TGMoveSpeed, TGSprintSpeed, TGChatBubbleDur,
                 SGChaseSpeed, SGDefaultSpeed, ShopGameBusTGroupPunishRatio, ShopGameQTEMissionPunishRatio,
                 Dontagree_sceneryspot, Dontagree_facility, TGTouristChatPool, FirstGetService, TGTourResumeNum,
                 ShopGameTGChat)
};

#define REGISTER_TUNING_PART(Name, Place)                                                                         \
  static const TuningParts::Registration g_##Name##TuningPart(                                                    \
      Place, {#Name, &TuningParts::kTag<Name>,                                                                    \
              [](const void* from) -> std::shared_ptr<void> {                                                     \
                return from ? std::make_shared<Name>(*static_cast<const Name*>(from)) : std::make_shared<Name>(); \
              },                                                                                                  \
              [](FieldList& list, void* slot) { static_cast<Name*>(slot)->ListFields(list); }});
