/*
 * Shows one news row, chosen by the id given at opening, and how many are still to come. OnOpen
 * turns the id into m_Cfg, which RefreshUI needs before it can fill anything in.
 */
#include "progression/screens/Pop_News.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "progression/model/NewsTabloidCfgs.h"
#include "progression/model/NewsTabloidUserData.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_News)

Ref<Pop_News> Pop_News::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_News>(data); }

void Pop_News::Init(const OpenData&) { SetOnClick(m_UIBtn_Close, Bind(this, &Pop_News::Close)); }

void Pop_News::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  // A missing or empty id leaves m_Cfg untouched, and while that is null RefreshUI does nothing.
  if (args && !args->m_Msg.empty()) m_Cfg = GameDataMgr::NewsTabloidCfgs()->GetConfig(args->m_Msg);
}

void Pop_News::RefreshUI(const OpenData&) {
  if (!m_Cfg) return;
  m_ImgTxt_Title->SetText(_ToLanguage(m_Cfg->TitleDesID));
  m_KVTxt_Sponser->SetText(_ToLanguage(m_Cfg->SponserDesID));
  m_KVTxt_Des->SetText(_ToLanguage(m_Cfg->MainTextDesID));
  // The total less those already shown: 30 in all and 12 shown leave 18.
  const int64_t toCome = GameDataMgr::GameSettings()->data->NewsTabloidTotalCount -
                         GameDataMgr::_NewsTabloidUserData()->GetShowNewsTabloidCount();
  m_KVTxt_DaysLeft->SetText(MString::Format(_ToLanguage("Pop_News_1001_F1"), toCome));
}
