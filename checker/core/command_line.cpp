#include "command_line.h"

#include "finding_code.h"
#include "text.h"
#include "working_values.h"

// Each help line fits 80 columns behind the option's column.
const CommandOption kCommandOptions[] = {
    {OptionName::kSection, "--section", "", "NAME", true, false, "check this section of the script (default: all)"},
    {OptionName::kCall, "--call", "", "NAME", true, true,
     "the installer calls this section, after the ones\n"
     "named before it: the disk the last prompt left in\n"
     "the drive is there when it starts (default: each\n"
     "section alone, from the first disk)"},
    {OptionName::kLang, "--lang", "", "CODE", true, false,
     "check this language (default: eng, each language\n"
     "folder of the archives, and one stand-in for all\n"
     "the languages without a folder)"},
    {OptionName::kDisk, "--disk", "", "DISK=FOLDER", true, true,
     "FOLDER holds the archives of the disk that the\n"
     "script calls DISK, by its label or number; a disk\n"
     "prompt for it is answered OK with that disk in the\n"
     "drive"},
    {OptionName::kCancel, "--cancel", "", nullptr, false, false,
     "answer every disk prompt Cancel, as a user without\n"
     "the other disks"},
    {OptionName::kAllow, "--allow", "", "CODE", true, false,
     "accept the findings of the code (MC301): still\n"
     "shown, as notes, they leave the exit status alone;\n"
     "a comment line \"; meravint-check: allow CODE\"\n"
     "just above an entry or section header of the\n"
     "script accepts them there alone"},
    {OptionName::kInstall, "--install", "", "DIR", false, true,
     "the installation folder (INSTALLDIR); a folder not\n"
     "given is named by its keyword"},
    {OptionName::kSystem, "--system", "", "DIR", false, false,
     "the System folder (SYSTEMDIR and its printer-driver\n"
     "folders)"},
    {OptionName::kWindows, "--windows", "", "DIR", false, false, "the Windows folder (WINDOWSDIR)"},
    {OptionName::kJson, "--json", "", nullptr, false, false, "print the report as JSON instead of text"},
    {OptionName::kHtml, "--html", "", "FILE", false, false, "also write the report as one self-contained page"},
    {OptionName::kSarif, "--sarif", "", "FILE", false, true,
     "also write the findings as a SARIF 2.1.0 log, for\n"
     "code-scanning services and editors"},
    {OptionName::kHelp, "--help", "-h /?", nullptr, false, false, "print this text"},
};

const std::size_t kCommandOptionCount = sizeof kCommandOptions / sizeof kCommandOptions[0];

