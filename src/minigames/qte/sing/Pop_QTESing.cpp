/*
 * Runs a singing round in which a strip of notes slides left past a check line and the player taps
 * or holds as they cross. Opening the screen draws the list of notes and derives the strip speed
 * from the round's length; the waiting phase then builds the note objects and seats the audience.
 * During play each frame moves the strip, finds the note on the line and only then applies touch
 * input, so a tap is judged against the current position. A finished note's status decides the
 * award, the sound and the audience's reaction.
 */
#include "minigames/qte/sing/Pop_QTESing.h"

#include "characters/UICharacter.h"
#include "characters/nodes/IUsableSlot.h"
#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/player/TempUserData.h"
#include "engine/animation/Animator.h"
#include "minigames/qte/model/QTECast.h"
#include "minigames/qte/model/QTERules.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/screens/QTEOpenArgs.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"

REGISTER(Sol_SingRole)
REGISTER(SingTapArea)
REGISTER(Pop_QTESing)

namespace {

constexpr float kScreenWidth = 640;
// The long chat time outlasts any real wait; those bubbles are removed by the Hide calls in
// RefreshUI when play starts.
constexpr float kLongChatSeconds = 9999999, kEndChatSeconds = 2, kBoredSeconds = 2;
// A long note needs a draw above this, so 50 to 99 out of 0 to 99 give an even chance.
constexpr int kLongNoteChance = 49;
constexpr int kSecondRowSeats = 2;
constexpr const char* kResultState = "Singing_ResultText_Animation_Start";

}  // namespace

void Sol_SingRole::Init(const std::string& id, EAgentDir agentDir) {
  roleId = id;
  m_AgentDir = agentDir;
  m_UICharacter->SetRoleId(id);
  m_UICharacter->SetRoleDir(agentDir);
  Hide();
}

void Sol_SingRole::StartChat(const std::string& msg, float timer) {
  m_KVTxt_Chat->SetText(_ToLanguage(msg));
  m_StatusDur = timer;
  ChangeStatus(EQTESingRoleStatus::Chat);
}

void Sol_SingRole::StartBoring(float timer) {
  m_StatusDur = timer;
  ChangeStatus(EQTESingRoleStatus::Boring);
}

void Sol_SingRole::Hide() {
  m_StatusDur = 0;
  ChangeStatus(EQTESingRoleStatus::None);
}

void Sol_SingRole::ChangeStatus(EQTESingRoleStatus status) {
  m_Staus = status;
  m_DisplaySwitch->Display(static_cast<int>(status));
}

void Sol_SingRole::FrameTick() {
  // None means no bubble is shown and no time is running; Hide returns to it when the time is up.
  if (m_Staus == EQTESingRoleStatus::None) return;
  m_StatusDur -= Time::DeltaTime();
  if (m_StatusDur <= 0) Hide();
}

void SingTapArea::OnPointerDown(const PointerEvent&) {
  if (const auto pop = GetComponentInParent<Pop_QTESing>()) pop->OnPress();
}

void SingTapArea::OnPointerUp(const PointerEvent&) {
  if (const auto pop = GetComponentInParent<Pop_QTESing>()) pop->OnRelease();
}

Ref<Pop_QTESing> Pop_QTESing::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_QTESing>(data); }

void Pop_QTESing::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_QTESingOpenArgs>()) {
    // These values are taken only when the data holds matching arguments; otherwise the fields
    // keep what they had.
    TakeCommonArgs(args->m_AwardGoodsID, args->m_AwardBaseAmount, args->m_ExtraDur, args->m_OnEnded);
    m_LeadRoleID = args->m_LeadRoleID;
    m_MissGoodsRatio = args->m_MissGoodsRatio;
    m_GoodGoodsRatio = args->m_GoodGoodsRatio;
    m_PerfectGoodsRatio = args->m_PerfectGoodsRatio;
  }
  InitBaseData(Tuning<QTETuning>()->SingGameDurRange);
  m_CurPassCheckLineEle = m_CurTapPassCheckLineEle = nullptr;
  // Clears touch state left from an earlier run, so a finger or note from then can't count in this
  // one.
  m_IsPressed = m_IsHolding = m_IsReleased = false;
  // Has to come after InitBaseData, as the strip speed is worked out from m_TotalDur.
  BuildSymbols();
}

// True only on the first call for this user data: the flag is set on the way out, so later calls
// return false.
bool Pop_QTESing::TakeFirstOpen() {
  const auto flags = GameDataMgr::_TempUserData();
  if (flags->GetQTESingIsOpened()) return false;
  flags->SetQTESingIsOpened(true);
  return true;
}

