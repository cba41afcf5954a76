/*
 * Reads a stream in chunks up to a bound and words the messages about sizes. A result with a
 * problem set is a refusal, whatever its text holds.
 */
#include "formats/input_file.h"

#include <algorithm>
#include <istream>

namespace tredbox {

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = kKiB * kKiB;
  // A larger unit is used only when it divides evenly, so the message never rounds: 1048576 is "1
  // MiB", but 1536 is "1536 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::string TooLargeProblem(const std::string& name, const InputLimit& limit) {
  return name + ": holds more than " + SizeText(limit.bytes) + ", the most " + limit.kind + " may hold";
}

InputText ReadInputStream(std::istream& in, const std::string& name, const InputLimit& limit) {
  InputText input;
  constexpr std::size_t kChunk = 64 * 1024;
  char buffer[kChunk];
  // One byte beyond the limit tells a full input from a larger one.
  while (input.text.size() <= limit.bytes) {
    // With a limit of 100 and 100 bytes already held, this asks for 1 more; if it arrives, the
    // size is 101 and the loop ends.
    const std::size_t wanted = std::min(kChunk, limit.bytes + 1 - input.text.size());
    in.read(buffer, static_cast<std::streamsize>(wanted));
    const std::streamsize got = in.gcount();
    if (got > 0) input.text.append(buffer, static_cast<std::size_t>(got));
    if (in.bad()) {
      input.problem = name + ": cannot be read";
      return input;
    }
    // A short last read sets eof together with the bytes it got, so this test has to follow the
    // append.
    if (in.eof() || got == 0) break;
  }
  if (input.text.size() > limit.bytes) {
    input.text.clear();
    input.problem = TooLargeProblem(name, limit);
  }
  return input;
}

}  // namespace tredbox
