#pragma once
// Reading an input whole, with a bound: a scenario file, a recording, a pedals document,
// or standard input. Only a regular file is read (a link is followed to one); a folder, a
// device, a FIFO or a socket is refused without reading or waiting on it. At most the
// limit's bytes and one more are read: an input larger than its limit is refused, never
// held in memory whole, so an endless input ends with a message.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace tredbox {

// The most an input of one kind may hold, and what the kind is called in a message.
struct InputLimit {
  const char* kind;  // "a scenario file"
  std::size_t bytes;
};

// The whole input, or why it cannot be read: `problem` empty means `text` is all of it.
struct InputText {
  std::string text;
  std::string problem;  // "NAME: is a folder, not a file", naming the input
};

// Reads the regular file `file`.
InputText ReadInputFile(const std::filesystem::path& file, const InputLimit& limit);
// Reads `in` to its end; `name` names it in a problem ("standard input").
InputText ReadInputStream(std::istream& in, const std::string& name, const InputLimit& limit);

// "1 MiB", "64 MiB", "512 KiB", "100 bytes": a limit as a message states it.
std::string SizeText(std::size_t bytes);
// The problem of an input beyond its limit: "NAME: holds more than 1 MiB, the most a
// scenario file may hold".
std::string TooLargeProblem(const std::string& name, const InputLimit& limit);

}  // namespace tredbox
