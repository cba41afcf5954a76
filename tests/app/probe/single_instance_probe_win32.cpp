// A copy of the window program as far as its single-instance guard goes, for the guard's
// tests: `tredbox_single_instance_probe MARK` asks the guard about the mark MARK, writes
// "taken" or "held elsewhere" on a line of its own, then keeps running (and so holds a
// mark it took) until its standard input ends. Exit code 0: taken, 1: held elsewhere.

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/single_instance.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string mark = argv[1];
  const bool heldElsewhere = tredbox::AnotherCopyHoldsMark(std::wstring(mark.begin(), mark.end()));
  std::printf("%s\n", heldElsewhere ? "held elsewhere" : "taken");
  std::fflush(stdout);
  char buffer[64];
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  return heldElsewhere ? 1 : 0;
}
