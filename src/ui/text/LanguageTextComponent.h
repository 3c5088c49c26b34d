#pragma once

#include <string>

#include "engine/scene/Component.h"

class CustomImageText;
class Text;

// Keeps a fixed label in the player's language. Unbound targets are taken from its own node.
class LanguageTextComponent : public Component {
  COMPONENT(LanguageTextComponent, Component, _LanguageID, _Text, _CustomText)

 public:
  const std::string& LanguageID() const { return _LanguageID; }
  void UpdateLanguage();
  // Both answer whether there was such a target.
  bool SetText(const std::string& text);
  bool SetCustomText(const std::string& text);

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::string _LanguageID, _ShownLanguage;
  OptionalRef<Text> _Text;
  OptionalRef<CustomImageText> _CustomText;
};
