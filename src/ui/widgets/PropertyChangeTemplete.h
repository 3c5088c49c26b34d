/*
 * Declares a table cell that shows one property change, and a card that stacks such cells. Callers
 * chain setters on a cell and end with RefreshUI, the step that touches the images and labels. The
 * card does this itself, with one Show call for the whole list.
 */
#pragma once

#include "core/ABNames.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TableView.h"

class CustomImageText;
class KVImage;

// A property's name, and its value before and after a change: finished rich texts, any of which may be empty.
struct PropertyChangeInfo {
  std::string m_Title, m_Pre, m_Last;
};

// `<PropertyRow>`: "Sign price   +40 > +65". The setters draw nothing.
class PropertyChangeTemplete : public TableViewCell {
  COMPONENT(PropertyChangeTemplete, TableViewCell, m_KVImg_Bg, m_KVImg_Dot, m_KVImg_NextIcon, m_ImgTxt_Title,
            m_ImgTxt_CurBuff, m_ImgTxt_NextBuff, m_IsShowDot, m_DotColor, m_DotSprite, m_IsShowBg, m_BgColor,
            m_BgSprite, m_IsShowNextIcon, m_NextIconColor, m_NextIconSprite)

 public:
  // Replaces all three texts, so a reused row keeps none of its old ones; without an argument it
  // clears them. Dot, background and arrow settings stay.
  Self& Init(PropertyChangeInfo texts = {}) { return Set(m_Texts, std::move(texts)); }
  // This and the next two change one text and leave the others, so call them after Init, which
  // would overwrite them.
  Self& SetTitle(std::string text) { return Set(m_Texts.m_Title, std::move(text)); }
  Self& SetPre(std::string text) { return Set(m_Texts.m_Pre, std::move(text)); }
  Self& SetLast(std::string text) { return Set(m_Texts.m_Last, std::move(text)); }

  Self& SetShowDot(bool shown) { return Set(m_IsShowDot, shown); }
  Self& SetDotColor(Color color) { return Set(m_DotColor, color); }
  // Parses the text with Tools::GetColorHex and passes the result to the Color overload.
  Self& SetDotColor(const std::string& colorHex);
  Self& SetDotSprite(Sprite sprite) { return Set(m_DotSprite, std::move(sprite)); }
  // The field keeps its former sprite until the load ends, so a RefreshUI before that still draws
  // the old one.
  Self& SetDotSprite(ABNames bundle, const std::string& resName) { return Load(&Self::m_DotSprite, bundle, resName); }

  Self& SetShowBg(bool shown) { return Set(m_IsShowBg, shown); }
  Self& SetBgColor(Color color) { return Set(m_BgColor, color); }
  Self& SetBgColor(const std::string& colorHex);
  Self& SetBgSprite(Sprite sprite) { return Set(m_BgSprite, std::move(sprite)); }
  Self& SetBgSprite(ABNames bundle, const std::string& resName) { return Load(&Self::m_BgSprite, bundle, resName); }

  // Allows the arrow rather than forcing it: RefreshUI also asks for both values.
  Self& SetShowNextIcon(bool shown) { return Set(m_IsShowNextIcon, shown); }
  Self& SetNextIconColor(Color color) { return Set(m_NextIconColor, color); }
  Self& SetNextIconColor(const std::string& colorHex);
  Self& SetNextIconSprite(Sprite sprite) { return Set(m_NextIconSprite, std::move(sprite)); }
  Self& SetNextIconSprite(ABNames bundle, const std::string& resName) {
    return Load(&Self::m_NextIconSprite, bundle, resName);
  }

  void RefreshUI();

 private:
  // T is deduced from both arguments, so the value must have exactly the field's type. That is why
  // the text setters take std::string and not a literal's type.
  template <class T>
  Self& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
  // The member pointer says which of the three sprites to fill, so one body serves them all.
  Self& Load(Sprite Self::*field, ABNames bundle, const std::string& resName);

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Dot, m_KVImg_NextIcon;
  Ref<CustomImageText> m_ImgTxt_Title, m_ImgTxt_CurBuff, m_ImgTxt_NextBuff;
  // By default a row has neither dot nor background, but may show its arrow.
  bool m_IsShowDot = false, m_IsShowBg = false, m_IsShowNextIcon = true;
  Color m_DotColor, m_BgColor, m_NextIconColor;
  Sprite m_DotSprite, m_BgSprite, m_NextIconSprite;
  PropertyChangeInfo m_Texts;
};

// `<Properties>`: a card with a row for each property, headed "Now" and "Next" when a row has both values.
class PropertyChangeList : public Component {
  COMPONENT(PropertyChangeList, Component, m_Pattern, m_Heading)

 public:
  // May be called again with a list of another length; property i is drawn in row i.
  void Show(const std::vector<PropertyChangeInfo>& properties);

 private:
  Ref<PropertyChangeTemplete> m_Pattern;
  // Show skips the heading when none is set.
  OptionalRef<Node> m_Heading;
  // Kept between calls and handed to ShowCopies each time together with m_Pattern.
  std::vector<Ref<PropertyChangeTemplete>> m_Rows;
};
