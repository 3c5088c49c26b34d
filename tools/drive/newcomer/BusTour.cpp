// The bus ride: the newcomer starts each stop's board, clears it by its largest groups, answers the tourists' questions
// with the first choice, and takes what the trip brings. A partner's stop brings a timed game, played as in the hall.

#include "drive/BusTourSetUp.h"
#include "drive/Driver.h"
#include "drive/newcomer/Newcomer.h"
#include "minigames/bustour/screens/Window_BusTourGroup.h"
#include "ui/screens/WindowMgr.h"

namespace {

const std::vector<std::string> kRideAnswers = {"Pop_Story_TGroup/Sol_ChatChooseCell", "Pop_Story_TGroup.m_UIBtn_Next",
                                               "Pop_Story_TGroup.m_UIBtn_Close", "Pop_BusTGroupResult.m_UIBtn_Get",
                                               "Pop_BusTGroupResult.m_UIBtn_Continue"};

}  // namespace

bool Newcomer::IsRiding() { return static_cast<bool>(WindowMgr::Instance()->FindActive<Window_BusTourGroup>()); }

void Newcomer::Ride() {
  if (WorkOnTimedGame()) return;
  if (IsAnyPopupOpen()) {
    WatchPopup(TopPopup());
    if (!TapAny(kRideAnswers)) AnswerPopup();
    return;
  }
  if (TapAny({"Window_BusTourGroup/StartEliminate"})) return;
  if (m_Driver.Holds("visible Window_BusTourGroup/Board")) TapBusTourGroup(m_Driver);
}
