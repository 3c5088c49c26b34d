#pragma once

#include "core/GameBase.h"

class SceneLayoutElement;
class SpriteRenderer;
class WorldText;

// Lines up the scene elements among its children, once a frame at most, whenever one of them changes.
class InSceneLayout : public GameBase {
  COMPONENT(InSceneLayout, GameBase)

 public:
  void OnPauseToggle() override {}
  virtual void OnChange() = 0;
  void OnEnabled() override;
  void OnDisabled() override;
  virtual void RemoveLayoutElement(const Ref<SceneLayoutElement>& element, bool trigger);
  virtual void AddLayoutElement(const Ref<SceneLayoutElement>& element, bool trigger);
  void SetIsChangeFlag() { m_IsChange = true; }
  void LateFrameTick() override;

 protected:
  std::vector<Ref<SceneLayoutElement>> m_LayoutElementL;

 private:
  bool m_IsChange = false;
};

// A row centred on its node, with a gap between the elements that have a width.
class InSceneHORLayout : public InSceneLayout {
  COMPONENT(InSceneHORLayout, InSceneLayout, m_Space)

 public:
  void FrameTick() override;
  void OnChange() override;

  float m_Space = 0;

 private:
  float m_StoreSpace = 0;
};

// One element of a scene layout, with its natural size in its node's units.
class SceneLayoutElement : public GameBase {
  COMPONENT(SceneLayoutElement, GameBase)

 public:
  void OnPauseToggle() override {}
  virtual float GetPerfectWidth() const = 0;
  virtual float GetPerfectHeight() const = 0;
  virtual bool CheckHaveChange();
  void SetInSceneLayout(const Ref<InSceneLayout>& layout) { m_InSceneLayout = layout; }
  Ref<Node> tran() const { return node(); }

  void OnEnabled() override;
  void OnDisabled() override;
  void FrameTick() override;

 private:
  float m_StorePerfectWidth = 0, m_StorePerfectHeight = 0;
  Vector3 m_StoreLocalPos{};
  Ref<InSceneLayout> m_InSceneLayout;
};

// Measured by the sprite on its node.
class SceneLayoutElement_SpriteRender : public SceneLayoutElement {
  COMPONENT(SceneLayoutElement_SpriteRender, SceneLayoutElement, m_Sp)

 public:
  float GetPerfectWidth() const override { return Size().x; }
  float GetPerfectHeight() const override { return Size().y; }

 private:
  Vector2 Size() const;
  OptionalRef<SpriteRenderer> m_Sp;
};

// Measured by the text on its node.
class SceneLayoutElement_MeshText : public SceneLayoutElement {
  COMPONENT(SceneLayoutElement_MeshText, SceneLayoutElement, m_Text)

 public:
  float GetPerfectWidth() const override { return Size().x; }
  float GetPerfectHeight() const override { return Size().y; }

 private:
  Vector2 Size() const;
  OptionalRef<WorldText> m_Text;
};
