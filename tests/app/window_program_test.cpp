// The window program as it starts: a second copy of the same user is told so on a real
// message box and ends without a window, a log line or a platform of its own (the demo's
// trace); another user's copy stops nothing.
#include <QMessageBox>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include <QLocale>
#include <QMenu>
#include <sstream>

#include "app/own_title_bar.h"
#include "app/own_title_bars.h"
#include "app/single_instance.h"
#include "app/window_program.h"
#include "services/language_choice_file.h"
#include "services/language_choice_texts.h"
#include "services/main_window_texts.h"
#include "ui/common/text_fit.h"
#include "simulation/hid_platform_setup.h"
#include "ui/advanced/form_advanced_setting.h"
#include "ui/standard/form_standard_setting.h"
#include "ui/main/main_window_fixture.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

#if !defined(_WIN32)
namespace tredbox {
// A failed comparison names the processes.
void PrintTo(const RunningProcess& process, std::ostream* out) {
  *out << process.pid << " " << process.executable << " (user " << process.user << ")";
}
}  // namespace tredbox
#endif

namespace tredbox::testing {
namespace {

#if defined(_WIN32)
// The copies the guard can see on Windows: the mark, held here under a name of this test's
// own (the guard keeps the marks it takes until the process ends).
class OtherCopies {
 public:
  OtherCopies() : name_(L"Local\\Tredbox-test-mark-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made_)) {}
  ~OtherCopies() {
    for (HANDLE mark : marks_) CloseHandle(mark);
  }
  void AddOfThisUser() { marks_.push_back(CreateMutexW(nullptr, FALSE, name_.c_str())); }
  void GuardSees(WindowProgramSetup& setup) const { setup.instanceMark = name_; }

 private:
  static inline int made_ = 0;
  std::wstring name_;
  std::vector<HANDLE> marks_;
};
#else
// A process table under a temporary directory: this process (pid 100) and others.
class OtherCopies {
 public:
  OtherCopies() { Add(100, "/usr/bin/tredbox", 1000); std::filesystem::create_directory_symlink("100", dir_.path() / "self"); }
  void Add(int pid, const std::string& executable, long user) {
    const auto dir = dir_.path() / std::to_string(pid);
    std::filesystem::create_directories(dir);
    std::filesystem::create_symlink(executable, dir / "exe");
    std::ofstream(dir / "status") << "Name:\tx\nUid:\t" << user << "\t" << user << "\t" << user << "\t" << user << "\n";
  }
  // Under another path: the name is what makes it a copy.
  void AddOfThisUser() { Add(200, "/opt/elsewhere/tredbox", 1000); }
  void GuardSees(WindowProgramSetup& setup) const { setup.procRoot = dir_.path(); }
  // A process whose exe link cannot be read (another user's): only its command line tells it.
  void AddByCommandLine(int pid, const std::string& commandLine, long user) {
    const auto dir = dir_.path() / std::to_string(pid);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "cmdline", std::ios::binary) << commandLine;
    std::ofstream(dir / "status") << "Uid:\t" << user << "\t" << user << "\t" << user << "\t" << user << "\n";
  }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  TempDir dir_;
};
#endif

bool AnyMainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<formMain*>(widget) != nullptr) return true;
  return false;
}

class WindowProgramTest : public ::testing::Test {
 protected:
  TempDir dir;
  OtherCopies processes;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  QtUserMessages messages;
  // Gives `platform` and counts how often it was asked for.
  int platformsMade = 0;
  PlatformMaker makePlatform = [this]() -> HidPlatform* {
    ++platformsMade;
    return &platform;
  };
};

