// Why a member path the localiser asks for misses a member that the entry
// means. Pure C++, no Windows header: the names are compared by our unzip
// library's own rules (stored_name.h).
#pragma once

#include <cstddef>

#include "stored_name.h"

// The length of the folder levels in front of the wanted path in the stored
// name: 4 ("src/") for "src/ENG/HELP.TXT" asked for as "ENG\HELP.TXT"; 0 when the
// name does not end in the wanted path behind whole folder levels.
std::size_t FoldersInFront(const StoredName& stored, const WantedName& wanted);
