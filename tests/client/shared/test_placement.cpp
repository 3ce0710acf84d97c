// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/placement.h"
#include "shared/windowmenu.h"
#include "support/windowevents.h"

#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

using namespace zorbix;

namespace {

// A top-level window with exact floating geometry and a fixed frame around its client area.
class PlainWindow : public WindowGeometry
{
public:
    // Without a frame the client size equals the outer size. The state has no setter, so a window
    // keeps the one it was built with.
    PlainWindow(QRectF rect, WindowState state = WindowState::Normal, QSizeF frame = {})
        : m_rect(rect), m_state(state), m_frame(frame)
    {
    }
    double left() const override { return m_rect.left(); }
    double top() const override { return m_rect.top(); }
    double width() const override { return m_rect.width(); }
    double height() const override { return m_rect.height(); }
    void setLeft(double twips) override { m_rect.moveLeft(twips); }
    void setTop(double twips) override { m_rect.moveTop(twips); }
    void setWidth(double twips) override { m_rect.setWidth(twips); }
    void setHeight(double twips) override { m_rect.setHeight(twips); }
    // The client size is worked out from the rectangle, so a new outer size shows here at once:
    // 1000 wide with a frame of 120 leaves 880.
    double clientWidth() const override { return m_rect.width() - m_frame.width(); }
    double clientHeight() const override { return m_rect.height() - m_frame.height(); }
    WindowState state() const override { return m_state; }
    // A fixed screen of 960 by 720 makes the expected places independent of the screen the test
    // runs on.
    double screenWidth() const override { return 960; }
    double screenHeight() const override { return 720; }
    QRectF rect() const { return m_rect; }

private:
    QRectF m_rect;
    WindowState m_state;
    QSizeF m_frame;
};

class FakeButton : public HotKeyButton
{
public:
    FakeButton(QString caption, bool visible, bool enabled)
        : m_caption(std::move(caption)), m_visible(visible), m_enabled(enabled)
    {
    }
    QString caption() const override { return m_caption; }
    bool isVisible() const override { return m_visible; }
    bool isEnabled() const override { return m_enabled; }
    // Counting, rather than setting a flag, lets a test tell one press from two.
    void press() override { ++m_presses; }
    int presses() const { return m_presses; }

private:
    QString m_caption;
    bool m_visible;
    bool m_enabled;
    int m_presses = 0;
};

// Paints its child from its own paint, as the main window does with its controls.
class PaintingParent : public QWidget
{
public:
    // This must be set before the window is first shown, because paintEvent() passes it on without
    // a check.
    QWidget* child = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The painter is a temporary that ends with this statement, so painting on the parent is
        // finished before the child's turn comes.
        QPainter(this).fillRect(rect(), Qt::gray);
        RepaintControl(child);
    }
};

class CountingChild : public QWidget
{
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

QStringList namesOf(const WindowMenu& menu)
{
    // The position in this list is the numeric value of the menu entry, so the order has to match
    // the enumeration. A new entry there needs a name here at the same place.
    static const QStringList names{"Restore", "Move",      "Size",  "Minimize", "Maximize",
                                   "-",       "Close",     "Switch To"};
    QStringList result;
    for (const WindowMenuEntry entry : menu.entries())
        result << names.at(int(entry));
    return result;
}

// The positions matter to the trimming tests: Move stands at 1, Close at 6, and the separator
// occurs twice, at 5 and 7.
const QStringList StandardMenu{"Restore", "Move", "Size", "Minimize", "Maximize", "-", "Close", "-", "Switch To"};

} // namespace

