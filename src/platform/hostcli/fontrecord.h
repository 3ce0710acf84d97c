// SPDX-License-Identifier: GPL-3.0-or-later
// The 46-byte font record that carries a font to and from the font dialog, little-endian:
// face name (32 chars, blank-padded) at 0, size in tenths of a point (int16) at 32,
// colour 0x00BBGGRR (int32) at 34, bold/italic/underline/strikethrough (int16) at 38..44.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

namespace hostcli {

struct FontRecord
{
    static constexpr int Size = 46;
    static constexpr int FaceRoom = 32;
    std::array<unsigned char, Size> bytes{};

    // Face name with trailing blanks dropped.
    QByteArray faceName() const;
    void setFaceName(const QByteArray& face);
    qint16 sizeTenths() const;
    void setSizeTenths(qint16 tenths);
    qint32 colour() const;
    void setColour(qint32 bgr);
    // Flags: 0 = off, -1 written for on, any non-zero read as on.
    bool bold() const { return flagAt(38); }
    bool italic() const { return flagAt(40); }
    bool underline() const { return flagAt(42); }
    bool strikethrough() const { return flagAt(44); }
    void setBold(bool on) { setFlagAt(38, on); }
    void setItalic(bool on) { setFlagAt(40, on); }
    void setUnderline(bool on) { setFlagAt(42, on); }
    void setStrikethrough(bool on) { setFlagAt(44, on); }
    qint16 int16At(int offset) const;
    void setInt16At(int offset, qint16 value);

private:
    bool flagAt(int offset) const { return int16At(offset) != 0; }
    void setFlagAt(int offset, bool on) { setInt16At(offset, on ? -1 : 0); }
};

} // namespace hostcli
