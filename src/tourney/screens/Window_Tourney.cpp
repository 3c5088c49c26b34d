/*
 * Opens the match window, works out whether this is a first start and then starts the procedure
 * controller. While the window is enabled, a routine keeps the fuller of the two progress bars in
 * front. The canvases of the board and its effects can be given a new sorting order from outside.
 */
#include "tourney/screens/Window_Tourney.h"

#include <charconv>

#include "core/ExtendMethods.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/screens/Pop_TourneySkillList.h"
#include "tourney/screens/TourneyStationCells.h"
#include "ui/Widgets.h"
#include "ui/screens/WindowMgr.h"

REGISTER(Window_Tourney)

Ref<Window_Tourney> Window_Tourney::Open(const OpenData& data) {
  return WindowMgr::Instance()->Open<Window_Tourney>(data, false);
}

void Window_Tourney::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Help, Bind(this, [] { Pop_TourneySkillList::Open(); }), "SoundEffect_Click");
}

void Window_Tourney::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  isFirstStart = true;
  if (const auto args = data.As<Common_StringArgs>()) {
    int value = 0;
    std::from_chars(args->m_Msg.data(), args->m_Msg.data() + args->m_Msg.size(), value);
    isFirstStart = value == 1;
  }
  // Comes last, so isFirstStart is already settled when the controller starts.
  m_TourneyProcedureCtrl->Init();
}

void Window_Tourney::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("IBarOrder", IBarOrder());
}

// The fuller bar is drawn on top; on equal bars the enemy's.
Routine Window_Tourney::IBarOrder() {
  while (true) {
    if (Time::FrameCount() % 5 == 0) {
      const int selfIndex = m_Sld_SelfProgress->node()->SiblingIndex();
      const int enemyIndex = m_Sld_EnemyProgress->node()->SiblingIndex();
      const bool selfOnTop = m_Sld_SelfProgress->GetValue() > m_Sld_EnemyProgress->GetValue();
      // True when the present order is wrong, as a later sibling is drawn on top. With self at
      // index 2 and value 0.6, and the enemy at index 3 and 0.4, both sides of the test are true,
      // so self moves to index 3.
      if (selfOnTop == (selfIndex < enemyIndex)) {
        (selfOnTop ? m_Sld_SelfProgress : m_Sld_EnemyProgress)
            ->node()
            ->SetSiblingIndex(std::max(selfIndex, enemyIndex));
      }
    }
    co_await NextFrame();
  }
}

void Window_Tourney::ChangeEliminateAreaCanvasOrder(int order) {
  bool first = true;
  for (const auto& canvas : {m_EliminateAreaCanvas, m_SelfSkillFXCanvas, m_EnemySkillFXCanvas, m_SelfEliminateFXCanvas,
                             m_EnemyEliminateFXCanvas}) {
    if (canvas) {
      canvas->overrideSorting = true;
      canvas->sortingLayer = SortingLayer::UI;
      // The first canvas takes the order itself and the four effect canvases one more, so 10 gives
      // 10 and 11. The flag is cleared even if the first canvas is absent, so an effect canvas
      // never takes the board's order.
      canvas->sortingOrder = first ? order : order + 1;
    }
    first = false;
  }
}
