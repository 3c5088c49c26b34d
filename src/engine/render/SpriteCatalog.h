#pragma once

#include <map>

#include "engine/render/Sprite.h"

// The sprites of one bundle, each read when it is first asked for.
class SpriteCatalog {
 public:
  static SpriteCatalog& Of(const Bundle& bundle);

  explicit SpriteCatalog(Shared<const Bundle> bundle);

  Sprite Get(std::string_view name);
  std::vector<std::string> Names() const;

 private:
  struct ListLine {
    std::string where;    // File and line, for errors.
    std::string source;   // An emoji, or "=" and another sprite's name.
    std::string options;  // The emoji's size, or the colours to replace.
  };

  void ReadList(const std::filesystem::path& file);
  // Null when there is none of that name.
  Shared<const Picture> Read(const std::string& name);
  Shared<const Picture> ReadListed(const ListLine& line);

  Shared<const Bundle> m_Bundle;
  std::map<std::string, ListLine> m_Listed;
  std::map<std::string, Sprite, std::less<>> m_Loaded;
};
