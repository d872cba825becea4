/*
 * Reduces a large drawing to a small indexed image. quantise cuts it into square blocks, averages
 * each, and asks nearestColour for the palette entry; the tables supply the 16-colour and
 * two-colour choices.
 */
#include "palette.h"

#include <limits>

namespace zkdraw {

const std::array<QRgb, 16>& vgaPalette()
{
    static const std::array<QRgb, 16> colours = {
        qRgb(0x00, 0x00, 0x00),
        qRgb(0x80, 0x00, 0x00),
        qRgb(0x00, 0x80, 0x00),
        qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80),
        qRgb(0x80, 0x00, 0x80),
        qRgb(0x00, 0x80, 0x80),
        qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80),
        qRgb(0xFF, 0x00, 0x00),
        qRgb(0x00, 0xFF, 0x00),
        qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF),
        qRgb(0xFF, 0x00, 0xFF),
        qRgb(0x00, 0xFF, 0xFF),
        qRgb(0xFF, 0xFF, 0xFF),
    };
    return colours;
}

const std::array<QRgb, 2>& monoPalette()
{
    static const std::array<QRgb, 2> colours = { qRgb(0, 0, 0), qRgb(0xFF, 0xFF, 0xFF) };
    return colours;
}

// Returns a position in the palette. Equal distances keep the lower position, and an empty palette
// gives 0.
int nearestColour(QRgb colour, std::span<const QRgb> palette)
{
    // "Red-mean" weighting: closer to what the eye calls near than plain RGB distance.
    int best = 0;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < int(palette.size()); ++i) {
        const long rMean = (qRed(colour) + qRed(palette[i])) / 2;
        const long dr = qRed(colour) - qRed(palette[i]);
        const long dg = qGreen(colour) - qGreen(palette[i]);
        const long db = qBlue(colour) - qBlue(palette[i]);
        // Green weighs 4 throughout, while red runs from 2 to about 3 and blue from about 3 to 2
        // as the mean red rises from 0 to 255.
        const long distance = (((512 + rMean) * dr * dr) >> 8) + 4 * dg * dg + (((767 - rMean) * db * db) >> 8);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

IndexedImage quantise(const QImage& drawing, int size, std::span<const QRgb> palette)
{
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Whole-number division: a 100-pixel square at size 32 gives blocks of 3 and leaves the last 4
    // columns and rows unread. The drawing must be at least size pixels wide and as tall as it is
    // wide.
    const int block = src.width() / size;

    IndexedImage out;
    out.width = size;
    out.height = size;
    out.palette.assign(palette.begin(), palette.end());
    out.index.assign(std::size_t(size) * size, 0);
    out.transparent.assign(std::size_t(size) * size, true);

    for (int ty = 0; ty < size; ++ty) {
        for (int tx = 0; tx < size; ++tx) {
            long a = 0, r = 0, g = 0, b = 0;
            for (int y = ty * block; y < (ty + 1) * block; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
                for (int x = tx * block; x < (tx + 1) * block; ++x) {
                    a += qAlpha(line[x]);
                    r += qRed(line[x]);
                    g += qGreen(line[x]);
                    b += qBlue(line[x]);
                }
            }
            const long samples = long(block) * block;
            // Exactly half covered still counts as solid. This test also keeps a above zero for
            // the divisions below.
            if (a * 2 < samples * 255)
                continue;
            // The samples are premultiplied, so dividing by alpha restores the true colour: two
            // opaque reds of 200 among four samples give 400 * 255 / 510 = 200.
            const QRgb average = qRgb(int(r * 255 / a), int(g * 255 / a), int(b * 255 / a));
            const std::size_t at = std::size_t(ty) * size + tx;
            out.index[at] = std::uint8_t(nearestColour(average, palette));
            out.transparent[at] = false;
        }
    }
    return out;
}

} // namespace zkdraw