namespace {

const char kProgram[] = "meravint-check";
const std::size_t kHelpColumn = 22;

bool Spells(const CommandOption& option, const std::string& argument) {
  if (argument == option.name) return true;
  const std::string aliases = std::string(" ") + option.aliases + " ";
  return !argument.empty() && aliases.find(" " + argument + " ") != std::string::npos;
}

const CommandOption* OptionSpelled(const std::string& argument) {
  for (const CommandOption& option : kCommandOptions) {
    if (Spells(option, argument)) return &option;
  }
  return nullptr;
}

// "--section NAME", "--help, -h, /?"
std::string Spelling(const CommandOption& option, bool withAliases) {
  std::string spelling = option.name;
  if (option.value != nullptr) spelling += std::string(" ") + option.value;
  if (!withAliases) return spelling;
  std::string aliases = option.aliases;
  for (std::size_t blank = aliases.find(' '); blank != std::string::npos; blank = aliases.find(' ', blank + 2))
    aliases.replace(blank, 1, ", ");
  return aliases.empty() ? spelling : spelling + ", " + aliases;
}

bool ReadFolderOption(OptionName option, const std::string& value, CheckRequest* request) {
  switch (option) {
    case OptionName::kInstall:
      request->installationFolder = value;
      request->installationFolderGiven = true;
      return true;
    case OptionName::kSystem:
      request->systemFolder = value;
      request->systemFolderGiven = true;
      return true;
    case OptionName::kWindows:
      request->windowsFolder = value;
      request->windowsFolderGiven = true;
      return true;
    default:
      break;
  }
  return false;
}

// The sections are checked alone or all in turn, each once: the profile
// reader finds a section whatever its letter case, and a section named twice
// would be reported twice.
bool ReadSection(const CommandOption& option, const std::string& name, CheckRequest* request, std::string* problem) {
  const bool inCallOrder = option.option == OptionName::kCall;
  if (!request->sections.empty() && request->sectionsInCallOrder != inCallOrder) {
    *problem = "--section and --call exclude each other: each section alone from the first disk, or all in turn";
    return false;
  }
  for (const std::string& named : request->sections) {
    if (EqualsIgnoringCase(named.c_str(), name.c_str())) {
      *problem = std::string(option.name) + " " + name + ": the section is named twice";
      return false;
    }
  }
  request->sectionsInCallOrder = inCallOrder;
  request->sections.push_back(name);
  return true;
}

// An option's value into the request; false with *problem set when it is no
// usable value.
bool ReadValue(const CommandOption& option, const std::string& value, CheckRequest* request, std::string* problem) {
  switch (option.option) {
    case OptionName::kSection:
    case OptionName::kCall:
      return ReadSection(option, value, request, problem);
    case OptionName::kLang:
      if (value.empty() || value.size() >= kLanguageCodeCapacity) {
        *problem = "--lang " + value + ": a language code has 1 to " + std::to_string(kLanguageCodeCapacity - 1) +
                   " characters";
        return false;
      }
      request->languages.push_back(value);
      return true;
    case OptionName::kDisk: {
      // A folder may hold "=", a label hardly: the first one ends the disk.
      const std::size_t equals = value.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == value.size()) {
        *problem = "--disk " + value + ": expected DISK=FOLDER, DISK the label or number the script gives the disk";
        return false;
      }
      request->disks.push_back({value.substr(0, equals), value.substr(equals + 1)});
      return true;
    }
    case OptionName::kAllow:
      if (DefinitionById(value) == nullptr) {
        *problem = "--allow " + value + ": no finding has that code";
        return false;
      }
      request->allowedCodes.push_back(value);
      return true;
    case OptionName::kHtml:
    case OptionName::kSarif:
      if (value.empty()) {
        *problem = std::string(option.name) + " needs a file name";
        return false;
      }
      (option.option == OptionName::kHtml ? request->htmlFile : request->sarifFile) = value;
      return true;
    default:
      break;
  }
  return ReadFolderOption(option.option, value, request);
}

}  // namespace

std::string UsageText() {
  const std::string lead = std::string("usage: ") + kProgram + " ";
  std::string text = lead + "SCRIPTFOLDER ARCHIVEFOLDER";
  for (const CommandOption& option : kCommandOptions) {
    if (option.option == OptionName::kHelp) continue;
    text += option.newLine ? "\n" + std::string(lead.size(), ' ') : std::string(" ");
    text += "[" + Spelling(option, false) + "]" + (option.repeats ? "..." : "");
  }
  text += "\n" + std::string(lead.size() - sizeof kProgram, ' ') + kProgram + " --help\n";
  text +=
      "SCRIPTFOLDER holds MERAVINT.INI and DUNZIP32.DLL; ARCHIVEFOLDER the archives of\n"
      "the disk in the drive when the installation starts. An option marked ... may be\n"
      "given again, for more.\n";
  for (const CommandOption& option : kCommandOptions) {
    std::string line = "  " + Spelling(option, true);
    line +=
        line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : "\n" + std::string(kHelpColumn, ' ');
    for (const char* c = option.help; *c != '\0'; ++c)
      line += *c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, *c);
    text += line + "\n";
  }
  return text;
}

bool ParseCommandLine(const std::vector<std::string>& arguments, CheckRequest* request, std::string* problem) {
  std::vector<std::string> folders;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const CommandOption* option = OptionSpelled(argument);
    if (option == nullptr && argument.size() >= 2 && argument.compare(0, 2, "--") == 0) {
      *problem = "unknown option " + argument;
      return false;
    }
    if (option == nullptr) {
      folders.push_back(argument);
      continue;
    }
    switch (option->option) {
      case OptionName::kHelp:
        request->help = true;
        return true;
      case OptionName::kJson:
        request->json = true;
        continue;
      case OptionName::kCancel:
        request->cancelPrompts = true;
        continue;
      default:
        break;
    }
    if (i + 1 == arguments.size()) {
      *problem = argument + " needs a value";
      return false;
    }
    if (!ReadValue(*option, arguments[++i], request, problem)) return false;
  }
  if (folders.size() != 2) {
    *problem = "expected SCRIPTFOLDER and ARCHIVEFOLDER, got " + std::to_string(folders.size()) + " folders";
    return false;
  }
  request->scriptFolder = folders[0];
  request->archiveFolder = folders[1];
  return true;
}
