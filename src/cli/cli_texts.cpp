/*
 * Puts together the English sentences that the commands show on standard error. The work is split
 * in two: functions that return a std::string give bare text, to which the caller adds prefix and
 * line break, while the Print functions write finished lines to the stream they are handed. The
 * longer texts build on the shorter ones: a failed exchange starts with the command's title, and
 * the list of refused interfaces repeats one sentence per entry. No state is kept between calls
 * and no foot switch is touched.
 */
#include "cli/cli_texts.h"

namespace tredbox::cli {

// The name starts as "unknown command" and the number is appended in every case, so a command
// without a case here can still be told apart in a message.
std::string CommandTitle(int command) {
  const char* name = "unknown command";
  switch (command) {
    case ReadFirmwareVersion: name = "read firmware version"; break;
    case ReadNumberOfPedals: name = "read pedal count"; break;
    case FinishPedalSetting: name = "finish pedal setting"; break;
    case WritePedalSetting: name = "write pedal setting"; break;
    case ReadPedalSetting: name = "read pedal setting"; break;
    case ReadPressedPedals: name = "read pressed pedals"; break;
    case WriteAdditionalChunk: name = "write additional data"; break;
    case ReadAdditionalChunk: name = "read additional data"; break;
    case SetPedalCount: name = "set pedal count"; break;
    default: break;
  }
  std::string title = name;
  title.append(" (").append(std::to_string(command)).append(")");
  return title;
}

// The sentence starts with the foot switch and the command, and each kind of failure appends how
// it ended. With device 1, command 149, phase Write, kind ShortTransfer and 9 bytes transferred it
// reads "foot switch No.1: read pedal setting (149) went out incomplete (9 of 17 bytes)". A kind
// without a case would leave only the first part.
std::string ExchangeFailureText(const ExchangeFailure& failure, int waitMs) {
  std::string text = "foot switch No.";
  text.append(std::to_string(failure.device)).append(": ").append(CommandTitle(failure.command));
  // Two wordings are enough: a phase other than Write is told as trouble with the reply.
  const bool write = failure.phase == ExchangePhase::Write;
  switch (failure.kind) {
    case ExchangeFailureKind::StartFailed:
    case ExchangeFailureKind::CompletionFailed:
      text.append(write ? " could not be sent" : ": the reply could not be read");
      text.append(" (error ").append(std::to_string(failure.errorCode)).append(")");
      break;
    // The 17 is spelled out in these strings, whereas RefusedInterfaceText takes kReportSize; a
    // change of the report length has to reach both.
    case ExchangeFailureKind::ShortTransfer:
      text.append(write ? " went out incomplete (" : ": the reply came incomplete (")
          .append(std::to_string(failure.transferred))
          .append(write ? " of 17 bytes)" : " of 17 bytes) and was not used");
      break;
    case ExchangeFailureKind::TimedOut:
      text.append(write ? " was not taken within " : " got no reply within ")
          .append(std::to_string(waitMs))
          .append(" ms");
      break;
    case ExchangeFailureKind::WaitFailed:
      text.append(write ? ": waiting for the request to go out failed" : ": waiting for the reply failed");
      break;
    // The phase is not looked at here, since a reply that does not fit can only be told from the
    // reading side.
    case ExchangeFailureKind::UnexpectedReply:
      text.append(" got a reply that does not answer it; the reply was not used");
      break;
  }
  return text;
}

void PrintSearchFailed(std::ostream& err) {
  err << "tredbox-cli: the device search failed part-way; run it again with --log and see Tredbox.log\n";
}

std::string RefusedInterfaceText(const RefusedInterface& refused) {
  return "the HID interface " + refused.hardwareId + " (" + refused.path + ") has " +
         std::to_string(refused.format.inputLength) + "-byte input and " + std::to_string(refused.format.outputLength) +
         "-byte output reports (usage page " + std::to_string(refused.format.usagePage) + "), not a foot switch's " +
         std::to_string(kReportSize) + " and " + std::to_string(kReportSize) + "; it is not used";
}

// An empty `refused` list prints nothing, so callers need no check of their own first.
void PrintRefusedInterfaces(std::ostream& err, const SearchResult& result) {
  for (const RefusedInterface& refused : result.refused) err << "tredbox-cli: " << RefusedInterfaceText(refused) << '\n';
}

void PrintNoFootSwitch(std::ostream& err) {
  // This line is the same on every platform; the advice after it names tools of the system the
  // program was built for.
  err << "tredbox-cli: no foot switch found\n";
#ifdef _WIN32
  err << "tredbox-cli: check the cable and that Device Manager lists the foot switch under Human Interface "
         "Devices; tredbox-cli doctor lists what Windows shows of it; or try the demo: tredbox-cli --simulate list\n";
#else
  err << "tredbox-cli: check the cable and that `lsusb -d 1f2c:0d3e` lists the foot switch; if it does, your user "
         "may lack access: tredbox-cli doctor says what stops it and the fix; or try the demo: "
         "tredbox-cli --simulate list\n";
#endif
}

// A std::uint8_t sent to a stream prints as a character. int{} turns each part into digits, and
// refuses to compile for a type whose values an int might not hold.
void PrintUnsupportedFirmware(std::ostream& err, int device, const FirmwareVersion& firmware) {
  err << "tredbox-cli: foot switch No." << device << " reports firmware " << int{firmware.major} << "."
      << int{firmware.minor} << "." << int{firmware.revision}
      << "; tredbox-cli supports major version 1 only, so it changes nothing on it\n";
}

void PrintUnhandledPedalCount(std::ostream& err, int device, int pedals) {
  err << "tredbox-cli: foot switch No." << device << " reports " << pedals
      << " pedals; Tredbox handles foot switches of 1 to 3 pedals, so it leaves this one alone\n";
}

// The prompt ends in a space without a line break, so the answer is typed on the same line. A
// count of 1 gives "the pedal", any other count "every pedal".
std::string FactoryResetPrompt(int device, int pedals) {
  std::string prompt = "Reset ";
  prompt.append(pedals == 1 ? "the pedal" : "every pedal")
      .append(" of foot switch No.")
      .append(std::to_string(device))
      .append(" to its factory setting? [y/N] ");
  return prompt;
}

}  // namespace tredbox::cli
