// Installation media made by the tests: a script, our DUNZIP32.DLL beside it and
// zip archives built in-process, each member holding its own archive and path so
// that an installed file tells where it came from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "command_line.h"

struct MediumArchive {
  std::string name;
  std::vector<std::string> members;  // paths inside the archive, '/' between folders
  bool damaged = false;              // cut in half: no end record
  bool utf8Names = false;            // names flagged as UTF-8 (bit 11); else stored as written
  // Members whose data no longer match: a recorded CRC-32 that is wrong, or
  // deflated data that are no deflate stream.
  std::vector<std::string> wrongChecksum = {};
  std::vector<std::string> brokenDeflate = {};
};

// A disk other than the one in the drive at the start, in a folder of its own.
struct MediumDisk {
  std::string disk;  // as --disk names it: the label the script gives it, or its number
  std::vector<MediumArchive> archives;
};

// The unzip library placed beside the script.
enum class UnzipLibrary {
  kOurs,
  kNone,
  kTruncated,       // our DLL's first 1,000 bytes
  kWithoutEntry,    // a DLL named DUNZIP32.DLL that has no "dunzip"
  kOfAnotherMaker,  // a DUNZIP32.DLL with "dunzip" and no version block
  // A DUNZIP32.DLL with "dunzip" whose version block names another maker, in
  // another language and code page than ours.
  kNamingAnotherMaker
};

// How the script's text is saved: its bytes as written, or the text (read as
// UTF-8) behind a byte-order mark.
enum class ScriptSaving { kAsWritten, kUtf8WithMark, kUtf16LittleEndian, kUtf16BigEndian };

struct Medium {
  std::string name;
  std::string script;  // the whole MERAVINT.INI
  std::vector<MediumArchive> archives;
  ScriptSaving saving = ScriptSaving::kAsWritten;
  std::string firstDisk = {};  // the disk of archives as --disk names it; empty: not given
  std::vector<MediumDisk> otherDisks = {};
  UnzipLibrary library = UnzipLibrary::kOurs;
};

// The script's bytes as the medium saves them.
std::string ScriptBytes(const Medium& medium);

struct MediumFolders {
  std::string script;
  std::string archives;
};

// What the member holds once extracted.
std::string MemberContent(const std::string& archiveName, const std::string& memberPath);

// Writes the script and the library into folders.script, the archives into
// folders.archives and each other disk's into its folder (all created when
// missing).
void LayMedium(const Medium& medium, const MediumFolders& folders);

// Writes the archives into the folder, which is created when missing.
void LayArchives(const std::vector<MediumArchive>& archives, const std::string& folder);

// The folder of the other disk at index.
std::string OtherDiskFolder(const MediumFolders& folders, std::size_t index);

// The checker's request for the medium laid in the folders: its disks given as
// the medium names them.
CheckRequest RequestFor(const Medium& medium, const MediumFolders& folders);

// A medium described by its own script: every comment line
// "; NAME.ZIP holds: PATH PATH ..." adds an archive with those members to the
// disk in the drive; "; NAME.ZIP on disk 2 holds: ..." adds it to disk 2, given
// by the label the entries give disk 2, and the first disk is then given too.
Medium MediumFromScript(const std::string& name, const std::string& script);

// The label the script's entries give the disk of each number ("1", "2"),
// the first they give it.
std::map<std::string, std::string> DiskLabelsOf(const std::string& script);

// The ```ini blocks of a Markdown text, in order.
std::vector<std::string> IniBlocksOf(const std::string& markdown);