TEST_F(WindowProgramTest, ASecondCopyOfTheSameUserShowsTheMessageAndEndsWithoutWindowOrLog) {
  processes.AddOfThisUser();
  QString text, caption;
  bool windowWhileShown = true;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    caption = box->windowTitle();
    icon = box->icon();
    windowWhileShown = AnyMainWindow();
    QTest::keyClick(box, Qt::Key_Return);
  });
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  bool shown = false;
  setup.afterShow = [&shown](formMain&) { shown = true; };

  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);

  EXPECT_EQ(platformsMade, 0);
  EXPECT_EQ(text.toStdString(), "既に起動しています．");
  EXPECT_EQ(caption.toStdString(), "VELKIN Tredbox");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_FALSE(windowWhileShown);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(AnyMainWindow());
  EXPECT_FALSE(std::filesystem::exists(log.File()));
}

#if !defined(_WIN32)
// (On Windows another user's copy has a session, and marks, of its own.)
TEST_F(WindowProgramTest, AnotherUsersCopyDoesNotKeepTheWindowFromOpening) {
  processes.Add(200, "/usr/bin/tredbox", 1001);
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  setup.captionSuffix = " [demo]";
  QString caption;
  setup.afterShow = [&caption](formMain& window) {
    caption = window.windowTitle();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  };

  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);

  EXPECT_EQ(platformsMade, 1);
  EXPECT_EQ(caption.toStdString(), "VELKIN Tredbox QX7 [demo]");
  const std::vector<std::string> lines = LogMessages(log.File());
  EXPECT_FALSE(lines.empty());  // the start banner
  EXPECT_FALSE(AnyMainWindow());
}
#endif

TEST_F(WindowProgramTest, ADemoTraceOfTheRunningCopyIsLeftAsItWasByASecondCopy) {
  processes.AddOfThisUser();
  const std::filesystem::path trace = dir.path() / "trace.jsonl";
  const std::string running = "{\"device\": 1, \"request\": \"0090000000000000000000000000000000\"}\n";
  std::ofstream(trace, std::ios::binary) << running;
  DemoOptions demo;
  demo.simulate = true;
  demo.traceFile = trace.string();
  std::unique_ptr<HidPlatformSetup> made;
  const PlatformMaker makeDemo = [&]() -> HidPlatform* {
    made = std::make_unique<HidPlatformSetup>(demo);
    return &made->Platform();
  };
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  WindowProgramSetup setup;
  processes.GuardSees(setup);

  EXPECT_EQ(RunWindowProgram(makeDemo, messages, log, setup), 0);
  made.reset();  // a platform would write its final lines now

  std::ifstream in(trace, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), running);
}

TEST_F(WindowProgramTest, APlatformThatCannotBeSetUpEndsTheProgramBeforeAnyWindow) {
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  bool shown = false;
  setup.afterShow = [&shown](formMain&) { shown = true; };

  EXPECT_EQ(RunWindowProgram([]() -> HidPlatform* { return nullptr; }, messages, log, setup), kPlatformUnusable);

  EXPECT_FALSE(shown);
  EXPECT_FALSE(AnyMainWindow());
  EXPECT_FALSE(std::filesystem::exists(log.File()));
}

