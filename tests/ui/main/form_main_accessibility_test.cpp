// The main window as a screen reader reads it, through Qt's accessibility interfaces and
// events: every control named, a pressed pedal announced once per change, the pedal count
// from the keyboard, and a search that hands the focus once to its result.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

#include <map>
#include <set>

#include "services/main_window_texts.h"
#include "ui/common/accessible_tree.h"
#include "accessible_events.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

QString AccessibleText(QObject* object, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible == nullptr ? QString() : accessible->text(which);
}
std::string AccessibleName(QObject* object) { return Text(AccessibleText(object, QAccessible::Name)); }
std::string AccessibleDescription(QObject* object) {
  return Text(AccessibleText(object, QAccessible::Description));
}

// What a screen reader finds wrong in the window: an interactive control (or a menu
// item) without a name, or two of one kind under one parent that sound alike.
std::vector<std::string> NamingFaults(QWidget* window) {
  std::map<std::pair<int, QAccessible::Role>, std::set<QString>> namesByParentAndRole;
  std::vector<std::string> faults;
  for (const AccessibleNode& node : WalkAccessibleTree(*window)) {
    if (!IsInteractive(node.role) && node.role != QAccessible::MenuItem) continue;
    if (node.name.trimmed().isEmpty())
      faults.push_back(Describe(node) + " has no name");
    else if (!namesByParentAndRole[{node.parent, node.role}].insert(node.name).second)
      faults.push_back(Describe(node) + " has the name of another");
  }
  return faults;
}

class AccessibilityTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The names a screen reader gives pedal p's column: label, contents, standard, advanced.
  std::vector<std::string> ColumnNames(int p) const {
    return {AccessibleName(Name(p)), AccessibleName(Contents(p)), AccessibleName(Standard(p)),
            AccessibleName(Advanced(p))};
  }

  AccessibleEventRecorder events;
};

// ---- names ---------------------------------------------------------------------------

