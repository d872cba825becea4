#include "toolkit/bitmap.h"

#include "toolkit/program.h"

#include <QResource>
#include <QtEndian>

namespace tk {

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;

[[noreturn]] void unreadable(const QString& resourcePath)
{
    brokenBuild(QStringLiteral("built-in picture %1 cannot be read").arg(resourcePath));
}

} // namespace

QImage loadBitmap(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    const uchar* data = resource.data();
    const qsizetype size = resource.size();
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression
        || size < FileHeaderSize + InfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        unreadable(resourcePath);

    const auto pixels = qFromLittleEndian<quint32>(data + 10);
    const auto width = qFromLittleEndian<qint32>(data + 18);
    const auto height = qFromLittleEndian<qint32>(data + 22);
    const auto bits = qFromLittleEndian<quint16>(data + 28);
    const auto compression = qFromLittleEndian<quint32>(data + 30);
    const qsizetype stride = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    if (bits != 24 || compression != 0 || width <= 0 || height <= 0
        || qsizetype(pixels) + stride * height > size)
        unreadable(resourcePath);

    const QImage rows(data + pixels, width, height, stride, QImage::Format_BGR888);
    return rows.mirrored(false, true).convertToFormat(QImage::Format_RGB888);
}

} // namespace tk
