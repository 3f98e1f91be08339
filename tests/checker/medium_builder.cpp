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

std::string ScriptBytes(const Medium& medium) {
  if (medium.saving == ScriptSaving::kAsWritten) return medium.script;
  if (medium.saving == ScriptSaving::kUtf8WithMark) return "\xEF\xBB\xBF" + medium.script;
  std::wstring wide(medium.script.size() + 1, L'\0');
  const int length =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, medium.script.data(), static_cast<int>(medium.script.size()),
                          &wide[0], static_cast<int>(wide.size()));
  if (length == 0 && !medium.script.empty()) ADD_FAILURE() << "the script of " << medium.name << " is no UTF-8 text";
  wide.resize(static_cast<std::size_t>(length));
  const bool bigEndian = medium.saving == ScriptSaving::kUtf16BigEndian;
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const wchar_t unit : wide) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

void LayMedium(const Medium& medium, const MediumFolders& folders) {
  CreateFolders(folders.script);
  CreateFolders(folders.archives);
  WriteTextFile(folders.script + "\\MERAVINT.INI", ScriptBytes(medium));
  // A link spares the copy of the library for each of the many media.
  const std::string library = WinePathOf(DUNZIP32_DLL);
  const std::string placed = folders.script + "\\DUNZIP32.DLL";
  ASSERT_TRUE(CreateHardLinkA(placed.c_str(), library.c_str(), nullptr) ||
              CopyFileA(library.c_str(), placed.c_str(), FALSE));
  for (const MediumArchive& archive : medium.archives) {
    std::vector<ZipMember> members;
    for (const std::string& path : archive.members) {
      members.push_back(StoredMember(path, MemberContent(archive.name, path)));
      if (archive.utf8Names) members.back().flags = 0x0800;
    }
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
    MediumArchive archive{"", {}};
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
