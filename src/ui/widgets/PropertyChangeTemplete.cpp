/*
 * Draws rows that show a property's name with its old and new value, and fills a list of such
 * rows. A row's setters only store what RefreshUI later puts on the images and labels. The list
 * makes a row for each property, then initialises and draws it.
 */
#include "ui/widgets/PropertyChangeTemplete.h"

#include "core/Tools.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(PropertyChangeTemplete)
REGISTER(PropertyChangeList)

namespace {

bool HasBothValues(const PropertyChangeInfo& texts) { return !texts.m_Pre.empty() && !texts.m_Last.empty(); }

void DrawImage(KVImage& image, bool shown, Color color, const Sprite& sprite) {
  image.SetActive(shown);
  image.color = color;
  image.SetSprite(sprite);
}

void DrawText(CustomImageText& label, const std::string& text) {
  label.SetActive(!text.empty());
  label.SetText(text);
}

}  // namespace

auto PropertyChangeTemplete::SetDotColor(const std::string& colorHex) -> Self& {
  return SetDotColor(Tools::GetColorHex(colorHex));
}

auto PropertyChangeTemplete::SetBgColor(const std::string& colorHex) -> Self& {
  return SetBgColor(Tools::GetColorHex(colorHex));
}

auto PropertyChangeTemplete::SetNextIconColor(const std::string& colorHex) -> Self& {
  return SetNextIconColor(Tools::GetColorHex(colorHex));
}

auto PropertyChangeTemplete::Load(Sprite Self::*field, ABNames bundle, const std::string& resName) -> Self& {
  // The sprite goes into the chosen field when the load ends, without a redraw; RefreshUI shows
  // it.
  AssetBundleMgr::Instance()->LoadSpriteAsync(
      bundle, resName, Bind(this, [this, field](Sprite sprite) { this->*field = std::move(sprite); }));
  return *this;
}

void PropertyChangeTemplete::RefreshUI() {
  DrawImage(*m_KVImg_Dot, m_IsShowDot, m_DotColor, m_DotSprite);
  DrawImage(*m_KVImg_Bg, m_IsShowBg, m_BgColor, m_BgSprite);
  // The arrow needs a value on either side: with "+40" and an empty m_Last it stays hidden, even
  // if m_IsShowNextIcon is set.
  DrawImage(*m_KVImg_NextIcon, m_IsShowNextIcon && HasBothValues(m_Texts), m_NextIconColor, m_NextIconSprite);
  DrawText(*m_ImgTxt_CurBuff, m_Texts.m_Pre);
  DrawText(*m_ImgTxt_NextBuff, m_Texts.m_Last);
  // Last, because it wraps to the room that the values leave.
  DrawText(*m_ImgTxt_Title, m_Texts.m_Title);
}

void PropertyChangeList::Show(const std::vector<PropertyChangeInfo>& properties) {
  // One row with both values is enough for the heading; an empty list hides it.
  if (m_Heading) m_Heading->SetActive(std::ranges::any_of(properties, HasBothValues));
  // Must come before the loop, which indexes m_Rows by property and needs a row for each.
  ShowCopies(m_Pattern, m_Rows, properties.size());
  for (size_t i = 0; i < properties.size(); ++i) m_Rows[i]->Init(properties[i]).RefreshUI();
}
