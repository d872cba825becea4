/*
 * Builds a complete BMP in memory, headers first and then the pixel rows from the bottom up, and
 * hands the bytes on to be written as one file.
 */
#include "bmpwriter.h"
#include "fileout.h"
#include "littleendian.h"

#include <QtEndian>

namespace zkdraw {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 2835; // 72 dpi

} // namespace

QByteArray encodeBmp24(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    // Rows are padded to a multiple of 4 bytes, as BMP requires: a width of 5 needs 15 bytes and
    // gets 16.
    const int stride = (w * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(stride) * quint32(h);
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray out;
    out.reserve(int(offset + pixelBytes));
    out.append("BM", 2);
    put32(out, offset + pixelBytes);
    put32(out, 0); // reserved
    put32(out, offset);

    put32(out, kInfoHeaderSize);
    put32(out, quint32(w));
    put32(out, quint32(h)); // positive: rows go bottom-up
    put16(out, 1); // planes
    put16(out, 24); // bits per pixel
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0); // colours used
    put32(out, 0); // important colours

    // One buffer serves all rows; the loop never touches the padding at its end, which therefore
    // stays zero.
    QByteArray row(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const uchar* src = rgb.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            // BMP stores blue, green, red, so the outer two bytes of Qt's RGB888 pixel change
            // places.
            row[x * 3 + 0] = char(src[x * 3 + 2]);
            row[x * 3 + 1] = char(src[x * 3 + 1]);
            row[x * 3 + 2] = char(src[x * 3 + 0]);
        }
        out.append(row);
    }
    return out;
}

bool writeBmp24(const QImage& image, const QString& path) { return writeWholeFile(path, encodeBmp24(image)); }

} // namespace zkdraw
