// The member names an archive's directory holds, read through our unzip
// library's own parser.
#pragma once

#include <string>
#include <vector>

#include "member_lookup.h"

class ArchiveNames {
 public:
  // False when the archive can't be opened or its directory read.
  bool Read(const std::string& path);
  const std::vector<StoredName>& names() const { return names_; }

 private:
  ArchiveDirectory directory_;  // holds the bytes names_ point into
  std::vector<StoredName> names_;
};
