/*
 * Turns recorded calls into JSON lines and back. A single table gives each kind of call its name,
 * its permitted keys and the format version that brought it in. ParseRecording takes the first
 * line as the header, then looks up each later line's call in that table, refuses stray keys and
 * leaves the values to ReadCall. HeaderLine and CallLine write what those two read. A key added to
 * a call therefore has to be added in three places: the table, ReadCall and CallLine.
 */
#include "simulation/recorded_call.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "formats/hex_text.h"
#include "formats/json_checker.h"
#include "simulation/scenario.h"

namespace tredbox {
namespace {

using Json = nlohmann::ordered_json;

// The keys are those a line may hold, not those it must hold. ReadCall decides which may be left
// out, by asking Has before it reads them.
struct CallLayout {
  CallKind kind;
  const char* name;
  std::set<std::string> keys;  // besides "call" and "us"
  // A recording older than this does not know the call: "holder" in a version 1 recording is
  // refused like any unknown name.
  int sinceVersion = 1;
};

// Built once, on first use, and never changed after that, so the pointers and references that
// LayoutOf and ParseRecording take into it stay valid.
const std::vector<CallLayout>& CallLayouts() {
  static const std::vector<CallLayout> layouts = {
      {CallKind::BeginEnumeration, "begin_enumeration", {}},
      {CallKind::Enumerate, "enumerate", {"index", "found", "code"}},
      {CallKind::HardwareIds, "hardware_ids", {"index", "ids", "foot_switch"}},
      {CallKind::DevicePath, "device_path", {"index", "found", "path"}},
      {CallKind::EndEnumeration, "end_enumeration", {}},
      {CallKind::Open, "open", {"interface", "access", "handle", "code", "device"}},
      {CallKind::Holder, "holder", {"interface", "pid", "program"}, 2},
      {CallKind::Close, "close", {"handle"}},
      {CallKind::Discard, "discard", {"handle"}},
      {CallKind::Write, "write", {"handle", "request", "code"}},
      {CallKind::Read, "read", {"handle", "code", "reply"}},
      {CallKind::Wait, "wait", {"limit_ms", "outcome", "code", "transferred", "reply"}},
      {CallKind::Cancel, "cancel", {"handle", "outcome"}},
      {CallKind::End, "end", {}, 2},
  };
  return layouts;
}

// Every kind needs a row in the table. The last row, "end", is the answer for a kind that has
// none.
const CallLayout& LayoutOf(CallKind kind) {
  for (const CallLayout& layout : CallLayouts())
    if (layout.kind == kind) return layout;
  return CallLayouts().back();
}

// The outcomes a recording may name. ReadCall compares a line's text with WaitOutcomeName of each,
// so a new outcome must be listed here before it can be read back.
constexpr WaitOutcome kWaitOutcomes[] = {WaitOutcome::Done, WaitOutcome::TimedOut, WaitOutcome::Failed,
                                         WaitOutcome::CompletedWithError, WaitOutcome::ShortTransfer};

const char* PlatformName() {
#if defined(_WIN32)
  return "windows";
#elif defined(__linux__)
  return "linux";
#else
  return "other";
#endif
}

// One line's keys, read with the checks of a person's file; `where` of each fault is the key.
class LineReader : public JsonChecker<ScenarioError> {
 public:
  // Keeps a reference to the line, so the line must outlive the reader. ParseRecording makes a
  // reader for a single ReadCall while its line is still in scope.
  LineReader(const std::string& source, const json& line) : JsonChecker(source), line_(line) {}

  bool Has(const char* key) const { return line_.contains(key); }
  const json& At(const char* key) const { return Member(line_, key, ""); }
  // ReadCall counts on this not returning: after a refusal it would go on to use the value it has
  // just found wrong.
  void Refuse(const char* key, const std::string& why) const { Fail(key, why); }