#if !defined(_WIN32)
// The guard's scan on Linux, which reads the users of the copies alone, finds what the whole
// table filtered by name gives.
TEST(GuardScan, FindsTheProcessesOfTheNameAsTheWholeTableDoes) {
  OtherCopies table;  // this process: /usr/bin/tredbox of user 1000
  table.Add(200, "/opt/copy/tredbox", 1001);
  table.Add(201, "/usr/bin/tredbox-cli", 1000);
  table.Add(202, "/home/u/build/tredbox (deleted)", 1000);
  table.Add(203, "/usr/bin/bash", 1000);
  table.Add(204, "/tmp/other/tredbox.bin", 1002);
  table.AddByCommandLine(205, std::string("/home/other/tredbox\0--simulate\0", 31), 1003);
  table.AddByCommandLine(206, std::string("/usr/sbin/tredboxd\0", 19), 0);
  table.AddByCommandLine(207, "", 0);  // a kernel thread
  const auto byPid = [](std::vector<RunningProcess> processes) {
    std::sort(processes.begin(), processes.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return processes;
  };
  for (const std::string name : {"tredbox", "tredbox-cli", "bash", "tredboxd", "absent"}) {
    const auto named = byPid(RunningProcessesNamed(name, table.root()));
    EXPECT_EQ(named, byPid(ProcessesNamed(ListRunningProcesses(table.root()), name))) << name;
  }
  const std::vector<int> copies{100, 200, 202, 204, 205};
  std::vector<int> found;
  for (const RunningProcess& process : byPid(RunningProcessesNamed("tredbox", table.root()))) found.push_back(process.pid);
  EXPECT_EQ(found, copies);
}
#endif

// What a window looks like once the window system has maximised it. On Wayland a click
// on the maximise box Qt draws asks the compositor, whose answer reaches the window as
// its state set to maximised with a state change event; so does a maximise from the
// compositor's own menu or keys. The window's state is set here in the same way.
struct AfterMaximise {
  bool maximised = true;
  QSize size;
  QSize fixedSize;
};

AfterMaximise MaximiseAsTheWindowSystemDoes(QWidget& window) {
  AfterMaximise after;
  after.fixedSize = window.size();
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  // Put back within a turn or two of the event loop; a window left maximised fails.
  (void)QTest::qWaitFor([&window] { return !window.windowState().testFlag(Qt::WindowMaximized); }, 500);
  after.maximised = window.windowState().testFlag(Qt::WindowMaximized) ||
                    window.windowHandle()->windowStates().testFlag(Qt::WindowMaximized);
  after.size = window.size();
  return after;
}

// The main window and both settings dialogs have a fixed size: a maximise request puts
// each back as it was, wherever it comes from.
TEST_F(WindowProgramTest, NoWindowOfTheProgramCanBeMaximised) {
  platform.AddFootSwitch(FootSwitch(3));
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  std::vector<std::pair<std::string, AfterMaximise>> seen;
  setup.afterShow = [&seen](formMain& window) {
    QTimer::singleShot(0, &window, [&seen, &window] {
      seen.emplace_back("main window", MaximiseAsTheWindowSystemDoes(window));
      // The foot switch is found and selected by itself; each pedal's buttons open the dialogs.
      window.buttonSearch->click();
      WhenShown<formStandardSettingC>([&seen](formStandardSettingC* dialog) {
        seen.emplace_back("standard dialog", MaximiseAsTheWindowSystemDoes(*dialog));
        ClickButton(dialog, "buttonCancel");
      });
      window.buttonSetPedal0Standard->click();
      WhenShown<formAdvancedSettingC>([&seen](formAdvancedSettingC* dialog) {
        seen.emplace_back("advanced dialog", MaximiseAsTheWindowSystemDoes(*dialog));
        ClickButton(dialog, "buttonCancel");
      });
      window.buttonSetPedal0Advanced->click();
      window.close();
    });
  };

  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);

  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [window, after] : seen) {
    EXPECT_FALSE(after.maximised) << window;
    EXPECT_EQ(after.size, after.fixedSize) << window;
  }
}

// ---- the language of a run -------------------------------------------------------------

TEST(RunLanguage, TheCommandLineOverTheRememberedChoiceOverJapanese) {
  TempDir config;
  const std::filesystem::path file = config.path() / "tredbox" / "language";
  std::ostringstream told;
  EXPECT_EQ(RunLanguage(std::nullopt, file, &told), Language::Japanese) << "nothing chosen yet";
  EXPECT_EQ(RunLanguage(std::nullopt, {}, &told), Language::Japanese) << "no folder for settings";
  ASSERT_FALSE(RememberLanguageChoice(file, Language::English).Any());
  EXPECT_EQ(RunLanguage(std::nullopt, file, &told), Language::English);
  EXPECT_EQ(RunLanguage(Language::Japanese, file, &told), Language::Japanese);
  EXPECT_EQ(RunLanguage(Language::English, {}, &told), Language::English);
  EXPECT_EQ(told.str(), "");
}

// What a window program run showed: the search button's and the File menu's texts.
struct RunSeen {
  std::string searchButton;
  std::string fileMenu;
};

