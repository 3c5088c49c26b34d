#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/TemplatePlan.h"

// An XML element that remembers its file and line. Reading throws TemplateError.
struct XmlElement {
  struct Attribute {
    std::string name, text;
  };

  static XmlElement Parse(const std::string& fileName, const std::string& xml);
  // Files are read once.
  static const XmlElement& Load(const std::filesystem::path& file);

  // Null when absent.
  const std::string* Find(std::string_view attribute) const;

  std::string tag;
  SourcePlace place;
  std::vector<Attribute> attributes;
  std::vector<XmlElement> children;
};
