/*
 * Raises assistants one level at a time and customers' good feeling by an adjustable step, both in
 * lists built from the replay row cell. RefreshUI reads the current value from the user data
 * whenever a row is bound and puts the effect of the next tap in its caption. A tap writes to the
 * user data and then reloads the table, so the row shows the new value.
 */
#include "devtools/screens/Pop_DevStaff.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/RoleCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_DevAddAssistant)
REGISTER(Pop_DevAddCusGoodFeelling)

namespace {

std::string RoleName(const std::string& roleId) {
  // An id without a role row gives an empty name, so the list can still show the row.
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(roleId);
  return role ? _ToLanguage(role->NameID) : std::string();
}

}  // namespace

Ref<Pop_DevAddAssistant> Pop_DevAddAssistant::Open() { return PopMgr::Instance()->Open<Pop_DevAddAssistant>(); }

void Pop_DevAddAssistant::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevAddAssistant::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("店员");
}

void Pop_DevAddAssistant::RefreshUI(const OpenData&) {
  const auto rows = GameDataMgr::AssistantCfgs()->GetListCopy();
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(rows.size()), Bind(this, [this, rows](Sol_DevReplayCell& cell, int index) {
        const auto& row = rows.at(index);
        const int64_t lv = GameDataMgr::_AssistantUserData()->GetTargetLevel(row->ID);
        const int64_t maxLv = row->GetMaxLv();
        // With a maximum of 3, level 2 aims at 3, and level 3 stays at 3.
        const int64_t target = lv < maxLv ? lv + 1 : maxLv;
        const bool hasLevel = static_cast<bool>(row->GetTagrtLvCfg(target));
        // Both tests are needed: at the maximum the level row can exist, yet there is nothing left
        // to raise.
        const bool canUp = hasLevel && lv < maxLv;
        // Tested in order, so a missing level row is reported only between level 1 and the
        // maximum.
        const std::string caption = lv < 1 ? "强制购买" : lv >= maxLv ? "Max" : hasLevel ? "强制升级" : "升级数据错误";
        cell.Init(row->ID, hasLevel ? RoleName(row->RoleID) : "",
                  Bind(this,
                       [this, id = row->ID, target, canUp] {
                         if (canUp) GameDataMgr::_AssistantUserData()->UpLvAssistant(id, target);
                         // target and canUp were fixed when the row was bound; without the reload,
                         // a second tap would ask for the same level again.
                         m_TV_Content->Reload();
                       }),
                  caption);
      }));
}

Ref<Pop_DevAddCusGoodFeelling> Pop_DevAddCusGoodFeelling::Open() {
  return PopMgr::Instance()->Open<Pop_DevAddCusGoodFeelling>();
}

void Pop_DevAddCusGoodFeelling::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevAddCusGoodFeelling::Close), "SoundEffect_Click");
  SetOnClick(m_UIBtn_PerAdd1, Bind(this, [this] { Step(1); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_PerAdd10, Bind(this, [this] { Step(10); }), "SoundEffect_Click");
  SetOnClick(m_UIBtn_PerAdd100, Bind(this, [this] { Step(100); }), "SoundEffect_Click");
  // Reset goes through Step as a difference: at 111 it adds -110, which leaves 1.
  SetOnClick(m_UIBtn_PerAddReset, Bind(this, [this] { Step(1 - m_PerAddGoodFeel); }), "SoundEffect_Click");
  m_KVTxt_Title->SetText("好感度调试");
}

void Pop_DevAddCusGoodFeelling::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  m_PerAddGoodFeel = 1;
}

void Pop_DevAddCusGoodFeelling::Step(int by) {
  // The buttons add up instead of choosing a step: from 1, a tap on 10 and one on 100 give 111.
  m_PerAddGoodFeel += by;
  // The step is part of each row's caption, so the list is drawn again.
  RefreshUI();
}

void Pop_DevAddCusGoodFeelling::RefreshUI(const OpenData&) {
  const auto rows = GameDataMgr::CustomerCfgs()->GetListCopy();
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(rows.size()), Bind(this, [this, rows](Sol_DevReplayCell& cell, int index) {
        const auto& row = rows.at(index);
        const int liking = GameDataMgr::_CustomerUserData()->GetCusLikability(row->ID);
        cell.Init(row->ID, RoleName(row->RoleID) + fmt::format(" 当前好感度:{0}", liking),
                  Bind(this,
                       [this, id = row->ID] {
                         // The step is read at the tap, while the customer's id was copied when
                         // the row was bound.
                         GameDataMgr::_CustomerUserData()->AddCusLikability(id, m_PerAddGoodFeel);
                         m_TV_Content->Reload();
                       }),
                  fmt::format("好感+{0}", m_PerAddGoodFeel));
      }));
}