class WindowProgramLanguageTest : public WindowProgramTest {
 protected:
  // Runs the program once; `whileShown` runs in the window, which closes after it.
  RunSeen Run(const std::optional<Language>& commandLine, const std::function<void(formMain&)>& whileShown = {}) {
    WindowProgramSetup setup;
    processes.GuardSees(setup);
    setup.language = commandLine;
    setup.languageFile = languageFile;
    setup.problems = &told;
    RunSeen seen;
    setup.afterShow = [&seen, whileShown](formMain& window) {
      QTimer::singleShot(0, &window, [&window, &seen, whileShown] {
        seen.searchButton = window.buttonSearch->text().toStdString();
        seen.fileMenu = window.FileToolStripMenuItem->title().toStdString();
        if (whileShown) whileShown(window);
        window.close();
      });
    };
    EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);
    return seen;
  }

  TempDir config;
  std::filesystem::path languageFile = config.path() / "tredbox" / "language";
  std::ostringstream told;
};

TEST_F(WindowProgramLanguageTest, EnglishFromTheCommandLineReachesEveryText) {
  bool english = false;
  const RunSeen seen = Run(Language::English, [&english](formMain& window) {
    english = test::JapaneseTexts(*window.centralWidget()).isEmpty() && test::ClippedTexts(window).isEmpty() &&
              window.EnglishToolStripMenuItem->isChecked();
  });
  EXPECT_EQ(seen.searchButton, "Find foot switches");
  EXPECT_EQ(seen.fileMenu, "&File");
  EXPECT_TRUE(english);
  EXPECT_FALSE(std::filesystem::exists(languageFile)) << "the command line's language is not remembered";
}

TEST_F(WindowProgramLanguageTest, AChoiceInTheMenuIsTheNextRunsLanguage) {
  // The first run: Japanese; English is chosen from the keyboard and its box answered.
  const RunSeen first = Run(std::nullopt, [](formMain& window) {
    ASSERT_TRUE(ActivateAgain(&window));
    WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&window] { return QApplication::activePopupWidget() == window.LanguageToolStripMenuItem; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
  });
  EXPECT_EQ(first.searchButton, "フットスイッチを見つける");
  EXPECT_EQ(first.fileMenu, "ファイル(&F)");

  const RunSeen second = Run(std::nullopt);
  EXPECT_EQ(second.searchButton, "Find foot switches");
  EXPECT_EQ(second.fileMenu, "&File");
  // The command line goes first, and leaves the choice as it is.
  const RunSeen third = Run(Language::Japanese);
  EXPECT_EQ(third.searchButton, "フットスイッチを見つける");
  EXPECT_EQ(ReadLanguageChoice(languageFile).language, Language::English);
  EXPECT_EQ(told.str(), "");
}

TEST_F(WindowProgramLanguageTest, AnEnglishLocaleStillStartsInJapanese) {
  const QByteArray lang = qgetenv("LANG");
  qputenv("LANG", "en_US.UTF-8");
  const QLocale locale;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const RunSeen seen = Run(std::nullopt);
  QLocale::setDefault(locale);
  qputenv("LANG", lang);
  EXPECT_EQ(seen.searchButton, "フットスイッチを見つける");
  EXPECT_EQ(seen.fileMenu, "ファイル(&F)");
}

