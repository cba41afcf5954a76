// Both settings dialogs read as a screen reader reads them: each page shown as the user
// sees it (the page chosen with a click on its tab), and Qt's accessibility tree walked
// from the window down. Every control the user works has a name in words, no two
// controls of the page sound the same, keys whose name on screen is only a symbol are
// spoken in words, and a text box with a label beside it is labelled by it.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/key_catalogue.h"
#include "model/spoken_key_name.h"
#include "support/dialog_fixture.h"
#include "support/user_input.h"
#include "ui/common/accessible_tree.h"

namespace tredbox::testing {
namespace {

// Only digits, punctuation, arrows and the like: a reader says a symbol or nothing.
bool OnlySymbols(const QString& text) {
  for (const QChar c : text) {
    const QChar::Script script = c.script();
    if (c.isLetter() || script == QChar::Script_Hiragana || script == QChar::Script_Katakana ||
        script == QChar::Script_Han)
      return false;
  }
  return true;
}

// The page as read: every shown control the user works has a name in words, and no
// two of them share one.
void ExpectEveryControlNamedOnce(QWidget& dialog, const std::string& page) {
  const std::vector<AccessibleNode> tree = WalkAccessibleTree(dialog);
  ASSERT_FALSE(tree.empty()) << page;
  std::map<QString, const AccessibleNode*> named;
  int controls = 0;
  for (const AccessibleNode& node : tree) {
    if (!IsInteractive(node.role)) continue;
    ++controls;
    const QString name = node.name.trimmed();
    EXPECT_FALSE(name.isEmpty()) << page << ": no name: " << Describe(node);
    if (name.isEmpty()) continue;
    EXPECT_FALSE(OnlySymbols(name)) << page << ": a symbol for a name: " << Describe(node);
    const auto [at, inserted] = named.emplace(name, &node);
    EXPECT_TRUE(inserted) << page << ": one name for two controls: " << Describe(*at->second) << " and "
                          << Describe(node);
  }
  EXPECT_GT(controls, 3) << page << ": the walk found no page";
}

// A key list's items as read: the spoken name of each key, no two alike; what the list
// shows is left as it was.
void ExpectKeyItemsSpoken(QWidget& dialog, const char* listName, const std::vector<int>& usageIds,
                          const std::function<std::string(int)>& shown, const std::function<std::string(int)>& spoken) {
  const std::vector<AccessibleNode> tree = WalkAccessibleTree(dialog);
  const int list = IndexOfObject(tree, QString::fromUtf8(listName));
  ASSERT_GE(list, 0) << listName << " is not read";
  const std::vector<const AccessibleNode*> items = ChildrenOf(tree, list);
  ASSERT_EQ(items.size(), usageIds.size()) << listName;
  auto* widget = testing::Find<QListWidget>(dialog, listName);
  std::map<QString, int> said;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = usageIds[i];
    EXPECT_EQ(widget->item(static_cast<int>(i))->text().toStdString(), shown(id)) << listName << " row " << i;
    EXPECT_EQ(items[i]->name.toStdString(), spoken(id)) << listName << " row " << i;
    const auto [at, inserted] = said.emplace(items[i]->name, id);
    EXPECT_TRUE(inserted) << listName << ": usages " << at->second << " and " << id << " both read \""
                          << at->first.toStdString() << "\"";
  }
}

// A text box or up-down whose label stands beside it is labelled by that label.
void ExpectLabelledBy(QWidget& dialog, const char* control, const char* label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(testing::Find<QWidget>(dialog, control));
  ASSERT_NE(iface, nullptr) << control;
  bool found = false;
  for (const auto& [other, relation] : iface->relations(QAccessible::Label))
    found = found || (other->object() != nullptr && other->object()->objectName() == QString::fromUtf8(label));
  EXPECT_TRUE(found) << control << " is not labelled by " << label;
}

std::vector<int> UsageIdsFrom(int first) {
  std::vector<int> ids;
  for (int id = first; id <= kLastUsageId; ++id) ids.push_back(id);
  return ids;
}

// ---- Advanced dialog ----------------------------------------------------------------

struct AdvancedPage {
  const char* name;
  int tab;
  std::uint8_t mode;  // the record the dialog opens on
  std::vector<std::uint8_t> bytes;
  std::function<void(QWidget& dialog)> prepare;  // clicks that open the rest of the page
};

void PrintTo(const AdvancedPage& page, std::ostream* os) { *os << page.name; }

class AdvancedDialogAccessibility : public DialogFixture, public ::testing::WithParamInterface<AdvancedPage> {};

TEST_P(AdvancedDialogAccessibility, EveryControlOfThePageHasANameOfItsOwn) {
  const AdvancedPage& page = GetParam();
  Given().Record(0, page.mode, page.bytes);
  formAdvancedSettingC& dialog = OpenAdvanced(0);
  Activate(dialog);
  if (SelectedTab() != page.tab) ClickTab(dialog, page.tab);
  ASSERT_EQ(SelectedTab(), page.tab);
  if (page.prepare) page.prepare(dialog);
  ExpectEveryControlNamedOnce(dialog, page.name);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdvancedDialogAccessibility,
    ::testing::Values(AdvancedPage{"KeyOutput", 0, 0, {1, 4}, nullptr},
                      AdvancedPage{"ClickOneButton", 1, 1, {2}, nullptr},
                      // The button check boxes in the place of the single clicks.
                      AdvancedPage{"ClickButtonsTogether", 1, 1, {7}, nullptr},
                      AdvancedPage{"PointerMove", 2, 0, {}, [](QWidget& d) { ClickOn(d, "PM_radiobuttonSetNumber"); }},
                      AdvancedPage{"WheelRotation", 3, 0, {}, nullptr},
                      AdvancedPage{"ModifierPlusClick", 4, 0, {}, nullptr},
                      AdvancedPage{"ContinuousKeyOutput", 5, 0, {},
                                   [](QWidget& d) { ClickOn(d, "CKO_radiobuttonWithModifiers"); }},
                      AdvancedPage{"ContinuousClick", 6, 0, {}, nullptr},
                      AdvancedPage{"PluralSimultaneousKeyOutput", 7, 0, {},
                                   [](QWidget& d) {
                                     ClickOn(d, "PSKO_buttonAdd");
                                     ClickOn(d, "PSKO_radiobuttonSetNumber");
                                   }}),
    [](const ::testing::TestParamInfo<AdvancedPage>& info) { return std::string(info.param.name); });

class AdvancedDialogReading : public DialogFixture {};

TEST_F(AdvancedDialogReading, KeyListsSpeakSymbolKeysInWords) {
  Given().Record(0, 0, {0, 4});
  formAdvancedSettingC& dialog = OpenAdvanced(0);
  Activate(dialog);
  const struct {
    int tab;
    const char* list;
    int firstUsage;
  } lists[] = {{0, "KO_listboxKeys", 1}, {5, "CKO_listboxKeys", 1}, {7, "PSKO_listboxKeys", 0}};
  for (const auto& list : lists) {
    ClickTab(dialog, list.tab);
    // The window's texts are the Japanese ones.
    ExpectKeyItemsSpoken(
        dialog, list.list, UsageIdsFrom(list.firstUsage), [](int id) { return AdvancedKeyListEntry(id); },
        [](int id) { return SpokenAdvancedKeyListEntry(id); });
  }
}

// A second key raised with the up arrow is a digit: the outputs list reads it in words,
// and every other line as it shows.
TEST_F(AdvancedDialogReading, OutputLinesSpeakTheirDigitKeysInWords) {
  Given().Record(0, 0, {0, 4});
  formAdvancedSettingC& dialog = OpenAdvanced(0);
  Activate(dialog);
  ClickTab(dialog, 7);
  auto* count = testing::Find<QSpinBox>(dialog, "PSKO_numericupdownNumberOfKeys");
  count->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  ASSERT_EQ(count->value(), 2);

  const std::vector<AccessibleNode> tree = WalkAccessibleTree(dialog);
  const int list = IndexOfObject(tree, "PSKO_listboxOutput");
  ASSERT_GE(list, 0);
  const std::vector<const AccessibleNode*> lines = ChildrenOf(tree, list);
  auto* outputs = testing::Find<QListWidget>(dialog, "PSKO_listboxOutput");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(outputs->count()));
  const QRegularExpression digitKey("\\[(\\d)\\]");
  ASSERT_TRUE(outputs->currentItem()->text().contains(digitKey)) << outputs->currentItem()->text().toStdString();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    QString spoken = outputs->item(static_cast<int>(i))->text();
    spoken.replace(digitKey, QStringLiteral("[数字の\\1]"));
    EXPECT_EQ(lines[i]->name.toStdString(), spoken.toStdString()) << "line " << i;
  }
}

