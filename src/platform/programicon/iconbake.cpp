// SPDX-License-Identifier: GPL-3.0-or-later
// zorbix-iconbake OUTPUT: draws the program icon at every common scale and writes OUTPUT, a
// C++ source that defines storedProgramIcon() (renditions.h) with the renditions' pixels.
// Run while the tree builds, on the offscreen platform: drawing text needs a font database.
#include "widgets/artwork.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

// Draws the icon once per common scale and builds the whole generated source in memory before the
// output file is touched. source() joins the pieces that the small text helpers format, and its
// empty result means failure. main() turns each failure into a message and a non-zero exit status.
constexpr int BytesPerSourceLine = 16;

QByteArray hex(uint value, int digits)
{
    // Padding only widens: 10 in two digits gives 0x0a, while a longer number is never cut.
    return "0x" + QByteArray::number(value, 16).rightJustified(digits, '0');
}

QByteArray colourTable(const QList<QRgb>& colours)
{
    QByteArray text = "const QRgb Colours[] = {";
    for (qsizetype i = 0; i < colours.size(); ++i)
        text += (i == 0 ? "" : ", ") + hex(colours.at(i), 8);
    return text + "};\n";
}

QByteArray pixelArray(const QImage& rendition, int index)
{
    // The pixels are later used in place as a QImage's buffer, which has to be 32-bit aligned; a
    // plain uchar array would not promise that.
    QByteArray text = "alignas(4) const uchar Pixels" + QByteArray::number(index) + "[] = {";
    const qsizetype size = rendition.sizeInBytes();
    for (qsizetype i = 0; i < size; ++i) {
        text += i % BytesPerSourceLine == 0 ? "\n    " : " ";
        text += hex(rendition.constBits()[i], 2) + ',';
    }
    return text + "\n};\n";
}

QByteArray renditionEntry(const QImage& rendition, qreal scale, int index)
{
    // The scale is matched again when an icon is looked up, so two decimals must hold it exactly:
    // 1.5 is written as 1.50, but 1.125 would no longer be found.
    return "    {" + QByteArray::number(scale, 'f', 2) + ", " + QByteArray::number(rendition.width()) + ", "
        + QByteArray::number(rendition.bytesPerLine()) + ", Pixels" + QByteArray::number(index) + "},\n";
}

// Empty when the renditions do not share one 8-bit palette, which the stored form assumes.
QByteArray source()
{
    QList<QImage> renditions;
    for (qreal scale : zorbix::CommonScales)
        renditions.append(zorbix::drawProgramIcon(scale));
    const QList<QRgb> colours = renditions.constFirst().colorTable();
    QByteArray pixels;
    QByteArray entries;
    for (qsizetype i = 0; i < renditions.size(); ++i) {
        const QImage& rendition = renditions.at(i);
        if (rendition.format() != QImage::Format_Indexed8 || rendition.colorTable() != colours)
            return {};
        pixels += pixelArray(rendition, int(i)) + '\n';
        entries += renditionEntry(rendition, zorbix::CommonScales.at(i), int(i));
    }
    QByteArray text = "// Written by zorbix-iconbake while the tree was built: the program icon at every common scale.\n"
                      "#include \"programicon/renditions.h\"\n\nnamespace zorbix {\n\nnamespace {\n\n";
    // Colours and the pixel arrays go before Renditions, whose entries refer to the arrays by
    // name.
    text += colourTable(colours) + '\n' + pixels;
    text += "const IconRendition Renditions[] = {\n" + entries + "};\n\n} // namespace\n\n";
    text += "StoredIcon storedProgramIcon()\n{\n    return {Colours, Renditions};\n}\n\n} // namespace zorbix\n";
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // Qt has already taken out the options it knows, such as -platform, so two entries remain: the
    // program's name and OUTPUT.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: zorbix-iconbake OUTPUT.cpp\n", stderr);
        return 2;
    }
    const QByteArray text = source();
    if (text.isEmpty()) {
        std::fputs("zorbix-iconbake: the renditions do not share one 8-bit palette\n", stderr);
        return 1;
    }
    QSaveFile output(arguments.at(1));
    // The order matters: commit() puts the new file in place only after every byte was written,
    // and a failure before it leaves an existing OUTPUT as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(text) != text.size() || !output.commit()) {
        std::fprintf(stderr, "zorbix-iconbake: cannot write %s: %s\n", qPrintable(arguments.at(1)),
                     qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
