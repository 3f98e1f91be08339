#include "pe_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

const IMAGE_NT_HEADERS* NtHeaders(HMODULE module) {
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
}

std::vector<BYTE> ReadVersionBlock(const std::string& path) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  std::vector<BYTE> block(size);
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, block.data())) block.clear();
  return block;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

ExportDirectory ReadExportDirectory(HMODULE module) {
  ExportDirectory result{};
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const IMAGE_DATA_DIRECTORY& entry = NtHeaders(module)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (entry.VirtualAddress == 0) return result;
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
  result.moduleName = reinterpret_cast<const char*>(base + exports->Name);
  result.functionCount = exports->NumberOfFunctions;
  const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    result.names.push_back({reinterpret_cast<const char*>(base + names[i]), ordinals[i] + exports->Base});
  }
  return result;
}

std::vector<std::string> ImportedDllNames(HMODULE module) {
  std::vector<std::string> result;
  const auto* base = reinterpret_cast<const BYTE*>(module);
  const IMAGE_DATA_DIRECTORY& entry = NtHeaders(module)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (entry.VirtualAddress == 0) return result;
  for (const auto* descriptor = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + entry.VirtualAddress);
       descriptor->Name != 0; ++descriptor) {
    result.push_back(reinterpret_cast<const char*>(base + descriptor->Name));
  }
  return result;
}

bool IsKnownDll(const std::string& dllName) {
  // Windows maps these from the system folder whatever the search order; a
  // shipped library importing any other DLL by name would take it from the
  // installer's folder first, where a planted copy may lie.
  static const char* const kKnownDlls[] = {"kernel32.dll", "user32.dll", "shell32.dll", "msvcrt.dll",
                                           "advapi32.dll", "ole32.dll",  "gdi32.dll",   "shlwapi.dll"};
  const std::string lower = Lower(dllName);
  return std::any_of(std::begin(kKnownDlls), std::end(kKnownDlls), [&](const char* dll) { return lower == dll; });
}

void ExpectExportsAndKnownDllImports(HMODULE module, const char* moduleName, const std::vector<ExportedName>& names) {
  ASSERT_NE(module, nullptr);
  const ExportDirectory exports = ReadExportDirectory(module);
  EXPECT_EQ(exports.moduleName, moduleName);
  EXPECT_EQ(exports.functionCount, names.size());
  ASSERT_EQ(exports.names.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(exports.names[i].name, names[i].name);
    EXPECT_EQ(exports.names[i].ordinal, names[i].ordinal) << names[i].name;
  }
  for (const std::string& dll : ImportedDllNames(module))
    EXPECT_TRUE(IsKnownDll(dll)) << "imports " << dll << ", which is no KnownDLL";
}

VersionResource ReadVersionResource(const std::string& path) {
  VersionResource result{};
  std::vector<BYTE> block = ReadVersionBlock(path);
  if (block.empty()) return result;
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueA(block.data(), "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    result.found = true;
    result.fixed = *static_cast<VS_FIXEDFILEINFO*>(value);
  }
  if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length)) {
    const auto* pairs = static_cast<const WORD*>(value);
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2)
      result.translations.push_back(MAKELONG(pairs[i], pairs[i + 1]));
  }
  return result;
}

std::string ReadVersionString(const std::string& path, const char* languageAndCodePage, const char* name) {
  std::vector<BYTE> block = ReadVersionBlock(path);
  const std::string query = std::string("\\StringFileInfo\\") + languageAndCodePage + "\\" + name;
  void* value = nullptr;
  UINT length = 0;
  if (block.empty() || !VerQueryValueA(block.data(), query.c_str(), &value, &length)) return "<missing>";
  return static_cast<const char*>(value);
}

void ExpectVersionResource(const std::string& path, const ExpectedVersion& expected) {
  const VersionResource version = ReadVersionResource(path);
  ASSERT_TRUE(version.found) << path << " has no version resource";
  EXPECT_EQ(version.fixed.dwFileVersionMS, expected.versionMostSignificant);
  EXPECT_EQ(version.fixed.dwFileVersionLS, expected.versionLeastSignificant);
  EXPECT_EQ(version.fixed.dwProductVersionMS, expected.versionMostSignificant);
  EXPECT_EQ(version.fixed.dwProductVersionLS, expected.versionLeastSignificant);
  EXPECT_EQ(version.fixed.dwFileType, expected.fileType);
  ASSERT_EQ(version.translations.size(), 1u);
  EXPECT_EQ(version.translations[0], static_cast<DWORD>(MAKELONG(0x0809, 1200)));

  const std::string fileName = expected.fileName != nullptr ? expected.fileName : std::string(expected.name) + ".DLL";
  const struct {
    const char* name;
    const char* expected;
  } strings[] = {
      /* 0 */ {"FileDescription", expected.description != nullptr ? expected.description : expected.name},
      /* 1 */ {"InternalName", expected.name},
      /* 2 */ {"OriginalFilename", fileName.c_str()},
      /* 3 */ {"FileVersion", expected.versionText},
      /* 4 */ {"ProductVersion", expected.versionText},
  };
  for (const auto& row : strings) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ReadVersionString(path, "080904B0", row.name), row.expected);
  }
}
