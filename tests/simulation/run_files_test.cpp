// The run's files checked together: --record never replaces a file unasked, and no two of
// --simulate, --record, --trace and a command's file name one file.
#include <gtest/gtest.h>

#include "simulation/run_files.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

// One row: the options and the command's own files go in, and the exact problem text comes out.
struct Case {
  std::string what;
  DemoOptions options;
  std::vector<NamedFile> commandFiles;
  std::string problem;  // "": the files can be used
};

// The demo is switched on by a non-empty scenario name, so rows with "" there describe a run on
// the real devices.
DemoOptions Options(const std::string& scenario, const std::string& record, const std::string& trace,
                    bool force = false) {
  DemoOptions options;
  options.simulate = !scenario.empty();
  options.scenarioFile = scenario;
  options.recordFile = record;
  options.traceFile = trace;
  options.force = force;
  return options;
}

TEST(RunFiles, ARecordingReplacesNoFileUnaskedAndNoTwoRolesShareAFile) {
  TempDir dir;
  // The rows use relative names, so the test works inside its own folder. The current folder
  // belongs to the whole process and has to be put back at the end.
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  WriteFile("bk.json", "{}");
  WriteFile("sc.json", "{}");
  // Wine's file system makes no links: the cases of links are left out there.
  std::error_code linkError;
  // The overload with an error code reports a failure instead of throwing. The second link points
  // at a file that does not exist.
  std::filesystem::create_symlink("sc.json", "link-to-sc.json", linkError);
  if (!linkError) std::filesystem::create_symlink("nowhere.jsonl", "dangling.jsonl", linkError);
  const bool links = !linkError;
  // A dangling link counts as existing although its target does not. --force lifts only that first
  // check: recording over the scenario is refused even with it. Files are matched by what they are
  // and not by spelling, so "./sc.json" and a link to sc.json both clash with sc.json, and x.jsonl
  // clashes with itself before it exists. The message uses the later role's spelling. "-" stands
  // for standard input and clashes with nothing.
  const std::vector<Case> cases{
      {"a new recording", Options("sc.json", "new.jsonl", "t.jsonl"), {}, ""},
      {"an existing recording", Options("", "bk.json", ""), {}, "bk.json: exists already; give --force to replace it"},
      {"a dangling link as recording", Options("", "dangling.jsonl", ""), {},
       "dangling.jsonl: exists already; give --force to replace it"},
      {"an existing recording, forced", Options("", "bk.json", "", true), {}, ""},
      {"record over the scenario", Options("sc.json", "sc.json", "", true), {},
       "sc.json: named by both --simulate and --record; give each its own file"},
      {"record over the scenario's link", Options("sc.json", "link-to-sc.json", "", true), {},
       "link-to-sc.json: named by both --simulate and --record; give each its own file"},
      {"trace over the scenario", Options("sc.json", "", "./sc.json"), {},
       "./sc.json: named by both --simulate and --trace; give each its own file"},
      {"record and trace in one new file", Options("sc.json", "x.jsonl", "x.jsonl"), {},
       "x.jsonl: named by both --record and --trace; give each its own file"},
      {"record into the backup", Options("", "x.json", ""), {{"the backup file", "x.json"}},
       "x.json: named by both --record and the backup file; give each its own file"},
      {"record over the file restored", Options("", "bk.json", "", true), {{"the file to restore", "bk.json"}},
       "bk.json: named by both --record and the file to restore; give each its own file"},
      {"restore the scenario", Options("sc.json", "", ""), {{"the file to restore", "sc.json"}},
       "sc.json: named by both --simulate and the file to restore; give each its own file"},
      {"standard input is no file", Options("", "x.jsonl", ""), {{"the file to restore", "-"}}, ""},
  };
  for (const Case& c : cases) {
    // Rows that need links are recognised by the word "link" in their description, so a new one
    // must contain it.
    if (!links && std::string(c.what).find("link") != std::string::npos) continue;
    EXPECT_EQ(RunFilesProblem(c.options, c.commandFiles), c.problem) << c.what;
  }
  // Done before the temporary folder is removed, as Windows does not delete a folder that is some
  // process's current one.
  std::filesystem::current_path(old);
}

}  // namespace
}  // namespace tredbox::testing
