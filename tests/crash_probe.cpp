// A Windows program that crashes: it raises an access violation that nothing handles, as a
// program's stray pointer would, for the test that the build's tests see a crash under wine as
// Windows reports it, by the exception's code, and never as a success.
#include <windows.h>

int main() {
  RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
  return 0;
}