// Short notes come at most so many in a row, and long ones too when that setting allows any in a row.
void Pop_QTESing::BuildSymbols() {
  const auto settings = Tuning<QTETuning>();
  m_SymbolCount = QTERules::DrawWholeRange(settings->SingGameSymbolRange, m_Random);
  m_SymbolSpace = static_cast<float>(settings->SingGameSymbolSpace);
  m_StartSpace = static_cast<float>(settings->SingGameFirstSymbolOffset);
  m_ContinueStartAndEndSymbolCount = settings->SingGameContinueStartAndEnd;
  m_ContinueSingleSymbolCount = settings->SingGameContinueSingle;
  m_SymbolLengthRange = Vector2(FloatAt(settings->SingGameStartAndEndLengthRange, 0),
                                FloatAt(settings->SingGameStartAndEndLengthRange, 1));
  int64_t longLeft = m_ContinueStartAndEndSymbolCount, shortLeft = m_ContinueSingleSymbolCount;
  m_TotalWidth = m_StartSpace;
  m_SingSymbolDataL.clear();
  for (int i = 0; i < m_SymbolCount; ++i) {
    // Counted down before the test, so a limit of 1 gives 0 for the first long note and -1 right
    // after it, which blocks a second one by draw. A short note restores the limit.
    --longLeft;
    // Spent short notes force a long one whatever the draw or the long limit says. With a short
    // limit of 0 every note is therefore long.
    const bool isLong = shortLeft <= 0 || (longLeft >= 0 && m_Random.Range(0, 100) > kLongNoteChance);
    SingSymbolData data;
    if (isLong) {
      data.m_SymbolType = ESingSymbolType::StartAndEnd;
      data.m_Length = m_Random.Range(m_SymbolLengthRange.x, m_SymbolLengthRange.y);
      shortLeft = m_ContinueSingleSymbolCount;
    } else {
      data.m_Length = static_cast<float>(settings->SingGameSingLength);
      longLeft = m_ContinueStartAndEndSymbolCount;
      --shortLeft;
    }
    // Each note starts where the previous one and its gap ended. With a start space of 100,
    // lengths of 50 and gaps of 20, the offsets are 100 and 170, and the total width becomes 240.
    data.m_StartXOffset = m_TotalWidth;
    m_TotalWidth += data.m_Length + m_SymbolSpace;
    m_SingSymbolDataL.push_back(data);
  }
  // The strip must travel its own width plus one screen in the whole round: a width of 240 in 44
  // seconds gives (240 + 640) / 44 = 20 units per second. MoveStrip ends the run at the same
  // distance.
  m_MoveSpeed = m_TotalDur > 0 ? (m_TotalWidth + kScreenWidth) / m_TotalDur : 0;
}

void Pop_QTESing::RefreshUI(const OpenData&) {
  if (m_CurStatus == ESingGameStatus::WaiteStart) RefreshWaiteStart();
  const bool playing = m_CurStatus != ESingGameStatus::WaiteStart;
  m_RTran_Strip->SetActive(playing);
  m_Tran_TapArea->SetActive(m_CurStatus == ESingGameStatus::Start);
  if (m_CurStatus == ESingGameStatus::Start) {
    for (const auto& role : m_SeatRoleL) role->Hide();
  }
  if (m_CurStatus == ESingGameStatus::Result) {
    for (const auto& role : SecondRowPick(m_EndChatRoleAmount)) {
      role->StartChat(_GetRandElement(Tuning<QTETuning>()->SingGameEndChat), kEndChatSeconds);
    }
  }
  m_KVTxt_Timer->SetText(QTERules::TimerText(m_CurStatus == ESingGameStatus::Result ? 0 : m_TotalDur));
  RefreshFrame();
}

void Pop_QTESing::RefreshWaiteStart() {
  RefreshAudience();
  m_RTran_Strip->SetLocalPosition(Vector2(0, m_RTran_Strip->LocalPosition().y));
  // Notes are built only while the list is empty, so refreshing again during the wait doesn't
  // duplicate them.
  if (m_SingSymbolEleL.empty()) {
    m_Symbol_SinglePre->SetActive(false);
    m_Symbol_StartAnEndPre->SetActive(false);
    for (size_t i = 0; i < m_SingSymbolDataL.size(); ++i) {
      const SingSymbolData& data = m_SingSymbolDataL[i];
      const bool isLong = data.m_SymbolType == ESingSymbolType::StartAndEnd;
      const Ref<SymbolEle> note = isLong ? Ref<SymbolEle>(Instantiate(m_Symbol_StartAnEndPre, m_RTran_Strip))
                                         : Ref<SymbolEle>(Instantiate(m_Symbol_SinglePre, m_RTran_Strip));
      note->node()->SetName(MString::Format("_{0}{1}", i, EnumName(data.m_SymbolType)));
      note->SetActive(true);
      note->Init(this, data);
      // The position is the middle of the note's stretch: offset 100 and length 50 give 125.
      note->node()->SetLocalPosition(Vector2(data.m_StartXOffset + data.m_Length / 2, 0));
      m_SingSymbolEleL.push_back(note);
    }
  }
  // Must follow RefreshAudience, which fills the second row and resets each role to None;
  // SecondRowPick skips roles that are busy.
  for (const auto& role : SecondRowPick(m_StartChatRoleAmount)) {
    role->StartChat(_GetRandElement(Tuning<QTETuning>()->SingGameStartChat), kLongChatSeconds);
  }
}

