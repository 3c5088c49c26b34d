#pragma once

#include <concepts>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

class Bundle;

// An asset is a cheap value that tests false when empty. Load gives an empty one, without logging, for a name the
// bundle lacks. Assets can be component fields: a template sets them by name.
template <class T>
concept AssetHandle = requires(const Bundle& bundle, std::string_view name) {
  { T::Load(bundle, name) } -> std::same_as<T>;
};

// The files of one folder of the content. Sub-folders only keep things tidy: an asset is known by its file name
// without the extension, or by its path inside the bundle.
class Bundle {
 public:
  Bundle(std::string name, const std::vector<std::filesystem::path>& folders);

  const std::string& Name() const { return m_Name; }
  // `extension` includes the dot.
  std::optional<std::filesystem::path> Find(std::string_view assetName, std::string_view extension) const;
  std::vector<std::filesystem::path> Files(std::string_view extension) const;

  template <AssetHandle T>
  T Load(std::string_view assetName) const {
    return T::Load(*this, assetName);
  }

 private:
  std::string m_Name;
  std::map<std::string, std::filesystem::path, std::less<>> m_ByName, m_ByPath;
};

// The game's content: "content" and "generated" beside the program, whose folders of one name make up one bundle.
class Content {
 public:
  static constexpr std::string_view kResources = "resources";

  static const std::vector<std::filesystem::path>& Roots();
  // For tests and tools. A file under a later root hides one of the same name under an earlier root.
  static void AddRoot(const std::filesystem::path& root);
  static void SetRoots(std::vector<std::filesystem::path> roots);

  // Null when there is no such folder; a name is never used as a path.
  static Shared<const Bundle> OpenBundle(std::string_view name);
  static const std::vector<Shared<const Bundle>>& Bundles();

  // An asset of the bundle that is always there.
  template <AssetHandle T>
  static T LoadResource(std::string_view name) {
    const auto resources = OpenBundle(kResources);
    return resources ? resources->Load<T>(name) : T();
  }

  // Changes whenever the folders do: an asset found by name holds for as long as this stays.
  static uint64_t Version() {
    Bundles();
    return BundlesScanned();
  }

  // An asset of whichever bundle has it, as templates name them. Of the kinds whose Load gives the same asset every
  // time, what was found is kept for as long as the bundles stay the same, as every template that is built asks again.
  template <AssetHandle T>
  static T FindAsset(std::string_view name) {
    if constexpr (!requires { T::kSameOnEveryLoad; }) {
      for (const auto& bundle : Bundles()) {
        if (T asset = bundle->Load<T>(name)) return asset;
      }
      return T();
    }
    static auto& found = *new std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    static uint64_t foundIn = 0;
    const auto& bundles = Bundles();
    if (foundIn != BundlesScanned()) {
      found.clear();
      foundIn = BundlesScanned();
    }
    if (const auto known = found.find(name); known != found.end()) return known->second;
    for (const auto& bundle : bundles) {
      if (T asset = bundle->Load<T>(name)) return found.emplace(name, asset).first->second;
    }
    return T();
  }

 private:
  // Counts the scans of the folders, each of which makes the bundles anew.
  static uint64_t BundlesScanned();

  // Looks names up without making a string of them.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
};

// The empty text is the empty asset.
template <AssetHandle T>
bool ParseText(std::string_view name, T& asset) {
  asset = name.empty() ? T() : Content::FindAsset<T>(name);
  return name.empty() || static_cast<bool>(asset);
}

// A ".json" or ".txt" file.
class TextAsset {
 public:
  static TextAsset Load(const Bundle& bundle, std::string_view name);

  explicit operator bool() const { return m_Text != nullptr; }
  const std::string& Text() const { return *m_Text; }

 private:
  Shared<const std::string> m_Text;
};
