#pragma once

#include <QByteArray>
#include <QtEndian>

// The BMP and ICO headers are little-endian whatever the machine.
inline void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

inline void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