TEST_F(WindowProgramLanguageTest, ASecondCopySaysItInTheRunsLanguage) {
  processes.AddOfThisUser();
  QString text;
  QStringList japanese, clipped, buttons;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    japanese = test::JapaneseTexts(*box);
    clipped = test::ClippedTexts(*box);
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  setup.language = Language::English;
  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);
  EXPECT_EQ(text.toStdString(), "Tredbox is already running.");
  EXPECT_EQ(japanese.join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_EQ(clipped.join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_EQ(buttons, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(platformsMade, 0);
}

// A remembered choice that cannot be used: the program starts in Japanese, says why on
// its error output, and leaves the file as it is.
struct HostileChoiceCase {
  const char* name;
  std::function<void(const std::filesystem::path& file, const std::filesystem::path& dir)> make;
  const char* told;
};

class HostileLanguageFile : public WindowProgramLanguageTest,
                            public ::testing::WithParamInterface<HostileChoiceCase> {};

TEST_P(HostileLanguageFile, StartsInJapaneseAndSaysWhy) {
  std::filesystem::create_directories(languageFile.parent_path());
  GetParam().make(languageFile, config.path());
  const auto before = std::filesystem::symlink_status(languageFile).type();
  const RunSeen seen = Run(std::nullopt);
  EXPECT_EQ(seen.searchButton, "フットスイッチを見つける");
  EXPECT_NE(told.str().find(GetParam().told), std::string::npos) << told.str();
  EXPECT_NE(told.str().find("The window starts in Japanese."), std::string::npos) << told.str();
  EXPECT_EQ(std::filesystem::symlink_status(languageFile).type(), before) << "the file was replaced";
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<HostileChoiceCase> HostileChoiceCases() {
  std::vector<HostileChoiceCase> cases{
        HostileChoiceCase{"link",
                          [](const std::filesystem::path& file, const std::filesystem::path& dir) {
                            WriteFile(dir / "elsewhere", "en\n");
                            std::filesystem::create_symlink(dir / "elsewhere", file);
                          },
                          "is a link"},
        HostileChoiceCase{"tooBig",
                          [](const std::filesystem::path& file, const std::filesystem::path&) {
                            WriteFile(file, "en\n" + std::string(1 << 20, '\n'));
                          },
                          "is too large"},
        HostileChoiceCase{"garbage",
                          [](const std::filesystem::path& file, const std::filesystem::path&) {
                            WriteFile(file, "\x89PNG\r\n");
                          },
                          "does not hold one line of ja or en"},
        HostileChoiceCase{"folder",
                          [](const std::filesystem::path& file, const std::filesystem::path&) {
                            std::filesystem::create_directory(file);
                          },
                          "is not a regular file"}};
#if defined(_WIN32)
  // Windows makes links for administrators only.
  cases.erase(cases.begin());
#endif
  return cases;
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileLanguageFile, ::testing::ValuesIn(HostileChoiceCases()),
    [](const ::testing::TestParamInfo<HostileChoiceCase>& info) { return std::string(info.param.name); });

#if !defined(_WIN32)
TEST_F(WindowProgramLanguageTest, AFileThatCannotBeLookedUpStartsInJapanese) {
  // A name longer than any folder takes: the system refuses to look at it.
  languageFile = config.path() / "tredbox" / std::string(300, 'l');
  std::filesystem::create_directories(languageFile.parent_path());
  const RunSeen seen = Run(std::nullopt);
  EXPECT_EQ(seen.searchButton, "フットスイッチを見つける");
  EXPECT_NE(told.str().find("cannot be read"), std::string::npos) << told.str();
}

TEST_F(WindowProgramLanguageTest, AFileThatCannotBeReadStartsInJapanese) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  std::filesystem::create_directories(languageFile.parent_path());
  WriteFile(languageFile, "en\n");
  std::filesystem::permissions(languageFile, std::filesystem::perms::none);
  const RunSeen seen = Run(std::nullopt);
  std::filesystem::permissions(languageFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(seen.searchButton, "フットスイッチを見つける");
  EXPECT_NE(told.str().find("cannot be read"), std::string::npos) << told.str();
}
#endif

// --- The windows' own title bar (on a Wayland compositor that leaves the frame to Qt) ---

OwnTitleBar* TitleBarOf(QWidget& window) {
  return window.findChild<OwnTitleBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window as the test sees it: its size, its bar's height (0: no bar), the accessible
// names of the bar's buttons left to right, and where every control below the bar lies
// in the window.
struct WindowLook {
  QSize size;
  int bar = 0;
  bool frameless = false;
  std::vector<std::string> buttonNames;
  std::vector<std::string> tabReachable;  // the bar's buttons that Tab reaches
  std::map<QString, QRect> contents;
};

// Each control by its place among its parent's children, below the window.
void AddContents(QWidget& window, QWidget& parent, const QString& path, WindowLook& look) {
  int index = 0;
  for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || qobject_cast<OwnTitleBar*>(child) != nullptr) continue;
    const QString place = path + "/" + child->metaObject()->className() + ":" + child->objectName() + "#" +
                          QString::number(index++);
    look.contents[place] = QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
    AddContents(window, *child, place, look);
  }
}

// Whether Tab, pressed from the window's focus, comes to `button`.
bool TabReaches(QWidget& window, QWidget* button) {
  QWidget* at = &window;
  for (int i = 0; i < 100000; ++i) {
    at = at->nextInFocusChain();
    if (at == button) return (button->focusPolicy() & Qt::TabFocus) != 0 && button->isEnabled() && button->isVisible();
    if (at == &window) return false;
  }
  return false;
}

WindowLook LookAt(QWidget& window) {
  WindowLook look;
  look.size = window.size();
  look.frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint) ||
                   (window.windowHandle() != nullptr && window.windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
  if (OwnTitleBar* bar = TitleBarOf(window)) {
    look.bar = bar->height();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window.width(), bar->height()));
    for (QToolButton* button : {bar->MinimiseButton(), bar->CloseButton()}) {
      if (button == nullptr) continue;
      look.buttonNames.push_back(button->accessibleName().toStdString());
      if (TabReaches(window, button)) look.tabReachable.push_back(button->accessibleName().toStdString());
    }
  }
  AddContents(window, window, QString(), look);
  return look;
}

