/*
 * Copies a node and, by recursion, its children, giving an image to those that have a sprite.
 */
#include "ui/scene/SceneUIConvertHelper.h"

#include "core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/widgets/KVImage.h"

Ref<Node> SceneUIConvertHelper::ConvertSceneObjToUIObj(const Ref<Node>& sceneObj, const Ref<Node>& content) {
  if (!sceneObj || !content) {
    Log::e("想要转换的场景对象或父对象为空");
    return nullptr;
  }
  const Ref<Node> copy = Node::Create(sceneObj->Name());
  if (const auto renderer = sceneObj->GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
    const Rect bounds = renderer->LocalBounds();
    copy->AddComponent<KVImage>()->SetSprite(renderer->sprite);
    copy->SetSize(bounds.Size() * kUnitsPerWorldUnit);
    // The pivot is the node's origin as a fraction of the sprite: a minimum of -1 and a size of 4
    // give 0.25.
    copy->SetPivot(-bounds.min / bounds.Size());
  }
  // Undoes the factor in the size, so the image is as large as the sprite in the world.
  copy->SetLocalScale(Vector3(sceneObj->WorldScale() / kUnitsPerWorldUnit, 1));
  copy->SetRotation(sceneObj->Rotation());
  copy->SetPosition(sceneObj->Position());
  copy->SetParent(content);
  for (const Ref<Node>& child : sceneObj->Children()) ConvertSceneObjToUIObj(child, copy);
  return copy;
}
