#include "command_line.h"

#include "text.h"
#include "working_values.h"

const char kUsage[] =
    "usage: meravint-check SCRIPTFOLDER ARCHIVEFOLDER [--section NAME... | --call NAME...] [--lang CODE]...\n"
    "                      [--disk DISK=FOLDER]... [--cancel]\n"
    "                      [--install DIR] [--system DIR] [--windows DIR] [--json] [--html FILE]\n"
    "       meravint-check --help\n"
    "ARCHIVEFOLDER holds the archives of the disk in the drive when the installation starts.\n"
    "--disk DISK=FOLDER: FOLDER holds the archives of the disk that the script calls DISK, by its\n"
    "  label or its number; a disk prompt for it is answered OK with that disk in the drive.\n"
    "--call NAME: the installer calls the sections so named in this order; the disk left in the\n"
    "  drive by one call is in the drive when the next one starts.\n"
    "--cancel: every disk prompt is answered Cancel, as by a user without the other disks.\n";

namespace {

struct FolderOption {
  const char* name;
  std::string CheckRequest::*folder;
  bool CheckRequest::*given;
};

const FolderOption kFolderOptions[] = {
    {"--install", &CheckRequest::installationFolder, &CheckRequest::installationFolderGiven},
    {"--system", &CheckRequest::systemFolder, &CheckRequest::systemFolderGiven},
    {"--windows", &CheckRequest::windowsFolder, &CheckRequest::windowsFolderGiven},
};

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, CheckRequest* request, std::string* problem) {
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h" || argument == "/?") {
      request->help = true;
      return true;
    }
    if (argument == "--json" || argument == "--cancel") {
      (argument == "--json" ? request->json : request->cancelPrompts) = true;
      continue;
    }
    if (argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
      folders.push_back(argument);
      continue;
    }
    const FolderOption* option = nullptr;
    for (const FolderOption& known : kFolderOptions) {
      if (argument == known.name) option = &known;
    }
    if (option == nullptr && argument != "--section" && argument != "--call" && argument != "--lang" &&
        argument != "--html" && argument != "--disk") {
      *problem = "unknown option " + argument;
      return false;
    }
    if (i + 1 == arguments.size()) {
      *problem = argument + " needs a value";
      return false;
    }
    const std::string& value = arguments[++i];
    if (argument == "--section" || argument == "--call") {
      const bool inCallOrder = argument == "--call";
      if (!request->sections.empty() && request->sectionsInCallOrder != inCallOrder) {
        *problem = "--section and --call exclude each other: each section alone from the first disk, or all in turn";
        return false;
      }
      for (const std::string& named : request->sections) {
        if (inCallOrder && EqualsIgnoringCase(named.c_str(), value.c_str())) {
          *problem = "--call " + value + ": the section is named twice";
          return false;
        }
      }
      request->sectionsInCallOrder = inCallOrder;
      request->sections.push_back(value);
    } else if (argument == "--lang") {
      if (value.empty() || value.size() >= kLanguageCodeCapacity) {
        *problem = "--lang " + value + ": a language code has 1 to " + std::to_string(kLanguageCodeCapacity - 1) +
                   " characters";
        return false;
      }
      request->languages.push_back(value);
    } else if (argument == "--disk") {
      // A folder may hold "=", a label hardly: the first one ends the disk.
      const std::size_t equals = value.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
        *problem = "--disk " + value + ": expected DISK=FOLDER, DISK the label or number the script gives the disk";
        return false;
      }
      request->disks.push_back({value.substr(0, equals), value.substr(equals + 1)});
    } else if (argument == "--html") {
      if (value.empty()) {
        *problem = "--html needs a file name";
        return false;
      }
      request->htmlFile = value;
    } else {
      request->*option->folder = value;
      request->*option->given = true;
    }
  }
  if (folders.size() != 2) {
    *problem = "expected SCRIPTFOLDER and ARCHIVEFOLDER, got " + std::to_string(folders.size()) + " folders";
    return false;
  }
  request->scriptFolder = folders[0];
  request->archiveFolder = folders[1];
  return true;
}
