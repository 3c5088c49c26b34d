/*
 * Lists the shown facilities of one view type and raises them a level at a time from a row's
 * button, or sets the whole list to one typed level. OnOpen fills ids from the type named in the
 * open data, and RefreshUI binds a cell to each id. A cell works out its own target level from the
 * config and the user data. Its tap comes back through OnTouch, which applies that target and
 * reloads the table, so the level, caption and next target are worked out again.
 */
#include "devtools/screens/Pop_DevAddEquip.h"

#include <algorithm>

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "engine/ui/InputField.h"
#include "hall/model/ViewEquipUserData.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Sol_DevAddEquipCell)
REGISTER(Pop_DevAddEquip)

void Sol_DevAddEquipCell::Init(const std::string& id, Action<Sol_DevAddEquipCell&> onTouch) {
  m_ID = id;
  SetOnClick(m_UIBtn_Add, Bind(this, [this, onTouch] { onTouch(*this); }), "SoundEffect_Click");
  m_KVTxt_RouteID->SetText(id);
  const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(id);
  // Cleared before the row check, so a cell that held a good row earlier can't keep true and let
  // OnTouch raise an id without a config.
  canUp = false;
  if (!row) {
    m_KVTxt_RouteName->SetText("");
    m_KVTxt_AddTxt->SetText("设施配置数据错误");
    return;
  }
  const int64_t lv = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(id);
  const int64_t maxLv = row->GetMaxLv();
  // The next level, held at the top: with a maximum of 5, level 0 aims at 1, level 4 at 5, and
  // level 5 stays at 5.
  targetLv = lv < maxLv ? lv + 1 : maxLv;
  const auto level = row->GetTargetLvCfg(targetLv);
  m_KVTxt_RouteName->SetText(level ? _ToLanguage(level->NameID) : "");
  canUp = level && lv < maxLv;
  m_KVTxt_AddTxt->SetText(lv < 1 ? "强制购买" : lv >= maxLv ? "Max" : level ? "强制升级" : "升级数据错误");
}

Ref<Pop_DevAddEquip> Pop_DevAddEquip::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_DevAddEquip>(data);
}

int64_t Pop_DevAddEquip::ClampedLevel(const ViewEquipCfgsItem* row, int64_t level) {
  // With a maximum of 5, a level of 9 becomes 5 and -3 becomes 0; a null row gives 0.
  return row ? std::clamp<int64_t>(level, 0, row->GetMaxLv()) : 0;
}

void Pop_DevAddEquip::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevAddEquip::Close), "SoundEffect_Click");
  SetOnClick(m_UIBtn_SetAllEquipLv, Bind(this, &Pop_DevAddEquip::SetAll), "SoundEffect_Click");
  m_Inpt_EquipLv->onEndEdit.Add(Bind(this, &Pop_DevAddEquip::OnLevelTyped));
}

void Pop_DevAddEquip::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  m_AllEquipLv = 1;
  ids.clear();
  const auto args = data.As<Common_StringArgs>();
  const auto type = args ? ParseEnum<EViewEquipType>(args->m_Msg) : std::nullopt;
  // ids is already empty here, so an unreadable type shows an empty list, not the one from the
  // last opening.
  if (!type) return;
  equipType = *type;
  m_KVTxt_Title->SetText(equipType == EViewEquipType::TravelHall ? "调试添加旅行社大厅设施" : "调试添加店外设施");
  auto rows = GameDataMgr::ViewEquipCfgs()->GetEquipByView(equipType);
  // Stable, so rows with equal Sorting keep the order GetEquipByView gave them.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Sorting < b->Sorting; });
  for (const auto& row : rows)
    if (row->IsShowEquip == 1) ids.push_back(row->ID);
}

void Pop_DevAddEquip::RefreshUI(const OpenData&) {
  m_KVTxt_AllEquipLv->SetText(fmt::format("Lv.{0}", m_AllEquipLv));
  m_TV_Content->Show<Sol_DevAddEquipCell>(static_cast<int>(ids.size()),
                                          Bind(this, [this](Sol_DevAddEquipCell& cell, int index) {
                                            cell.Init(ids.at(index), Bind(this, &Pop_DevAddEquip::OnTouch));
                                          }));
}

void Pop_DevAddEquip::OnTouch(Sol_DevAddEquipCell& cell) {
  if (cell.canUp) GameDataMgr::_ViewEquipUserData()->UpLvEquip(cell.m_ID, cell.targetLv, true);
  m_TV_Content->Reload();
}

void Pop_DevAddEquip::OnLevelTyped(const std::string& text) {
  m_AllEquipLv = ToLong(text, 0);
  // The label shows the typed level as it is; the limit differs by facility and is applied in
  // SetAll.
  RefreshUI();
}

// A typed level beyond a facility's levels would leave it without a level row, so each is held within its own.
void Pop_DevAddEquip::SetAll() {
  const auto equips = GameDataMgr::_ViewEquipUserData();
  for (const std::string& id : ids) {
    const auto row = GameDataMgr::ViewEquipCfgs()->GetConfig(id);
    if (!row) continue;
    equips->UpLvEquip(id, ClampedLevel(row.get(), m_AllEquipLv), true);
    equips->SetEquipDeliverTime(id, TimeHelper::GetServerTime());
  }
  RefreshUI();
  Close();
}
