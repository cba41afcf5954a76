// The program's command line: the real devices without arguments, the demo with them.
#include <gtest/gtest.h>

#include "app/launch_options.h"

namespace tredbox {
namespace {

// The list starts at the first real argument and holds no program path: a plain word such as
// "whatever" is refused as unexpected, so a caller that passed argv[0] along would get an error on
// every start.
TEST(ParseLaunchOptions, WithoutArgumentsUsesTheRealDevices) {
  const ParsedLaunchOptions parsed = ParseLaunchOptions({});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.options.Demo());
  EXPECT_FALSE(parsed.options.searchAtStart);
  EXPECT_FALSE(parsed.options.quitAfterMs);
  EXPECT_FALSE(parsed.options.openAdvancedPedal);
  EXPECT_FALSE(parsed.options.openStandardPedal);
}

TEST(ParseLaunchOptions, ReadsTheDemoOptions) {
  // All the options go in one call because they depend on each other: --trace is accepted here
  // only together with --simulate, and the refusal test below has it failing alone.
  const ParsedLaunchOptions parsed = ParseLaunchOptions(
      {"--simulate=examples/two.json", "--trace=out.jsonl", "--search", "--quit-after=250", "--screenshot=a.png",
       "--open-advanced=2", "--open-standard=1"});
  // ASSERT rather than EXPECT: after an error the values below would say nothing, so the test
  // stops and prints the message.
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.Demo());
  EXPECT_EQ(parsed.options.scenarioFile, "examples/two.json");
  EXPECT_EQ(parsed.options.traceFile, "out.jsonl");
  EXPECT_TRUE(parsed.options.searchAtStart);
  EXPECT_EQ(parsed.options.quitAfterMs, 250);
  EXPECT_EQ(parsed.options.screenshotFile, "a.png");
  EXPECT_EQ(parsed.options.openAdvancedPedal, 2);
  EXPECT_EQ(parsed.options.openStandardPedal, 1);

  // Without a file, --simulate still turns the demo on and leaves scenarioFile empty, so an empty
  // scenarioFile must not be read as "no demo".
  const ParsedLaunchOptions builtIn = ParseLaunchOptions({"--simulate"});
  EXPECT_TRUE(builtIn.options.Demo());
  EXPECT_TRUE(builtIn.options.scenarioFile.empty());
}

TEST(ParseLaunchOptions, RecordsWithOrWithoutTheDemo) {
  // Unlike --trace, --record stands without --simulate and does not switch the demo on.
  const ParsedLaunchOptions real = ParseLaunchOptions({"--record=session.jsonl"});
  ASSERT_TRUE(real.error.empty()) << real.error;
  EXPECT_FALSE(real.options.Demo());
  EXPECT_EQ(real.options.recordFile, "session.jsonl");
  // The name is filled in although the arguments do not contain it.
  EXPECT_EQ(real.options.program, "tredbox");
  EXPECT_NE(ParseLaunchOptions({"--record"}).error.find("--record=FILE"), std::string::npos);
  // The message builds the corrected form from the word that follows: "--record" and "s.jsonl"
  // give "--record=s.jsonl". Only that part is searched for, so the rest of the wording may
  // change.
  EXPECT_NE(ParseLaunchOptions({"--record", "s.jsonl"}).error.find("--record=s.jsonl"), std::string::npos);
}

TEST(ParseLaunchOptions, LeavesQtsOwnOptionsToQt) {
  const ParsedLaunchOptions parsed =
      ParseLaunchOptions({"-platform", "offscreen", "-style", "fusion", "-reverse", "-stylesheet=a.qss", "--simulate"});
  // An option's value has to be skipped with it: "offscreen" or "fusion" read on its own would be
  // refused as an unexpected argument. --simulate comes last to show that reading went on past
  // them all.
  EXPECT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_TRUE(parsed.options.Demo());
}

