// The file-system path of an item the browse dialog names by its list.
#pragma once

#include <shlobj.h>
#include <windows.h>

// True when the shell gave a path for the list and it is terminated within the
// buffer; a path without its terminator is no path at all.
bool PathOfItem(LPCITEMIDLIST item, char (&path)[MAX_PATH]);
