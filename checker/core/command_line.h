// The checker's command line:
//   meravint-check SCRIPTFOLDER ARCHIVEFOLDER [--section NAME... | --call NAME...] [--lang CODE]...
//                  [--disk DISK=FOLDER]... [--cancel]
//                  [--install DIR] [--system DIR] [--windows DIR] [--json] [--html FILE]
//   meravint-check --help   (also -h and /?)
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
  bool cancelPrompts = false;  // every disk prompt answered Cancel, disks given or not
  bool json = false;
  std::string htmlFile;  // empty: no page
  bool help = false;     // the rest of the request is then left unread
};

extern const char kUsage[];

// False with *problem set when the arguments are not a usable request; true
// with help set as soon as the usage is asked for.
bool ParseCommandLine(const std::vector<std::string>& arguments, CheckRequest* request, std::string* problem);