TEST_F(AdvancedDialogReading, ControlsSayWhatTheyAreWhereTheTextOnScreenDoesNot) {
  Given().Record(0, 0, {0, 4});
  formAdvancedSettingC& dialog = OpenAdvanced(0);
  Activate(dialog);
  const std::map<std::string, std::string> names = {
      // The plural tab's key numbers, and its modifiers under the column labels 左 and 右.
      {"PSKO_radiobutton1", "同時キー1"},
      {"PSKO_radiobutton6", "同時キー6"},
      {"PSKO_checkboxLeftCtrl", "左 Ctrl"},
      {"PSKO_checkboxRightCtrl", "右 Ctrl"},
      {"PSKO_checkboxLeftWindowsKey", "左 Windows Key"},
      {"PSKO_checkboxRightWindowsKey", "右 Windows Key"},
      // A speed and acceleration group: each control by its group and its part.
      {"PM_numericupdownSpeedIndex", "速度 指数"},
      {"PM_hscrollbarThousandLogSpeedIndex", "速度 対数目盛"},
      {"PM_textboxThousandLogSpeedIndex", "速度 目盛位置"},
      {"CKO_numericupdownSpeedIndexDivided", "速度 指数"},
      {"CC_hscrollbarThousandLogAccelerationIndex", "加速度 対数目盛"},
      {"WR_textboxThousandLogAccelerationIndex", "加速度 目盛位置"},
      {"KO_textboxExplanation", "キーの説明"},
      {"PSKO_textboxExplanation", "キーの説明"},
      {"KO_listboxKeys", "キーを選択"},
  };
  for (const auto& [control, name] : names) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(testing::Find<QWidget>(dialog, control));
    ASSERT_NE(iface, nullptr) << control;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), name) << control;
  }
  // The up-down of a group says its unit and range.
  QAccessibleInterface* speed = QAccessible::queryAccessibleInterface(testing::Find<QWidget>(dialog, "CKO_numericupdownSpeedIndexDivided"));
  EXPECT_EQ(speed->text(QAccessible::Description).toStdString(), "速度 (出力回数 / 秒)、0.1 から 500.0");
  ExpectLabelledBy(dialog, "KO_textboxExplanation", "KO_labelExplanation");
  ExpectLabelledBy(dialog, "PSKO_numericupdownOnTime", "PSKO_labelOnTime");
  ExpectLabelledBy(dialog, "PSKO_numericupdownNumberOfKeys", "PSKO_labelNumberOfKeys");
}