TEST(ParseLaunchOptions, PassesEveryOptionQtDocumentsOnWithOneDashOrTwo) {
  const std::vector<std::string> withValue{"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                                           "geometry", "style", "stylesheet", "name", "title", "icon", "visual"};
  // These take no value. If one were moved to the list above, it would swallow the --search after
  // it and searchAtStart would stay false.
  const std::vector<std::string> alone{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
  for (const std::string dashes : {"-", "--"}) {
    // The value is taken with its option, so the word after it is read as the program's.
    for (const std::string& name : withValue) {
      const ParsedLaunchOptions parsed = ParseLaunchOptions({dashes + name, "value", "--search"});
      EXPECT_EQ(parsed.error, "") << dashes + name;
      EXPECT_TRUE(parsed.options.searchAtStart) << dashes + name;
    }
    for (const std::string& name : alone) {
      const ParsedLaunchOptions parsed = ParseLaunchOptions({dashes + name, "--search"});
      EXPECT_EQ(parsed.error, "") << dashes + name;
      EXPECT_TRUE(parsed.options.searchAtStart) << dashes + name;
    }
    // These are also accepted with their value after '='. That does not hold for every option with
    // a value: "--display=:9" is among the refused look-alikes below.
    for (const std::string withEquals : {"style=fusion", "stylesheet=a.qss", "qmljsdebugger=port:3768"})
      EXPECT_EQ(ParseLaunchOptions({dashes + withEquals}).error, "") << dashes + withEquals;
  }
  // Look-alikes are still refused.
  for (const std::string unknown : {"---platform", "--platforms", "-styles=x", "--display=:9"})
    EXPECT_EQ(ParseLaunchOptions({unknown}).error, "unknown option '" + unknown + "' (see tredbox --help)");
}

TEST(ParseLaunchOptions, QtsOptionsThatSayWhereTheWindowGoesKeepTheirValues) {
  struct Case {
    std::vector<std::string> arguments;
    // In the rows {} means nullopt, that is, the option was not given, which is not the same as an
    // empty string.
    std::optional<std::string> platform, display, pluginPath;
  };
  const std::vector<Case> cases{
      {{"-display", ":9"}, {}, ":9", {}},
      {{"--display", "host:1"}, {}, "host:1", {}},
      {{"-platform", "offscreen"}, "offscreen", {}, {}},
      {{"--platform", "wayland;xcb"}, "wayland;xcb", {}, {}},
      {{"-platformpluginpath", "/opt/qt"}, {}, {}, "/opt/qt"},
      // The last one counts, as in Qt.
      {{"-platform", "xcb", "--simulate", "-platform", "wayland"}, "wayland", {}, {}},
      {{"-style", "fusion"}, {}, {}, {}},
      {{"--simulate"}, {}, {}, {}},
      {{}, {}, {}, {}},
      // Without its value Qt ignores the option.
      {{"--display"}, {}, {}, {}},
      {{"-platform"}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // One row has no arguments at all, so arguments[0] may only be read after this check.
    const std::string name = c.arguments.empty() ? "(none)" : c.arguments[0];
    const ParsedLaunchOptions parsed = ParseLaunchOptions(c.arguments);
    // An option of Qt's that lacks its value is no error here either; its field just stays
    // nullopt.
    EXPECT_EQ(parsed.error, "") << name;
    EXPECT_EQ(parsed.options.qtPlatform, c.platform) << name;
    EXPECT_EQ(parsed.options.qtDisplay, c.display) << name;
    EXPECT_EQ(parsed.options.qtPlatformPluginPath, c.pluginPath) << name;
  }
}

TEST(ParseLaunchOptions, HelpAndVersion) {
  EXPECT_TRUE(ParseLaunchOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"-h"}).options.help);
  EXPECT_TRUE(ParseLaunchOptions({"--version"}).options.version);
  EXPECT_NE(LaunchHelpText().find("--simulate=FILE"), std::string::npos);
}

TEST(ParseLaunchOptions, RefusesWhatItDoesNotKnowNamingIt) {
  // Each row pairs the arguments with the whole message. The word after an option decides which
  // one comes: --trace followed by "t.jsonl" gets the corrected form, --trace at the end gets the
  // general --trace=FILE.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{"--simulated"}, "unknown option '--simulated' (see tredbox --help)"},
      {{"-x"}, "unknown option '-x' (see tredbox --help)"},
      {{"whatever"}, "unexpected argument 'whatever' (see tredbox --help)"},
      {{"--simulate", "two.json"}, "a file is given with '=': --simulate=two.json"},
      {{"--simulate", "--trace", "t.jsonl"}, "a file is given with '=': --trace=t.jsonl"},
      {{"--simulate", "--trace"}, "--trace needs a file name: --trace=FILE"},
  };
  for (const auto& [arguments, error] : cases) EXPECT_EQ(ParseLaunchOptions(arguments).error, error) << arguments[0];
}

TEST(ParseLaunchOptions, RefusesOptionsThatCannotBeUsed) {
  // Only the refusal counts here, not its wording. Numbers are checked strictly: "01" is refused
  // although it would convert to 1, and 3 is out of range for a pedal while 2 is accepted above.
  const std::vector<std::vector<std::string>> refused{
      {"--simulate="}, {"--trace=t.jsonl"}, {"--simulate", "--trace"}, {"--simulate", "--trace="},
      {"--quit-after=soon"}, {"--quit-after=-5"}, {"--quit-after="}, {"--screenshot="},
      {"--open-advanced=3"}, {"--open-advanced="}, {"--open-advanced=01"}, {"--open-standard=3"},
      {"--open-standard=-1"}};
  for (const auto& arguments : refused) {
    const ParsedLaunchOptions parsed = ParseLaunchOptions(arguments);
    // Labelled by the last argument, since rows such as --simulate with --trace= begin with an
    // option that is fine by itself.
    EXPECT_FALSE(parsed.error.empty()) << arguments.back();
  }
}

TEST(ParseLaunchOptions, TakesTheLanguageOfTheRun) {
  // It must stay nullopt and not default to Japanese: RunLanguage puts the command line first, so
  // a default set here would override the remembered choice.
  EXPECT_EQ(ParseLaunchOptions({}).options.language, std::nullopt) << "no language unless the command line says";
  EXPECT_EQ(ParseLaunchOptions({"--lang=en"}).options.language, Language::English);
  EXPECT_EQ(ParseLaunchOptions({"--simulate", "--lang=ja"}).options.language, Language::Japanese);
  // The last one counts, as for Qt's options.
  EXPECT_EQ(ParseLaunchOptions({"--lang=ja", "--lang=en"}).options.language, Language::English);
  EXPECT_NE(LaunchHelpText().find("--lang=LANG"), std::string::npos);
}

TEST(ParseLaunchOptions, RefusesALanguageItDoesNotHave) {
  // The names are matched exactly, so "EN" is refused although "en" is known, and an empty value
  // is quoted as "" in the message.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"--lang=fr", "unknown language \"fr\" in --lang (ja or en)"},
      {"--lang=EN", "unknown language \"EN\" in --lang (ja or en)"},
      {"--lang=", "unknown language \"\" in --lang (ja or en)"},
      {"--lang", "--lang takes its language with '=': --lang=en or --lang=ja"},
  };
  for (const auto& [argument, error] : cases) EXPECT_EQ(ParseLaunchOptions({argument}).error, error) << argument;
  // "--lang en": the word is not taken for the language.
  EXPECT_FALSE(ParseLaunchOptions({"--lang", "en"}).error.empty());
}

}  // namespace
}  // namespace tredbox
