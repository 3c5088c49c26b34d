/*
 * Lets a new player pick a home region and an agency name, then stores both. The window holds the
 * chosen region and the current name, and each region button reads that choice back from the
 * window when it draws itself. A choice refreshes the whole window with its earth animation, while
 * a change of name refreshes only the buttons and the name field. Confirming checks region, lock
 * and name in turn before a last dialog writes the data and ends Complete.
 */
#include "app/start/Window_SelectSpawnArea.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/player/PlayerUserData.h"
#include "data/shell/NickNameCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "platform/analytics/MStatistics.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/WindowMgr.h"
#include "ui/text/InputFieldHelp.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Sol_AreaSelect)
REGISTER(Window_SelectSpawnArea)

namespace {

constexpr int kMaxNameWidth = PlayerUserData::kMaxNameWidth;
// The building sinks behind the earth, is swapped there, and rises again while the earth turns.
constexpr Vector2 kBuildingSunk{0, -120}, kBuildingRaised{0, 215};
constexpr float kBuildingMoveSeconds = 0.5f, kEarthTurnSeconds = 1;

}  // namespace

// Runs again for the same button whenever the list is refreshed. Window and info must be set
// before RefreshUI, which reads both.
void Sol_AreaSelect::Init(const Ref<Window_SelectSpawnArea>& window, const Shared<SpawnAreaInfo>& info) {
  SetOnClick(m_Btn, Bind(this, &Sol_AreaSelect::OnBtnClick));
  m_Window = window;
  m_Info = info;
  node()->SetName(info->m_AreaID);
  RefreshUI();
}

void Sol_AreaSelect::RefreshUI() {
  m_Tran_Select->SetActive(m_Info == m_Window->m_CurSelectSpawnAreaInfo);
  m_KVTxt_Area->SetText(_ToLanguage(GameDataMgr::SpawnAreaCfgs()->GetConfig(m_Info->m_AreaID)->NameID));
  m_KVImg_Lock->SetActive(m_Window->CheckSpawnAreaIsLimit(m_Info->m_AreaID));
}

void Sol_AreaSelect::OnBtnClick() {
  // Tapping the chosen region again would otherwise restart the earth and dialog animations.
  if (m_Info == m_Window->m_CurSelectSpawnAreaInfo) return;
  // This refreshes the window, which calls Init on every region button, this one included.
  m_Window->SetCurSelectSpawnAreaInfo(m_Info);
  m_Window->m_DialogAnim->Play("SelectSpawnArea_Dialog_Animation_Start");
}

Ref<Window_SelectSpawnArea> Window_SelectSpawnArea::Open() {
  return WindowMgr::Instance()->Open<Window_SelectSpawnArea>({}, false);
}

std::string Window_SelectSpawnArea::CutStr(int maxWidth, const std::string& text) {
  return PlayerUserData::CutToWidth(text, maxWidth);
}

Routine Window_SelectSpawnArea::Complete() {
  co_await WaitUntil([this] { return m_IsClose; });
  // The waiter goes on a frame after the flag is set, when the handler that set it has returned.
  co_await NextFrame();
}

void Window_SelectSpawnArea::Init(const OpenData&) {
  SetOnClick(m_UIBtn_MakeSure, Bind(this, &Window_SelectSpawnArea::OnUIBtn_MakeSureClick));
  SetOnClick(m_UIBtn_RandomName, Bind(this, &Window_SelectSpawnArea::OnUIBtn_RandomNameClick));
  m_Inpt_Named->onEndEdit.Add(Bind(this, &Window_SelectSpawnArea::OnInpt_NameEndEdit));
  m_Inpt_Named->onValueChanged.Add(Bind(this, &Window_SelectSpawnArea::ShowNameRule));
}

void Window_SelectSpawnArea::OnOpen(const OpenData&) {
  // Without this reset, a window opened a second time would let Complete end at once.
  m_IsClose = false;
  // With no regions the choice is null: RefreshUI then skips the earth and the description, and
  // confirming only shows a message.
  m_CurSelectSpawnAreaInfo = m_SpawnAreaInfos.empty() ? nullptr : m_SpawnAreaInfos.front();
  m_CurNamed = GameDataMgr::NickNameCfgs()->RandomName();
}

void Window_SelectSpawnArea::OnRecycled() {
  m_Inpt_Named->onEndEdit.Remove(Bind(this, &Window_SelectSpawnArea::OnInpt_NameEndEdit));
  m_Inpt_Named->onValueChanged.Remove(Bind(this, &Window_SelectSpawnArea::ShowNameRule));
  MStatistics::OnTutorial("GuideReportID_2");
}