TEST_F(AccessibilityTest, EachColumnIsNamedByItsPedalOrElseByItsPlace) {
  struct Case {
    int pedals;  // 0: before any search
    std::array<std::vector<std::string>, 3> columns;  // by pedal index
  };
  const auto byPlace = [](const std::string& label, const std::string& place) {
    return std::vector<std::string>{label, place + "の設定内容", place + "の設定（標準）", place + "の設定（高度）"};
  };
  const auto byPedal = [](const std::string& pedal) {
    return std::vector<std::string>{pedal, pedal + "の設定内容", pedal + "の設定（標準）", pedal + "の設定（高度）"};
  };
  const std::vector<Case> cases{
      {0,
       {byPlace("ペダル名称（中央の列）", "中央の列"), byPlace("ペダル名称（左の列）", "左の列"),
        byPlace("ペダル名称（右の列）", "右の列")}},
      {1, {byPedal("ペダル"), byPlace("ペダルなし（左の列）", "左の列"), byPlace("ペダルなし（右の列）", "右の列")}},
      {2, {byPedal("右ペダル"), byPedal("左ペダル"), byPlace("ペダルなし（右の列）", "右の列")}},
      {3, {byPedal("中央ペダル"), byPedal("左ペダル"), byPedal("右ペダル")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pedals " + std::to_string(c.pedals));
    if (c.pedals > 0) {
      platform.Clear();
      Add(FootSwitch(static_cast<std::uint8_t>(c.pedals)));
      Search();
    }
    for (int p = 0; p < 3; ++p) {
      EXPECT_EQ(ColumnNames(p), c.columns[static_cast<std::size_t>(p)]) << "pedal " << p;
      // A button with a pedal's name is called what it shows.
      const std::string shown = Text(Standard(p)->text());
      if (!shown.empty() && shown != kUnusedPedalColumnText) {
        EXPECT_EQ(AccessibleName(Standard(p)), shown);
      }
    }
    EXPECT_TRUE(NamingFaults(window.get()).empty()) << ::testing::PrintToString(NamingFaults(window.get()));
  }
}

TEST_F(AccessibilityTest, EveryControlIsNamedAndNoneSoundsLikeAnotherBeforeAndAfterASearch) {
  EXPECT_EQ(NamingFaults(window.get()), std::vector<std::string>{});
  // The start state names no pedal: the message area, the list and the empty, disabled
  // buttons are named all the same, and nothing visible changes.
  EXPECT_EQ(AccessibleName(window->richtextboxMessage), "メッセージ");
  EXPECT_FALSE(AccessibleDescription(window->richtextboxMessage).empty());
  EXPECT_EQ(AccessibleName(window->listboxTredboxes), "フットスイッチの一覧");
  EXPECT_TRUE(Standard(1)->text().isEmpty());
  EXPECT_EQ(Text(Name(1)->text()), "ペダル名称");
  EXPECT_EQ(AccessibleDescription(window->buttonSet2), "選択されたフットスイッチのペダル数を 2 にします");

  Add(FootSwitch(3));
  Add(FootSwitch(2));
  Search();
  window->listboxTredboxes->setCurrentRow(1);
  EXPECT_EQ(NamingFaults(window.get()), std::vector<std::string>{});
}

TEST_F(AccessibilityTest, TheContentsBoxesAreReadOnlyTextsLabelledByTheirPedalsName) {
  Add(FootSwitch(3));
  Search();
  for (int p = 0; p < 3; ++p) {
    QAccessibleInterface* contents = QAccessible::queryAccessibleInterface(Contents(p));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->role(), QAccessible::EditableText);
    EXPECT_TRUE(contents->state().readOnly) << p;
    EXPECT_FALSE(contents->state().invisible) << p;
    ASSERT_NE(contents->textInterface(), nullptr);
    EXPECT_EQ(contents->textInterface()->text(0, contents->textInterface()->characterCount()),
              Contents(p)->toPlainText());
    // In the tree under the window.
    QAccessibleInterface* parent = contents->parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_GE(parent->indexOfChild(contents), 0);
    // The label over it names it (labelled-by).
    bool labelled = false;
    for (const auto& [label, relation] : contents->relations(QAccessible::Label))
      labelled = labelled || label->object() == Name(p);
    EXPECT_TRUE(labelled) << p;
  }
}

// ---- a pressed pedal -------------------------------------------------------------------

TEST_F(AccessibilityTest, APressedPedalChangesItsColumnsNameOncePerChangeNotPerPoll) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  window->timerCheckPedal->stop();
  events.Clear();

  struct Step {
    std::uint8_t pressed;
    std::array<std::size_t, 3> nameChanges;  // NameChanged events of each name label so far
  };
  // Each pressed state held for several polls.
  const std::vector<Step> steps{
      {0b000, {0, 0, 0}}, {0b001, {1, 0, 0}}, {0b101, {1, 0, 1}}, {0b101, {1, 0, 1}},
      {0b100, {2, 0, 1}}, {0b000, {2, 0, 2}}, {0b010, {2, 1, 2}}, {0b000, {2, 2, 2}},
  };
  const std::array<std::string, 3> names{"中央ペダル", "左ペダル", "右ペダル"};
  for (const Step& step : steps) {
    SCOPED_TRACE("pressed " + std::to_string(step.pressed));
    device.SetPressedPedals(step.pressed);
    for (int poll = 0; poll < 5; ++poll) window->timerCheckPedal_Tick();
    for (int p = 0; p < 3; ++p) {
      const bool pressed = (step.pressed >> p) & 1;
      const auto i = static_cast<std::size_t>(p);
      EXPECT_EQ(events.Count(QAccessible::NameChanged, Name(p)), step.nameChanges[i]) << "pedal " << p;
      EXPECT_EQ(AccessibleName(Name(p)), names[i] + (pressed ? "：押されています" : "")) << "pedal " << p;
      // The buttons say it too, where the focus is when the user presses to try a setting.
      EXPECT_EQ(events.Count(QAccessible::DescriptionChanged, Standard(p)), step.nameChanges[i]);
      EXPECT_EQ(AccessibleDescription(Advanced(p)).starts_with("押されています"), pressed);
      // The visible name stays.
      EXPECT_EQ(Text(Name(p)->text()), names[i]);
    }
  }
}