// ---- Standard dialog ----------------------------------------------------------------

class StandardDialogAccessibility : public DialogFixture {
 protected:
  StandardDialogAccessibility() : DialogFixture(1) {}

  formStandardSettingC& OpenShown(std::uint8_t mode, std::initializer_list<std::uint8_t> bytes) {
    Given().Record(0, mode, bytes);
    formStandardSettingC& dialog = OpenStandard(0);
    Activate(dialog);
    EXPECT_TRUE(messages.shown.empty());
    return dialog;
  }
};

TEST_F(StandardDialogAccessibility, EveryControlOfBothPagesHasANameOfItsOwn) {
  // Key "a" with Ctrl: the list, the radio buttons and the check boxes all open.
  formStandardSettingC& dialog = OpenShown(0, {1, 4});
  ExpectEveryControlNamedOnce(dialog, "Keyboard");
  ClickTab(dialog, 1);
  ASSERT_EQ(SelectedTab(), 1);
  ExpectEveryControlNamedOnce(dialog, "Mouse");
}

TEST_F(StandardDialogAccessibility, TheKeyListSpeaksSymbolKeysInWordsAndTheTwoBackslashesApart) {
  formStandardSettingC& dialog = OpenShown(0, {0, 4});
  ExpectKeyItemsSpoken(
      dialog, "listboxKeys", StandardKeyUsageIds(), [](int id) { return GetKeyName(id); },
      [](int id) { return SpokenKeyName(id); });
}

TEST_F(StandardDialogAccessibility, TheListAndTheExplanationAreNamed) {
  formStandardSettingC& dialog = OpenShown(0, {0, 4});
  for (const auto& [control, name] : std::map<std::string, std::string>{{"listboxKeys", "キーを選択"},
                                                                        {"textboxExplanation", "キーの説明"}}) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(testing::Find<QWidget>(dialog, control));
    ASSERT_NE(iface, nullptr) << control;
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), name) << control;
  }
  ExpectLabelledBy(dialog, "textboxExplanation", "labelExplanation");
}

}  // namespace
}  // namespace tredbox::testing
