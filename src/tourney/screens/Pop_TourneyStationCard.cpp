/*
 * Deals the skill cards of a station and passes the chosen ones to the opener's callback. A tap
 * goes from the card through OnSelectCard to SelectCard, and a watched ad goes through
 * OnAdWatched; both end in Choose, which marks the choice as made and hands over the cards.
 * SelectCard can also be called directly, past the check for the player's own turn. While the
 * popup is open the match boards get a higher canvas order, which OnClosed lowers again.
 */
#include "tourney/screens/Pop_TourneyStationCard.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/RandomPicks.h"
#include "engine/animation/Animator.h"
#include "store/model/AdsPlayMgr.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "tourney/screens/Window_Tourney.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"

REGISTER(Sol_TourneyStationCard)
REGISTER(Pop_TourneyStationCard)

std::string Pop_TourneyStationCard::m_SkillID;

namespace {

void ChangeBoardsOrder(int order) {
  // Does nothing when no tourney window is found.
  if (const auto window = WindowMgr::Instance()->Find<Window_Tourney>()) window->ChangeEliminateAreaCanvasOrder(order);
}

}  // namespace

// --- Sol_TourneyStationCard

void Sol_TourneyStationCard::Init(const std::string& id, bool select) {
  SetOnClick(m_UIBtn_Card, Bind(this, &Sol_TourneyStationCard::OnBtnClick), "SoundEffect_Click");
  skillID = id;
  isSelect = select;
  skillCfg = GameDataMgr::TourneySkillCfgs()->GetConfig(id);
  if (!skillCfg) {
    // An unknown id is logged and replaced by a random station card skill. skillID then follows
    // the replacement, so the id matches the name and icon on show.
    Log::w("Tourney", "未查询到id为:" + id + " 的大奖赛站点技能配置");
    skillCfg = _GetRandElement(
        GameDataMgr::TourneySkillCfgs()->GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType::StationCard));
    // Without a replacement the card keeps its id and makes no skill.
    if (skillCfg) skillID = skillCfg->ID;
  }
  m_KVTxt_Name->SetText(skillCfg ? _ToLanguage(skillCfg->NameID) : "");
  m_KVTxt_Des->SetText(skillCfg ? _ToLanguage(skillCfg->DesID) : "");
  if (skillCfg) {
    LoadSpriteAsync(m_KVImg_Icon, "ui", skillCfg->IconRes);
  } else {
    // Clears the icon, so no picture stays beside the empty texts.
    m_KVImg_Icon->SetSprite({});
  }
  if (m_Tran_Chosen) m_Tran_Chosen->SetActive(false);
}

Sol_TourneyStationCard& Sol_TourneyStationCard::SetOnBtnClickCall(TapCall call) {
  m_OnBtnCall = std::move(call);
  return *this;
}

void Sol_TourneyStationCard::SetIsSelect() {
  isSelect = true;
  if (m_Tran_Chosen) m_Tran_Chosen->SetActive(true);
}

void Sol_TourneyStationCard::OnBtnClick() {
  // The card decides nothing itself; it passes itself on, and the popup judges whether the tap
  // counts.
  if (m_OnBtnCall) m_OnBtnCall(this);
}

void Sol_TourneyStationCard::PlayAnim(const std::string& clip) {
  if (m_Anim) m_Anim->Play(clip, 0);
}

void Sol_TourneyStationCard::PlayReleaseAnim() { PlayAnim("TourneyStationCard_Animation_Release"); }
void Sol_TourneyStationCard::PlayReleaseFadeOutAnim() { PlayAnim("TourneyStationCard_Animation_ReleaseFadeOut"); }
void Sol_TourneyStationCard::PlayFadeOutAnim() { PlayAnim("TourneyStationCard_Animation_FadeOut"); }

// --- Pop_TourneyStationCard

Ref<Pop_TourneyStationCard> Pop_TourneyStationCard::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneyStationCard>(data);
}

void Pop_TourneyStationCard::Init(const OpenData&) {
  SetOnClick(m_UIBtn_ADGetAllCard, Bind(this, &Pop_TourneyStationCard::OnUIBtn_ADGetAllCardClick), "SoundEffect_Click");
}

