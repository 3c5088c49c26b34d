#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"

// The developer panel's page tree. Entries draw themselves each pass through DevGUI, an immediate-mode layer over
// ordinary nodes, so that every button, label and field is a node that can be seen and tapped.
namespace Develope {

class IDevGUIRenderer {
 public:
  virtual ~IDevGUIRenderer() = default;
  virtual std::string NameID() const = 0;
  virtual void OnGUI(Rect rect) = 0;
};

class IDevGUIContainer {
 public:
  virtual ~IDevGUIContainer() = default;
  virtual const std::vector<std::shared_ptr<IDevGUIRenderer>>& GetContents() const = 0;
  virtual void AddContent(std::shared_ptr<IDevGUIRenderer> entry) = 0;
  virtual std::shared_ptr<IDevGUIRenderer> FindChild(const std::string& nameID) const = 0;
};

class IDevGUILayoutButton {
 public:
  virtual ~IDevGUILayoutButton() = default;
  virtual void OnClick() = 0;
};

class IDevGUILinkerCommand {
 public:
  virtual ~IDevGUILinkerCommand() = default;
  virtual void Back() = 0;
  virtual void Next() = 0;
  virtual std::shared_ptr<IDevGUIContainer> PrevPannel() const = 0;
  virtual std::shared_ptr<IDevGUIContainer> NextPannel() const = 0;
};

// A folder: its entries in columns.
class DevPannel : public IDevGUIContainer, public IDevGUIRenderer {
 public:
  explicit DevPannel(std::string nameID) : m_NameID(std::move(nameID)) {}

  std::string NameID() const override { return m_NameID; }
  void OnGUI(Rect rect) override;
  const std::vector<std::shared_ptr<IDevGUIRenderer>>& GetContents() const override { return m_Contents; }
  void AddContent(std::shared_ptr<IDevGUIRenderer> entry) override;
  std::shared_ptr<IDevGUIRenderer> FindChild(const std::string& nameID) const override;

  // Where entry i of a page stands, from the page's top left.
  Rect CellRect(int index) const;

  int btnWidth = 200, btnHeight = 50, perColumnShowCount = 15, btnSpacing = 10;
  Vector2 scrollPos{0, 0};

 private:
  std::string m_NameID;
  std::vector<std::shared_ptr<IDevGUIRenderer>> m_Contents;
};

class BaseDevButton : public IDevGUIRenderer, public IDevGUILayoutButton {
 public:
  explicit BaseDevButton(std::string nameID) : m_NameID(std::move(nameID)) {}
  std::string NameID() const override { return m_NameID; }
  void SetNameID(std::string nameID) { m_NameID = std::move(nameID); }
  void OnGUI(Rect rect) override;

 private:
  std::string m_NameID;
};

class DevButtonBack : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonBack(std::string nameID, std::shared_ptr<IDevGUIContainer> prev)
      : BaseDevButton(std::move(nameID)), m_Prev(std::move(prev)) {}
  void OnClick() override { Back(); }
  void Back() override;
  void Next() override {}
  std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return m_Prev.lock(); }
  std::shared_ptr<IDevGUIContainer> NextPannel() const override { return nullptr; }

 private:
  std::weak_ptr<IDevGUIContainer> m_Prev;  // the folder above owns this one
};

class DevButtonNext : public BaseDevButton, public IDevGUILinkerCommand {
 public:
  DevButtonNext(std::string nameID, std::shared_ptr<IDevGUIContainer> next)
      : BaseDevButton(std::move(nameID)), m_Next(std::move(next)) {}
  void OnClick() override { Next(); }
  void Back() override {}
  void Next() override;
  std::shared_ptr<IDevGUIContainer> PrevPannel() const override { return nullptr; }
  std::shared_ptr<IDevGUIContainer> NextPannel() const override { return m_Next; }

 private:
  std::shared_ptr<IDevGUIContainer> m_Next;
};

class DevButtonDelegate : public BaseDevButton {
 public:
  DevButtonDelegate(std::string nameID, std::function<void()> onClick, std::function<std::string()> getName = {})
      : BaseDevButton(std::move(nameID)), onClick(std::move(onClick)), getName(std::move(getName)) {}
  void OnClick() override {
    if (onClick) onClick();
  }
  // A live label shows the part after its last "/", one pass late.
  void OnGUI(Rect rect) override;

  std::function<void()> onClick;
  std::function<std::string()> getName;
};

class DevLabel : public IDevGUIRenderer {
 public:
  DevLabel(std::string nameID, std::function<std::string()> getName)
      : m_NameID(std::move(nameID)), getName(std::move(getName)) {}
  std::string NameID() const override { return m_NameID; }
  void OnGUI(Rect rect) override;

 private:
  std::string m_NameID;
  std::function<std::string()> getName;
};

// Which folder shows, and whether the panel is open.
class DevGUIRenderer {
 public:
  static void Init();
  static void OnGUI();
  static void ToggleVisible(bool isOpen) { IsOpen = isOpen; }
  static void SetPannel(const std::shared_ptr<IDevGUIContainer>& container) {
    if (container) m_CurrentContainer = container;
  }

  static inline std::shared_ptr<DevPannel> root;
  static inline std::shared_ptr<IDevGUIContainer> m_CurrentContainer;
  static inline bool IsOpen = false;
};

// Places an entry at a folder path ("场景/大厅"), making the folders on the way.
class DevViewMaker {
 public:
  static void AddContent(const std::string& folderPath, std::shared_ptr<IDevGUIRenderer> entry);
};

}  // namespace Develope

// A one-line field; its callback runs at every change of the text.
class DevInput : public Develope::IDevGUIRenderer {
 public:
  DevInput(std::string nameID, std::function<void(const std::string&)> onInputComplete)
      : onInputComplete(std::move(onInputComplete)), m_NameID(std::move(nameID)) {}
  std::string NameID() const override { return m_NameID; }
  void OnGUI(Rect rect) override;

  std::function<void(const std::string&)> onInputComplete;
  std::string m_Input;

 private:
  std::string m_NameID;
};

// The immediate-mode layer: each call stands for one item of this pass, keyed by its owner, and keeps a node for it.
// Items not drawn in a pass are removed at its end.
namespace DevGUI {
// Returns true in the pass after the item's node was tapped.
bool Button(const void* id, Rect rect, const std::string& label);
void Label(const void* id, Rect rect, const std::string& text);
// Returns the field's text, which the player may have changed since the last pass.
std::string TextField(const void* id, Rect rect, const std::string& name, const std::string& text);
}  // namespace DevGUI
