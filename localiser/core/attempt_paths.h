// The paths of one attempt: where the archive is, which member is wanted and the
// folder the member goes to.
// Pure C++: no Windows header, so that it also builds natively.
#pragma once

#include <cstddef>

// An archive path longer than this could not be opened through the ANSI
// interface anyway.
constexpr std::size_t kArchivePathCapacity = 260;
// The language code (19), a sub-folder and a key of some 500 characters each; an
// entry whose member path needs more is skipped, never cut.
constexpr std::size_t kMemberPathCapacity = 1024;
// Every folder a keyword gives: the installation folder (255), or the System
// folder (254) with its driver sub-folder.
constexpr std::size_t kDestinationCapacity = 255 + sizeof("\\spool\\drivers\\w32x86");

// folder, backslash, then subFolder and backslash unless it reads "NULL" in any
// letter case, then the key. False when the path does not fit.
bool BuildMemberPath(char (&memberPath)[kMemberPathCapacity], const char* folder, const char* subFolder,
                     const char* key);

struct FolderSet {
  const char* installationFolder;
  const char* systemFolder;
  const char* windowsFolder;
};

// One row of the destination table: the keyword, the folder of the set it
// starts from and the sub-folder below that folder, or nullptr for the folder
// itself.
struct DestinationRule {
  const char* keyword;
  const char* FolderSet::*base;
  const char* subFolder;
};

// The five rows, in the table's order; the first names the installation folder,
// where every run starts.
extern const DestinationRule kDestinationRules[];
extern const std::size_t kDestinationRuleCount;

// The rule of the keyword, compared exactly; nullptr for none of the five.
const DestinationRule* FindDestinationRule(const char* keyword);

enum class DestinationUpdate { kUnchanged, kChanged, kTooLong };

// The folder the keyword names, compared exactly; an unknown keyword leaves the
// destination as it was.
DestinationUpdate UpdateDestinationFolder(char (&destinationFolder)[kDestinationCapacity], const char* keyword,
                                          const FolderSet& folders);
