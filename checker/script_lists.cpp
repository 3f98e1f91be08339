#include "script_lists.h"

std::vector<std::string> NamesOf(const char* list, std::size_t length) {
  std::vector<std::string> names;
  std::size_t position = 0;
  while (const char* name = KeyAt(list, length, position)) {
    names.emplace_back(name);
    position += names.back().size() + 1;
  }
  return names;
}

std::vector<std::string> SectionNames(const std::string& scriptPath) {
  ReadBuffer names;
  const std::size_t length = ReadSectionNames(names, scriptPath.c_str());
  return NamesOf(names.text(), length);
}

