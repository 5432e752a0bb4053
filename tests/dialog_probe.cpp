// The package test's eyes and hands on the installer's and uninstaller's dialogs under wine,
// whose texts an X server never sees.
//
//   dialog_probe          prints each visible top-level window as "window HWND TITLE", then each
//                         control in it as "control ID CLASS TEXT", in UTF-8
//   dialog_probe press HWND ID
//                         presses the control ID of window HWND, as a click would
//
// A press is posted, not sent: the dialog may answer it with a message box of its own, which
// would hold a sent message until it closed.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "test_support/windows_utf8.h"

namespace {

// One line each, whatever the text holds.
std::string LineOf(const std::wstring& text) {
  std::string line = Utf8(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') {
      c = ' ';
    }
  }
  return line;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  return {name, static_cast<std::size_t>(GetClassNameW(window, name, 256))};
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  std::printf("control %d %s %s\n", GetDlgCtrlID(control), LineOf(ClassOf(control)).c_str(),
              LineOf(TextOf(control)).c_str());
  return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
  if (IsWindowVisible(window)) {
    std::printf("window %llu %s\n",
                static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)),
                LineOf(TextOf(window)).c_str());
    EnumChildWindows(window, PrintControl, 0);
  }
  return TRUE;
}

// The control `id` anywhere below `window`: the buttons of an installer's pages lie on the
// outer dialog, its options on the page's own dialog inside it.
struct Search {
  int id;
  HWND found;
};

BOOL CALLBACK FindControl(HWND control, LPARAM search) {
  auto* s = reinterpret_cast<Search*>(search);
  if (GetDlgCtrlID(control) == s->id && IsWindowVisible(control) && IsWindowEnabled(control)) {
    s->found = control;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Lines end as the shell reading them expects.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 1) {
    EnumWindows(PrintWindow, 0);
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "press") {
    const auto window =
        reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::strtoull(argv[2], nullptr, 10)));
    Search search{std::atoi(argv[3]), nullptr};
    EnumChildWindows(window, FindControl, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
      std::fprintf(stderr, "dialog_probe: no control %d enabled in window %s\n", search.id,
                   argv[2]);
      return 1;
    }
    PostMessageW(GetParent(search.found), WM_COMMAND,
                 MAKEWPARAM(static_cast<WORD>(search.id), BN_CLICKED),
                 reinterpret_cast<LPARAM>(search.found));
    return 0;
  }
  std::fprintf(stderr, "usage: dialog_probe [press HWND ID]\n");
  return 2;
}
