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