Q_DECLARE_METATYPE(WindowState)

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centerForm_data();
    void centerForm();
    void centerFormLeavesOtherStatesAlone_data();
    void centerFormLeavesOtherStatesAlone();
    void centerFormOnRealWindows();
    void setClientSizeAddsTheFrame();
    void setClientSizeOnARealWindow();
    void trimSystemMenu_data();
    void trimSystemMenu();
    void trimmingAShorterMenu();
    void menuBelongsToItsWindow();
    void trimmingKeepsAShownWindowShown();
    void trimmingADialogKeepsItsExecRunning();
    void frameCloseFollowsTheMenu_data();
    void frameCloseFollowsTheMenu();
    void repaintControlPaintsAtOnce();
    void repaintControlInsideAParentPaint();
    void buttonHotKey_data();
    void buttonHotKey();
    void buttonHotKeyClicksAPushButton();
};

void TestPlacement::centerForm_data()
{
    QTest::addColumn<QRectF>("window");
    QTest::addColumn<std::optional<QRectF>>("owner");
    QTest::addColumn<WindowState>("ownerState");
    QTest::addColumn<QRectF>("placed");

    const std::optional<QRectF> none;
    const auto normal = WindowState::Normal;
    // The old position plays no part: (960 - 384) / 2 = 288 and (720 - 296) / 2 = 212.
    QTest::newRow("on the screen") << QRectF(10, 20, 384, 296) << none << normal << QRectF(288, 212, 384, 296);
    QTest::newRow("half positions stay") << QRectF(0, 0, 385, 297) << none << normal
                                         << QRectF(287.5, 211.5, 385, 297);
    // With an owner its corner is added: 100 + (600 - 384) / 2 = 208 and 50 + (400 - 296) / 2 =
    // 102.
    QTest::newRow("on the owner") << QRectF(0, 0, 384, 296) << std::optional(QRectF(100, 50, 600, 400))
                                  << normal << QRectF(208, 102, 384, 296);
    QTest::newRow("maximized owner counts") << QRectF(0, 0, 384, 296)
                                            << std::optional(QRectF(100, 50, 600, 400))
                                            << WindowState::Maximized << QRectF(208, 102, 384, 296);
    QTest::newRow("minimized owner: the screen") << QRectF(0, 0, 384, 296)
                                                 << std::optional(QRectF(100, 50, 600, 400))
                                                 << WindowState::Minimized << QRectF(288, 212, 384, 296);
    // An oversized window is cut to the screen before it is centred. The width becomes 960 and the
    // left edge 0, while the height stays as it was.
    QTest::newRow("wider than the screen") << QRectF(500, 20, 20000, 296) << none << normal
                                           << QRectF(0, 212, 960, 296);
    QTest::newRow("higher than the screen") << QRectF(10, 500, 384, 5000) << none << normal
                                            << QRectF(288, 0, 384, 720);
    // Centring alone would give 0 + (100 - 384) / 2 = -142 and (100 - 296) / 2 = -98; both are
    // raised to 0.
    QTest::newRow("small owner at the origin: not before it") << QRectF(0, 0, 384, 296)
                                                              << std::optional(QRectF(0, 0, 100, 100))
                                                              << normal << QRectF(0, 0, 384, 296);
    // The centred left edge would be 700 + (300 - 384) / 2 = 658, and 658 + 384 = 1042 runs past
    // 960. The window is therefore set to 960 - 384 = 576.
    QTest::newRow("owner near the right edge: pulled back") << QRectF(0, 0, 384, 296)
                                                            << std::optional(QRectF(700, 100, 300, 300))
                                                            << normal << QRectF(576, 102, 384, 296);
    // Here the top would be 600 + (300 - 296) / 2 = 602, ending at 898, so it becomes 720 - 296 =
    // 424.
    QTest::newRow("owner near the bottom edge: pulled up") << QRectF(0, 0, 384, 296)
                                                           << std::optional(QRectF(100, 600, 300, 300))
                                                           << normal << QRectF(58, 424, 384, 296);
    // The left edge stays at 500 + (1000 - 960) / 2 = 520, although the window then ends at 1480.
    // Pulling back from the right edge applies to windows narrower than the screen.
    QTest::newRow("screen-wide window is not pulled to 0") << QRectF(0, 0, 960, 296)
                                                           << std::optional(QRectF(500, 0, 1000, 720))
                                                           << normal << QRectF(520, 212, 960, 296);
}