void Pop_QTESing::RefreshAudience() {
  if (m_LeadRoleID.empty()) m_LeadRoleID = RandomComingCustomerRole();
  m_UICharacter_Lead->SetRoleId(m_LeadRoleID);
  m_UICharacter_Lead->SetRoleDir(EAgentDir::Right);
  m_Sol_SingRolePre->SetActive(false);
  m_2ndRowSeatRoleL.clear();
  // Runs on across both sides, so it indexes m_SeatRoleL as one list: left seats first, then
  // right. Roles from an earlier refresh are reused, and those beyond the last seat are hidden
  // below.
  size_t seat = 0;
  const auto seatSide = [&](const std::vector<Ref<Node>>& seats, EAgentDir facing) {
    for (size_t i = 0; i < seats.size(); ++i, ++seat) {
      if (seat >= m_SeatRoleL.size()) m_SeatRoleL.push_back(Instantiate(m_Sol_SingRolePre, seats[i]));
      const Ref<Sol_SingRole>& role = m_SeatRoleL[seat];
      role->SetActive(true);
      role->node()->SetParent(seats[i]);
      role->node()->SetLocalPosition(Vector2(0, 0));
      role->Init(RandomComingCustomerRole(), facing);
      // The last two seats of each side count as the second row: with 5 seats, indexes 3 and 4. A
      // side with two seats or fewer belongs to it entirely.
      if (i + kSecondRowSeats >= seats.size()) m_2ndRowSeatRoleL.push_back(role);
    }
  };
  seatSide(m_SeatTranLL, EAgentDir::Right);
  seatSide(m_SeatTranRL, EAgentDir::Left);
  for (size_t i = seat; i < m_SeatRoleL.size(); ++i) m_SeatRoleL[i]->SetActive(false);
}

float Pop_QTESing::GetPerSecMoveDis() const {
  // Gives the distance for this frame, since it includes the frame time: speed 20 with both
  // factors at 1 and a frame of 0.05 seconds gives 1 unit.
  return m_MoveSpeed * m_TimeFactor * GameAccel::timeScale() * Time::DeltaTime();
}

void Pop_QTESing::FrameTick() {
  if (m_CurStatus != ESingGameStatus::Start) {
    // Taps made outside play are dropped, so they can't hit a note on the first frame of the run.
    m_IsPressed = m_IsReleased = false;
    return;
  }
  m_TotalDur -= ScaledFrameTime();
  m_KVTxt_Timer->SetText(QTERules::TimerText(m_TotalDur));
  MoveStrip();
  // MoveStrip may have ended the run, and then no more notes or touches should be handled.
  if (m_CurStatus != ESingGameStatus::Start) return;
  UpdateSymbols();
  HandleTouch();
}

void Pop_QTESing::MoveStrip() {
  const Vector3 at = m_RTran_Strip->LocalPosition();
  // The end is decided by the strip's position, not by the timer. The check uses the position
  // before the move, so the frame that crosses the limit still moves and the next one ends the
  // run.
  if (at.x > -kScreenWidth - m_TotalWidth) {
    m_RTran_Strip->SetLocalPosition(Vector2(at.x - GetPerSecMoveDis(), at.y));
    return;
  }
  EndRun();
}

void Pop_QTESing::UpdateSymbols() {
  // Walks a copy, so a note's reaction may change the list during the loop.
  for (const auto& note : std::vector(m_SingSymbolEleL)) {
    if (!note->isValid()) continue;
    const float x = note->LineX();
    // A note of length 50 is the current one while its x runs from 0 down to -50; beyond that it
    // is told that it is no longer valid.
    if (x < -note->symbolData().m_Length) {
      note->OnChangeNoValid();
    } else if (x <= 0) {
      m_CurPassCheckLineEle = note;
    }
  }
}

void Pop_QTESing::HandleTouch() {
  // Reading a flag also clears it, so one press or release is handled in one frame only.
  const bool pressed = std::exchange(m_IsPressed, false);
  const bool released = std::exchange(m_IsReleased, false);
  if (pressed && m_CurPassCheckLineEle) {
    m_CurPassCheckLineEle->OnTapDown();
    m_CurTapPassCheckLineEle = m_CurPassCheckLineEle;
  } else if (!pressed && m_IsHolding && m_CurTapPassCheckLineEle && m_CurTapPassCheckLineEle == m_CurPassCheckLineEle) {
    m_CurTapPassCheckLineEle->OnTapDown();
  }
  // Handled after the press, so a quick tap that begins and ends within one frame still gives the
  // note both its down and its up.
  if (released) {
    if (m_CurPassCheckLineEle) m_CurPassCheckLineEle->OnTapUp();
    m_CurTapPassCheckLineEle = nullptr;
  }
}

