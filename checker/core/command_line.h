// The checker's command line: its options in one table, from which the
// parsing and the usage text (--help, and the copies in the guides) come.
// Pure C++, no Windows header.
#pragma once

#include <string>
#include <vector>

// A disk of the medium: the label or the number the script gives it, and the
// folder that holds its archives.
struct DiskFolder {
  std::string disk;
  std::string folder;
};

struct CheckRequest {
  std::string scriptFolder;
  std::string archiveFolder;
  std::vector<std::string> sections;  // empty: every section of the script
  // The sections are the installer's calls in turn (--call): the disk one
  // leaves in the drive is the next one's first; else each starts from ARCHIVEFOLDER.
  bool sectionsInCallOrder = false;
  std::vector<std::string> languages;  // empty: every language the archives hold
  // The folders the destination keywords name; unset ones are shown by keyword only.
  std::string installationFolder;
  std::string systemFolder;
  std::string windowsFolder;
  bool installationFolderGiven = false;
  bool systemFolderGiven = false;
  bool windowsFolderGiven = false;
  // What the user inserts when asked for a disk; ARCHIVEFOLDER is the disk in
  // the drive when the run starts.
  std::vector<DiskFolder> disks;
  bool cancelPrompts = false;             // every disk prompt answered Cancel, disks given or not
  std::vector<std::string> allowedCodes;  // findings of these codes are accepted
  bool json = false;
  std::string htmlFile;   // empty: no page
  std::string sarifFile;  // empty: no SARIF log
  bool help = false;      // the rest of the request is then left unread
};

enum class OptionName {
  kSection,
  kCall,
  kLang,
  kDisk,
  kCancel,
  kAllow,
  kInstall,
  kSystem,
  kWindows,
  kJson,
  kHtml,
  kSarif,
  kHelp
};

struct CommandOption {
  OptionName option;
  const char* name;     // "--section"
  const char* aliases;  // "-h /?": other spellings, separated by blanks; "" for none
  const char* value;    // "NAME"; nullptr for an option without a value
  bool repeats;         // may be given again, for more
  bool newLine;         // the synopsis goes on on a new line in front of it
  const char* help;     // lines after the first begin with '\n'
};

extern const CommandOption kCommandOptions[];
extern const std::size_t kCommandOptionCount;

// The usage, as --help prints it and the guides show it.
std::string UsageText();

// False with *problem set when the arguments are not a usable request; true
// with help set as soon as the usage is asked for.
bool ParseCommandLine(const std::vector<std::string>& arguments, CheckRequest* request, std::string* problem);