void TestPlacement::centerForm()
{
    QFETCH(QRectF, window);
    QFETCH(std::optional<QRectF>, owner);
    QFETCH(WindowState, ownerState);
    QFETCH(QRectF, placed);

    PlainWindow geometry(window);
    std::optional<PlainWindow> ownerGeometry;
    if (owner)
        ownerGeometry.emplace(*owner, ownerState);
    CenterForm(geometry, ownerGeometry ? &*ownerGeometry : nullptr);
    QCOMPARE(geometry.rect(), placed);
}

void TestPlacement::centerFormLeavesOtherStatesAlone_data()
{
    QTest::addColumn<WindowState>("state");
    QTest::newRow("minimized") << WindowState::Minimized;
    QTest::newRow("maximized") << WindowState::Maximized;
}

void TestPlacement::centerFormLeavesOtherStatesAlone()
{
    QFETCH(WindowState, state);
    // The size exceeds the screen, so the comparison catches an unwanted cut as well as an
    // unwanted move.
    const QRectF oversized(10, 20, 20000, 5000);
    PlainWindow window(oversized, state);
    const PlainWindow owner(QRectF(100, 50, 600, 400));
    CenterForm(window, nullptr);
    CenterForm(window, &owner);
    QCOMPARE(window.rect(), oversized);
}

void TestPlacement::centerFormOnRealWindows()
{
    QWidget owner;
    owner.setGeometry(100, 60, 400, 300);
    QWidget window;
    window.setGeometry(0, 0, 200, 100);
    CenterForm(&window, &owner);
    // The owner's middle counts: 100 + (400 - 200) / 2 = 200 and 60 + (300 - 100) / 2 = 160.
    QCOMPARE(window.pos(), QPoint(200, 160));
    CenterForm(&window, nullptr);
    // The expected place uses the full screen geometry, not the available area that leaves out
    // panels.
    const QSize screen = window.screen()->geometry().size();
    QCOMPARE(window.pos(), QPoint((screen.width() - 200) / 2, (screen.height() - 100) / 2));
}

void TestPlacement::setClientSizeAddsTheFrame()
{
    PlainWindow window(QRectF(10, 20, 1000, 1000), WindowState::Normal, QSizeF(120, 405));
    // The outer size has to grow by the frame: 3825 + 120 = 3945 and 3180 + 405 = 3585. The
    // position stays.
    SetClientSize(window, 3825, 3180);
    QCOMPARE(window.rect(), QRectF(10, 20, 3945, 3585));
    QCOMPARE(window.clientWidth(), 3825.0);
    QCOMPARE(window.clientHeight(), 3180.0);
}

void TestPlacement::setClientSizeOnARealWindow()
{
    QWidget window;
    window.resize(50, 50);
    SetClientSize(&window, 3825, 3180);
    // QWidget::size() leaves out the window frame, so it is the client size itself: 3825 / 15 =
    // 255 and 3180 / 15 = 212 pixels.
    QCOMPARE(window.size(), QSize(255, 212));
}

void TestPlacement::trimSystemMenu_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("minimizeButton");
    QTest::addColumn<bool>("maximizeButton");
    QTest::addColumn<bool>("closeButton");
    // Each button hint has to agree with the entry of the same purpose in the remaining menu. Move
    // has no button and is left by every style from 0 to 4.
    QTest::newRow("0") << 0 << QStringList{"Move"} << false << false << false;
    QTest::newRow("1") << 1 << QStringList{"Move", "Close"} << false << false << true;
    QTest::newRow("2") << 2 << QStringList{"Restore", "Move", "Minimize"} << true << false << false;
    QTest::newRow("3") << 3 << QStringList{"Restore", "Move", "Minimize", "Close"} << true << false << true;
    QTest::newRow("4") << 4 << QStringList{"Move", "Size"} << false << false << false;
    // A style outside 0 to 4 changes nothing, and the hints are then those Qt gives a plain
    // top-level widget by default.
    QTest::newRow("5 untouched") << 5 << StandardMenu << true << true << true;
    QTest::newRow("-1 untouched") << -1 << StandardMenu << true << true << true;
}

