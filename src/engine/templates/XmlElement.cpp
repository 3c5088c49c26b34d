/*
 * Parses XML with pugixml into a tree of elements that know their lines, and caches files by path.
 * pugixml gives byte offsets instead of lines, so Reader counts newlines in one forward pass while
 * it copies the tree, parents before children. Load parses a path on first use and hands out the
 * same tree afterwards.
 */
#include "engine/templates/XmlElement.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>

#include "engine/base/Files.h"

namespace {

class Reader {
 public:
  Reader(const std::string& fileName, const std::string& xml) : m_File(MakeShared<std::string>(fileName)), m_Xml(xml) {}

  // Offsets must come in rising order.
  SourcePlace PlaceAt(ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, m_Offset, std::ssize(m_Xml));
    m_Line += static_cast<int>(std::count(m_Xml.begin() + m_Offset, m_Xml.begin() + offset, '\n'));
    m_Offset = offset;
    return {m_File, m_Line};
  }

  XmlElement Read(const pugi::xml_node& node) {
    XmlElement element{node.name(), PlaceAt(node.offset_debug()), {}, {}};
    // By default pugixml drops comments and blank text, so real text or CDATA is what gets refused
    // here.
    if (node.type() != pugi::node_element) throw TemplateError(element.place, "text outside an attribute");
    for (const auto& attribute : node.attributes()) element.attributes.push_back({attribute.name(), attribute.value()});
    for (const auto& child : node.children()) element.children.push_back(Read(child));
    return element;
  }

 private:
  Shared<const std::string> m_File;
  const std::string& m_Xml;
  ptrdiff_t m_Offset = 0;
  int m_Line = 1;
};

}  // namespace

XmlElement XmlElement::Parse(const std::string& fileName, const std::string& xml) {
  Reader reader(fileName, xml);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) throw TemplateError(reader.PlaceAt(result.offset), result.description());
  return reader.Read(document.document_element());
}

const XmlElement& XmlElement::Load(const std::filesystem::path& file) {
  static auto* files = new std::map<std::string, XmlElement>;
  auto found = files->find(file);
  // When nothing can be read, pugixml refuses the empty text and Parse throws before anything is
  // cached. Map nodes do not move, so references handed out earlier survive later loads.
  if (found == files->end()) found = files->emplace(file, Parse(file, ReadWholeFile(file).value_or(""))).first;
  return found->second;
}

const std::string* XmlElement::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->text;
}
