// What a UI Automation client, as Narrator and NVDA are, reads of the window titled "Form1": its
// element's name, control type and class, one "property value" line each, in UTF-8. Only the
// window's own element: under wine 8, moving from it to a child hangs the program that serves it.
//
// UI Automation's client functions are in uiautomationcore.dll, for which MinGW-w64 has neither
// declarations nor an import library: they are looked up by name.
#include <fcntl.h>
#include <io.h>
#include <uiautomationclient.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "test_support/windows_utf8.h"

namespace {

DECLARE_HANDLE(HUIANODE);
using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, PROPERTYID, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);

template <typename Function>
Function Lookup(HMODULE library, const char* name) {
  // A function of a DLL comes as a generic pointer, to be cast to its real type.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// A property's value as text: a string as it is, a number in decimal.
std::string Text(const VARIANT& value) {
  switch (value.vt) {
    case VT_BSTR:
      return Utf8({value.bstrVal, SysStringLen(value.bstrVal)});
    case VT_I4:
      return std::to_string(value.lVal);
    case VT_EMPTY:
      return "(none)";
    default:
      return "(type " + std::to_string(value.vt) + ")";
  }
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);
  const HWND window = FindWindowW(nullptr, L"Form1");
  if (window == nullptr) {
    std::fprintf(stderr, "uia_probe: no window Form1\n");
    return 1;
  }
  CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
  const auto nodeFromHandle = Lookup<NodeFromHandle>(core, "UiaNodeFromHandle");
  const auto getPropertyValue = Lookup<GetPropertyValue>(core, "UiaGetPropertyValue");
  const auto nodeRelease = Lookup<NodeRelease>(core, "UiaNodeRelease");
  if (nodeFromHandle == nullptr || getPropertyValue == nullptr || nodeRelease == nullptr) {
    std::fprintf(stderr, "uia_probe: uiautomationcore.dll lacks the client functions\n");
    return 1;
  }
  HUIANODE node = nullptr;
  const HRESULT found = nodeFromHandle(window, &node);
  if (FAILED(found) || node == nullptr) {
    std::fprintf(stderr, "uia_probe: UiaNodeFromHandle failed (0x%08lx)\n",
                 static_cast<unsigned long>(found));
    return 1;
  }
  const struct {
    const char* name;
    PROPERTYID id;
  } properties[] = {{"name", UIA_NamePropertyId},
                    {"control-type", UIA_ControlTypePropertyId},
                    {"class", UIA_ClassNamePropertyId}};
  for (const auto& property : properties) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED(getPropertyValue(node, property.id, &value))) {
      std::fprintf(stderr, "uia_probe: no %s\n", property.name);
      return 1;
    }
    std::printf("%s %s\n", property.name, Text(value).c_str());
    VariantClear(&value);
  }
  nodeRelease(node);
  CoUninitialize();
  return 0;
}