void TestPlacement::trimSystemMenu()
{
    QFETCH(int, style);
    QFETCH(QStringList, left);
    QFETCH(bool, minimizeButton);
    QFETCH(bool, maximizeButton);
    QFETCH(bool, closeButton);

    QWidget window;
    TrimSystemMenu(&window, style);
    QCOMPARE(namesOf(GetSystemMenu(&window)), left);
    const Qt::WindowFlags flags = window.windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimizeButton);
    QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximizeButton);
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeButton);
}

void TestPlacement::trimmingAShorterMenu()
{
    QWidget window;
    TrimSystemMenu(&window, 2);
    // On a full menu style 1 leaves positions 1 and 6. Style 2 has already cut the menu to three
    // entries, so position 6 no longer exists and only Move at 1 remains.
    TrimSystemMenu(&window, 1);
    QCOMPARE(namesOf(GetSystemMenu(&window)), QStringList{"Move"});
    WindowMenu& menu = GetSystemMenu(&window);
    // With one entry left, 1 is just past the end and -1 before the start; deleting at either must
    // leave the menu as it is.
    menu.deleteAt(1);
    menu.deleteAt(-1);
    QCOMPARE(namesOf(menu), QStringList{"Move"});
}

void TestPlacement::menuBelongsToItsWindow()
{
    QWidget window;
    auto* button = new QPushButton(&window);
    QWidget other;
    // A child widget may be passed: the trimming goes to its top-level window, and the other
    // window's menu stays complete.
    TrimSystemMenu(button, 0);
    // The addresses are compared, so both calls must return the very same menu object and not an
    // equal copy.
    QCOMPARE(&GetSystemMenu(button), &GetSystemMenu(&window));
    QCOMPARE(namesOf(GetSystemMenu(&window)), QStringList{"Move"});
    QCOMPARE(namesOf(GetSystemMenu(&other)), StandardMenu);
}

void TestPlacement::trimmingKeepsAShownWindowShown()
{
    QWidget shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QWidget hidden;
    // Changing the window flags of a visible widget makes Qt hide it. Trimming has to show it
    // again, but must not show a window that was hidden before.
    TrimSystemMenu(&shown, 0);
    TrimSystemMenu(&hidden, 0);
    QVERIFY(shown.isVisible());
    QVERIFY(!hidden.isVisible());
}

void TestPlacement::trimmingADialogKeepsItsExecRunning()
{
    QDialog dialog;
    bool shownAfterTrim = false;
    // exec() blocks until the dialog ends, so the trimming has to be queued beforehand and runs
    // inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&dialog, &shownAfterTrim] {
        TrimSystemMenu(&dialog, 0);
        // The second timer fires in a later turn of the loop. If hiding the dialog during the trim
        // had ended exec(), the result would not be Accepted and the variable would still be
        // false.
        QTimer::singleShot(0, &dialog, [&dialog, &shownAfterTrim] {
            shownAfterTrim = dialog.isVisible();
            dialog.accept();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(shownAfterTrim);
    QCOMPARE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint), false);
    // The widget's flags and those of its native window are separate; this one shows that the
    // change reached the window on screen.
    QCOMPARE(dialog.windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint), false);
}

void TestPlacement::frameCloseFollowsTheMenu_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("frameCloses");
    QTest::newRow("untouched") << -1 << true;
    QTest::newRow("0: no Close") << 0 << false;
    QTest::newRow("1: Close kept") << 1 << true;
    QTest::newRow("2: no Close") << 2 << false;
}

