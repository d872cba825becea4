/*
 * Turns palette images into the bytes of an icon file and writes them out. encodeImage builds each
 * body from a header, a palette, colour rows and mask rows, with packRows serving both planes;
 * encodeIco then puts the directory in front of the bodies. Pixel indices must fit the 1 or 4 bits
 * that bitsFor picks from the palette size.
 */
#include "icowriter.h"
#include "fileout.h"
#include "littleendian.h"

#include <QtEndian>

namespace zkdraw {

namespace {

constexpr int kDirHeaderSize = 6;
constexpr int kDirEntrySize = 16;
constexpr int kInfoHeaderSize = 40;
constexpr quint16 kIconType = 1;

void put8(QByteArray& out, int v) { out.append(char(v & 0xFF)); }


int bitsFor(const IndexedImage& image) { return image.palette.size() <= 2 ? 1 : 4; }

int strideFor(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

QByteArray packRows(const IndexedImage& image, int bits, bool maskPlane)
{
    const int stride = strideFor(image.width, bits);
    const int perByte = 8 / bits;
    QByteArray out;
    // Rows are stored bottom-up, so the last image row goes out first.
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < image.width; ++x) {
            const std::size_t at = std::size_t(y) * image.width + x;
            int value = 0;
            // A transparent pixel sets its mask bit and takes colour index 0. Windows combines the
            // colour with the background there, so entry 0 should be black for the background to
            // show unchanged.
            if (maskPlane)
                value = image.transparent[at] ? 1 : 0;
            else
                value = image.transparent[at] ? 0 : image.index[at];
            // The leftmost pixel takes the highest bits: at 4 bits x = 0 shifts by 4 and x = 1 by
            // 0; at 1 bit x = 0 shifts by 7.
            const int shift = 8 - bits * (x % perByte + 1);
            row[x / perByte] = char(uchar(row[x / perByte]) | (value << shift));
        }
        out.append(row);
    }
    return out;
}

QByteArray encodeImage(const IndexedImage& image)
{
    const int bits = bitsFor(image);
    const QByteArray colours = packRows(image, bits, false);
    const QByteArray mask = packRows(image, 1, true);

    QByteArray out;
    put32(out, kInfoHeaderSize);
    put32(out, quint32(image.width));
    put32(out, quint32(image.height * 2)); // colour plane and mask stacked
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0); // BI_RGB
    put32(out, quint32(colours.size() + mask.size()));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // The colours-used field above is 0, which means a full table, so a shorter palette is padded
    // with black to 2 or 16 entries.
    const int paletteSize = 1 << bits;
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb c = i < int(image.palette.size()) ? image.palette[i] : qRgb(0, 0, 0);
        put8(out, qBlue(c));
        put8(out, qGreen(c));
        put8(out, qRed(c));
        put8(out, 0);
    }
    out.append(colours);
    out.append(mask);
    return out;
}

} // namespace

QByteArray encodeIco(const std::vector<IndexedImage>& images)
{
    // The directory precedes the bodies but holds their sizes, so they are encoded first.
    std::vector<QByteArray> bodies;
    for (const IndexedImage& image : images)
        bodies.push_back(encodeImage(image));

    QByteArray out;
    put16(out, 0);
    put16(out, kIconType);
    put16(out, quint16(images.size()));

    // Three images start at 6 + 3 * 16 = 54; each entry then moves the offset on by its body's
    // size.
    quint32 offset = kDirHeaderSize + kDirEntrySize * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int bits = bitsFor(images[i]);
        // The field is one byte, and 0 stands for 256.
        put8(out, images[i].width >= 256 ? 0 : images[i].width);
        put8(out, images[i].height >= 256 ? 0 : images[i].height);
        put8(out, 1 << bits); // 2 or 16 colours
        put8(out, 0);
        put16(out, 1);
        put16(out, quint16(bits));
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray& body : bodies)
        out.append(body);
    return out;
}

bool writeIco(const std::vector<IndexedImage>& images, const QString& path)
{
    return writeWholeFile(path, encodeIco(images));
}

} // namespace zkdraw
