#pragma once
// The tool writes its texts in UTF-8. On Windows a console shows them only while its code
// page is UTF-8, so for the run it is switched, and back afterwards; elsewhere nothing
// changes.

namespace tredbox::cli {

class ConsoleText {
 public:
  ConsoleText();
  ~ConsoleText();
  ConsoleText(const ConsoleText&) = delete;
  ConsoleText& operator=(const ConsoleText&) = delete;

#if defined(_WIN32)
 private:
  unsigned previousOutput_ = 0;
  unsigned previousInput_ = 0;
#endif
};

}  // namespace tredbox::cli
