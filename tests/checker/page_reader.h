// Reads the checker's HTML page back for the tests: its elements with their
// attributes and text as a browser decodes them, what in it would reach
// outside the page, and links that lead nowhere. Pure C++: the native tests
// use it too.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct PageElement {
  std::string tag;                                              // lower case
  std::vector<std::pair<std::string, std::string>> attributes;  // values decoded
  std::string text;                                             // decoded, with the text of the elements inside it
  int parent = -1;                                              // the index of the element it lies in

  // "" when the element has no such attribute.
  std::string Attribute(const std::string& name) const;
  bool HasClass(const std::string& name) const;
};

struct Page {
  std::vector<PageElement> elements;  // in document order
  std::string problem;                // empty when the page read as well-formed

  const PageElement* ById(const std::string& id) const;
  // The elements inside the outer one (of this page), at any depth.
  std::vector<const PageElement*> Inside(const PageElement& outer) const;
};

Page ReadPage(const std::string& html);

// Each element, attribute or style rule that would load something from outside
// the page or run a script, described.
std::vector<std::string> OutsideReferences(const Page& page);

// Each in-page link whose target is no element's id.
std::vector<std::string> BrokenLinks(const Page& page);