TEST_F(AccessibilityTest, APedalPressedWhenTheWindowGoesToItsNoDeviceStateIsReleasedInItsName) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  device.SetPressedPedals(0b001);
  window->timerCheckPedal_Tick();
  ASSERT_EQ(AccessibleName(Name(0)), "中央ペダル：押されています");
  device.Unplug();
  window->timerCheckPedal_Tick();
  EXPECT_EQ(AccessibleName(Name(0)), "ペダル名称（中央の列）");
  EXPECT_EQ(AccessibleDescription(Standard(0)), "標準の設定画面を開きます");
}

// ---- focus during a search and a failure -----------------------------------------------

TEST_F(AccessibilityTest, ASearchFromTheKeyboardGivesTheFocusOnceToItsResult) {
  struct Case {
    std::string name;
    int devices;
    std::string result;  // what the message area then holds; empty: it keeps its text
    std::string focused;
    bool focusMoves;  // false: it stays on the search button and no focus event is sent
  };
  const std::vector<Case> cases{
      {"several", 2, SeveralDevicesFoundText(2), "richtextboxMessage", true},
      {"one", 1, *SelectedDeviceGuidance(1, 3), "richtextboxMessage", true},
      // The message box has said it; the focus is where the user left it.
      {"none", 0, "", "buttonSearch", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every control the search switches off is on before: two foot switches, one picked.
    platform.Clear();
    Add(FootSwitch(3));
    Add(FootSwitch(3));
    Search();
    window->listboxTredboxes->setCurrentRow(0);
    ASSERT_TRUE(window->listboxTredboxes->isEnabled());
    ASSERT_TRUE(Standard(1)->isEnabled());
    platform.Clear();
    for (int d = 0; d < c.devices; ++d) Add(FootSwitch(3));
    const QString before = window->richtextboxMessage->toPlainText();

    window->buttonSearch->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    events.Clear();
    QTest::keyClick(window->buttonSearch, Qt::Key_Space);

    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(Text(QApplication::focusWidget()->objectName()), c.focused);
    const std::vector<QObject*> once{QApplication::focusWidget()};
    EXPECT_EQ(events.Objects(QAccessible::Focus), c.focusMoves ? once : std::vector<QObject*>{});
    EXPECT_EQ(window->richtextboxMessage->toPlainText(), c.result.empty() ? before : Widget(c.result));
  }
}

TEST_F(AccessibilityTest, ASearchStartedWhileTheFocusIsOnAPedalButtonGivesItOnceToTheResult) {
  // As a screen reader's "press" on the search button does: the focus stays elsewhere.
  Add(FootSwitch(3));
  Search();
  Standard(0)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  events.Clear();
  window->buttonSearch->click();
  EXPECT_EQ(QApplication::focusWidget(), window->richtextboxMessage);
  EXPECT_EQ(events.Objects(QAccessible::Focus), std::vector<QObject*>{window->richtextboxMessage});

  // Nothing found: the pedal button is off, and the focus goes to the search button.
  Search();
  Standard(0)->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  platform.Clear();
  events.Clear();
  window->buttonSearch->click();
  EXPECT_FALSE(Standard(0)->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), window->buttonSearch);
  EXPECT_EQ(events.Objects(QAccessible::Focus), std::vector<QObject*>{window->buttonSearch});
}

TEST_F(AccessibilityTest, AFailureWithTheFocusOnAPedalButtonMovesItOnceToTheMessageArea) {
  VirtualFootSwitch& device = Add(FootSwitch(3));
  Search();
  Standard(1)->setFocus(Qt::TabFocusReason);
  events.Clear();
  device.Unplug();
  window->timerCheckPedal_Tick();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), window->richtextboxMessage);
  EXPECT_EQ(events.Objects(QAccessible::Focus), std::vector<QObject*>{window->richtextboxMessage});
}

}  // namespace

// ---- the pedal count from the keyboard, with the window's own message boxes ------------

