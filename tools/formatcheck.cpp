/*
 * Checks the bytes of finished BMP and ICO files against the layout expected of them and collects
 * a line of text for each mismatch. Both checks first make sure the fixed headers fit, returning
 * at once if they don't, then compare fields through u16 and u32, which read little-endian on any
 * machine. An empty list means that every comparison held.
 */
#include "formatcheck.h"

#include <QtEndian>

namespace zkdraw {

namespace {

constexpr qsizetype kBmpHeadersSize = 14 + 40;
constexpr qsizetype kIcoDirectorySize = 6;
constexpr qsizetype kIcoEntrySize = 16;
constexpr qsizetype kInfoHeaderSize = 40;

// A field of the file, or 0 where it would lie past the end. Every caller has checked
// the size already and reported a short file as truncated; this keeps the promise
// that nothing past the end is read all the same.
template <class T> T field(QByteArrayView b, qsizetype at)
{
    // Subtracting from the size avoids an overflow in at + sizeof(T). With fewer bytes than T
    // needs, the limit is negative and every offset is refused.
    if (at < 0 || at > b.size() - qsizetype(sizeof(T)))
        return 0;
    return qFromLittleEndian<T>(b.data() + at);
}
quint32 u32(QByteArrayView b, qsizetype at) { return field<quint32>(b, at); }
quint16 u16(QByteArrayView b, qsizetype at) { return field<quint16>(b, at); }

// Rows are padded to whole 32-bit words: 16 pixels at 1 bit take 4 bytes, and 3 pixels at 24 bits
// take 12, not 9.
qsizetype rowBytes(int width, int bits) { return (qsizetype(width) * bits + 31) / 32 * 4; }

QString truncated(const char* format, qsizetype size, qsizetype needed)
{
    return QStringLiteral("%1 truncated: %2 bytes where %3 are needed").arg(QLatin1String(format)).arg(size).arg(needed);
}

} // namespace

QStringList bmpFaults(const QByteArray& bmp, int width, int height)
{
    if (bmp.size() < kBmpHeadersSize)
        return {truncated("BMP", bmp.size(), kBmpHeadersSize) + " for its headers"};
    QStringList faults;
    auto expect = [&](bool ok, const char* what) {
        if (!ok)
            faults << QLatin1String(what);
    };
    expect(bmp.startsWith("BM"), "BMP magic");
    expect(u32(bmp, 2) == quint32(bmp.size()), "BMP file size field");
    expect(u32(bmp, 10) == kBmpHeadersSize, "BMP pixel offset");
    expect(u32(bmp, 14) == kInfoHeaderSize, "BITMAPINFOHEADER size");
    // The height is compared as a signed number, so a top-down file, which stores it negative,
    // fails here.
    expect(qint32(u32(bmp, 18)) == width && qint32(u32(bmp, 22)) == height, "BMP dimensions, bottom-up");
    expect(u16(bmp, 28) == 24, "BMP 24 bits per pixel");
    expect(u32(bmp, 30) == 0, "BMP uncompressed");
    // A 2 x 2 picture has rows of 8 bytes and so needs 54 + 16 = 70 bytes.
    const qsizetype needed = kBmpHeadersSize + rowBytes(width, 24) * height;
    if (bmp.size() < needed)
        faults << truncated("BMP", bmp.size(), needed) + " for its headers and rows";
    else
        expect(bmp.size() == needed, "BMP total size");
    return faults;
}

QStringList icoFaults(const QByteArray& ico)
{
    constexpr int kImages = 3;
    const int sizes[kImages] = {32, 32, 16};
    const int colours[kImages] = {2, 16, 16};
    const int bits[kImages] = {1, 4, 4};
    constexpr qsizetype kDirectoryEnd = kIcoDirectorySize + kIcoEntrySize * kImages;
    if (ico.size() < kDirectoryEnd)
        return {truncated("ICO", ico.size(), kDirectoryEnd) + " for its directory"};

    QStringList faults;
    auto expect = [&](bool ok, const QString& what) {
        if (!ok)
            faults << what;
    };
    expect(u16(ico, 0) == 0 && u16(ico, 2) == 1 && u16(ico, 4) == kImages, "ICONDIR: icon with three images");
    for (int i = 0; i < kImages; ++i) {
        const QString image = QStringLiteral("ICO image %1: ").arg(i + 1);
        const qsizetype e = kIcoDirectorySize + kIcoEntrySize * i;
        expect(uchar(ico[e]) == sizes[i] && uchar(ico[e + 1]) == sizes[i], image + "ICONDIRENTRY size");
        expect(uchar(ico[e + 2]) == colours[i], image + "ICONDIRENTRY colour count");
        expect(u16(ico, e + 6) == bits[i], image + "ICONDIRENTRY bit count");
        const qsizetype length = u32(ico, e + 8);
        const qsizetype at = u32(ico, e + 12);
        // Header, palette, then colour and mask rows: the 32 x 32 image at 4 bits needs 40 + 64 +
        // (16 + 4) * 32 = 744 bytes, the one at 1 bit 304, and the 16 x 16 one 296.
        const qsizetype wanted
            = kInfoHeaderSize + 4 * (qsizetype(1) << bits[i]) + (rowBytes(sizes[i], bits[i]) + rowBytes(sizes[i], 1)) * sizes[i];
        expect(length == wanted, image + "ICONDIRENTRY byte count covers header, palette, colours and mask");
        // The larger of the two lengths is used so that an entry claiming under 40 bytes still
        // needs room for a whole header. An image that doesn't fit is reported and skipped, and
        // the next one is still checked.
        if (at > ico.size() - qMax(length, kInfoHeaderSize)) {
            // Dropping two characters removes the ": " from the image label.
            faults << truncated("ICO", ico.size(), at + qMax(length, kInfoHeaderSize)) + " for " + image.chopped(2);
            continue;
        }
        expect(u32(ico, at) == kInfoHeaderSize && qint32(u32(ico, at + 8)) == 2 * sizes[i],
               image + "header height covers the mask too");
        expect(u16(ico, at + 14) == bits[i] && u32(ico, at + 16) == 0, image + "bits and no compression");
    }
    return faults;
}

} // namespace zkdraw
