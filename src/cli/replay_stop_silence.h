#pragma once
// What a command says after a replayed recording has stopped would be about a foot switch
// that is not there ("could not be sent", "run tredbox-cli show", "plug it in again"): the
// replay's own message says what happened. The command's output and error streams pass
// through this filter, which drops everything once `stopped` is set.

#include <ostream>
#include <streambuf>

namespace tredbox::cli {

class ReplayStopSilence : public std::streambuf {
 public:
  ReplayStopSilence(std::ostream& inner, const bool& stopped) : inner_(inner), stopped_(stopped) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (!stopped_) inner_.put(traits_type::to_char_type(c));
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (!stopped_) inner_.write(text, count);
    return count;
  }
  int sync() override {
    inner_.flush();
    return 0;
  }

 private:
  std::ostream& inner_;
  const bool& stopped_;
};

}  // namespace tredbox::cli