void Window_SelectSpawnArea::SetCurSelectSpawnAreaInfo(const Shared<SpawnAreaInfo>& info) {
  m_CurSelectSpawnAreaInfo = info;
  RefreshUI();
}

bool Window_SelectSpawnArea::CheckSpawnAreaIsLimit(const std::string& areaId) const {
  return Contains(m_SpawnAreaLimitL, areaId);
}

// Regions and name are drawn even without a choice; the two steps inside the condition read the
// chosen region and need one.
void Window_SelectSpawnArea::RefreshUI(const OpenData&) {
  if (m_CurSelectSpawnAreaInfo) {
    RefreshEarthBgUI();
    RefreshAreaDesUI();
  }
  RefreshSelectAreaAndNamedUI();
}

// Starts the swap of the building and the turn of the earth together. The building sinks from 0 to
// 0.5 s, is swapped at 0.5 s and rises until 1 s, just when the earth's turn of 1 s ends.
void Window_SelectSpawnArea::RefreshEarthBgUI() {
  // A quick second choice would otherwise leave the old moves running against the new ones on the
  // same nodes.
  Tween::KillAll(m_Tran_BuildContent);
  Tween::KillAll(m_Tran_Earth);
  Tween::MoveLocal(m_Tran_BuildContent, kBuildingSunk, kBuildingMoveSeconds)
      .OnComplete(Bind(this, &Window_SelectSpawnArea::ShowSelectedBuilding));
  // The delay equals the length of the sinking move, so the two moves on this node follow each
  // other; change them together.
  Tween::MoveLocal(m_Tran_BuildContent, kBuildingRaised, kBuildingMoveSeconds).SetDelay(kBuildingMoveSeconds);
  Tween::Rotate(m_Tran_Earth, m_CurSelectSpawnAreaInfo->m_TargetRotation.z, kEarthTurnSeconds);
}

// Runs when the sinking move completes and reads the choice at that moment. One pass shows the
// chosen building and hides the others.
void Window_SelectSpawnArea::ShowSelectedBuilding() {
  for (const auto& info : m_SpawnAreaInfos) info->m_Build->SetActive(info == m_CurSelectSpawnAreaInfo);
}

void Window_SelectSpawnArea::RefreshAreaDesUI() {
  const std::string& areaId = m_CurSelectSpawnAreaInfo->m_AreaID;
  m_KVTxt_AreaDes->SetText(_ToLanguage(GameDataMgr::SpawnAreaCfgs()->GetConfig(areaId)->DesID));
  // A locked region can still be chosen and read about; the confirm button turns grey and loses
  // its breathing effect.
  const bool isLocked = CheckSpawnAreaIsLimit(areaId);
  UIGrayCT::Apply(m_UIBtn_MakeSure->node(), isLocked);
  m_UIBtn_MakeSure->ChangeStandbyEffect(isLocked ? UIStandby::None : UIStandby::LittleBreath);
}

// Serves region changes, random names and finished edits alike, and leaves the earth alone so that
// a new name does not restart its animation.
void Window_SelectSpawnArea::RefreshSelectAreaAndNamedUI() {
  // This cell is only the pattern for the copies and must not show as a region itself.
  m_Sol_AreaSelect->SetActive(false);
  // The cells are kept, since the tap that ends the editing of the name may be pressing one of them.
  ShowCopies(m_Sol_AreaSelect, m_SolAreaSelectL, m_SpawnAreaInfos.size());
  // Cell i belongs to region i, so the list must hold at least as many cells as there are regions
  // by now.
  for (size_t i = 0; i < m_SpawnAreaInfos.size(); ++i) m_SolAreaSelectL[i]->Init(this, m_SpawnAreaInfos[i]);
  m_Inpt_Named->SetText(m_CurNamed);
  // Called directly, so the rule line fits the new name without relying on SetText to raise
  // onValueChanged.
  ShowNameRule(m_CurNamed);
}

void Window_SelectSpawnArea::OnUIBtn_RandomNameClick() {
  m_CurNamed = GameDataMgr::NickNameCfgs()->RandomName();
  RefreshSelectAreaAndNamedUI();
}

