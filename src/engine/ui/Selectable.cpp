/*
 * Lets a control be used only while its own flag and CanvasGroup agree.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

REGISTER(Selectable)

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(node()); }