void Pop_QTESing::OnEleNoValid(const Ref<SymbolEle>& symbolEle) {
  // The current note gets its release before its status is read below, so a hold that is still
  // going on is closed first.
  if (m_CurPassCheckLineEle) m_CurPassCheckLineEle->OnTapUp();
  // A note that isn't the current one, such as one no longer on the line, brings no award, sound
  // or result.
  if (symbolEle != m_CurPassCheckLineEle) return;
  m_CurPassCheckLineEle = nullptr;
  const auto settings = Tuning<QTETuning>();
  switch (symbolEle->symbolStatus()) {
    case ESingSymbolStatus::Miss:
      for (const auto& role : IdlePick(static_cast<int>(settings->SingGameMissRoleBoring))) {
        role->StartBoring(kBoredSeconds);
      }
      QTEGamePop::AddAward(m_MissGoodsRatio);
      MAudioMgr::Instance()->PlaySound("SoundEffect_QTESing_Bad");
      break;
    case ESingSymbolStatus::Good:
      for (const auto& role : AnyPick(static_cast<int>(settings->SingGameGoodRoleAddScore))) {
        FlyCollectFX(role->node()->Position());
      }
      QTEGamePop::AddAward(m_GoodGoodsRatio);
      MAudioMgr::Instance()->PlaySound("SoundEffect_QTESing_Good");
      break;
    case ESingSymbolStatus::Perfect:
      for (const auto& role : AnyPick(static_cast<int>(settings->SingGamePerfectRoleAddScore))) {
        FlyCollectFX(role->node()->Position());
      }
      QTEGamePop::AddAward(m_PerfectGoodsRatio);
      MAudioMgr::Instance()->PlaySound("SoundEffect_QTESing_Perfect");
      break;
    case ESingSymbolStatus::None:
      break;
  }
  ShowResult(symbolEle->symbolStatus());
}

void Pop_QTESing::ShowResult(ESingSymbolStatus status) {
  const auto index = static_cast<size_t>(status);
  // Index 0 and indexes past the end of m_ResultSp leave the sprite unchanged; the animation still
  // plays.
  if (index > 0 && index < m_ResultSp.size()) m_KVImg_Result->SetSprite(m_ResultSp[index]);
  m_ResultAnim->Play(kResultState, 0);
  RefreshAwardUI();
}

// Picks idle second-row roles, alternating between those facing right and those facing left. With
// count 3 the turns are right, left, right. A turn whose group is empty is skipped, so the result
// can be shorter than count.
std::vector<Ref<Sol_SingRole>> Pop_QTESing::SecondRowPick(int count) {
  std::vector<Ref<Sol_SingRole>> right, left, picks;
  for (const auto& role : m_2ndRowSeatRoleL) {
    if (role->staus() != EQTESingRoleStatus::None) continue;
    (role->agentDir() == EAgentDir::Right ? right : left).push_back(role);
  }
  count = std::min(count, static_cast<int>(right.size() + left.size()));
  for (int k = count; k >= 1; --k) {
    auto& group = k % 2 == 1 ? right : left;
    if (group.empty()) continue;
    const auto at = group.begin() + m_Random.Range(0, static_cast<int>(group.size()));
    picks.push_back(*at);
    // Removing the pick from its group keeps the same role from being chosen twice.
    group.erase(at);
  }
  return picks;
}

std::vector<Ref<Sol_SingRole>> Pop_QTESing::IdlePick(int count) {
  std::vector<Ref<Sol_SingRole>> idle;
  for (const auto& role : m_SeatRoleL) {
    // m_SeatRoleL also keeps hidden roles from larger seatings, so only active ones are
    // considered. Roles already chatting or bored are left out, so their bubble isn't replaced.
    if (role->ActiveSelf() && role->staus() == EQTESingRoleStatus::None) idle.push_back(role);
  }
  return _GetRandElement(idle, count);
}

std::vector<Ref<Sol_SingRole>> Pop_QTESing::AnyPick(int count) {
  // Unlike IdlePick, this accepts roles with a bubble, since the flying effect doesn't touch their
  // status.
  return _GetRandElement(_Where(m_SeatRoleL, [](const auto& role) { return role->ActiveSelf(); }), count);
}

void Pop_QTESing::OnRecycled() {
  Base::OnRecycled();
  // Stops the flights still under way when the screen is recycled, and leaves the list empty for
  // its next use.
  for (const Sequence& flight : std::exchange(m_SeqTweenerL, {})) flight.Kill();
}