namespace {

class PedalCountMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<formMain>(state, log, messages, platform, std::chrono::milliseconds(0));
    messages.SetFallbackParent(window.get());
    window->show();
    ASSERT_TRUE(ActivateAgain(window.get()));
  }

  // Alt+S, P, then the digit: the user's way to the pedal count.
  void PickPedalCountFromMenu(int n) {
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == window->TredboxToolStripMenuItem; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_P);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return QApplication::activePopupWidget() == window->SetNumberOfPedalsToolStripMenuItem; }, 2000));
    QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(Qt::Key_0 + n));
  }
  QPushButton* SetButton(int n) const {
    return n == 1 ? window->buttonSet1 : n == 2 ? window->buttonSet2 : window->buttonSet3;
  }

  // Runs `act` and answers each message box it shows with Enter; returns their texts.
  std::vector<QString> Answering(const std::function<void()>& act) {
    std::vector<QString> seen;
    QTimer answerer;
    answerer.setInterval(1);
    QObject::connect(&answerer, &QTimer::timeout, [&seen] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box == nullptr || !box->isVisible() || QApplication::activeModalWidget() != box) continue;
        seen.push_back(box->text());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    answerer.start();
    act();
    answerer.stop();
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
    EXPECT_TRUE(ActivateAgain(window.get()));
    return seen;
  }

  TempDir dir;
  TredboxState state;
  VirtualHidPlatform platform;
  DiagnosticLog log{dir.path() / DiagnosticLog::kFileName};
  QtUserMessages messages;
  std::unique_ptr<formMain> window;
};

TEST_F(PedalCountMenuTest, TheMenuSaysWhatItIsAndHoldsTheThreeCounts) {
  EXPECT_EQ(Text(window->SetNumberOfPedalsToolStripMenuItem->title()), "ペダル数の設定(&P)");
  ASSERT_TRUE(window->TredboxToolStripMenuItem->actions().contains(window->SetNumberOfPedalsToolStripMenuItem->menuAction()));
  std::vector<std::string> counts;
  for (QAction* count : window->SetNumberOfPedalsToolStripMenuItem->actions()) {
    counts.push_back(Text(count->text()));
    EXPECT_TRUE(count->isEnabled());
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"&1", "&2", "&3"}));
}

TEST_F(PedalCountMenuTest, BeforeASearchEachCountFailsWithTheSetButtonsMessage) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::vector<QString> fromMenu = Answering([&] { PickPedalCountFromMenu(n); });
    const std::vector<QString> fromButton = Answering([&] { QTest::mouseClick(SetButton(n), Qt::LeftButton); });
    EXPECT_EQ(fromMenu, std::vector<QString>{Widget(ExchangeErrorMessage().text)});
    EXPECT_EQ(fromMenu, fromButton);
  }
}

TEST_F(PedalCountMenuTest, EachCountSendsWhatItsSetButtonSends) {
  VirtualFootSwitch& device = platform.AddFootSwitch(FootSwitch(3));
  QTest::mouseClick(window->buttonSearch, Qt::LeftButton);
  ASSERT_TRUE(window->timerCheckPedal->isActive());
  // The Set flow leaves polling alone; without it the device sees only the count.
  window->timerCheckPedal->stop();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const std::size_t start = device.Requests().size();
    EXPECT_TRUE(Answering([&] { PickPedalCountFromMenu(n); }).empty());
    const std::vector<Report> fromMenu(device.Requests().begin() + static_cast<std::ptrdiff_t>(start),
                                       device.Requests().end());
    const std::size_t middle = device.Requests().size();
    EXPECT_TRUE(Answering([&] { QTest::mouseClick(SetButton(n), Qt::LeftButton); }).empty());
    const std::vector<Report> fromButton(device.Requests().begin() + static_cast<std::ptrdiff_t>(middle),
                                         device.Requests().end());
    ASSERT_EQ(fromMenu.size(), 1u);
    EXPECT_EQ(fromMenu[0][1], SetPedalCount);
    EXPECT_EQ(fromMenu, fromButton);
    EXPECT_EQ(device.PedalCount(), n);
  }
}

}  // namespace
}  // namespace tredbox::testing
