#include "medium_builder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>

#include "built_files.h"
#include "files.h"
#include "temp_folder.h"
#include "zip_builder.h"

std::string MemberContent(const std::string& archiveName, const std::string& memberPath) {
  return archiveName + ":" + memberPath + "\r\n";
}

void LayMedium(const Medium& medium, const MediumFolders& folders) {
  CreateFolders(folders.script);
  CreateFolders(folders.archives);
  WriteTextFile(folders.script + "\\MERAVINT.INI", medium.script);
  // A link spares the copy of the library for each of the many media.
  const std::string library = WinePathOf(DUNZIP32_DLL);
  const std::string placed = folders.script + "\\DUNZIP32.DLL";
  ASSERT_TRUE(CreateHardLinkA(placed.c_str(), library.c_str(), nullptr) ||
              CopyFileA(library.c_str(), placed.c_str(), FALSE));
  for (const MediumArchive& archive : medium.archives) {
    std::vector<ZipMember> members;
    for (const std::string& path : archive.members)
      members.push_back(StoredMember(path, MemberContent(archive.name, path)));
    std::string bytes = BuildZip(members);
    if (archive.damaged) bytes.resize(bytes.size() / 2);
    WriteTextFile(folders.archives + "\\" + archive.name, bytes);
  }
}

Medium MediumFromScript(const std::string& name, const std::string& script) {
  Medium medium{name, script, {}};
  std::istringstream lines(script);
  const std::string marker = " holds:";
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t holds = line.find(marker);
    if (line.compare(0, 2, "; ") != 0 || holds == std::string::npos) continue;
    // "; NAME on disk 2 holds: ..." describes an archive of another disk: it is
    // not in the archive folder.
    std::istringstream head(line.substr(2, holds - 2));
    MediumArchive archive{"", {}, false};
    std::string rest;
    head >> archive.name >> rest;
    std::istringstream paths(line.substr(holds + marker.size()));
    for (std::string path; paths >> path;) archive.members.push_back(path);
    if (rest.empty()) medium.archives.push_back(archive);
  }
  return medium;
}

std::vector<std::string> IniBlocksOf(const std::string& markdown) {
  std::vector<std::string> blocks;
  std::istringstream lines(markdown);
  std::string block;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (!inside && line == "```ini") {
      inside = true;
      block.clear();
    } else if (inside && line == "```") {
      inside = false;
      blocks.push_back(block);
    } else if (inside) {
      block += line + "\r\n";
    }
  }
  return blocks;
}
