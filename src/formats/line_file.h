#pragma once
// A file the programs write one line at a time (the recording, the request trace): each
// line goes to the system whole before the next, and the first line that cannot be
// written is remembered, with the reason, for the program to say. Lines after a failure
// are not written, so the file holds whole lines only.

#include <filesystem>
#include <string>

namespace tredbox {

class LineFile {
 public:
  // What to do when the file exists already: refuse it (the user did not ask for it to
  // be replaced), or empty it and write it anew. A link is not followed either way.
  enum class Existing { Refuse, Replace };

  LineFile(const std::filesystem::path& file, Existing existing);
  ~LineFile();
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;

  // False when the file could not be created; Problem() says why.
  bool IsOpen() const { return opened_; }
  // Writes `line` and a line end; false once any line has failed.
  bool WriteLine(const std::string& line);
  // Empty while all is well; otherwise one text naming the file and the reason:
  // "rec.jsonl: cannot be written (No space left on device)".
  const std::string& Problem() const { return problem_; }

 private:
  bool WriteAll(const std::string& bytes);

  std::string name_;
  bool opened_ = false;
  std::string problem_;
#if defined(_WIN32)
  void* handle_ = nullptr;
#else
  int fd_ = -1;
#endif
};

}  // namespace tredbox
