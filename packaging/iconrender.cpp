// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the desktop icon into a hicolor icon theme folder at build time: one PNG for each
// size given and the scalable SVG, all from the same shapes the game draws it with.
//
//   zorbix-iconrender OUTPUT_FOLDER ICON_NAME SIZE...
#include "widgets/desktopicon.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

namespace {

// The side of the scalable icon's drawing; the SVG scales from it to any size.
constexpr int ScalableSide = 256;

// Fixed notation with two decimals, then shortened: 12.50 becomes 12.5 and 3.00 becomes 3. The
// decimal point is still in the text while zeros are cut, so 100.00 stops at "100." and keeps the
// zeros of its whole part.
QByteArray number(qreal value)
{
    QByteArray text = QByteArray::number(value, 'f', 2);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    // A small negative such as -0.001 rounds to -0.00 and is cut down to -0, which is written as a
    // plain 0.
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray point(qreal x, qreal y)
{
    return number(x) + ' ' + number(y);
}

// SVG path data for a path of straight lines and cubic curves, each subpath closed.
QByteArray pathData(const QPainterPath& path)
{
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            // A move starts a new subpath, so the one before it is closed first; at the first move
            // there is nothing to close.
            if (!data.isEmpty())
                data += 'Z';
            data += 'M' + point(element.x, element.y);
            break;
        case QPainterPath::LineToElement:
            data += 'L' + point(element.x, element.y);
            break;
        case QPainterPath::CurveToElement: {
            // QPainterPath stores a cubic curve as three elements in a row: this one holds the
            // first control point, the next two the second control point and the end point.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += 'C' + point(element.x, element.y) + ' ' + point(second.x, second.y) + ' ' +
                    point(end.x, end.y);
            // Steps over the two elements just read; the loop's own increment then reaches the
            // next command.
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    // No move follows the last subpath, so it is closed here. An empty path stays empty instead of
    // becoming a lone Z.
    return data.isEmpty() ? data : data + 'Z';
}

QByteArray scalableIcon()
{
    const QByteArray side = QByteArray::number(ScalableSide);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
                     "<!-- Zorbix Frenzy's icon, rendered from the game's own drawing of it. -->\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                     side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n";
    // SVG paints later elements over earlier ones, so the shapes must keep the order in which they
    // are returned.
    for (const zorbix::IconShape& shape : zorbix::desktopIconShapes(ScalableSide))
        svg += "<path fill=\"" + QColor(shape.colour).name().toLatin1() + "\" d=\"" +
               pathData(shape.outline) + "\"/>\n";
    return svg + "</svg>\n";
}

bool write(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an earlier file as it was. A folder that could not be made shows up here
    // as a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit();
}

bool writePng(const QString& path, int size)
{
    QDir().mkpath(QFileInfo(path).path());
    return zorbix::desktopIcon(size).save(path, "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name is argument 0, so four arguments mean a folder, a name and at least
    // one size.
    if (arguments.size() < 4) {
        std::fputs("usage: zorbix-iconrender OUTPUT_FOLDER ICON_NAME SIZE...\n", stderr);
        return 2;
    }
    const QDir theme(arguments.at(1));
    const QString name = arguments.at(2);
    for (const QString& text : arguments.mid(3)) {
        // Text that is not a number gives 0, which the check below turns down together with
        // negative sizes, before anything is written for it.
        const int size = text.toInt();
        // One arg call fills both places of %1: size 48 gives 48x48/apps/NAME.png.
        const QString path = theme.filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(name));
        if (size <= 0 || !writePng(path, size)) {
            QTextStream(stderr) << "zorbix-iconrender: cannot write " << path << '\n';
            return 1;
        }
    }
    const QString scalable = theme.filePath(QStringLiteral("scalable/apps/%1.svg").arg(name));
    if (!write(scalable, scalableIcon())) {
        QTextStream(stderr) << "zorbix-iconrender: cannot write " << scalable << '\n';
        return 1;
    }
    return 0;
}
