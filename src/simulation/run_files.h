#pragma once
// The files one run reads and writes, checked together before anything is opened, sent or
// shown: the recording (--record) never replaces an existing file unless --force asks for
// it, and no two of the run's files are one file (a recording written over the scenario
// it plays, a trace and a recording mixed in one file, a backup written into the
// recording).

#include <string>
#include <vector>

#include "simulation/demo_options.h"

namespace tredbox {

// A file a command names, and what it is to the run: "the backup file".
struct NamedFile {
  std::string role;
  std::string name;  // as given, UTF-8; "-" (standard input or output) is no file
};

// Empty when the files can be used; otherwise one text naming the file at fault:
// "x.json: named both by --record and as the backup file; give each its own file" or
// "x.json: exists already; give --force to replace it".
std::string RunFilesProblem(const DemoOptions& options, const std::vector<NamedFile>& commandFiles = {});

}  // namespace tredbox
