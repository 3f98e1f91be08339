#include "message_box_view.h"

#include "window_watch.h"

MessageBoxView ViewOfMessageBox(HWND box) {
  MessageBoxView view;
  view.caption = TextOf(box);
  view.owner = GetWindow(box, GW_OWNER);
  for (const ChildWindow& child : ChildWindowsOf(box)) {
    if (!child.visible) continue;
    if (child.className == "Button") {
      view.buttons.emplace_back(child.id, child.text);
    } else if (child.className == "Static" && (child.style & SS_TYPEMASK) == SS_ICON) {
      DWORD_PTR icon = 0;
      SendMessageTimeoutA(child.handle, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &icon);
      view.icon = reinterpret_cast<HICON>(icon);
    } else if (child.className == "Static") {
      view.text += child.text;
    }
  }
  return view;
}
