// What killed extractions leave: the library's temporary files that no writer
// can finish any more.
#pragma once

// Removes from the folder every file of a temporary name (temporary_name.h)
// that no process holds open; a file that is being written or moved into place
// is held open by its writer, and stays. path holds the folder's path, ending
// in a backslash, in its first folderLength characters, with room for a
// temporary name and its terminator behind them, where the names are written.
void RemoveStaleTemporaryFiles(wchar_t* path, int folderLength);
