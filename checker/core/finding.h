// A finding of the checker as data: its code, where it lies in the script and
// the facts it rests on. The words are made by the renderers (finding_words.h),
// never stored. Pure C++, no Windows header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "finding_code.h"

// What a fact of a finding names; the JSON report keys it by FactKeyName.
enum class FactKey {
  kArchive,      // an archive's name in the archive folder
  kMember,       // a member path as the localiser asks for it
  kStoredName,   // a member's name as the archive holds it, in the ANSI code page
  kFolderLevel,  // the folder levels in front of the language folders
  kField,        // the name of an entry's field
  kWritten,      // a text as the script writes it
  kIntended,     // the keyword a mistyped one most likely means
  kCount,        // a number of fields, of times, of places
  kNumber,       // what a field counts as
  kLength,       // a text's length
  kLimit,        // the most the localiser or platform takes
  kResult,       // an answer of the unzip library
  kCodePage,     // the ANSI code page's number
  kLabel,        // a disk label
  kPrompt,       // a disk prompt's text as shown
  kDiskFolder,   // the folder given for a disk
  kLaterKeys,    // keys a Cancel leaves not installed
  kPath,         // a file's path
  kKeyword,      // a destination keyword
  kLoadError,    // the platform's error when loading a library
  kMaker,        // the maker a version block names
  kLibraryName,  // the name a version block gives the library
  // A name or value as its author meant it, and as the localiser reads it.
  kSectionMeant,
  kSectionRead,
  kKeyMeant,
  kKeyRead,
  kValueMeant,
  kValueRead,
  kNearNames,  // names near one asked for, ", " between them (near_names.h)
  // The entry that gave a disk label or number first, and what it gave.
  kEarlierSection,
  kEarlierKey,
  kEarlierNumber,
  kEarlierLabel,
  kCharacters,  // characters the code page lacks, as "U+6587 U+66F8"
  // A member's sizes as its archive's directory records them, in bytes.
  kCompressedSize,
  kUncompressedSize,
  kVolume,  // the root of a destination folder's volume
  kFolder,  // the folder whose free space was asked
  kNeeded,  // bytes an installation needs on a volume at its height
  kFree,    // bytes free on a volume to the user
  kKeys,    // keys, a list
  // The disks that hold the file where the disk in the drive does not, in
  // step: each as given with --disk ("" for the first disk when none names
  // its folder), and its folder.
  kLyingOnDisks,
  kLyingInFolders,
  kMembers,   // files, a list of at most kMostListedMembers names as the localiser writes paths
  kAskedFor,  // member paths an entry asks for and the archive lacks, a list
};

// The most member names a fact lists; a count beside it tells them all.
constexpr long long kMostListedMembers = 10;

struct Fact {
  FactKey key;
  bool isNumber;
  std::string text;  // when !isNumber: a text of the medium, in the ANSI code page
  long long number;  // when isNumber
  // A list of texts of the medium instead of one text (ListFact), which the
  // JSON report gives as an array.
  bool isList = false;
  std::vector<std::string> texts = {};
};

Fact TextFact(FactKey key, std::string text);
Fact NumberFact(FactKey key, long long number);
Fact ListFact(FactKey key, std::vector<std::string> texts);
// A number of bytes as a fact holds it: past the largest long long, that.
long long FactBytes(std::uint64_t bytes);
Fact SizeFact(FactKey key, std::uint64_t bytes);

// Whether the author accepted the finding (allowed_findings.h), and where.
enum class Allowance { kNone, kByCommandLine, kByScript };

struct Finding {
  FindingCode code;
  Grade grade;                         // the code's grade
  std::string section;                 // empty for the medium as a whole
  std::string key;                     // empty for the whole section
  std::vector<std::string> languages;  // the runs' codes; empty where the language does not matter
  std::size_t line = 0;                // in the script, counted from 1; 0 for none
  std::vector<Fact> facts;
  Allowance allowed = Allowance::kNone;  // an allowed finding leaves the exit status alone
};

// A finding of the code with its registered grade.
Finding MakeFinding(FindingCode code, std::string section, std::string key, std::vector<Fact> facts = {},
                    std::vector<std::string> languages = {});

// The fact of that key, or nullptr.
const Fact* FindFact(const Finding& finding, FactKey key);
// The fact's text, "" without it; its number, 0 without it.
std::string FactText(const Finding& finding, FactKey key);
long long FactNumber(const Finding& finding, FactKey key);
// The list fact's texts; none without it.
std::vector<std::string> FactTexts(const Finding& finding, FactKey key);

bool SameFacts(const std::vector<Fact>& a, const std::vector<Fact>& b);

// The fact's name in the JSON report: "archive", "storedName" ...
const char* FactKeyName(FactKey key);
