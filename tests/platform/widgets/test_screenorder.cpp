// SPDX-License-Identifier: GPL-3.0-or-later
// A container listed in screen order: assistive technology meets its children from the top
// row down and left to right, in whatever order they were made, shown or not, and also when
// the container's interface was asked for before.
#include "widgets/screenorder.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

using zorbix::listInScreenOrder;

namespace {

// Made from the bottom up, as a window definition may make them.
class Rows : public QWidget
{
public:
    Rows()
    {
        place(QStringLiteral("bottom"), 0, 80);
        place(QStringLiteral("middle right"), 60, 40);
        place(QStringLiteral("top"), 0, 0);
        place(QStringLiteral("middle left"), 0, 40);
    }

    QStringList listed() const
    {
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(const_cast<Rows*>(this));
        QStringList names;
        for (int i = 0; i < area->childCount(); ++i) {
            names << area->child(i)->text(QAccessible::Name);
            if (area->indexOfChild(area->child(i)) != i)
                names << QStringLiteral("(index wrong)");
        }
        return names;
    }

private:
    void place(const QString& name, int x, int y)
    {
        auto* row = new QLabel(name, this);
        row->setAccessibleName(name);
        row->setGeometry(x, y, 50, 30);
    }
};

const QStringList ScreenOrder{"top", "middle left", "middle right", "bottom"};

} // namespace

class TestScreenOrder : public QObject
{
    Q_OBJECT

private slots:
    void listsChildrenTopDownThenLeftToRight_data();
    void listsChildrenTopDownThenLeftToRight();
    void interfaceAskedForBeforeIsMadeAgain();
};

void TestScreenOrder::listsChildrenTopDownThenLeftToRight_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("hidden") << false;
    QTest::newRow("shown") << true;
}

void TestScreenOrder::listsChildrenTopDownThenLeftToRight()
{
    QFETCH(bool, shown);
    Rows rows;
    listInScreenOrder(&rows);
    if (shown) {
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
    }
    QCOMPARE(rows.listed(), ScreenOrder);
}

void TestScreenOrder::interfaceAskedForBeforeIsMadeAgain()
{
    Rows rows;
    QVERIFY(QAccessible::queryAccessibleInterface(&rows));
    listInScreenOrder(&rows);
    QCOMPARE(rows.listed(), ScreenOrder);
}

QTEST_MAIN(TestScreenOrder)
#include "test_screenorder.moc"