void TestPlacement::frameCloseFollowsTheMenu()
{
    QFETCH(int, style);
    QFETCH(bool, frameCloses);
    QWidget window;
    TrimSystemMenu(&window, style);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A close request from the window frame counts only while the menu still has its Close entry.
    closeFromFrame(window);
    QCOMPARE(window.isVisible(), !frameCloses);
    // Closing from the program works whatever the menu holds. For rows where the frame has already
    // closed the window, a further close() also returns true.
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void TestPlacement::repaintControlPaintsAtOnce()
{
    QWidget window;
    window.resize(200, 100);
    auto* child = new CountingChild(&window);
    child->setGeometry(10, 10, 50, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Showing the window has painted the child already, perhaps more than once, so the count is
    // taken as a base.
    const int before = child->paints;
    RepaintControl(child);
    // No event loop runs in between, so a merely scheduled update() would not be counted yet.
    QCOMPARE(child->paints, before + 1);
}

void TestPlacement::repaintControlInsideAParentPaint()
{
    // Qt warns about a recursive repaint when a widget is repainted from within a paint event;
    // this turns that warning into a failure. It has to be set before show(), which paints too.
    QTest::failOnWarning(QRegularExpression("[Rr]ecursive"));
    PaintingParent window;
    window.resize(200, 100);
    auto* child = new CountingChild(&window);
    child->setGeometry(10, 10, 50, 50);
    window.child = child;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = child->paints;
    window.repaint();
    // The child is painted once in all, either by the call in the parent's paint or by Qt's normal
    // pass over the children, but not by both.
    QCOMPARE(child->paints, before + 1);
}

void TestPlacement::buttonHotKey_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("lower-case key") << "&Retry" << true << true << int('r') << true;
    QTest::newRow("upper-case key") << "&Retry" << true << true << int('R') << true;
    QTest::newRow("other letter") << "&Retry" << true << true << int('e') << false;
    QTest::newRow("hot key inside") << "Re&try" << true << true << int('T') << true;
    QTest::newRow("hidden") << "&Retry" << false << true << int('r') << false;
    QTest::newRow("disabled") << "&Retry" << true << false << int('r') << false;
    QTest::newRow("no ampersand") << "Retry" << true << true << int('r') << false;
    // Nothing follows the ampersand, so there is no hot key. Neither the ampersand itself nor the
    // code 0 may match in its place.
    QTest::newRow("ampersand last, key &") << "Retry&" << true << true << int('&') << false;
    QTest::newRow("ampersand last, key 0") << "Retry&" << true << true << 0 << false;
    // The low 16 bits of 0x10052 are 0x52, the letter R. A comparison after narrowing to 16 bits
    // would press the button.
    QTest::newRow("key beyond 16 bits") << "&Retry" << true << true << 0x10052 << false;
}

void TestPlacement::buttonHotKey()
{
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QFETCH(int, key);
    QFETCH(bool, pressed);
    FakeButton button(caption, visible, enabled);
    // ButtonHotKey() takes the key by reference and sets it to 0 when the button is pressed.
    // Working on a copy keeps the fetched key for the comparison below.
    int keyCode = key;
    ButtonHotKey(keyCode, button);
    QCOMPARE(button.presses(), pressed ? 1 : 0);
    QCOMPARE(keyCode, pressed ? 0 : key);
}

void TestPlacement::buttonHotKeyClicksAPushButton()
{
    QWidget window;
    auto* retry = new QPushButton(QStringLiteral("&Retry"), &window);
    auto* hidden = new QPushButton(QStringLiteral("&Retry"), &window);
    hidden->hide();
    window.show();
    // The child buttons count as visible only once their window is shown, so this has to come
    // before the first hot key.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy retryClicks(retry, &QPushButton::clicked);
    QSignalSpy hiddenClicks(hidden, &QPushButton::clicked);

    int key = 'r';
    // The hidden button leaves the key untouched, so the same variable can be offered to the next
    // one.
    ButtonHotKey(key, hidden);
    QCOMPARE(key, int('r'));
    ButtonHotKey(key, retry);
    // A used key is 0 afterwards, which matches no button, so one keystroke passed along a row of
    // buttons clicks at most one.
    QCOMPARE(key, 0);
    QCOMPARE(retryClicks.count(), 1);
    QCOMPARE(hiddenClicks.count(), 0);
}

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
