/*
 * Turns a launch request for one of the four timed games into the arguments its window opens with.
 * TermsOf maps the source to the paid goods and a flag that picks the bus or the mission setting;
 * Ratio and ExtraDuration read their answers from that result. The Start methods add the content
 * lists and open the window, and StartMissionGame chooses among them by what the mission row
 * holds. On loading, the file also fills the hooks of QTEService, through which other features
 * reach the same methods.
 */
#include "minigames/qte/QTESmallGameStartHelper.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/GoodsID.h"
#include "hall/model/AffectUserData.h"
#include "minigames/qte/food/Pop_QTEFood.h"
#include "minigames/qte/hotel/Pop_QTELive.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "minigames/qte/model/QTEService.h"
#include "minigames/qte/model/QTEShopItemCfgs.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/screens/QTEOpenArgs.h"
#include "minigames/qte/shop/Pop_QTEShop.h"
#include "minigames/qte/sing/Pop_QTESing.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

namespace {

using Source = QTESmallGameStartHelper::EStartResource;

constexpr float kSkillExtraSeconds = 5;
constexpr int kRandomWares = 10;

// What a source pays and how the game's ratios are read from it.
struct SourceTerms {
  std::string awardGoodsId;
  bool isBus = false, isKnown = true;
};

// A source without a case is logged and gets an empty goods id with isKnown false. The game still
// opens, but Ratio and ExtraDuration then both give 0.
SourceTerms TermsOf(Source source) {
  switch (source) {
    case Source::BusTourGroup:
      return {GoodsID::ID_BusTGroupGoodRate, true};
    case Source::QTEMission:
      return {GoodsID::ID_Contract, false};
  }
  Log::w("QTESmallGameStartHelper", MString::Format("未处理的类型{0}", static_cast<int>(source)));
  return {"", false, false};
}

// Of the two ratio settings, the one of the source; 0 for an unknown source.
float Ratio(const SourceTerms& terms, const std::string& bus, const std::string& mission) {
  if (!terms.isKnown) return 0;
  return ToFloat(terms.isBus ? bus : mission);
}

// A bus game may get five more seconds by the service skill, drawn anew at every launch.
float ExtraDuration(const SourceTerms& terms) {
  if (!terms.isBus) return 0;
  RandomSource generator(GetRandomSeed());
  // A draw at or above the percentage grants nothing: at 30, a draw of 29 passes and a draw of 30
  // does not. The skill is announced only after a draw that passes.
  if (generator.Range(0, 100) >= GameDataMgr::_AffectUserData()->busTGroupSmallGameExtendPCT()) return 0;
  ServiceSkillTypeCfgs::Announce(EServiceSkillType::BusTGroupSmallGameExtend);
  return kSkillExtraSeconds;
}

// Keeps the first occurrence of each id and the order of the list, so {a, b, a} becomes {a, b}.
// The linear search for every id suits short lists.
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& ids) {
  std::vector<std::string> distinct;
  for (const std::string& id : ids) {
    if (std::ranges::find(distinct, id) == distinct.end()) distinct.push_back(id);
  }
  return distinct;
}

// A comma expression: it assigns the five hooks while the program's static objects are
// initialised, and ends in true so that there is a value to store. The constant exists for these
// assignments and nothing here reads it. The lambdas drop the window reference that the Start
// methods return.
const bool kGamesHooked = (
    QTEService::startSing =
        [](Source source, const std::string& leadRoleId, int64_t base, QTEService::OnEnded onEnded) {
          QTESmallGameStartHelper::StartSingQTE(source, leadRoleId, base, std::move(onEnded));
        },
    QTEService::startFood =
        [](Source source, int64_t base, const std::optional<QTEService::Ids>& packs, QTEService::OnEnded onEnded) {
          QTESmallGameStartHelper::StartQTEFood(source, base, packs, std::move(onEnded));
        },
    QTEService::startLive =
        [](Source source, const std::string& leadRoleId, int64_t base, QTEService::OnEnded onEnded,
           QTEService::Ids rooms) {
          QTESmallGameStartHelper::StartQTELive(source, leadRoleId, base, std::move(onEnded), std::move(rooms));
        },
    QTEService::startShop =
        [](Source source, const std::string& leadRoleId, int64_t base, QTEService::OnEnded onEnded,
           const std::optional<QTEService::Ids>& wares) {
          QTESmallGameStartHelper::StartQTEShop(source, leadRoleId, base, std::move(onEnded), wares);
        },
    QTEService::startMissionGame = &QTESmallGameStartHelper::StartMissionGame, true);

}  // namespace

Ref<Pop_QTESing> QTESmallGameStartHelper::StartSingQTE(EStartResource startResource, const std::string& leadRoleId,
                                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded) {
  const SourceTerms terms = TermsOf(startResource);
  const auto settings = Tuning<QTETuning>();
  // ExtraDuration draws at random and may announce the skill, so it is called once per launch and
  // its result goes straight into the arguments.
  Pop_QTESingOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_MissGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupMissAwardRatio, settings->SingGameQTEMissionMissAwardRatio);
  args.m_GoodGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupGoodAwardRatio, settings->SingGameQTEMissionGoodAwardRatio);
  args.m_PerfectGoodsRatio =
      Ratio(terms, settings->SingGameBusTGroupPerfectAwardRatio, settings->SingGameQTEMissionPerfectAwardRatio);
  args.m_OnEnded = std::move(onEnded);
  return Pop_QTESing::Open(std::move(args));
}

