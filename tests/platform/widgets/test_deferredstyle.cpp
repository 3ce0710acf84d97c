// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: a menu bar costs no image plugins until its extension button is
// painted, and that button then looks as the platform style draws it.
#include "widgets/deferredstyle.h"
#include "support/loadedlibraries.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTest>

using zorbix::DeferredIconStyle;

// Installs the deferred style for the whole application and holds its icons against those of the
// base style it wraps. Qt Test runs the slots in the order they are declared, and the plugin check
// relies on that: a library loaded by another test would stay in the process. The extension
// buttons are then compared pixel by pixel, and a message box icon by its sizes.
class TestDeferredStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First, before anything in this process has read an image file.
    void menuBarLoadsNoImagePlugins();
    void extensionIconIsTheStylesOwn_data();
    void extensionIconIsTheStylesOwn();
    void otherIconsComeFromTheStyle();
};

void TestDeferredStyle::initTestCase()
{
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new DeferredIconStyle);
}

void TestDeferredStyle::menuBarLoadsNoImagePlugins()
{
    QMenuBar bar;
    // The bar gets a menu but is never shown, so its extension button is not painted.
    bar.addMenu(QStringLiteral("&File"));
    QVERIFY(!isLoaded("libqgif.so"));
    QVERIFY(!isLoaded("libqsvg.so"));
}

void TestDeferredStyle::extensionIconIsTheStylesOwn_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("icon");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("side");

    QTest::newRow("horizontal, 16") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight << 16;
    // The direction travels in the style option, and both styles are given the same one.
    QTest::newRow("horizontal, right to left") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft << 16;
    QTest::newRow("horizontal, 32") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight << 32;
    QTest::newRow("vertical, 8") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight << 8;
}

void TestDeferredStyle::extensionIconIsTheStylesOwn()
{
    QFETCH(QStyle::StandardPixmap, icon);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, side);
    QStyleOption option;
    option.direction = direction;
    const QIcon deferred = QApplication::style()->standardIcon(icon, &option);
    // The cast holds because initTestCase() installed this style.
    const QIcon own = static_cast<DeferredIconStyle*>(QApplication::style())->baseStyle()->standardIcon(icon, &option);

    const QSize size(side, side);
    // Images of different formats never compare equal, so both sides are converted to the same
    // one.
    const QImage expected = own.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Without this, two null images would compare equal and the test would pass with no icon at
    // all.
    QVERIFY(!expected.isNull());
    QCOMPARE(deferred.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void TestDeferredStyle::otherIconsComeFromTheStyle()
{
    auto* style = static_cast<DeferredIconStyle*>(QApplication::style());
    const QIcon warning = style->standardIcon(QStyle::SP_MessageBoxWarning);
    QCOMPARE(warning.availableSizes(), style->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).availableSizes());
    // Guards against two empty lists matching.
    QVERIFY(!warning.availableSizes().isEmpty());
}

QTEST_MAIN(TestDeferredStyle)
#include "test_deferredstyle.moc"
