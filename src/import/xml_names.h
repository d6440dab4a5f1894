// Element and attribute names of workbook XML without their namespace prefix: programs that
// write workbooks choose their own prefixes ("x:row", "row"), the readers look at local names.
#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace jadvalon {

inline std::string_view localName(const char* name) {
  const std::string_view full(name);
  const auto colon = full.find(':');
  return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

inline bool isElement(const pugi::xml_node& node, std::string_view name) {
  return node.type() == pugi::node_element && localName(node.name()) == name;
}

// The first child element with that local name.
inline pugi::xml_node childElement(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (isElement(child, name)) return child;
  return {};
}

// The attribute with that local name ("r:id" answers "id"), or an empty one.
inline pugi::xml_attribute attributeNamed(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (localName(a.name()) == name) return a;
  return {};
}

}  // namespace jadvalon
