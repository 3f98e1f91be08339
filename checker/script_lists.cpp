#include "script_lists.h"

#include <windows.h>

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

std::vector<std::string> KeysPastCeiling(const std::string& scriptPath, const std::string& section,
                                         const ReadBuffer& keyList, std::size_t keysRead, std::size_t scriptSize) {
  if (keyList.size() < kReadSizeCeiling) return {};
  // A name takes no more bytes in the list than its line in the file (a
  // character of a UTF-16 script at most two), and its NUL no more than the
  // line's end: the file's size and the list's closing NULs hold them all.
  std::vector<char> whole(scriptSize + 2);
  const DWORD returned = GetPrivateProfileStringA(section.c_str(), nullptr, "", whole.data(),
                                                  static_cast<DWORD>(whole.size()), scriptPath.c_str());
  std::vector<std::string> names = NamesOf(whole.data(), KeyListLength(whole.size(), returned));
  if (names.size() <= keysRead) return {};
  return std::vector<std::string>(names.begin() + static_cast<std::ptrdiff_t>(keysRead), names.end());
}
