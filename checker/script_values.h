// The script's values as the localiser reads them, each read once for the whole
// check: the ladder reads a key's value again for every attempt and in every
// language, and the script does not change while it is checked.
#pragma once

#include <map>
#include <string>
#include <utility>

struct ValueRead {
  std::string text;
  bool whole;  // false when the localiser can't read it whole (past its ceiling)
};

class ValueReads {
 public:
  explicit ValueReads(std::string scriptPath) : scriptPath_(std::move(scriptPath)) {}
  const ValueRead& Of(const std::string& section, const std::string& key);

 private:
  std::string scriptPath_;
  std::map<std::pair<std::string, std::string>, ValueRead> read_;
};
