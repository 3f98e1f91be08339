// Installation media made by the tests: a script, our DUNZIP32.DLL beside it and
// zip archives built in-process, each member holding its own archive and path so
// that an installed file tells where it came from.
#pragma once

#include <string>
#include <vector>

struct MediumArchive {
  std::string name;
  std::vector<std::string> members;  // paths inside the archive, '/' between folders
  bool damaged = false;              // cut in half: no end record
  bool utf8Names = false;            // names flagged as UTF-8 (bit 11); else stored as written
};

// How the script's text is saved: its bytes as written, or the text (read as
// UTF-8) behind a byte-order mark.
enum class ScriptSaving { kAsWritten, kUtf8WithMark, kUtf16LittleEndian, kUtf16BigEndian };

struct Medium {
  std::string name;
  std::string script;  // the whole MERAVINT.INI
  std::vector<MediumArchive> archives;
  ScriptSaving saving = ScriptSaving::kAsWritten;
};

// The script's bytes as the medium saves them.
std::string ScriptBytes(const Medium& medium);

struct MediumFolders {
  std::string script;
  std::string archives;
};

// What the member holds once extracted.
std::string MemberContent(const std::string& archiveName, const std::string& memberPath);

// Writes the script and the library into folders.script and the archives into
// folders.archives (both created when missing).
void LayMedium(const Medium& medium, const MediumFolders& folders);

// A medium described by its own script: every comment line
// "; NAME.ZIP holds: PATH PATH ..." adds an archive with those members; one that
// says more before "holds:" ("; NAME.ZIP on disk 2 holds: ...") adds none.
Medium MediumFromScript(const std::string& name, const std::string& script);

// The ```ini blocks of a Markdown text, in order.
std::vector<std::string> IniBlocksOf(const std::string& markdown);