// The message the window shows, with a Cancel.
UserMessage AQuestion() {
  UserMessage question;
  question.caption = "VELKIN Tredbox";
  question.text = "設定を初期化しますか？";
  question.icon = MessageIcon::Question;
  question.buttons = MessageButtons::OkCancel;
  return question;
}

// Every window of the program as it is shown: the main window, both settings dialogs of
// the left pedal and a message box, each closed again as Cancel closes it.
class TitleBarTest : public WindowProgramTest {
 protected:
  std::map<std::string, WindowLook> LookAtEveryWindow(bool ownTitleBars,
                                                      std::optional<Language> language = std::nullopt) {
    VirtualHidPlatform switches;
    switches.AddFootSwitch(FootSwitch(3));
    const PlatformMaker makeSwitches = [&switches]() -> HidPlatform* { return &switches; };
    WindowProgramSetup setup;
    processes.GuardSees(setup);
    setup.ownTitleBars = ownTitleBars;
    setup.language = language;
    std::map<std::string, WindowLook> seen;
    setup.afterShow = [this, &seen](formMain& window) {
      QTimer::singleShot(0, &window, [this, &seen, &window] {
        seen["main window"] = LookAt(window);
        window.buttonSearch->click();
        WhenShown<formStandardSettingC>([&seen](formStandardSettingC* dialog) {
          seen["standard dialog"] = LookAt(*dialog);
          ClickButton(dialog, "buttonCancel");
        });
        window.buttonSetPedal0Standard->click();
        WhenShown<formAdvancedSettingC>([&seen](formAdvancedSettingC* dialog) {
          seen["advanced dialog"] = LookAt(*dialog);
          ClickButton(dialog, "buttonCancel");
        });
        window.buttonSetPedal0Advanced->click();
        WhenShown<QMessageBox>([&seen](QMessageBox* box) {
          seen["message box"] = LookAt(*box);
          box->reject();
        });
        messages.Show(AQuestion());
        window.close();
      });
    };
    EXPECT_EQ(RunWindowProgram(makeSwitches, messages, log, setup), 0);
    return seen;
  }
};