void Pop_TourneyStationCard::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_TourneyStationCardOpenArgs>();
  // Opened without args, the popup falls back to the default values of the struct.
  const Pop_TourneyStationCardOpenArgs values = args ? *args : Pop_TourneyStationCardOpenArgs{};
  m_IsSelfAction = values.m_IsSelfAction;
  m_CanShowADGetAllBtn = values.m_CanShowADGetAllBtn;
  m_SkillIDL = values.m_SkillID;
  m_StationData = values.m_StationData;
  // Cleared on opening, so SetOnSelectCall has to come after Open.
  m_OnSelectCall = {};
  m_HasChosen = false;
  const auto window = WindowMgr::Instance()->Find<Window_Tourney>();
  procedureCtrl = window ? window->procedureCtrl() : nullptr;
  // The boards and their effects show above the popup while the cards work.
  ChangeBoardsOrder(1201);
}

void Pop_TourneyStationCard::RefreshUI(const OpenData&) {
  m_KVTxt_Title->SetText(_ToLanguage(m_IsSelfAction ? "Pop_TourneyStationCard_1001" : "Pop_TourneyStationCard_1005"));
  m_KVTxt_Des->SetText(_ToLanguage(m_IsSelfAction ? "Pop_TourneyStationCard_1002" : "Pop_TourneyStationCard_1004"));
  RefreshCards();
  m_UIBtn_ADGetAllCard->SetActive(m_CanShowADGetAllBtn);
}

void Pop_TourneyStationCard::RefreshCards() {
  m_Sol_Card->SetActive(false);
  for (const auto& card : stationCardL) {
    // The nodes go before the list is cleared, since the list is how the old cards are reached.
    if (card) Destroy(card->node());
  }
  stationCardL.clear();
  std::vector<std::string> ids = m_SkillIDL;
  // Replaces the ids but keeps their number: with a, b, c dealt and x set, three cards of x
  // appear.
  if (!m_SkillID.empty()) std::fill(ids.begin(), ids.end(), m_SkillID);
  for (const std::string& id : ids) {
    const Ref<Sol_TourneyStationCard> card = Instantiate(m_Sol_Card, m_Tran_CardContent);
    card->SetActive(true);
    // On the rival's turn the cards start as already selected, so OnSelectCard turns taps on them
    // away.
    card->Init(id, !m_IsSelfAction);
    card->SetOnBtnClickCall(Keep(this, &Pop_TourneyStationCard::OnSelectCard));
    stationCardL.push_back(card);
  }
}

void Pop_TourneyStationCard::OnClosed() {
  // Undoes the order set in OnOpen.
  ChangeBoardsOrder(1000);
  Base::OnClosed();
}

Pop_TourneyStationCard& Pop_TourneyStationCard::SetOnSelectCall(SelectCall call) {
  m_OnSelectCall = std::move(call);
  return *this;
}

void Pop_TourneyStationCard::OnSelectCard(const Ref<Sol_TourneyStationCard>& card) {
  // These checks concern taps alone. SelectCard leaves out the turn check, so a pick can be shown
  // when it is not the player's turn.
  if (!m_IsSelfAction || !card || card->isSelect) return;
  SelectCard(card);
}

void Pop_TourneyStationCard::SelectCard(const Ref<Sol_TourneyStationCard>& card) {
  if (m_HasChosen || !card) return;
  card->SetIsSelect();
  for (const auto& other : stationCardL) {
    // The cards not taken fade out; the taken one stays as it is.
    if (other && other != card) other->PlayFadeOutAnim();
  }
  Choose({card});
}

void Pop_TourneyStationCard::OnUIBtn_ADGetAllCardClick() {
  // The choice is tested here and again when the ad pays out, as a card can be taken in between.
  if (m_HasChosen) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_TourneyStationCard::OnAdWatched), EADReson::获取全部站点卡牌);
}

void Pop_TourneyStationCard::OnAdWatched() {
  // A grant that arrives after a card was taken gives nothing more.
  if (m_HasChosen) return;
  m_CanShowADGetAllBtn = false;
  m_UIBtn_ADGetAllCard->SetActive(false);
  // With no cards there is nothing to hand on, and the choice stays open.
  if (stationCardL.empty()) return;
  for (const auto& card : stationCardL) card->SetIsSelect();
  Choose(stationCardL);
}

void Pop_TourneyStationCard::Choose(std::vector<Ref<Sol_TourneyStationCard>> cards) {
  // Set before the callback runs, so a tap or grant arriving during it finds the choice already
  // made.
  m_HasChosen = true;
  m_CanShowADGetAllBtn = false;
  m_UIBtn_ADGetAllCard->SetActive(false);
  if (m_OnSelectCall) m_OnSelectCall(std::move(cards));
}
