#include "item_path.h"

#include "printer_text.h"

bool PathOfItem(LPCITEMIDLIST item, char (&path)[MAX_PATH]) {
  return SHGetPathFromIDListA(item, path) && BoundedLength(path, MAX_PATH) < MAX_PATH;
}
