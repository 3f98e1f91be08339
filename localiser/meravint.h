// MERAVINT, the driver localiser: installs a driver's language-specific files
// from the zip archives of the installation medium.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// argumentString: "section,script folder,archive folder,installation folder".
// 0 when the unzip library beside the script was bound and the section worked
// through; -1 when it could not be bound or the arguments do not fit.
int __cdecl StartLocaliser(const char* argumentString);
// StartLocaliser as GetProcAddress gives it to an installer that loads
// MERAVINT.DLL by name.
typedef int(__cdecl* StartLocaliserFn)(const char* argumentString);

#ifdef __cplusplus
}
#endif
