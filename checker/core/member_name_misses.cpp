#include "member_name_misses.h"

std::size_t FoldersInFront(const StoredName& stored, const WantedName& wanted) {
  const ComparedName name = NameComparedBy(stored);
  for (std::size_t at = 1; at < name.length; ++at) {
    if (name.bytes[at - 1] != '/' && name.bytes[at - 1] != '\\') continue;
    // The rest of the name, compared as the library compares the whole.
    const bool utf8Only = name.utf8Form && !name.codePageForms;
    const StoredName rest{utf8Only ? kFlagUtf8Name : std::uint16_t{0}, name.bytes + at, name.length - at, nullptr, 0};
    if (StoredNameMatches(rest, wanted)) return at;
  }
  return 0;
}

void IndexNames(IndexedNames* names) {
  for (std::size_t i = 0; i < names->names.size(); ++i) {
    const ComparedName name = NameComparedBy(names->names[i]);
    names->whole.Add(static_cast<std::uint32_t>(i), name.bytes, name.length);
    names->tails.AddTails(static_cast<std::uint32_t>(i), name.bytes, name.length);
  }
}

std::size_t FirstMatching(const IndexedNames& names, const WantedName& wanted) {
  for (const std::uint32_t id : names.whole.Candidates(wanted)) {
    if (StoredNameMatches(names.names[id], wanted)) return id;
  }
  return names.names.size();
}

std::size_t FirstWithFoldersInFront(const IndexedNames& names, const WantedName& wanted) {
  for (const std::uint32_t id : names.tails.Candidates(wanted)) {
    if (FoldersInFront(names.names[id], wanted) != 0) return id;
  }
  return names.names.size();
}