Ref<Pop_QTEFood> QTESmallGameStartHelper::StartQTEFood(EStartResource startResource, int64_t baseAwardAmount,
                                                       const std::optional<std::vector<std::string>>& foodPackIDL,
                                                       Action<GoodsItem> onEnded) {
  const SourceTerms terms = TermsOf(startResource);
  std::vector<std::string> packs = WithoutRepeats(foodPackIDL.value_or(std::vector<std::string>{}));
  // The shared pool is appended after the packs of one's own, and an id already present is
  // skipped: packs {a, b} and a pool {b, c} give {a, b, c}. A mission gets just its own packs;
  // without any, the list stays empty and Pop_QTEFood settles the run at once.
  if (startResource == Source::BusTourGroup) {
    for (const std::string& id : Tuning<QTETuning>()->FoodGameCommonFoodPool) {
      if (std::ranges::find(packs, id) == packs.end()) packs.push_back(id);
    }
  }
  // These arguments take the extra time before the base amount, the reverse of the other three
  // games, and have no lead role.
  Pop_QTEFoodOpenArgs args{terms.awardGoodsId, ExtraDuration(terms), baseAwardAmount, std::move(onEnded),
                           std::move(packs)};
  return Pop_QTEFood::Open(std::move(args));
}

Ref<Pop_QTELive> QTESmallGameStartHelper::StartQTELive(EStartResource startResource, const std::string& leadRoleId,
                                                       int64_t baseAwardAmount, Action<GoodsItem> onEnded,
                                                       std::vector<std::string> qteLiveRoomCfgIDL) {
  const SourceTerms terms = TermsOf(startResource);
  const auto settings = Tuning<QTETuning>();
  Pop_QTELiveOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_AwardRatio = Ratio(terms, settings->LiveGameBusTGroupAwardRatio, settings->LiveGameQTEMissionAwardRatio);
  // Besides the award ratio, this game takes a punish ratio from the source as well; the shop game
  // below is given an award ratio only.
  args.m_PunishRatio = Ratio(terms, settings->LiveGameBusTGroupPunishRatio, settings->LiveGameQTEMissionPunishRatio);
  args.m_OnEnded = std::move(onEnded);
  args.m_QTELiveRoomCfgIDL = std::move(qteLiveRoomCfgIDL);
  return Pop_QTELive::Open(std::move(args));
}

Ref<Pop_QTEShop> QTESmallGameStartHelper::StartQTEShop(
    EStartResource startResource, const std::string& leadRoleId, int64_t baseAwardAmount, Action<GoodsItem> onEnded,
    const std::optional<std::vector<std::string>>& qteShopItemCfgIDL) {
  const SourceTerms terms = TermsOf(startResource);
  std::vector<std::string> wares;
  // The test is for a list being given, not for its being filled, so an empty list is passed on
  // and does not lead to the random draw.
  if (qteShopItemCfgIDL) {
    wares = *qteShopItemCfgIDL;
  } else {
    std::vector<std::string> all;
    for (const auto& row : GameDataMgr::QTEShopItemCfgs()->datas) all.push_back(row->ID);
    wares = _GetRandElement(all, kRandomWares);
  }
  const auto settings = Tuning<QTETuning>();
  Pop_QTEShopOpenArgs args{leadRoleId, terms.awardGoodsId, baseAwardAmount, ExtraDuration(terms)};
  args.m_AwardRatio = Ratio(terms, settings->ShopGameBusTGroupAwardRatio, settings->ShopGameQTEMissionAwardRatio);
  args.m_OnEnded = std::move(onEnded);
  args.m_QTEShopItemCfgIDL = std::move(wares);
  return Pop_QTEShop::Open(std::move(args));
}

// The first kind with an entry wins, and further kinds or further entries in the same row are
// ignored. onEnded is copied into the game that is started.
void QTESmallGameStartHelper::StartMissionGame(const QTEMissionCfgsItem& row, const std::string& leadRoleId,
                                               Action<GoodsItem> onEnded) {
  constexpr EStartResource kSource = EStartResource::QTEMission;
  if (!row.SingArgs.empty()) {
    StartSingQTE(kSource, leadRoleId, row.SingArgs.front().BaseAwardAmount, onEnded);
    return;
  }
  if (!row.FoodArgs.empty()) {
    const QTEFoodGameArgs& food = row.FoodArgs.front();
    StartQTEFood(kSource, food.BaseAwardAmount, food.FoodPackIDs, onEnded);
    return;
  }
  if (!row.LiveArgs.empty()) {
    const QTELiveGameArgs& hotel = row.LiveArgs.front();
    StartQTELive(kSource, leadRoleId, hotel.BaseAwardAmount, onEnded, hotel.RoomCfgIDs);
    return;
  }
  // A row without an entry of any kind opens no game, and onEnded is not called from here.
  if (row.ShopArgs.empty()) return;
  const QTEShopGameArgs& shop = row.ShopArgs.front();
  StartQTEShop(kSource, leadRoleId, shop.BaseAwardAmount, onEnded, shop.ShopItemCfgIDs);
}