// Each window with its own bar is the window without it, grown by the bar: frameless, the
// bar across its top with the window's boxes (minimise for the main window only, as on
// Windows), every control below the bar where it was and as large.
TEST_F(TitleBarTest, EveryWindowGrowsByItsBarAndKeepsItsContentsBelowIt) {
  const std::map<std::string, WindowLook> without = LookAtEveryWindow(false);
  const std::map<std::string, WindowLook> with = LookAtEveryWindow(true);
  const std::map<std::string, std::vector<std::string>> boxes{
      {"main window", {"最小化", "閉じる"}},
      {"standard dialog", {"閉じる"}},
      {"advanced dialog", {"閉じる"}},
      {"message box", {"閉じる"}},
  };
  ASSERT_EQ(without.size(), boxes.size());
  ASSERT_EQ(with.size(), boxes.size());
  for (const auto& [window, names] : boxes) {
    const WindowLook& plain = without.at(window);
    const WindowLook& barred = with.at(window);
    EXPECT_EQ(plain.bar, 0) << window;
    EXPECT_FALSE(plain.frameless) << window;
    EXPECT_TRUE(plain.buttonNames.empty()) << window;
    EXPECT_TRUE(barred.frameless) << window;
    EXPECT_GT(barred.bar, 0) << window;
    EXPECT_EQ(barred.size, plain.size + QSize(0, barred.bar)) << window;
    EXPECT_EQ(barred.buttonNames, names) << window;
    EXPECT_EQ(barred.tabReachable, names) << window;
    ASSERT_EQ(barred.contents.size(), plain.contents.size()) << window;
    for (const auto& [control, place] : plain.contents)
      EXPECT_EQ(barred.contents.at(control), place.translated(0, barred.bar)) << window << ": " << control.toStdString();
  }
}

// The bar's close box on the main window ends the program as 終了 (Exit) does.
// The bar's boxes are named in the run's language, as the rest of the window is.
TEST_F(TitleBarTest, TheBarsBoxesAreNamedInTheRunsLanguage) {
  const std::map<std::string, WindowLook> english = LookAtEveryWindow(true, Language::English);
  ASSERT_EQ(english.size(), 4u);
  EXPECT_EQ(english.at("main window").buttonNames, (std::vector<std::string>{"Minimise", "Close"}));
  for (const char* window : {"standard dialog", "advanced dialog", "message box"})
    EXPECT_EQ(english.at(window).buttonNames, std::vector<std::string>{"Close"}) << window;
}

TEST_F(TitleBarTest, TheMainWindowsCloseBoxEndsTheProgramAsExitDoes) {
  platform.AddFootSwitch(FootSwitch(3));  // found by the search: the window polls its pedals
  for (const bool byExit : {true, false}) {
    WindowProgramSetup setup;
    processes.GuardSees(setup);
    setup.ownTitleBars = true;
    bool pollingAtClose = true;
    bool clicked = false;
    setup.afterShow = [&](formMain& window) {
      QTimer::singleShot(0, &window, [&] {
        OwnTitleBar* bar = TitleBarOf(window);
        if (bar == nullptr) {
          ADD_FAILURE() << "the main window has no bar";
          window.close();
          return;
        }
        window.buttonSearch->click();
        EXPECT_TRUE(window.timerCheckPedal->isActive());
        if (byExit) {
          window.ExitToolStripMenuItem->trigger();
        } else {
          QTest::mouseClick(bar->CloseButton(), Qt::LeftButton);
        }
        clicked = true;
        pollingAtClose = window.timerCheckPedal->isActive();
        // A window the click left open (or only hid) is closed here, so that the test ends.
        if (window.isVisible() || pollingAtClose) {
          ADD_FAILURE() << (byExit ? "Exit" : "the close box") << " left the window open";
          window.close();
          QApplication::quit();
        }
      });
    };
    EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(pollingAtClose) << (byExit ? "Exit" : "the close box");
    EXPECT_FALSE(AnyMainWindow());
  }
}

TEST_F(TitleBarTest, TheMainWindowsMinimiseBoxMinimisesIt) {
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  setup.ownTitleBars = true;
  bool minimised = false;
  setup.afterShow = [&](formMain& window) {
    QTimer::singleShot(0, &window, [&] {
      OwnTitleBar* bar = TitleBarOf(window);
      if (bar != nullptr && bar->MinimiseButton() != nullptr) {
        QTest::mouseClick(bar->MinimiseButton(), Qt::LeftButton);
        minimised = window.isMinimized();
      }
      window.close();
    });
  };
  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);
  EXPECT_TRUE(minimised);
}