void Window_SelectSpawnArea::OnInpt_NameEndEdit(const std::string& text) {
  // What is kept is the shortened text, and the refresh writes it back to the field, so the player
  // sees what was cut.
  m_CurNamed = CutStr(kMaxNameWidth, text);
  RefreshSelectAreaAndNamedUI();
}

// Picks one of three lines: a refused word comes first, then the shortened name if the text is too
// long, else the plain rule. Nothing is stored here; the name is taken over when editing ends.
void Window_SelectSpawnArea::ShowNameRule(const std::string& text) {
  const Ref<InputFieldHelp> filter = m_Inpt_Named->GetComponent<InputFieldHelp>();
  const bool isRefused = filter && !filter->GetNotNameWords().empty();
  const std::string kept = CutStr(kMaxNameWidth, text);
  std::string rule = _ToLanguage("Window_SelectSpawnArea_1010");
  if (isRefused) {
    rule = "<color=#ef5350>" + _ToLanguage("Common_1024") + "</color>";
  } else if (kept != text) {
    rule = MString::Format(_ToLanguage("Window_SelectSpawnArea_1011_F1"), kept);
  }
  m_KVTxt_NameRule->SetText(rule);
}

// Asks the filter on the input field for its findings instead of handing it the name, so the field
// must show the same text as `name`. The first failing test decides the message.
bool Window_SelectSpawnArea::CheckName(const std::string& name) const {
  const Ref<InputFieldHelp> filter = m_Inpt_Named->GetComponent<InputFieldHelp>();
  if (name.empty()) {
    UIMgr::ShowMessageCenter("Common_1022");
  } else if (!filter) {
    Log::w("未进行名称规范检查");
  } else if (!filter->GetSensitiveWords().empty()) {
    UIMgr::ShowMessageCenter("Common_1023");
  } else if (!filter->GetNotNameWords().empty()) {
    UIMgr::ShowMessageCenter("Common_1024");
  } else {
    return true;
  }
  return false;
}

// Each test guards the next: no choice, no table row, a locked region, then the name. Only when
// all pass does the founding dialog open.
void Window_SelectSpawnArea::OnUIBtn_MakeSureClick() {
  if (!m_CurSelectSpawnAreaInfo) return UIMgr::ShowMessageCenter("Window_SelectSpawnArea_1007");
  const std::string& areaId = m_CurSelectSpawnAreaInfo->m_AreaID;
  const auto region = GameDataMgr::SpawnAreaCfgs()->GetConfig(areaId);
  if (!region) return Log::e("未查询到id为:" + areaId + "的出生地配置");
  // Greying the button is only a look as far as this method goes; the lock is tested here again
  // and explained in a dialog.
  if (CheckSpawnAreaIsLimit(areaId)) {
    Pop_CommonTip::Open()
        ->SetTitle("Common_1015")
        .SetContent("Pop_CommonSpawnAreaLimitTip_1001")
        .SetAgreenButtonTxt("Pop_CommonSpawnAreaLimitTip_1002")
        .SetAgreenAction(&Pop_CommonTip::Dismiss)
        .RefreshUI();
  } else if (CheckName(m_CurNamed)) {
    AskToFound(areaId, _ToLanguage(region->NameID));
  }
}

void Window_SelectSpawnArea::AskToFound(const std::string& areaId, const std::string& regionName) {
  // Cut here once more, since a random name is stored without a cut. The suffix is added
  // afterwards, so the full agency name can be wider than the limit.
  const std::string agencyName = CutStr(kMaxNameWidth, m_CurNamed) + m_KVTxt_NameSuffix->text;
  // Runs after this method has returned, so it holds its own copies of the region id and the name.
  const auto found = [this, areaId, agencyName](Ref<Pop_CommonTip> dialog) {
    GameDataMgr::_RouteUserData()->SetSpawnArea(areaId);
    GameDataMgr::_PlayerUserData()->SetTravelAgencyName(agencyName);
    dialog->Close();
    // Set after both values are stored, so whoever waits on Complete finds them in place.
    m_IsClose = true;
    Close();
  };
  Pop_CommonTip::Open()
      ->SetTitle("Window_SelectSpawnArea_1008")
      .SetContent(MString::Format(_ToLanguage("Window_SelectSpawnArea_1009_F2"), regionName, agencyName))
      .SetCancelButtonTxt("Common_1002")
      .SetCancelAction(&Pop_CommonTip::Dismiss)
      .SetAgreenButtonTxt("Common_1003")
      .SetAgreenAction(Bind(this, found))
      .RefreshUI();
}
