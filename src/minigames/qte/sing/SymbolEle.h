#pragma once

#include "core/GameBase.h"

class KVImage;
class Pop_QTESing;

ENUM(ESingSymbolType, Single, StartAndEnd)
ENUM(ESingSymbolStatus, None, Miss, Good, Perfect)

// One note of the song: where it starts on the strip and how wide it is.
struct SingSymbolData {
  ESingSymbolType m_SymbolType = ESingSymbolType::Single;
  float m_Length = 0;
  float m_StartXOffset = 0;
};

// A note on the strip. It is judged exactly once: when tapped, when held to its end, or when it has passed the line.
class SymbolEle : public GameBase {
  COMPONENT(SymbolEle, GameBase, m_StarWidth)

 public:
  void OnPauseToggle() override {}
  virtual void Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData);
  virtual void OnTapDown() {}
  virtual void OnTapUp() {}
  // Judges the note and reports it to the popup.
  virtual void OnChangeNoValid();

  bool isValid() const { return m_IsValid; }
  ESingSymbolStatus symbolStatus() const { return m_SymbolStatus; }
  const SingSymbolData& symbolData() const { return m_SymbolData; }
  // Its left end measured from the judging line: from -length to 0 while the line is over it.
  float LineX() const;

 protected:
  bool m_IsValid = true;
  float m_StarWidth = 40;
  ESingSymbolStatus m_SymbolStatus = ESingSymbolStatus::None;
  Ref<Pop_QTESing> m_Pop_Sing;
  SingSymbolData m_SymbolData;
};

// A short note: tapped while the line crosses it.
class Symbol_Single : public SymbolEle {
  COMPONENT(Symbol_Single, SymbolEle, m_Star, m_LightStar)

 public:
  void Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData) override;
  void OnTapDown() override;
  void OnChangeNoValid() override;

  Vector2 m_PerfectRange, m_GoodRange, m_MissRange;

 private:
  ESingSymbolStatus Judge() const;

  Ref<KVImage> m_Star, m_LightStar;
};

// A long note: held while the line crosses it, from its start star to its end star.
class Symbol_StartAnEnd : public SymbolEle {
  COMPONENT(Symbol_StartAnEnd, SymbolEle, m_StartStar, m_StartLightStar, m_EndStar, m_EndLightStar, m_FillBg,
            m_FillImgPre, m_FillParent)

 public:
  void Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData) override;
  void OnTapDown() override;
  void OnTapUp() override;
  void OnChangeNoValid() override;

  Vector2 m_PerfectRange, m_GoodRange, m_MissRange;  // fractions of the note held
  float m_FillSuccDis = 0;

 private:
  ESingSymbolStatus Judge() const;

  Ref<KVImage> m_StartStar, m_StartLightStar, m_EndStar, m_EndLightStar, m_FillBg, m_FillImgPre;
  Ref<Node> m_FillParent;
  bool m_IsLightStartStar = false, m_IsLightEndStar = false;
  Ref<KVImage> m_CurFillImg;
};
