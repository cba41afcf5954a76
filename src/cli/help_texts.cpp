/*
 * Builds the help texts as strings and hands them back to the caller, one for the tool as a whole
 * and one for each command. CommandHelp takes a command's name and either has SetHelp assemble the
 * text or copies it from the table behind Helps. SetHelp puts in number ranges from RangeOf and
 * name lists from ReadableKeyNames and ModifierNames, so those parts follow their tables. The
 * other wording is typed by hand and must be kept in step with the code it describes. The table is
 * built once and then only read, so calls may come in any order.
 */
#include "cli/help_texts.h"

#include <map>

#include "cli/key_names.h"
#include "cli/number_text.h"
#include "model/setting_ranges.h"

namespace tredbox::cli {

namespace {

// Wraps the key names into indented lines of at most 78 characters by filling one line at a time
// and moving it to the result when the next name no longer fits. Names are never split, so a name
// too long for a line of its own would stand out past the limit.
std::string KeyNameList() {
  std::string text;
  // Three spaces here plus the one put before each name make the four-space indent of the help's
  // continuation lines.
  std::string line = "   ";
  for (const KeyName& key : ReadableKeyNames()) {
    // The 1 counts the space that goes before the name. With 70 characters in the line, a name of
    // 7 gives 78 and stays; a name of 8 gives 79 and starts a new line.
    if (line.size() + key.name.size() + 1 > 78) {
      text += line + "\n";
      line = "   ";
    }
    // The space goes before the name rather than after it, so no line ends in a blank.
    line += " ";
    line += key.name;
  }
  // The loop moves a line out only when another name needs room, so the last line is still waiting
  // here and would be lost without this. The result ends with a newline, which SetHelp relies on.
  // With no names at all it is just the indent and a newline.
  return text + line + "\n";
}

// "1 to 10000": the whole numbers of a setting's range.
std::string Span(SettingNumber number) {
  // The stored numbers are printed as they are, so this suits only settings the user types in the
  // stored unit. For a range kept in tenths, 1 and 5000 would come out as "1 to 5000" although the
  // user may type 0.1 to 500.0; TenthsSpan is for those.
  const SettingRange& range = RangeOf(number);
  return std::to_string(range.low) + " to " + std::to_string(range.high);
}

// "0.1 to 500.0": a range counted in tenths.
std::string TenthsSpan(SettingNumber number) {
  // The ends stay whole numbers until TenthsText writes them, with no floating point in between: 1
  // becomes "0.1" and 5000 becomes "500.0".
  const SettingRange& range = RangeOf(number);
  return TenthsText(range.low) + " to " + TenthsText(range.high);
}

// The key series' two times, in one phrase while their ranges agree.
std::string TimesSpan() {
  const std::string on = Span(SettingNumber::OnTime);
  const std::string interval = Span(SettingNumber::IntervalTime);
  // Comparing the finished texts is enough, since they are equal exactly when both ends of the
  // ranges are equal. Two ranges of 1 to 10000 give "--on and --interval: 1 to 10000".
  if (on == interval) return "--on and --interval: " + on;
  // Once the ranges differ, each option gets its own. Both forms end in a number because SetHelp
  // continues the sentence with "milliseconds".
  return "--on: " + on + ", --interval: " + interval;
}

// Assembles the help of the set command anew on each call, in three steps: the usage text with its
// ranges, the modifier names, then the key names and examples. Ranges come from the settings'
// table, but the default indexes (500 and 100), the default of 10 milliseconds, the limit of six
// keys and the mode numbers are plain text here, and a change to any of them elsewhere needs an
// edit here too.
std::string SetHelp() {
  // Neighbouring literals are merged before any + is applied, so each + joins a literal block to a
  // std::string. Two literals with a + between them would not compile; a new range has to go in as
  // a string such as Span returns.
  std::string text =
      "Usage: tredbox-cli set [--device N] [--dry-run] [--json] PEDAL SETTING\n"
      "\n"
      "Programs pedal PEDAL (0, 1 or 2; see show for which physical pedal that is) with\n"
      "SETTING, encoded as the window program's advanced settings encode it. Bytes the\n"
      "new mode does not use keep what the foot switch holds. Values outside the ranges\n"
      "below are refused, never clamped; nothing is sent for a setting that is refused.\n"
      "  --dry-run  read the foot switch and print what would be sent; send nothing.\n"
      "  --json     print what was sent as JSON: {\"action\": \"set\", \"device\": 1,\n"
      "             \"dry_run\": false, \"pedal_records\": [{\"index\": 0, \"name\": \"...\",\n"
      "             \"mode\": 0, \"common\": \"...\", \"additional\": \"...\",\n"
      "             \"description\": [\"...\"], \"sent\": true}]}\n"
      "\n"
      "SETTING:\n"
      "  key [MODS+]KEY                               a key (with modifiers) (mode 0)\n"
      "  key MODS                                     modifiers alone        (mode 0)\n"
      "  click BUTTON[+BUTTON...]                     a click; several       (mode 1)\n"
      "                                               buttons click together\n"
      "  doubleclick BUTTON                           a double click         (mode 2)\n"
      "  modclick MODS BUTTON                         modifiers plus click   (mode 3)\n"
      "  moddoubleclick MODS BUTTON                   ... double click       (mode 4)\n"
      "  repeatkey [MODS+]KEY --speed PER_SEC [RATE]  a key repeated         (mode 5)\n"
      "  move DIRECTION --speed DOTS [RATE]           pointer movement       (mode 6)\n"
      "  wheel forward|backward --speed N [RATE]      wheel rotation         (mode 7)\n"
      "  repeatclick BUTTON --speed PER_SEC [RATE]    repeated clicks        (mode 8)\n"
      "  keys \"OUTPUT, OUTPUT, ...\" [--on MS] [--interval MS]\n"
      "       [--repeats N --unit output|series]      a key series           (mode 9)\n"
      "\n"
      "  RATE is [--accel N | --no-accel] [--repeats N].\n"
      "  PER_SEC: outputs per second, " + TenthsSpan(SettingNumber::ContinuousSpeedIndex) +
      " (one decimal). DOTS and N: " + Span(SettingNumber::SpeedIndex) +
      ".\n"
      "  --accel N: acceleration index " + Span(SettingNumber::AccelerationIndex) +
      "; without --accel or --no-accel the rate\n"
      "    accelerates with the default index (500 for move and wheel, 100 for\n"
      "    repeatkey and repeatclick).\n"
      "  --repeats N: " + Span(SettingNumber::NumberOfRepeats) +
      " repetitions; without it the output repeats until the\n"
      "    pedal is released.\n"
      "  OUTPUT: [MODS+]KEY[+KEY...], up to six keys pressed together; " + Span(SettingNumber::NumberOfOutputs) +
      " outputs.\n"
      "    \"none\" as an output's only key presses no key. " + TimesSpan() +
      "\n"
      "    milliseconds (default 10 each). --unit series counts whole series (two or more\n"
      "    outputs); output (the default) counts single outputs.\n"
      "  BUTTON: left, right, center.\n"
      "  DIRECTION: right, left, up, down, up-right, up-left, down-right, down-left.\n"
      "  MODS: modifiers joined by +, from\n   ";
  // The text so far ends in a newline and three spaces, and each name brings its own space, giving
  // the same four-space indent as the key list. Nothing wraps here, unlike in KeyNameList, so all
  // the modifier names share one line however many there are.
  for (const std::string& name : ModifierNames()) text += " " + name;
  // The first newline closes the line of modifier names. KeyNameList ends its own last line, so
  // the newline after it produces the empty line before the next paragraph.
  text +=
      "\n"
      "    (ctrl, shift, alt and win are the left-hand keys).\n"
      "  KEY: a name below (letter case ignored) or usage:N for any usage ID 1 to 231 of\n"
      "    the key catalogue (the window program's key lists show it as (UsageID:N)).\n"
      "    Symbol keys go by the catalogue's Japanese-layout names:\n" +
      KeyNameList() +
      "\n"
      "After programming, standard output names the pedal and describes its new setting.\n"
      "\n"
      "Examples:\n"
      "  tredbox-cli set 0 key ctrl+c\n"
      "  tredbox-cli set 1 click left+right\n"
      "  tredbox-cli set 2 move up-left --speed 200 --no-accel\n"
      "  tredbox-cli set 0 repeatkey pagedown --speed 2.5 --repeats 5\n"
      "  tredbox-cli set 1 keys \"ctrl+a, ctrl+c\" --on 50 --interval 100\n";
  return text;
}

// Gives the table of fixed help texts, keyed by the command's name as typed. It is a function's
// static: built on the first call, even with several threads, and valid until the program ends, so
// the reference may be kept.
const std::map<std::string, std::string>& Helps() {
  // Facts defined elsewhere are repeated here by hand: the format name and version of the pedals
  // document, its 64 KiB limit (kPedalsDocumentCap), and the USB IDs LookAtSystem passes on. The
  // help for set does not come from this table, because CommandHelp turns to SetHelp first. Of two
  // entries with the same key the map would keep just one, without an error.
  static const std::map<std::string, std::string> helps{
      {"list",
       "Usage: tredbox-cli list [--json]\n"
       "\n"
       "Searches for foot switches and prints one line\n"
       "each: number, pedal count, firmware version and hardware ID. A foot switch that\n"
       "cannot be opened is marked, with what to do about it.\n"
       "  --json  a JSON list: [{\"device\": 1, \"pedals\": 3, \"firmware\": [1, 2, 3],\n"
       "          \"hardware_id\": \"...\"}]; pedals and firmware are null (and\n"
       "          \"open_error\" says why) for a foot switch that could not be opened.\n"},
      {"show",
       "Usage: tredbox-cli show [--device N] [--json]\n"
       "\n"
       "Selects the foot switch (its firmware must have major version 1), reads every\n"
       "pedal and prints each pedal's name and its setting description. --device may be\n"
       "left out when only one foot switch is connected.\n"
       "  --json  the pedals document (the same as backup writes):\n"
       "          {\"format\": \"tredbox-pedals\", \"version\": 1, \"device\": 1,\n"
       "           \"hardware_id\": \"...\", \"firmware\": [1, 2, 3], \"pedals\": 3,\n"
       "           \"pedal_records\": [{\"index\": 0, \"name\": \"...\", \"mode\": 1,\n"
       "             \"common\": \"<26 hex digits>\", \"additional\": \"<126 hex digits>\",\n"
       "             \"description\": [\"...\"]}]}\n"},
      {"describe",
       "Usage: tredbox-cli describe MODE COMMON_HEX [ADDITIONAL_HEX] [--exact | --json]\n"
       "\n"
       "Prints the setting description of a pedal setting record without any foot switch:\n"
       "MODE is the output mode (0 to 255), COMMON_HEX the 13-byte parameter block as 26\n"
       "hex digits, ADDITIONAL_HEX the 63-byte extension block as 126 hex digits (zeros\n"
       "when left out). One line per description line.\n"
       "  --exact  the text exactly as the window program shows it: CR LF between\n"
       "           lines, nothing added at the end.\n"
       "  --json   {\"mode\": 0, \"lines\": [\"...\"]}\n"
       "Example: tredbox-cli describe 0 01060000000000000000000000\n"},
      {"set", ""},
      {"pedals",
       "Usage: tredbox-cli pedals [--device N] [--json] COUNT\n"
       "\n"
       "Sets the foot switch's number of pedals to COUNT (1, 2 or 3). The foot switch\n"
       "reports the new count from the next search.\n"
       "  --json  {\"action\": \"pedals\", \"device\": 1, \"previous_pedals\": 3, \"pedals\": 2}\n"},
      {"reset",
       "Usage: tredbox-cli reset [--device N] [--yes] [--json]\n"
       "\n"
       "Returns every pedal to its factory setting: pedal 0 clicks the left button,\n"
       "pedal 1 sends Enter, pedal 2 clicks the right button. Without --yes it asks on\n"
       "the terminal first, and refuses when standard input is not a terminal.\n"
       "  --yes   reset without asking.\n"
       "  --json  what was sent, as set --json prints it (\"action\": \"reset\").\n"},
      {"backup",
       "Usage: tredbox-cli backup [--device N] [--force] FILE|-\n"
       "\n"
       "Reads every pedal and writes the pedals document (as show --json prints it) to\n"
       "FILE, or to standard output for -. An existing FILE is never overwritten unless\n"
       "--force is given.\n"},
      {"restore",
       "Usage: tredbox-cli restore [--device N] [--dry-run] [--json] FILE|-\n"
       "\n"
       "Reads a pedals document written by backup (or show --json) from FILE, or from\n"
       "standard input for -, checks all of it first (format and version, JSON types,\n"
       "hex lengths, pedal indices unique and present on the foot switch) and only then\n"
       "programs every pedal in it, in the file's order. A bad file is refused, naming\n"
       "the fault, and nothing is written to the foot switch. The document need not\n"
       "come from the same foot switch. FILE must be a regular file; the document may\n"
       "hold at most 64 KiB.\n"
       "  --dry-run  check the file against the foot switch and print what would be\n"
       "             sent; send nothing.\n"
       "  --json     what was sent, as set --json prints it (\"action\": \"restore\").\n"},
      {"doctor",
       "Usage: tredbox-cli doctor [--json]\n"
       "\n"
       "Says why a foot switch is not found or cannot be used, and what to do. For each\n"
       "HID interface of the foot switch's USB device (1f2c:0d3e) it reports, in plain\n"
       "English: on Linux the device node, its interface number and whether you may open\n"
       "it (if not, why, from udev's record of the node, the rules, your groups and\n"
       "logind's seat), and any other program that has it open; on Windows the\n"
       "hardware IDs, the open result with its error code and the report lengths; and\n"
       "whether the foot switch answers its identification (firmware and pedal count).\n"
       "The keyboard and mouse interfaces (0 and 1) are expected and are not errors.\n"
       "Nothing is sent to a foot switch another program has open. Ends with 0 when at\n"
       "least one foot switch is usable, otherwise with 3.\n"
       "  --json  the same facts as one JSON document: {\"interfaces\": [{\"path\": \"...\",\n"
       "          \"hardware_ids\": [\"...\"], \"interface\": 2, \"foot_switch\": true,\n"
       "          \"open\": {\"write\": 0, \"read\": 0}, \"answer\": {\"firmware\": [1, 0, 0],\n"
       "          \"pedals\": 3}, \"state\": \"usable\", ...}], \"usable\": 1, ...}\n"},
      {"watch",
       "Usage: tredbox-cli watch [--device N] [--json]\n"
       "\n"
       "Prints which pedals are pressed whenever that changes, until interrupted (Ctrl+C).\n"
       "Ends with an error (exit code 1) when the foot switch stops answering.\n"
       "  --json  one JSON object a line, flushed at once:\n"
       "          {\"pressed\": [0], \"names\": [\"...\"]}\n"},
  };
  return helps;
}

}  // namespace

// The command list repeats the keys of the table in Helps, and the exit codes repeat the constants
// in exit_codes.h. Neither is derived, so a new command or code must be entered in both places.
std::string ToolHelp() {
  return "Usage: tredbox-cli [--simulate[=FILE]] [--trace=FILE] [--record=FILE [--force]] [--log] [--lang=ja|en]\n"
         "                   COMMAND [ARGS...]\n"
         "\n"
         "Configures a VELKIN Tredbox USB foot switch from a terminal or a script.\n"
         "\n"
         "Commands:\n"
         "  list      list the connected foot switches\n"
         "  show      show what every pedal of a foot switch does\n"
         "  describe  describe a pedal setting record (no foot switch needed)\n"
         "  set       program one pedal\n"
         "  pedals    set the number of pedals\n"
         "  reset     return every pedal to its factory setting\n"
         "  backup    save every pedal's setting to a file\n"
         "  restore   program the pedals from such a file\n"
         "  watch     show which pedals are pressed\n"
         "  doctor    say why a foot switch is not found or not usable, and the fix\n"
         "\n"
         "Options:\n"
         "  --simulate       use the built-in virtual foot switch instead of real devices\n"
         "  --simulate=FILE  use the virtual foot switches of a scenario file, or play back\n"
         "                   a recording made with --record\n"
         "  --trace=FILE     write every request the virtual foot switches receive to FILE\n"
         "                   (one JSON object a line) and their final state at the end\n"
         "  --record=FILE    record every exchange with the foot switches in FILE, one JSON\n"
         "                   line each, for a problem report (see the README); an\n"
         "                   existing FILE is refused unless --force is given\n"
         "  --force          let --record (and backup) replace an existing file\n"
         "  --log            append the diagnostic log to Tredbox.log in this directory\n"
         "  --lang=LANG      the language of the setting descriptions and pedal names:\n"
         "                   ja (Japanese, the default) or en (English); JSON output\n"
         "                   keeps the Japanese texts\n"
         "  --help           this help; tredbox-cli COMMAND --help for a command's\n"
         "  --version        the version of tredbox-cli\n"
         "\n"
         "Exit codes: 0 done; 1 an exchange with the foot switch failed, the foot switch\n"
         "was rejected, or the recording or trace could not be written whole; 2 bad usage or bad input (nothing was sent); 3 no foot switch found;\n"
         "4 another program holds the foot switch (nothing was sent).\n"
         "Results go to standard output; messages and questions to standard error.\n"
         "A command's options stand after the command: tredbox-cli show --device 2\n";
}

// The name must match exactly, letter case included: "Set" finds nothing. The caller gets its own
// copy of the text.
std::string CommandHelp(const std::string& command) {
  // This has to come before the lookup, since set also has an entry in the table and its full text
  // exists only in SetHelp.
  if (command == "set") return SetHelp();
  const auto found = Helps().find(command);
  // Helps returns the same map on both calls, which is what makes comparing the iterator with
  // end() valid; a map returned by value would break this.
  return found == Helps().end() ? std::string() : found->second;
}

}  // namespace tredbox::cli
