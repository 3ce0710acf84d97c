// SPDX-License-Identifier: GPL-3.0-or-later
// The Zorbix Frenzy client: the main window and its handlers on one event loop.
#include "host/mainhandlers.h"
#include "windows/zormain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorbix Frenzy"));
    QApplication::setQuitOnLastWindowClosed(false);

    zorbix::ZorMain window;
    zorbix::MainHandlers handlers(window);
    QObject::connect(&handlers, &zorbix::MainHandlers::ended, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!handlers.load())
        return 1;
    return app.exec();
}
