// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostcli/fontrecord.h"

#include <QtEndian>
#include <algorithm>

namespace hostcli {

namespace {

// Reads and writes a font's fields directly in the record's byte array, through helpers that fix
// the byte order and accept unaligned addresses. The flags in the header go through the same int16
// accessors.
constexpr int SizeOffset = 32;
constexpr int ColourOffset = 34;

// Tests the end of the field as well: two bytes at 44 end at 46 and fit, at 45 they do not.
bool fieldFits(int offset, int width)
{
    return offset >= 0 && offset + width <= FontRecord::Size;
}

} // namespace

QByteArray FontRecord::faceName() const
{
    const auto* face = reinterpret_cast<const char*>(bytes.data());
    // A full field has no NUL, so the search stops after 32 bytes and cannot run into the size.
    QByteArray name(face, int(std::find(face, face + FaceRoom, '\0') - face));
    while (name.endsWith(' '))
        name.chop(1);
    return name;
}

void FontRecord::setFaceName(const QByteArray& face)
{
    const int length = std::min<int>(int(face.size()), FaceRoom);
    std::copy_n(face.constData(), length, bytes.begin());
    // Padding the rest wipes what a longer earlier name left behind.
    std::fill(bytes.begin() + length, bytes.begin() + FaceRoom, ' ');
}

qint16 FontRecord::sizeTenths() const
{
    return int16At(SizeOffset);
}

void FontRecord::setSizeTenths(qint16 tenths)
{
    setInt16At(SizeOffset, tenths);
}

qint32 FontRecord::colour() const
{
    return qFromLittleEndian<qint32>(bytes.data() + ColourOffset);
}

void FontRecord::setColour(qint32 bgr)
{
    qToLittleEndian(bgr, bytes.data() + ColourOffset);
}

qint16 FontRecord::int16At(int offset) const
{
    Q_ASSERT(fieldFits(offset, 2));
    // Where asserts are compiled out, an offset outside the record reads as 0.
    return fieldFits(offset, 2) ? qFromLittleEndian<qint16>(bytes.data() + offset) : 0;
}

void FontRecord::setInt16At(int offset, qint16 value)
{
    Q_ASSERT(fieldFits(offset, 2));
    if (fieldFits(offset, 2))
        qToLittleEndian(value, bytes.data() + offset);
}

} // namespace hostcli
