// What the tests expect of the paths a script entry gives, worked out on their
// own to check the localiser's calls against. Plain C++: the Wine tests and the
// native fuzzers share it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

constexpr int kEntryFieldCount = 9;

// AppendBackslash, then the name: the one way the localiser joins paths.
inline std::string Join(const std::string& folder, const std::string& name) {
  return (!folder.empty() && folder.back() == '\\' ? folder : folder + "\\") + name;
}

inline bool IsNullInAnyCase(const std::string& text) {
  if (text.size() != 4) return false;
  for (int i = 0; i < 4; ++i) {
    if ((text[i] & ~0x20) != "NULL"[i]) return false;
  }
  return true;
}

inline std::string MemberPath(const std::string& folder, const std::string& subFolder, const std::string& key) {
  return IsNullInAnyCase(subFolder) ? Join(folder, key) : Join(Join(folder, subFolder), key);
}

// The nine fields of a value; missing ones are empty, whatever follows the ninth is dropped.
inline std::vector<std::string> SplitFields(const std::string& value) {
  std::vector<std::string> fields(kEntryFieldCount);
  std::size_t start = 0;
  for (int i = 0; i < kEntryFieldCount && start <= value.size(); ++i) {
    const std::size_t comma = value.find(',', start);
    fields[i] = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    start = comma == std::string::npos ? value.size() + 1 : comma + 1;
  }
  return fields;
}
