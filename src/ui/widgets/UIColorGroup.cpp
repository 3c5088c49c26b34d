/*
 * Paints graphics in one colour and remembers it; graphics added afterwards keep their own until
 * the next SetColor.
 */
#include "ui/widgets/UIColorGroup.h"

#include "engine/ui/Graphic.h"

REGISTER(UIColorGroup)

void UIColorGroup::SetColor(Color newColor) {
  color = newColor;
  const auto graphics = includeChild ? node()->GetComponentsInChildren<Graphic>() : node()->GetComponents<Graphic>();
  for (const Ref<Graphic>& graphic : graphics) graphic->color = color;
}
