#include "script_values.h"

#include "script_reads.h"

const ValueRead& ValueReads::Of(const std::string& section, const std::string& key) {
  const auto found = read_.find({section, key});
  if (found != read_.end()) return found->second;
  ReadBuffer buffer;
  const bool whole = ReadScriptValue(buffer, section.c_str(), key.c_str(), scriptPath_.c_str());
  return read_.emplace(std::make_pair(section, key), ValueRead{buffer.text(), whole}).first->second;
}
