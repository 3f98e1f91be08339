// The extraction run over one section of the localisation script.
#pragma once

// 0 at the end of the key list, -2 when the user cancelled a disk prompt. Only
// while the unzip library's entry is bound.
int ExtractSectionFiles(const char* sectionName, const char* archiveFolder, const char* systemFolder,
                        const char* scriptPath, const char* installationFolder, const char* languageCode,
                        const char* windowsFolder);
