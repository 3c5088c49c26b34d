#pragma once

#include "ui/screens/PopBase.h"

struct SouvenirCfgsItem;

// One souvenir: its story and one-time award once it is owned, and before that a hint, which may cost an ad.
class Pop_SouvenirDetails : public PopBase {
  COMPONENT(Pop_SouvenirDetails, PopBase, m_KVImg_Icon, m_KVTxt_ItemName, m_KVTxt_ItemDes, m_KVTxt_GetDes,
            m_UIBtn_MakeSure, m_ImgTxt_Award, m_UIBtn_ADCheckCond)

 public:
  // Takes a Common_StringArgs with the souvenir's id.
  static Ref<Pop_SouvenirDetails> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void Claim();
  void OfferHint();
  void RevealHint();

  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_ItemName, m_KVTxt_ItemDes, m_KVTxt_GetDes;
  Ref<UIButton> m_UIBtn_MakeSure, m_UIBtn_ADCheckCond;
  Ref<CustomImageText> m_ImgTxt_Award;
  Shared<SouvenirCfgsItem> m_SouvenirCfg;
};