// What closing a settings dialog leaves: shown or not, its result, the pedal's setting.
struct AfterClose {
  bool visible = true;
  int result = -1;
  std::vector<std::uint8_t> record;
};

// The bar's close box on a settings dialog does what the window system's close box does
// (the window closed as the user closes it): the dialog ends as Cancel, nothing changes.
TEST_F(TitleBarTest, ADialogsCloseBoxClosesItAsTheWindowSystemsDoes) {
  platform.AddFootSwitch(FootSwitch(3));
  WindowProgramSetup setup;
  processes.GuardSees(setup);
  setup.ownTitleBars = true;
  std::map<std::string, AfterClose> seen;
  // Closes `dialog` through its bar or as the window system asks it to, after a change.
  const auto closeBy = [&seen](QDialog* dialog, const std::string& name, bool bar) {
    if (bar) {
      OwnTitleBar* own = TitleBarOf(*dialog);
      if (own == nullptr) {
        ADD_FAILURE() << name << " has no bar";
        dialog->reject();
        return;
      }
      QTest::mouseClick(own->CloseButton(), Qt::LeftButton);
    } else {
      // The close box's request, as the window system sends it.
      QCloseEvent close;
      QApplication::sendEvent(dialog->windowHandle(), &close);
    }
    seen[name].visible = dialog->isVisible();
    seen[name].result = dialog->result();
    if (dialog->isVisible()) dialog->reject();
  };
  setup.afterShow = [&](formMain& window) {
    QTimer::singleShot(0, &window, [&] {
      window.buttonSearch->click();
      for (const bool bar : {false, true}) {
        const std::string by = bar ? " (bar)" : " (window system)";
        WhenShown<formStandardSettingC>([&, by, bar](formStandardSettingC* dialog) { closeBy(dialog, "standard" + by, bar); });
        window.buttonSetPedal0Standard->click();
        WhenShown<formAdvancedSettingC>([&, by, bar](formAdvancedSettingC* dialog) { closeBy(dialog, "advanced" + by, bar); });
        window.buttonSetPedal0Advanced->click();
      }
      window.close();
    });
  };
  EXPECT_EQ(RunWindowProgram(makePlatform, messages, log, setup), 0);
  ASSERT_EQ(seen.size(), 4u);
  for (const std::string dialog : {"standard", "advanced"}) {
    const AfterClose& bySystem = seen[dialog + " (window system)"];
    const AfterClose& byBar = seen[dialog + " (bar)"];
    EXPECT_FALSE(bySystem.visible) << dialog;
    EXPECT_EQ(byBar.visible, bySystem.visible) << dialog;
    EXPECT_EQ(byBar.result, bySystem.result) << dialog;
    EXPECT_EQ(byBar.result, QDialog::Rejected) << dialog;
  }
}

// A message box's close box answers as closing the box does: Cancel where there is one,
// else OK.
TEST(OwnTitleBars, AMessageBoxsCloseBoxAnswersAsClosingTheBoxDoes) {
  const OwnTitleBars bars;
  QtUserMessages messages;
  UserMessage notice = AQuestion();
  notice.buttons = MessageButtons::Ok;
  const std::vector<std::pair<UserMessage, MessageResult>> cases{{AQuestion(), MessageResult::Cancel},
                                                                 {notice, MessageResult::Ok}};
  for (const auto& [message, answer] : cases) {
    bool hadBar = false;
    WhenShown<QMessageBox>([&hadBar](QMessageBox* box) {
      OwnTitleBar* bar = TitleBarOf(*box);
      hadBar = bar != nullptr;
      if (bar != nullptr) {
        QTest::mouseClick(bar->CloseButton(), Qt::LeftButton);
      } else {
        box->accept();
      }
    });
    EXPECT_EQ(messages.Show(message), answer) << message.text;
    EXPECT_TRUE(hadBar);
  }
}

}  // namespace
}  // namespace tredbox::testing
