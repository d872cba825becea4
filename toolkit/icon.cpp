/*
 * Decodes a Windows icon resource straight from its bytes. iconImages checks the file header,
 * walks the directory and hands each entry's bytes to decodeEntry, which turns palette indices and
 * mask bits into an ARGB image. Where either rejects the data the list comes back empty, and
 * loadIcon then gives the path to QIcon instead.
 */
#include "toolkit/icon.h"

#include <QResource>
#include <QtEndian>

namespace tk {

namespace {

constexpr qsizetype DirectorySize = 6;
constexpr qsizetype EntrySize = 16;
constexpr qsizetype InfoHeaderSize = 40;

template <class T> T field(const uchar* data, qsizetype offset)
{
    return qFromLittleEndian<T>(data + offset);
}

// Rows are padded to whole 32-bit words: 33 pixels at 1 bit come to (33 + 31) / 32 = 2 words, 8
// bytes.
qsizetype rowBytes(int width, int bits)
{
    return ((qsizetype(width) * bits + 31) / 32) * 4;
}

// One image of the file: a BITMAPINFOHEADER whose height counts the colour rows and
// the mask rows together, then the palette, the colour rows and the mask, bottom-up.
QImage decodeEntry(const uchar* data, qsizetype size)
{
    if (size < InfoHeaderSize || field<quint32>(data, 0) != InfoHeaderSize)
        return {};
    const auto width = field<qint32>(data, 4);
    // A stored height of 64 means 32 colour rows and 32 mask rows.
    const auto height = field<qint32>(data, 8) / 2;
    const auto bits = field<quint16>(data, 14);
    if (field<quint32>(data, 16) != 0 || width <= 0 || width > 256 || height <= 0 || height > 256
        || (bits != 1 && bits != 4 && bits != 8))
        return {};
    const auto usedColours = field<quint32>(data, 32);
    // A count of zero stands for the full palette, 16 colours at 4 bits.
    const qsizetype colours = usedColours ? usedColours : (qsizetype(1) << bits);
    const qsizetype paletteAt = InfoHeaderSize;
    const qsizetype colourAt = paletteAt + colours * 4;
    const qsizetype maskAt = colourAt + rowBytes(width, bits) * height;
    // This has to precede the loops, which read the rows and the mask without further checks.
    if (colours > (qsizetype(1) << bits) || maskAt + rowBytes(width, 1) * height > size)
        return {};

    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* row = data + colourAt + rowBytes(width, bits) * (height - 1 - y);
        const uchar* mask = data + maskAt + rowBytes(width, 1) * (height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const qsizetype bit = qsizetype(x) * bits;
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 3 gives bit 12, so byte
            // 1 shifted by 0, its low half.
            const int index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
            const bool transparent = (mask[x / 8] >> (7 - x % 8)) & 1;
            // A palette may be shorter than the bits allow; an index beyond it becomes a clear
            // pixel instead of a read past the palette.
            if (transparent || index >= colours) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const uchar* entry = data + paletteAt + qsizetype(index) * 4;
            // Palette entries are stored blue, green, red.
            out[x] = qRgb(entry[2], entry[1], entry[0]);
        }
    }
    return image;
}

} // namespace

QList<QImage> iconImages(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    const uchar* data = resource.data();
    const qsizetype size = resource.size();
    if (!data || resource.compressionAlgorithm() != QResource::NoCompression || size < DirectorySize
        || field<quint16>(data, 0) != 0 || field<quint16>(data, 2) != 1)
        return {};
    const int count = field<quint16>(data, 4);
    if (count == 0 || DirectorySize + EntrySize * count > size)
        return {};

    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const uchar* entry = data + DirectorySize + EntrySize * i;
        const auto length = field<quint32>(entry, 8);
        const auto offset = field<quint32>(entry, 12);
        // One bad entry discards the images already decoded, so the caller gets all of them or
        // none.
        if (qsizetype(offset) + qsizetype(length) > size)
            return {};
        QImage image = decodeEntry(data + offset, length);
        if (image.isNull())
            return {};
        images.append(image);
    }
    return images;
}

QIcon loadIcon(const QString& resourcePath)
{
    const QList<QImage> images = iconImages(resourcePath);
    if (images.isEmpty())
        return QIcon(resourcePath);
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace tk
