// The names of an archive found by the hash of their folded characters, so that
// the checker's questions about a member cost a few comparisons instead of one
// per entry of a directory of thousands. Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "stored_name.h"

class MemberNameIndex {
 public:
  // The name's bytes under the id (the entry's place in the directory).
  void Add(std::uint32_t id, const std::uint8_t* name, std::size_t length);
  // Every part of the name that follows a '/' or '\', under the id.
  void AddTails(std::uint32_t id, const std::uint8_t* name, std::size_t length);
  // The ids of the texts that hash like a form of the wanted name, each once
  // and in increasing order: among them every text that SameMemberName holds
  // equal to a form.
  std::vector<std::uint32_t> Candidates(const WantedName& wanted) const;

 private:
  std::unordered_multimap<std::uint32_t, std::uint32_t> ids_;
};
