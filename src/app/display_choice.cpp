/*
 * Picks the Qt platform to open the window on by testing whether a display answers before Qt is
 * asked to use it. The settings, gathered from two command-line arguments and the environment, are
 * turned into an ordered list of candidates, and the first one without a problem wins. Each
 * rejected candidate leaves a line in the choice, from which the message for a start without a
 * display is built. Sockets, ports and plugins are reached through the probes passed in, so the
 * decision itself depends on its two arguments alone.
 */
#include "app/display_choice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tredbox {

namespace {

// One platform to try, as named, and where it was named ("QT_QPA_PLATFORM=xcb").
struct Candidate {
  // Kept as written, options included, since this text becomes the chosen platform; the checks use
  // PluginName instead.
  std::string platform;
  std::string origin;
};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An empty variable counts as unset throughout, so callers may use front() on a value that passed
// this test.
bool Set(const std::optional<std::string>& value) { return value.has_value() && !value->empty(); }

// Splits at semicolons and drops empty parts: "wayland;;xcb" gives two entries, ";" gives none.
// The min turns npos into the list's size, so the last part ends there and start then passes the
// size, ending the loop.
std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    if (end > start) parts.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The plugin's name: the platform without its ":options", compared as Qt does, in lower case.
std::string PluginName(const std::string& platform) { return Lower(platform.substr(0, platform.find(':'))); }

// Matches "wayland" and names such as "wayland-egl", but not "waylandx": the rfind from position 0
// is a prefix test.
bool IsWayland(const std::string& name) { return name == "wayland" || name.rfind("wayland-", 0) == 0; }

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Why the Wayland display does not answer; nullopt when it does.
std::optional<std::string> WaylandProblem(const DisplaySettings& settings, const DisplayProbes& probes) {
  // A connection the compositor handed over: there is nothing to look up, and trying it
  // would take it away from Qt.
  if (Set(settings.waylandSocket)) return std::nullopt;
  // The fallback matters when a platform list names wayland while WAYLAND_DISPLAY is unset; the
  // suffix then tells the user that the name was assumed.
  const std::string name = Set(settings.waylandDisplay) ? *settings.waylandDisplay : "wayland-0";
  const std::string unset = Set(settings.waylandDisplay) ? "" : " (WAYLAND_DISPLAY is not set)";
  std::string path;
  if (name.front() == '/') {
    path = name;
  } else if (!Set(settings.xdgRuntimeDir)) {
    return "XDG_RUNTIME_DIR is not set, so the socket of " + name + unset + " cannot be found";
  } else {
    path = *settings.xdgRuntimeDir + "/" + name;
  }
  if (!probes.unixSocketAnswers(path)) return "nothing answers at " + path + unset;
  return std::nullopt;
}

// Why the X display `name` does not answer; nullopt when it does. `what` says where the
// name came from.
std::optional<std::string> XProblem(const std::string& name, const std::string& what, const DisplayProbes& probes) {
  if (name.empty()) return what + " is not set";
  // A socket's path, possibly followed by ":n".
  if (name.front() == '/') {
    if (probes.unixSocketAnswers(name)) return std::nullopt;
    // The whole name is tried first, as a colon may belong to the file's own name; only then is
    // the part from the last colon dropped.
    const std::size_t colon = name.rfind(':');
    if (colon != std::string::npos && probes.unixSocketAnswers(name.substr(0, colon))) return std::nullopt;
    return "no X server answers at " + name;
  }
  // [protocol/]host:display[.screen]
  std::string rest = name;
  std::string protocol;
  const std::size_t colon = rest.rfind(':');
  const std::size_t slash = rest.find('/');
  // A slash counts as a protocol's end only before the last colon. "tcp/host:1.0" gives protocol
  // "tcp" and leaves "host:1.0", from which come host "host", number "1" and port 6001.
  if (slash != std::string::npos && colon != std::string::npos && slash < colon) {
    protocol = Lower(rest.substr(0, slash));
    rest = rest.substr(slash + 1);
  }
  // Searched again because rest may have been shortened, which makes the earlier colon position
  // stale.
  const std::size_t at = rest.rfind(':');
  if (at == std::string::npos) return what + " \"" + name + "\" is not an X display name such as :0 or host:0";
  const std::string host = rest.substr(0, at);
  std::string number = rest.substr(at + 1);
  number = number.substr(0, number.find('.'));
  // Five digits at most keep std::stoi within int. A host still ending in a colon, as in
  // "host::0", is refused, while "::1:0" passes with host "::1".
  if (!AllDigits(number) || number.size() > 5 || (!host.empty() && host.back() == ':'))
    return what + " \"" + name + "\" is not an X display name such as :0 or host:0";
  const int display = std::stoi(number);
  // No host means the local socket: ":0" and "unix:0" both lead to /tmp/.X11-unix/X0.
  if (host.empty() || host == "unix" || protocol == "unix") {
    const std::string socket = "/tmp/.X11-unix/X" + number;
    // The server listens on the file and, on Linux, on the same name in the abstract
    // namespace; the client library takes either.
    if (probes.unixSocketAnswers("@" + socket) || probes.unixSocketAnswers(socket)) return std::nullopt;
    return "no X server answers at " + socket;
  }
  const int port = 6000 + display;
  // The highest display that still has a TCP port is 59535, at port 65535.
  if (port > 65535) return what + " \"" + name + "\" is not an X display name such as :0 or host:0";
  if (probes.tcpAnswers(host, port)) return std::nullopt;
  return "no X server answers at " + host + ", TCP port " + std::to_string(port);
}

// Why `candidate` cannot be used; nullopt when it can.
std::optional<std::string> Problem(const Candidate& candidate, const DisplaySettings& settings,
                                   const DisplayProbes& probes) {
  const std::string name = PluginName(candidate.platform);
  if (name.empty()) return std::string("no platform is named");
  std::optional<std::string> problem;
  if (IsWayland(name)) {
    problem = WaylandProblem(settings, probes);
  } else if (name == "xcb") {
    // -display overrides DISPLAY here, also when xcb was named by a platform list.
    problem = Set(settings.displayArgument) ? XProblem(*settings.displayArgument, "-display", probes)
                                            : XProblem(settings.display.value_or(""), "DISPLAY", probes);
  }
  if (problem) return problem;
  // Asked after the display check, so the messages below can say that only the plugin is lacking.
  // Platforms other than Wayland and xcb get this check alone.
  if (!probes.platformInstalled(name)) {
    if (IsWayland(name)) return "the display answers, but Qt's Wayland platform plugin is not installed (qt6-wayland)";
    if (name == "xcb") return "the display answers, but Qt's X platform plugin is not installed (qt6-qpa-plugins)";
    return "Qt has no platform plugin of that name";
  }
  return std::nullopt;
}

std::string Label(const Candidate& candidate) {
  const std::string name = PluginName(candidate.platform);
  const std::string kind = IsWayland(name) ? "Wayland" : name == "xcb" ? "X" : "platform " + candidate.platform;
  return kind + " (" + candidate.origin + ")";
}

std::vector<Candidate> Candidates(const DisplaySettings& settings) {
  std::vector<Candidate> candidates;
  if (Set(settings.platformArgument) || Set(settings.qtQpaPlatform)) {
    // The platforms named are the only ones; -platform comes before the variable, as in Qt.
    const bool argument = Set(settings.platformArgument);
    const std::string& list = argument ? *settings.platformArgument : *settings.qtQpaPlatform;
    const std::string origin = argument ? "-platform " + list : "QT_QPA_PLATFORM=" + list;
    for (const std::string& platform : SplitList(list)) candidates.push_back({platform, origin});
    // A list such as ";" names nothing; the empty entry makes Problem report that, instead of the
    // message about unset variables.
    if (candidates.empty()) candidates.push_back({"", origin});
    return candidates;
  }
  if (Set(settings.displayArgument)) candidates.push_back({"xcb", "-display " + *settings.displayArgument});
  if (Set(settings.waylandSocket)) {
    candidates.push_back({"wayland", "WAYLAND_SOCKET=" + *settings.waylandSocket});
  } else if (Set(settings.waylandDisplay)) {
    candidates.push_back({"wayland", "WAYLAND_DISPLAY=" + *settings.waylandDisplay});
  }
  // DISPLAY is left out beside -display because Problem would test the -display value again for
  // it.
  if (Set(settings.display) && !Set(settings.displayArgument))
    candidates.push_back({"xcb", "DISPLAY=" + *settings.display});
  return candidates;
}

// Copies the value, so later changes to the environment do not reach the settings.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

DisplayChoice ChooseDisplay(const DisplaySettings& settings, const DisplayProbes& probes) {
  DisplayChoice choice;
  const std::vector<Candidate> candidates = Candidates(settings);
  if (candidates.empty()) {
    // Without this line the message would have a heading and no reason under it.
    choice.tried.push_back("neither WAYLAND_DISPLAY nor DISPLAY is set");
    return choice;
  }
  for (const Candidate& candidate : candidates) {
    if (const std::optional<std::string> problem = Problem(candidate, settings, probes)) {
      choice.tried.push_back(Label(candidate) + ": " + *problem);
      continue;
    }
    // Lines of candidates that failed earlier stay in tried even on success, so a filled list does
    // not by itself mean failure.
    choice.platform = candidate.platform;
    return choice;
  }
  return choice;
}

std::string NoDisplayMessage(const DisplayChoice& choice) {
  std::string message = "tredbox: no display to open the window on:\n";
  for (const std::string& line : choice.tried) message += "  " + line + "\n";
  message += "Start it from a desktop session, or use tredbox-cli in a terminal.\n";
  return message;
}

DisplaySettings DisplaySettingsFromEnvironment(std::optional<std::string> platformArgument,
                                               std::optional<std::string> displayArgument) {
  DisplaySettings settings;
  settings.platformArgument = std::move(platformArgument);
  settings.displayArgument = std::move(displayArgument);
  settings.qtQpaPlatform = Variable("QT_QPA_PLATFORM");
  settings.waylandDisplay = Variable("WAYLAND_DISPLAY");
  settings.waylandSocket = Variable("WAYLAND_SOCKET");
  settings.xdgRuntimeDir = Variable("XDG_RUNTIME_DIR");
  settings.display = Variable("DISPLAY");
  return settings;
}

}  // namespace tredbox
