#pragma once

#include "data/goods/GoodsItem.h"
#include "hall/model/CusMapInfo.h"
#include "ui/screens/PopBase.h"

class RoleIntro;

struct Pop_NewCusComeOpenArgs {
  NewCusComeInfo m_NewCusComeInfo;
};

// Introduces a customer at the first visit: a regular with a gift, or a special visitor with a few hints.
class Pop_NewCusCome : public PopBase {
  COMPONENT(Pop_NewCusCome, PopBase, m_Intro, m_ImgTxt_Price, m_UIBtn_GetAward, m_KVTxt_GetAward)

 public:
  // Takes a Pop_NewCusComeOpenArgs.
  static Ref<Pop_NewCusCome> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_GetAward;

 private:
  // Empty once it is claimed.
  std::vector<GoodsItem> WaitingGift() const;
  void Welcome();

  Ref<RoleIntro> m_Intro;
  Ref<CustomImageText> m_ImgTxt_Price;
  Ref<KVText> m_KVTxt_GetAward;
  NewCusComeInfo m_NewCusComeInfo;
};
