// Why a member path the localiser asks for misses a member that the entry
// means. Pure C++, no Windows header: the names are compared by our unzip
// library's own rules (stored_name.h).
#pragma once

#include <cstddef>
#include <vector>

#include "member_name_index.h"
#include "stored_name.h"

// The length of the folder levels in front of the wanted path in the stored
// name: 4 ("src/") for "src/ENG/HELP.TXT" asked for as "ENG\HELP.TXT"; 0 when the
// name does not end in the wanted path behind whole folder levels.
std::size_t FoldersInFront(const StoredName& stored, const WantedName& wanted);

// An archive's names, in the directory's order, indexed by the bytes each is
// compared by: whole, and the parts behind its folder levels.
struct IndexedNames {
  std::vector<StoredName> names;
  MemberNameIndex whole;
  MemberNameIndex tails;
};
void IndexNames(IndexedNames* names);

// The place of the first name that matches the wanted one (StoredNameMatches),
// and of the first with folder levels in front of it; names.size() for none.
std::size_t FirstMatching(const IndexedNames& names, const WantedName& wanted);
std::size_t FirstWithFoldersInFront(const IndexedNames& names, const WantedName& wanted);