  long long Number(const char* key, long long low, long long high) const { return Integer(At(key), key, low, high); }
  // The range is checked before the cast, so no bits are lost: 4294967295 is taken, while
  // 4294967296 and -1 are refused.
  std::uint32_t Code(const char* key) const { return static_cast<std::uint32_t>(Number(key, 0, UINT32_MAX)); }
  // The type is checked first because get<bool> on another type throws the JSON library's own
  // exception, which names neither file nor line.
  bool Flag(const char* key) const {
    if (!At(key).is_boolean()) Fail(key, "must be true or false");
    return At(key).get<bool>();
  }
  std::string String(const char* key) const { return Text(At(key), key); }
  Report Bytes(const char* key) const { return Hex<kReportSize>(At(key), key); }
  // Only an absent key gives nullopt. A key that is there is checked as strictly as a required
  // one.
  std::optional<Report> OptionalBytes(const char* key) const {
    return Has(key) ? std::optional<Report>(Bytes(key)) : std::nullopt;
  }

 private:
  const json& line_;
};

// Expects the line's keys to have been checked against the kind's layout already, so it looks only
// at types, ranges and keys that contradict each other. Members that belong to other kinds keep
// their defaults, which lets two calls be compared as a whole.
RecordedCall ReadCall(const LineReader& read, CallKind kind) {
  RecordedCall call;
  call.kind = kind;
  // Any call may leave out its duration. It then stays unset, which is not the same as a call that
  // took 0.
  if (read.Has("us")) call.micros = read.Number("us", 0, LLONG_MAX);
  switch (kind) {
    case CallKind::BeginEnumeration:
    case CallKind::EndEnumeration:
    case CallKind::End:
      break;
    case CallKind::Enumerate:
      call.index = static_cast<int>(read.Number("index", 0, INT_MAX));
      call.found = read.Flag("found");
      call.code = read.Code("code");
      break;
    case CallKind::HardwareIds: {
      call.index = static_cast<int>(read.Number("index", 0, INT_MAX));
      const auto& ids = read.At("ids");
      // Null and an empty list are different answers: null leaves ids unset, while [] gives a list
      // with nothing in it. That is why emplace comes before the loop.
      if (!ids.is_null()) {
        if (!ids.is_array()) read.Refuse("ids", "must be a list of texts, or null");
        call.ids.emplace();
        for (const auto& id : ids) {
          if (!id.is_string()) read.Refuse("ids", "must be a list of texts, or null");
          call.ids->push_back(id.get<std::string>());
        }
      }
      call.footSwitch = read.Flag("foot_switch");
      break;
    }
    case CallKind::DevicePath:
      call.index = static_cast<int>(read.Number("index", 0, INT_MAX));
      call.found = read.Flag("found");
      if (read.Has("path")) {
        // A path contradicts "found": false. The reverse is allowed: an interface may be found and
        // have no path in the recording.
        if (!call.found) read.Refuse("path", "is given for an interface whose path was not found");
        call.path = read.String("path");
      }
      break;
    case CallKind::Open: {
      // -1 is the member's default and stands for no place in the enumeration, so it is accepted
      // here, while the "index" of other calls starts at 0.
      call.interfaceIndex = static_cast<int>(read.Number("interface", -1, INT_MAX));
      const std::string access = read.String("access");
      if (access != "write" && access != "read") read.Refuse("access", "must be \"write\" or \"read\"");
      call.access = access == "write" ? Access::Write : Access::Read;
      // Any whole number that fits is accepted, negative ones included, since the handle is only a
      // number taken from the recording.
      call.handle = read.Number("handle", LLONG_MIN, LLONG_MAX);
      call.code = read.Code("code");
      call.device = static_cast<int>(read.Number("device", 0, INT_MAX));
      break;
    }
    case CallKind::Holder:
      call.interfaceIndex = static_cast<int>(read.Number("interface", -1, INT_MAX));
      // The upper limit follows the size of long on the system that reads, so the cast keeps the
      // value. Where long has 32 bits, a pid above 2147483647 is refused.
      call.holder.pid = static_cast<long>(read.Number("pid", 0, LONG_MAX));
      call.holder.program = read.String("program");
      break;
    case CallKind::Close:
    case CallKind::Discard:
      call.handle = read.Number("handle", LLONG_MIN, LLONG_MAX);
      break;
    case CallKind::Write:
      call.handle = read.Number("handle", LLONG_MIN, LLONG_MAX);
      call.request = read.OptionalBytes("request");
      call.code = read.Code("code");
      break;
    case CallKind::Read:
      call.handle = read.Number("handle", LLONG_MIN, LLONG_MAX);
      call.code = read.Code("code");
      call.reply = read.OptionalBytes("reply");
      // The code has to be read before this test, which dereferences it. A reply is accepted only
      // with status::Success, and a successful read may still come without one.
      if (call.reply && *call.code != status::Success)
        read.Refuse("reply", "is given for a read that did not complete at once");
      break;
    case CallKind::Wait: {
      call.limitMs = read.Number("limit_ms", 0, LLONG_MAX);
      const std::string outcome = read.String("outcome");
      bool known = false;
      // An unknown text matches no candidate and leaves call.outcome at its default, Done, so
      // `known` is needed to tell it from a real "done".
      for (const WaitOutcome candidate : kWaitOutcomes)
        if (outcome == WaitOutcomeName(candidate)) {
          call.outcome = candidate;
          known = true;
        }
      if (!known)
        read.Refuse("outcome",
                    "must be \"done\", \"timed-out\", \"failed\", \"completed-with-error\" or \"short-transfer\"");
      // Two outcomes each bring a key of their own, which is required with that outcome and
      // refused with the others. So "timed-out" stands without "code" or "transferred",
      // "completed-with-error" needs "code", and "done" with a "code" is refused.
      const bool withError = call.outcome == WaitOutcome::CompletedWithError;
      const bool shortTransfer = call.outcome == WaitOutcome::ShortTransfer;
      if (withError) call.code = read.Code("code");
      else if (read.Has("code")) read.Refuse("code", "belongs only to a wait that completed with an error");
      // The limit is one byte less than a report, because a whole report would not be a short
      // transfer. A report of 17 bytes (34 hex digits) allows 0 to 16.
      if (shortTransfer) call.transferred = static_cast<std::uint32_t>(read.Number("transferred", 0, kReportSize - 1));
      else if (read.Has("transferred")) read.Refuse("transferred", "belongs only to a short transfer");
      call.reply = read.OptionalBytes("reply");
      if (call.reply && call.outcome != WaitOutcome::Done) read.Refuse("reply", "belongs only to a wait that is done");
      break;
    }
    case CallKind::Cancel:
      call.handle = read.Number("handle", LLONG_MIN, LLONG_MAX);
      // The key is either absent, leaving givenUp false, or holds this one text. CallLine writes
      // it by the same rule.
      if (read.Has("outcome")) {
        if (read.String("outcome") != "given-up") read.Refuse("outcome", "must be \"given-up\" when given");
        call.givenUp = true;
      }
      break;
  }
  return call;
}

// Answers false instead of throwing when the line is no object or its format is missing or no
// text, so IsRecordingText can try it on other files.
bool NamesFormat(const nlohmann::json& line) {
  if (!line.is_object()) return false;
  const auto format = line.find("format");
  return format != line.end() && format->is_string() && format->get<std::string>() == kRecordingFormat;
}

// Fills in the header, version and platform from the first line. The format's name is checked
// before the keys, so another kind of JSON file is reported as no recording and not as one with
// unknown keys.
void ReadHeader(const std::string& text, const std::string& source, Recording& recording) {
  const std::string where = source + ":1";
  const JsonChecker<ScenarioError> check(where);
  // Held by value: the parsed object is a temporary that is gone at the end of this statement.
  const nlohmann::json line = check.Object(check.Parse(text), "");
  if (!NamesFormat(line))
    throw ScenarioError(where + ": is no recording (its first line names no format \"" + kRecordingFormat + "\")");
  check.OnlyKeys(line, "", {"format", "version", "program", "program_version", "platform", "devices"});
  RecordingHeader& header = recording.header;
  const auto& version = check.Member(line, "version", "");
  // A number written as 2.0 is a floating-point value to the JSON library and is refused here,
  // although it equals 2.
  if (!version.is_number_integer()) check.Fail("version", "must be a whole number");
  // The library keeps large positive numbers as unsigned, and reading one as long long would wrap:
  // 9223372036854775808 would turn negative. Such a version counts as unknown, and the message
  // shows it as it was written because it uses dump, not the converted number.
  const bool known = !version.is_number_unsigned() || version.get<unsigned long long>() <= LLONG_MAX;
  const long long number = known ? version.get<long long>() : 0;
  if (!known || number < kOldestRecordingVersion || number > kRecordingVersion)
    throw ScenarioError(where + ": is a recording of format version " + version.dump() + "; this Tredbox plays versions " +
                        std::to_string(kOldestRecordingVersion) + " to " + std::to_string(kRecordingVersion));
  recording.version = static_cast<int>(number);
  // These four texts may be missing and then stay empty. The contains test is required, since
  // operator[] on a constant JSON object must not be given a key it lacks.
  if (line.contains("program")) header.program = check.Text(line["program"], "program");
  if (line.contains("program_version")) header.programVersion = check.Text(line["program_version"], "program_version");
  if (line.contains("platform")) recording.platform = check.Text(line["platform"], "platform");
  if (line.contains("devices")) header.devices = check.Text(line["devices"], "devices");
}

}  // namespace

const char* CallName(CallKind kind) { return LayoutOf(kind).name; }

const char* AccessName(Access access) { return access == Access::Write ? "write" : "read"; }

// These texts are part of the file format: CallLine writes them and ReadCall matches against them,
// so changing one makes existing recordings unreadable.
const char* WaitOutcomeName(WaitOutcome outcome) {
  switch (outcome) {
    case WaitOutcome::Done: return "done";
    case WaitOutcome::TimedOut: return "timed-out";
    case WaitOutcome::Failed: return "failed";
    case WaitOutcome::CompletedWithError: return "completed-with-error";
    case WaitOutcome::ShortTransfer: return "short-transfer";
  }
  return "failed";
}

// The keys appear in the order they are assigned, because Json is the ordered variant. dump
// escapes line breaks inside texts, so the result is always a single line, but it throws when a
// text is not valid UTF-8.
std::string HeaderLine(const RecordingHeader& header, int version, const std::string& platform) {
  Json line;
  line["format"] = kRecordingFormat;
  line["version"] = version;
  line["program"] = header.program;
  line["program_version"] = header.programVersion;
  line["platform"] = platform.empty() ? std::string(PlatformName()) : platform;
  line["devices"] = header.devices;
  return line.dump();
}

// The counterpart of ReadCall, kind by kind. A close of handle 5 that took 12 gives
// {"call":"close","handle":5,"us":12}.
std::string CallLine(const RecordedCall& call, bool withDuration) {
  Json line;
  line["call"] = CallName(call.kind);
  switch (call.kind) {
    case CallKind::BeginEnumeration:
    case CallKind::EndEnumeration:
    case CallKind::End:
      break;
    case CallKind::Enumerate:
      line["index"] = call.index;
      line["found"] = call.found;
      // ReadCall requires "code" for this call, as it does for open, write and read, so an unset
      // code is written as 0 and not left out.
      line["code"] = call.code.value_or(0);
      break;
    case CallKind::HardwareIds:
      line["index"] = call.index;
      line["ids"] = call.ids ? Json(*call.ids) : Json(nullptr);
      line["foot_switch"] = call.footSwitch;
      break;
    case CallKind::DevicePath:
      line["index"] = call.index;
      line["found"] = call.found;
      if (call.path) line["path"] = *call.path;
      break;
    case CallKind::Open:
      line["interface"] = call.interfaceIndex;
      line["access"] = AccessName(call.access);
      line["handle"] = call.handle;
      line["code"] = call.code.value_or(0);
      line["device"] = call.device;
      break;
    case CallKind::Holder:
      line["interface"] = call.interfaceIndex;
      line["pid"] = call.holder.pid;
      line["program"] = call.holder.program;
      break;
    case CallKind::Close:
    case CallKind::Discard:
      line["handle"] = call.handle;
      break;
    case CallKind::Write:
      line["handle"] = call.handle;
      if (call.request) line["request"] = ToHex(*call.request);
      line["code"] = call.code.value_or(0);
      break;
    case CallKind::Read:
      line["handle"] = call.handle;
      line["code"] = call.code.value_or(0);
      if (call.reply) line["reply"] = ToHex(*call.reply);
      break;
    case CallKind::Wait:
      line["limit_ms"] = call.limitMs;
      line["outcome"] = WaitOutcomeName(call.outcome);
      // Written whenever they are set, whatever the outcome. Whoever fills in the call must set
      // them only for the outcome they belong to, or ReadCall will refuse the line.
      if (call.code) line["code"] = *call.code;
      if (call.transferred) line["transferred"] = *call.transferred;
      if (call.reply) line["reply"] = ToHex(*call.reply);
      break;
    case CallKind::Cancel:
      line["handle"] = call.handle;
      if (call.givenUp) line["outcome"] = "given-up";
      break;
  }
  // Without the duration, two calls that differ only in how long they took give the same text.
  if (withDuration && call.micros) line["us"] = *call.micros;
  return line.dump();
}

// Looks at the first line only; without a line break that is the whole text. Parsing is told not
// to throw, so a scenario spread over several lines, whose first line may be just "{", gives
// false. A carriage return at the end does no harm, being white space in JSON.
bool IsRecordingText(const std::string& text) {
  const nlohmann::json line = nlohmann::json::parse(text.substr(0, text.find('\n')), nullptr, false);
  return !line.is_discarded() && NamesFormat(line);
}

// Goes through the text line by line and stops at the first fault. calls and lineOf grow together,
// so lineOf[i] is the line calls[i] came from.
Recording ParseRecording(const std::string& text, const std::string& source) {
  Recording recording;
  std::size_t start = 0;
  int number = 0;
  bool ended = false;
  // A line break at the end starts no further line. For "H\nC\n", four characters, the lines start
  // at 0 and 2, and the next start, 4, ends the loop.
  while (start < text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    std::string lineText = text.substr(start, stop - start);
    start = stop + 1;
    ++number;
    // Accepts files with Windows line ends. A blank line would otherwise hold the carriage return
    // and not count as empty below.
    if (!lineText.empty() && lineText.back() == '\r') lineText.pop_back();
    const std::string where = source + ":" + std::to_string(number);
    // Comes before blank lines are skipped, so the header has to stand on the very first line.
    // Blank lines further down are still counted, which keeps the numbers in messages true to the
    // file.
    if (number == 1) {
      ReadHeader(lineText, source, recording);
      continue;
    }
    if (lineText.empty()) continue;
    // Blank lines have been passed over by now, so they may follow the "end" line, but another
    // call may not.
    if (ended) throw ScenarioError(where + ": follows the recording's \"end\" line");
    const JsonChecker<ScenarioError> check(where);
    const nlohmann::json line = check.Object(check.Parse(lineText), "");
    if (!line.contains("call")) throw ScenarioError(where + ": names no call");
    const auto& name = line["call"];
    if (!name.is_string()) check.Fail("call", "must be a text");
    const CallLayout* layout = nullptr;
    // The version is part of the match, so a call that is too new for the recording is reported in
    // the same way as a misspelt one.
    for (const CallLayout& candidate : CallLayouts())
      if (name.get<std::string>() == candidate.name && recording.version >= candidate.sinceVersion) layout = &candidate;
    if (layout == nullptr)
      throw ScenarioError(where + ": the call " + name.dump() + " is not one of a version " +
                          std::to_string(recording.version) + " recording");
    // A copy, because the two keys common to all calls are added to it and the shared table must
    // stay as it is.
    std::set<std::string> allowed = layout->keys;
    allowed.insert({"call", "us"});
    check.OnlyKeys(line, "", allowed);
    recording.calls.push_back(ReadCall(LineReader(where, line), layout->kind));
    recording.lineOf.push_back(number);
    ended = layout->kind == CallKind::End;
  }
  // Only a text without a single character gets here with no line counted. A header alone fails
  // the next test, while a header followed by just "end" passes, since "end" is stored as a call.
  if (number == 0) throw ScenarioError(source + ": is empty");
  if (recording.calls.empty()) throw ScenarioError(source + ": holds no calls after its first line");
  return recording;
}

}  // namespace tredbox
