/*
 * Builds the bubbles of a chat: plain lines, and choices that offer several priced options. A
 * choice picks which options to offer, makes a cell for each and hands its own OnSelect to them. A
 * tap on an option checks the price, pays it and reports the action to the choice. The choice then
 * passes that pick back to its cells, which redraw their marks and prices and stop taking taps,
 * before it tells its owner.
 */
#include "progression/screens/StoryChatCells.h"

#include "core/Collections.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/RandomPicks.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/model/StoryChatCfgs.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_BaseStoryChatCell)
REGISTER(Sol_StoryChatCell)
REGISTER(Sol_ChatChooseCell)
REGISTER(Sol_ChooseStoryChatCell)

std::string ChatTextOf(const ChatActionArgs& action, const ChatMsgLookup& tryFindCusChatMsg) {
  // Without a lookup, or when the lookup gives an empty key, the action's own MsgID is used.
  const std::string replacement = tryFindCusChatMsg ? tryFindCusChatMsg(action.ID) : "";
  return _ToLanguage(replacement.empty() ? action.MsgID : replacement);
}

void Sol_BaseStoryChatCell::SetIsMaskStatus() { m_Anim->SetBool("IsCur", true); }

void Sol_StoryChatCell::Init(std::string msg) {
  m_Msg = std::move(msg);
  RefreshUI();
}

void Sol_StoryChatCell::RefreshUI() { m_ImgTxt_Msg->SetText(m_Msg); }

void Sol_ChatChooseCell::Init(Shared<StoryChatChooseInfo> info, Action<Shared<ChatActionArgs>> onSelect,
                              ChatMsgLookup tryFindCusChatMsg) {
  chatActionInfo = std::move(info);
  m_OnSelect = std::move(onSelect);
  m_TryFindCusChatMsg = std::move(tryFindCusChatMsg);
  SetOnClick(m_UIBtn, Bind(this, &Sol_ChatChooseCell::OnUIBtnClick));
  RefreshUI();
}

void Sol_ChatChooseCell::ShowPick(Shared<ChatActionArgs> pick) {
  m_Pick = std::move(pick);
  RefreshUI();
}

void Sol_ChatChooseCell::RefreshUI() {
  m_ImgTxt_Msg->SetText(ChatTextOf(*chatActionInfo->m_ChatActionArgs, m_TryFindCusChatMsg));
  RefreshMarks();
  RefreshPrice();
}

void Sol_ChatChooseCell::RefreshMarks() {
  // Compares pointers, so the pick must be the very object that the option holds. With options A
  // and B and A picked, A shows as selected, or as right or wrong if it is judged, and B as not
  // selected. Before a pick all four marks are off.
  const bool picked = m_Pick == chatActionInfo->m_ChatActionArgs;
  const bool judged = picked && chatActionInfo->m_IsShowRightOrWrong;
  m_Tran_Selected->SetActive(picked && !judged);
  m_Tran_Right->SetActive(judged && chatActionInfo->m_IsCorrect);
  m_Tran_Wrong->SetActive(judged && !chatActionInfo->m_IsCorrect);
  m_Tran_NotSelected->SetActive(m_Pick && !picked);
}

void Sol_ChatChooseCell::RefreshPrice() {
  const auto pieces = _Select(chatActionInfo->m_StoryChatChooseConsume, [](const StoryChatChooseConsume& amount) {
    return MString::Format(_ToLanguage("Common_1004"), amount.m_ImgRes, amount.m_Amount);
  });
  // The picked option has been paid for, so the bag may no longer cover its price; it keeps the
  // enough colour all the same.
  const bool isPaid = m_Pick == chatActionInfo->m_ChatActionArgs;
  m_ImgTxt_Consume->SetActive(!pieces.empty());
  m_ImgTxt_Consume->SetText(GetString(pieces, " "), isPaid || !FirstShortAmount() ? m_EnoughColor : m_NotEnoughColor);
}

const StoryChatChooseConsume* Sol_ChatChooseCell::FirstShortAmount() const {
  for (const StoryChatChooseConsume& amount : chatActionInfo->m_StoryChatChooseConsume) {
    if (!amount.AmountIsFull()) return &amount;
  }
  return nullptr;
}

void Sol_ChatChooseCell::OnUIBtnClick() {
  if (m_Pick) return;
  // Looks for a shortage before any amount is charged, so a refused tap costs nothing and the
  // choice stays open.
  if (const StoryChatChooseConsume* lacking = FirstShortAmount()) {
    return UIMgr::ShowMessageCenter(MString::Format(_ToLanguage("Common_1030_F1"), lacking->m_Name));
  }
  for (const StoryChatChooseConsume& amount : chatActionInfo->m_StoryChatChooseConsume) amount.m_OnChoose();
  m_OnSelect(chatActionInfo->m_ChatActionArgs);
}

Sol_ChooseStoryChatCell::Options Sol_ChooseStoryChatCell::Offer(int64_t chooseCount, const Options& options) {
  Options offered, others;
  for (const auto& option : options) (option->m_ChatActionArgs->IsFixed == 1 ? offered : others).push_back(option);
  // For a chooseCount of 3 with 1 fixed option and 4 others, 2 are drawn. With 5 fixed options the
  // difference is -2, which the clamp raises to 0, so the fixed ones all stay.
  const int64_t draws = std::clamp<int64_t>(chooseCount - std::ssize(offered), 0, std::ssize(others));
  for (const auto& drawn : _GetRandElement(others, static_cast<int>(draws))) offered.push_back(drawn);
  if (offered.empty()) offered = others;
  RandomSortList(offered);
  return offered;
}

void Sol_ChooseStoryChatCell::Init(int64_t chooseCount, Action<Shared<ChatActionArgs>> onSelectAction,
                                   const Options& options, const ChatMsgLookup& tryFindCusChatMsg) {
  m_OnSelectAction = std::move(onSelectAction);
  const Options offered = Offer(chooseCount, options);
  ShowCopies(m_OptionPattern, m_ChatChooseCellL, offered.size());
  for (size_t i = 0; i < offered.size(); ++i) {
    m_ChatChooseCellL[i]->Init(offered[i], Bind(this, &Sol_ChooseStoryChatCell::OnSelect), tryFindCusChatMsg);
  }
}

void Sol_ChooseStoryChatCell::RefreshUI() {
  for (const auto& cell : m_ChatChooseCellL) cell->ShowPick(curSelect);
}

void Sol_ChooseStoryChatCell::OnSelect(Shared<ChatActionArgs> action) {
  // The pick is stored before the redraw because RefreshUI hands curSelect to the cells, and their
  // tap guard depends on it.
  curSelect = action;
  RefreshUI();
  m_OnSelectAction(action);
  m_Group->blocksRaycasts = false;
}
