#include "medium_builder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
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

void LayArchives(const std::vector<MediumArchive>& archives, const std::string& folder) {
  CreateFolders(folder);
  for (const MediumArchive& archive : archives) {
    const auto listed = [](const std::vector<std::string>& paths, const std::string& path) {
      return std::find(paths.begin(), paths.end(), path) != paths.end();
    };
    std::vector<ZipMember> members;
    for (const std::string& path : archive.members) {
      members.push_back(StoredMember(path, MemberContent(archive.name, path)));
      if (archive.utf8Names) members.back().flags = 0x0800;
      if (listed(archive.wrongChecksum, path)) members.back().crcFlip = 0x00000001;
      if (listed(archive.brokenDeflate, path)) {
        members.back().method = 8;
        members.back().storedData = "\xff\xff\xff\xff";  // block type 3: no deflate block has it
      }
    }
    std::string bytes = BuildZip(members);
    if (archive.damaged) bytes.resize(bytes.size() / 2);
    WriteTextFile(folder + "\\" + archive.name, bytes);
  }
}

namespace {

void PlaceLibrary(UnzipLibrary library, const std::string& scriptFolder) {
  const std::string placed = scriptFolder + "\\DUNZIP32.DLL";
  switch (library) {
    case UnzipLibrary::kNone:
      return;
    case UnzipLibrary::kTruncated:
      WriteTextFile(placed, ReadTextFile(WinePathOf(DUNZIP32_DLL)).substr(0, 1000));
      return;
    case UnzipLibrary::kWithoutEntry:
      ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP_WITHOUT_ENTRY_DLL).c_str(), placed.c_str(), FALSE));
      return;
    case UnzipLibrary::kOfAnotherMaker:
      ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP_DOUBLE_DLL).c_str(), placed.c_str(), FALSE));
      return;
    case UnzipLibrary::kNamingAnotherMaker:
      ASSERT_TRUE(CopyFileA(WinePathOf(DUNZIP_OF_ANOTHER_MAKER_DLL).c_str(), placed.c_str(), FALSE));
      return;
    case UnzipLibrary::kOurs:
      break;
  }
  // A link spares the copy of the library for each of the many media.
  const std::string library32 = WinePathOf(DUNZIP32_DLL);
  ASSERT_TRUE(CreateHardLinkA(placed.c_str(), library32.c_str(), nullptr) ||
              CopyFileA(library32.c_str(), placed.c_str(), FALSE));
}

}  // namespace

void LayMedium(const Medium& medium, const MediumFolders& folders) {
  CreateFolders(folders.script);
  WriteTextFile(folders.script + "\\MERAVINT.INI", ScriptBytes(medium));
  PlaceLibrary(medium.library, folders.script);
  LayArchives(medium.archives, folders.archives);
  for (std::size_t i = 0; i < medium.otherDisks.size(); ++i) {
    LayArchives(medium.otherDisks[i].archives, OtherDiskFolder(folders, i));
  }
}

std::string OtherDiskFolder(const MediumFolders& folders, std::size_t index) {
  return folders.archives + ".DISK" + std::to_string(index + 2);
}

CheckRequest RequestFor(const Medium& medium, const MediumFolders& folders) {
  CheckRequest request;
  request.scriptFolder = folders.script;
  request.archiveFolder = folders.archives;
  if (!medium.firstDisk.empty()) request.disks.push_back({medium.firstDisk, folders.archives});
  for (std::size_t i = 0; i < medium.otherDisks.size(); ++i) {
    request.disks.push_back({medium.otherDisks[i].disk, OtherDiskFolder(folders, i)});
  }
  return request;
}

std::map<std::string, std::string> DiskLabelsOf(const std::string& script) {
  std::map<std::string, std::string> labels;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == ';' || equals == std::string::npos) continue;
    std::vector<std::string> fields;
    std::istringstream value(line.substr(equals + 1));
    for (std::string field; std::getline(value, field, ',');) fields.push_back(field);
    if (fields.size() < 9) continue;
    labels.emplace(fields[5], fields[6]);
    labels.emplace(fields[7], fields[8]);
  }
  return labels;
}

Medium MediumFromScript(const std::string& name, const std::string& script) {
  Medium medium{name, script, {}};
  const std::map<std::string, std::string> labels = DiskLabelsOf(script);
  std::istringstream lines(script);
  const std::string marker = " holds:";
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t holds = line.find(marker);
    if (line.compare(0, 2, "; ") != 0 || holds == std::string::npos) continue;
    // "; NAME on disk 2 holds: ..." describes an archive of another disk, known
    // by the label the entries give that disk.
    std::istringstream head(line.substr(2, holds - 2));
    MediumArchive archive{"", {}};
    std::string on, disk, number;
    head >> archive.name >> on >> disk >> number;
    std::istringstream paths(line.substr(holds + marker.size()));
    for (std::string path; paths >> path;) archive.members.push_back(path);
    if (number.empty()) {
      medium.archives.push_back(archive);
      continue;
    }
    const auto label = labels.find(number);
    const std::string given = label != labels.end() ? label->second : number;
    auto other = std::find_if(medium.otherDisks.begin(), medium.otherDisks.end(),
                              [&](const MediumDisk& known) { return known.disk == given; });
    if (other == medium.otherDisks.end()) other = medium.otherDisks.insert(other, MediumDisk{given, {}});
    other->archives.push_back(archive);
  }
  const auto first = labels.find("1");
  if (!medium.otherDisks.empty() && first != labels.end()) medium.firstDisk = first->second;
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
