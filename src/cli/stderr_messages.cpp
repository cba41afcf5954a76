/*
 * Rewrites CR LF as LF and prints each message text to the given stream, remembering the last one
 * so an immediate repeat still gets its answer.
 */
#include "cli/stderr_messages.h"

namespace tredbox::cli {

std::string TerminalText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a CR directly before LF goes: "a\r\nb\r" becomes "a\nb\r".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

MessageResult StderrMessages::Show(const UserMessage& message) {
  if (message.text != lastText_) {
    err_ << TerminalText(message.text) << '\n';
    err_.flush();
    lastText_ = message.text;
  }
  if (message.buttons == MessageButtons::OkCancel && message.cancelIsDefault) return MessageResult::Cancel;
  return MessageResult::Ok;
}

}  // namespace tredbox::cli
