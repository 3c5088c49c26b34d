#pragma once

#include "engine/Engine.h"

namespace SceneUIConvertHelper {
// Rebuilds a tree of scene sprites as images under `content`, each where its sprite is in the world. The scene object
// is left as it is. Empty, with an error line, when an argument is.
Ref<Node> ConvertSceneObjToUIObj(const Ref<Node>& sceneObj, const Ref<Node>& content);
}  // namespace SceneUIConvertHelper
