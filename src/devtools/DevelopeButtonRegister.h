#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

// A page of the developer panel: its entries, placed under its folder when the game has first started.
class DevelopeButtonRegister {
 public:
  virtual ~DevelopeButtonRegister() = default;
  virtual std::string foldRoot() const = 0;
  virtual void Init() = 0;

  // Makes every page, in the order of their places, and runs its Init. The pages live as long as the process.
  static void CreateAll();
  using Maker = std::unique_ptr<DevelopeButtonRegister> (*)();
  struct Registration {
    Registration(const char* name, int place, Maker make);
  };

 protected:
  using Text = std::function<std::string()>;
  using Act = std::function<void()>;

  std::string PathCombine(const std::string& subPath) const;
  static std::pair<std::string, std::string> SplitPath(const std::string& path);

  void AddDelegateButton(const std::string& subPath, Act action) const;
  void AddDelegateButton(const Text& getName, Act action) const;
  void AddLabel(const std::string& subPath, Text getName) const;
  void AddDelegateButtonWithLabel(const std::string& subPath, Text getName, Act action) const;
  void AddInput(const std::string& subPath, std::function<void(const std::string&)> onInput) const;
};

// In a page's .cpp: REGISTER_DEV_PAGE(DevelopeButtonRegister_Equip, 70). Places are spaced by ten.
#define REGISTER_DEV_PAGE(Class, place)                                \
  static const DevelopeButtonRegister::Registration k_DevPage_##Class( \
      #Class, place, []() -> std::unique_ptr<DevelopeButtonRegister> { return std::make_unique<Class>(); });
