/*
 * Files directory ids under the hash of a name, or of each part after a separator, and Candidates
 * merges the ids filed under any form of a wanted name. Unequal names can share a hash, so a
 * candidate still needs comparing.
 */
#include "member_name_index.h"

#include <algorithm>

#include "member_name.h"

void MemberNameIndex::Add(std::uint32_t id, const std::uint8_t* name, std::size_t length) {
  ids_.emplace(MemberNameHash(name, length), id);
}

void MemberNameIndex::AddTails(std::uint32_t id, const std::uint8_t* name, std::size_t length) {
  for (std::size_t at = 1; at < length; ++at) {
    // For "a/b" this files "b"; a trailing separator adds no empty tail.
    if (name[at - 1] == '/' || name[at - 1] == '\\') Add(id, name + at, length - at);
  }
}

std::vector<std::uint32_t> MemberNameIndex::Candidates(const WantedName& wanted) const {
  std::vector<std::uint32_t> ids;
  for (const char* form : {wanted.ansi, wanted.utf8, wanted.oem}) {
    if (form == nullptr) continue;
    std::size_t length = 0;
    while (form[length] != '\0') ++length;
    const auto found = ids_.equal_range(MemberNameHash(reinterpret_cast<const std::uint8_t*>(form), length));
    for (auto entry = found.first; entry != found.second; ++entry) ids.push_back(entry->second);
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}
