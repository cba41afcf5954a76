// The main window right after it opened: texts, states, fonts, colours, order of keys.
#include <QFontInfo>
#include <QMenu>
#include <QWindow>

#include "ui/common/ui_font.h"

#include "services/main_window_texts.h"
#include "main_window_fixture.h"

namespace tredbox::testing {
namespace {

// No input is sent before these checks, so they see the window as the fixture opened it. The
// enabled states matter as much as the texts, because they decide which flows a user can start
// before the first search.
TEST_F(MainWindowTest, OpensInTheNoDeviceStateWithTheStartGuidance) {
  for (int p = 0; p < 3; ++p) ExpectColumnInNoDeviceState(p);
  EXPECT_FALSE(window->listboxTredboxes->isEnabled());
  EXPECT_EQ(window->listboxTredboxes->count(), 0);
  EXPECT_FALSE(window->InitialStateToolStripMenuItem->isEnabled());
  // toPlainText() gives each line break as a single \n while the expected text is written with
  // \r\n, so the text goes through Widget before the two are compared.
  EXPECT_EQ(window->richtextboxMessage->toPlainText(),
            Widget("フットスイッチを接続し，[フットスイッチを見つける]ボタンをクリックして下さい．\r\n2台以上を接続"
                   "することもできます．\r\nフットスイッチの設定を行わない場合，このプログラムを終了して下さい．"));
  // The Set buttons are enabled although no foot switch is listed. Their handler must therefore
  // cope with a click that comes before any search.
  for (QPushButton* set : {window->buttonSet1, window->buttonSet2, window->buttonSet3}) EXPECT_TRUE(set->isEnabled());
  EXPECT_EQ(Text(window->labelFirmwareVersion->text()), "Firmware Version:");
  EXPECT_FALSE(window->timerCheckPedal->isActive());
  // The interval is in milliseconds and is already set while the timer is stopped.
  EXPECT_EQ(window->timerCheckPedal->interval(), 10);
  EXPECT_TRUE(window->buttonSearch->isEnabled());
  // Nothing talks to a device before the user searches.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MainWindowTest, SetsTheJapaneseTextsAtLoadAndKeepsTheEnglishOnes) {
  EXPECT_EQ(Text(window->windowTitle()), "VELKIN Tredbox QX7");
  EXPECT_EQ(Text(window->buttonSearch->text()), "フットスイッチを見つける");
  EXPECT_EQ(Text(window->FileToolStripMenuItem->title()), "ファイル(&F)");
  EXPECT_EQ(Text(window->ExitToolStripMenuItem->text()), "終了(&X)");
  EXPECT_EQ(Text(window->TredboxToolStripMenuItem->title()), "フットスイッチ(&S)");
  EXPECT_EQ(Text(window->InitialStateToolStripMenuItem->text()), "工場出荷状態に戻す(&I)");
  EXPECT_EQ(Text(window->labelSetNumberOfPedals->text()), "Set Number of Pedals for the Selected Tredbox");
  EXPECT_EQ(Text(window->buttonSet1->text()), "Set 1");
  EXPECT_EQ(Text(window->buttonSet3->text()), "Set 3");
}

TEST_F(MainWindowTest, EveryControlCarriesItsName) {
  // findChild matches the object name and the type, not the C++ member, so a control whose name
  // was never set or was changed gives null here. The focus tests identify controls by the same
  // names.
  for (const char* name :
       {"menuStrip1", "richtextboxMessage", "buttonSearch", "listboxTredboxes", "labelPedal0Name", "labelPedal1Name",
        "labelPedal2Name", "textboxPedal0Contents", "textboxPedal1Contents", "textboxPedal2Contents",
        "buttonSetPedal0Standard", "buttonSetPedal1Standard", "buttonSetPedal2Standard", "buttonSetPedal0Advanced",
        "buttonSetPedal1Advanced", "buttonSetPedal2Advanced", "labelFirmwareVersion", "labelSetNumberOfPedals",
        "buttonSet1", "buttonSet2", "buttonSet3"}) {
    EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
  }
  for (const char* name : {"FileToolStripMenuItem", "TredboxToolStripMenuItem"})
    EXPECT_NE(window->findChild<QMenu*>(name), nullptr) << name;
  // Actions are not widgets, so the lookup by QWidget above could not find them.
  for (const char* name : {"ExitToolStripMenuItem", "InitialStateToolStripMenuItem"})
    EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
  EXPECT_NE(window->findChild<QTimer*>("timerCheckPedal"), nullptr);
}

TEST_F(MainWindowTest, HasFixedSizeFontsAndColours) {
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // The flags the window system gets (a frame drawn by the window itself, as on Wayland,
  // shows the boxes they name): a title, minimise and close, never maximise.
  window->winId();
  // windowHandle() is null for a widget that has no native window yet, which is why winId() is
  // called first. The next line dereferences the handle, so a null must end the test here.
  ASSERT_NE(window->windowHandle(), nullptr);
  const Qt::WindowFlags shown = window->windowHandle()->flags();
  EXPECT_FALSE(shown.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(shown.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(shown.testFlag(Qt::WindowCloseButtonHint));
  // pointSizeF() returns -1 for a font sized in pixels, so these checks also require the fonts to
  // be set in points.
  EXPECT_DOUBLE_EQ(window->buttonSearch->font().pointSizeF(), 11.25);
  EXPECT_DOUBLE_EQ(window->listboxTredboxes->font().pointSizeF(), 9.75);
  EXPECT_DOUBLE_EQ(window->labelPedal1Name->font().pointSizeF(), 12);
  EXPECT_DOUBLE_EQ(window->textboxPedal2Contents->font().pointSizeF(), 9);
  EXPECT_DOUBLE_EQ(window->buttonSetPedal0Standard->font().pointSizeF(), 11.25);
  EXPECT_DOUBLE_EQ(window->buttonSetPedal0Advanced->font().pointSizeF(), 9.75);
  EXPECT_DOUBLE_EQ(window->labelFirmwareVersion->font().pointSizeF(), 12);
  EXPECT_DOUBLE_EQ(window->buttonSet2->font().pointSizeF(), 11.25);
  // The family is compared with what TredboxFont returns instead of a literal name, so the check
  // holds whichever family that function yields.
  EXPECT_EQ(window->labelPedal0Name->font().family(), TredboxFont(12).family());

  const QColor lightGreen(128, 255, 128);
  EXPECT_EQ(DrawnColour(window->labelFirmwareVersion), lightGreen);
  EXPECT_EQ(DrawnColour(window->labelSetNumberOfPedals), lightGreen);
  EXPECT_EQ(DrawnColour(window->buttonSet1), lightGreen);
  EXPECT_FALSE(window->listboxTredboxes->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(window->textboxPedal0Contents->isReadOnly());
}

TEST_F(MainWindowTest, ColumnsStandLeftMiddleRightForPedals1And0And2) {
  // Pedal 0 is the middle column, not the left one: from left to right the pedals are 1, 0, 2. The
  // tab order follows the same sequence.
  EXPECT_LT(window->labelPedal1Name->x(), window->labelPedal0Name->x());
  EXPECT_LT(window->labelPedal0Name->x(), window->labelPedal2Name->x());
  // The advanced button is narrower and lower than the standard one.
  EXPECT_LT(window->buttonSetPedal0Advanced->width(), window->buttonSetPedal0Standard->width());
  // y grows downwards, so the greater value is the lower button.
  EXPECT_GT(window->buttonSetPedal0Advanced->y(), window->buttonSetPedal0Standard->y());
}

TEST_F(MainWindowTest, TabOrderRunsSearchListStandardAdvancedMessage) {
  // Enable every control so the order is the full one.
  for (int p = 0; p < 3; ++p) {
    Standard(p)->setEnabled(true);
    Advanced(p)->setEnabled(true);
  }
  window->listboxTredboxes->setEnabled(true);
  std::vector<std::string> order;
  QWidget* widget = window->buttonSearch;
  // The focus chain is a ring, so a walk without a limit would never end if a stop were missing.
  // Nine names end it early; otherwise it gives up after 40 steps and the comparison fails with
  // the names found so far.
  for (int step = 0; step < 40 && order.size() < 9; ++step) {
    // TabFocus is one bit that StrongFocus and WheelFocus contain as well, hence the mask instead
    // of a plain comparison. Widgets without a name are passed over.
    if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->objectName().isEmpty())
      order.push_back(Text(widget->objectName()));
    widget = widget->nextInFocusChain();
  }
  const std::vector<std::string> expected{"buttonSearch",           "listboxTredboxes",        "buttonSetPedal1Standard",
                                          "buttonSetPedal0Standard", "buttonSetPedal2Standard", "buttonSetPedal1Advanced",
                                          "buttonSetPedal0Advanced", "buttonSetPedal2Advanced", "richtextboxMessage"};
  EXPECT_EQ(order, expected);
  // The list type is spelled out because the pointers have different classes and no common type
  // could be deduced from them.
  for (QWidget* outside : std::initializer_list<QWidget*>{window->buttonSet1, window->textboxPedal0Contents,
                                                          window->labelPedal0Name})
    EXPECT_NE(outside->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << Text(outside->objectName());
}

TEST_F(MainWindowTest, WritesTheStartBannerWhenItOpens) {
  const auto lines = Logged();
  ASSERT_EQ(lines.size(), 1u);
  // rfind with position 0 can match at the start of the line only, which makes this a prefix test.
  // The text after the prefix is left unchecked.
  EXPECT_EQ(lines[0].rfind("***************************** formMain Newly Started at ", 0), 0u) << lines[0];
}

}  // namespace
}  // namespace tredbox::testing
