/*
 * Keeps one entry for each shader file found, keyed by its path, so that later loads of a file
 * hand out the shader already made.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/base/Strings.h"

Shader Shader::Load(const Bundle& bundle, std::string_view name) {
  static auto& loaded = *new std::map<std::filesystem::path, Shader>;
  const auto file = bundle.Find(name, ".shader");
  if (!file) return {};
  Shader& shader = loaded[*file];
  // Only a filled entry counts as loaded.
  if (shader) return shader;
  const std::optional<std::string> text = ReadWholeFile(*file);
  const std::vector<std::string> words = text ? SplitWords(*text) : std::vector<std::string>();
  // An unreadable file gives no words, so it ends in the same error as an empty one.
  if (words.size() != 1) {
    LogError(fmt::format("{}: a shader names one program", file->string()));
    return {};
  }
  shader.m_Info = MakeShared<const Info>(file->stem().string(), words.front());
  return shader;
}
