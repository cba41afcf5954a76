/*
 * Checks a run's file names for clashes before the files are used. It gathers the names from the
 * options and the command, compares them in pairs, then looks whether the recording would replace
 * something.
 */
#include "simulation/run_files.h"

#include <filesystem>

#include "formats/file_name.h"
#include "formats/same_file.h"

namespace tredbox {

std::string RunFilesProblem(const DemoOptions& options, const std::vector<NamedFile>& commandFiles) {
  std::vector<NamedFile> files;
  if (!options.scenarioFile.empty()) files.push_back({"--simulate", options.scenarioFile});
  if (!options.recordFile.empty()) files.push_back({"--record", options.recordFile});
  if (!options.traceFile.empty()) files.push_back({"--trace", options.traceFile});
  for (const NamedFile& file : commandFiles)
    if (!file.name.empty() && file.name != "-") files.push_back(file);

  for (std::size_t i = 0; i < files.size(); ++i) {
    // Starting after i compares each pair once and no file with itself. SameFile decides, not the
    // spelling of the names.
    for (std::size_t j = i + 1; j < files.size(); ++j) {
      if (SameFile(PathFromUtf8(files[i].name), PathFromUtf8(files[j].name)))
        return files[j].name + ": named by both " + files[i].role + " and " + files[j].role +
               "; give each its own file";
    }
  }
  if (!options.recordFile.empty() && !options.force) {
    // Passing an error code keeps a failed lookup from throwing.
    std::error_code ignored;
    // A link counts as the file it is, even one that points nowhere.
    if (std::filesystem::exists(std::filesystem::symlink_status(PathFromUtf8(options.recordFile), ignored)))
      return options.recordFile + ": exists already; give --force to replace it";
  }
  return {};
}

}  // namespace tredbox
