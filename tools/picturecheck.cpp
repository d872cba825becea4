// zorkolov-draw-check: draws everything in memory and checks what the game
// relies on: file layout, round trips through Qt's own readers, and that the
// puzzle pieces can be told apart.

#include "board/crops.h"
#include "bmpwriter.h"
#include "formatcheck.h"
#include "icon.h"
#include "icowriter.h"
#include "portrait.h"
#include "portraitlayout.h"
#include "teaser.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

int failures = 0;

// Counts a failure and carries on, so one run can report several broken checks; main turns the
// count into the exit status.
void expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

void expectNoFaults(const QStringList& faults)
{
    for (const QString& fault : faults)
        expect(false, qPrintable(fault));
}

// Tests the bytes twice: their layout first, then the pixels Qt's reader gets from them. Both
// sides are compared as RGB32, so a difference in storage format alone does not count.
void checkBmp(const QImage& drawn, const QByteArray& bmp, int width, int height)
{
    expectNoFaults(zkdraw::bmpFaults(bmp, width, height));
    // Undecodable bytes give a null image, which then fails the size check.
    const QImage decoded = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_RGB32);
    expect(decoded.size() == QSize(width, height), "BMP decodes at full size");
    expect(decoded == drawn.convertToFormat(QImage::Format_RGB32), "BMP decodes to the drawn pixels");
}

// Small colour thumbnail of a piece, for comparing pieces with each other.
std::vector<double> signature(const QImage& piece)
{
    // Ignoring the aspect ratio gives every piece the same 8 x 8 grid, hence 192 numbers that
    // distance can compare one to one.
    const QImage t
        = piece.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    std::vector<double> s;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb c = t.pixel(x, y);
            s.insert(s.end(), { double(qRed(c)), double(qGreen(c)), double(qBlue(c)) });
        }
    return s;
}

// Mean absolute difference on the 0 to 255 scale: thumbnails that differ by 12 in every channel
// give 12. Both lists must be equally long and not empty.
double distance(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / double(a.size());
}

// Standard deviation of the grey values. A piece half at grey 0 and half at 40 has mean 20 and
// mean square 800, so its spread is sqrt(800 - 400) = 20, just enough for checkPuzzle.
double lumaSpread(const QImage& piece)
{
    double sum = 0, sq = 0;
    const int n = piece.width() * piece.height();
    for (int y = 0; y < piece.height(); ++y)
        for (int x = 0; x < piece.width(); ++x) {
            const double l = qGray(piece.pixel(x, y));
            sum += l;
            sq += l * l;
        }
    const double mean = sum / n;
    return std::sqrt(sq / n - mean * mean);
}

// Cuts the portrait by the game's own crop table and requires that each piece has contrast,
// differs from the others, and changes visibly when turned over wherever the table marks it upside
// down.
void checkPuzzle(const QImage& spy)
{
    constexpr double kMinSpread = 20; // no featureless piece
    constexpr double kMinDistance = 12; // mean per-channel difference of thumbnails
    constexpr double kMinFlipChange = 10; // an upside-down piece must look different
    // The pieces as the game cuts them, in the order of the picture's cells.
    std::vector<QImage> pieces(game::crops.size());
    // pictureCell counts from 1 and must be unique within the table, or one piece would overwrite
    // another and leave a slot empty.
    for (const game::Crop& crop : game::crops)
        pieces[crop.pictureCell - 1] = spy.copy(crop.x, crop.y, crop.width, crop.height);
    std::vector<std::vector<double>> sigs;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (lumaSpread(pieces[i]) < kMinSpread) {
            std::fprintf(stderr, "piece %zu spread %.1f\n", i, lumaSpread(pieces[i]));
            expect(false, "every piece has detail");
        }
        sigs.push_back(signature(pieces[i]));
    }
    // Starting j after i visits each pair once and never compares a piece with itself; 16 pieces
    // make 120 pairs.
    for (std::size_t i = 0; i < sigs.size(); ++i)
        for (std::size_t j = i + 1; j < sigs.size(); ++j)
            if (distance(sigs[i], sigs[j]) < kMinDistance) {
                std::fprintf(stderr, "pieces %zu and %zu differ by %.1f\n", i, j, distance(sigs[i], sigs[j]));
                expect(false, "pieces are told apart");
            }
    // The game shows a few pieces mirrored top to bottom.
    for (const game::Crop& crop : game::crops) {
        if (!crop.upsideDown)
            continue;
        const QImage& piece = pieces[crop.pictureCell - 1];
        const double change = distance(signature(piece), signature(piece.mirrored(false, true)));
        if (change < kMinFlipChange) {
            std::fprintf(stderr, "picture cell %d changes by %.1f when flipped\n", crop.pictureCell, change);
            expect(false, "upside-down pieces look upside down");
        }
    }
}

// The images must be in the order they have in the file, because image i read from it is compared
// with entry i here.
void checkIco(const std::vector<zkdraw::IndexedImage>& images, const QByteArray& ico)
{
    expectNoFaults(zkdraw::icoFaults(ico));
    if (!QImageReader::supportedImageFormats().contains("ico")) {
        std::fprintf(stderr, "note: no ico plugin, pixel round trip skipped\n");
        return;
    }
    // QBuffer works on a non-const array through a pointer, so this copy has to outlive the
    // reader.
    QByteArray copy = ico;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer, "ico");
    expect(reader.imageCount() == 3, "Qt reads three icon images");
    for (int i = 0; i < 3 && reader.jumpToImage(i); ++i) {
        const QImage img = reader.read().convertToFormat(QImage::Format_ARGB32);
        const zkdraw::IndexedImage& want = images[std::size_t(i)];
        expect(img.size() == QSize(want.width, want.height), "icon image size");
        // Reading on with a different size could ask img for pixels it does not have.
        if (img.size() != QSize(want.width, want.height))
            continue;
        bool same = true;
        int opaque = 0;
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x) {
                const std::size_t k = std::size_t(y) * want.width + x;
                const QRgb got = img.pixel(x, y);
                if (want.transparent[k]) {
                    same = same && qAlpha(got) == 0;
                } else {
                    ++opaque;
                    same = same && qAlpha(got) == 255 && (got & 0xFFFFFF) == (want.palette[want.index[k]] & 0xFFFFFF);
                }
            }
        expect(same, "icon pixels and mask survive the round trip");
        // A 32 x 32 image needs more than 256 opaque pixels.
        expect(opaque > want.width * want.height / 4, "icon is not mostly empty");
    }
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QImage spy = zkdraw::drawSpyPortrait();
    const QByteArray spyBmp = zkdraw::encodeBmp24(spy);
    expect(zkdraw::encodeBmp24(zkdraw::drawSpyPortrait()) == spyBmp, "portrait is the same every run");
    // The sizes are literals rather than layout constants, so a changed picture size shows up here
    // as a failure.
    checkBmp(spy, spyBmp, 324, 449);
    checkPuzzle(spy);

    const QImage teaser = zkdraw::drawTeaser();
    checkBmp(teaser, zkdraw::encodeBmp24(teaser), 250, 153);

    const std::vector<zkdraw::IndexedImage> icons = zkdraw::drawIconImages();
    const QByteArray ico = zkdraw::encodeIco(icons);
    expect(zkdraw::encodeIco(zkdraw::drawIconImages()) == ico, "icon is the same every run");
    checkIco(icons, ico);

    if (failures == 0)
        std::printf("pictures OK\n");
    return failures == 0 ? 0 : 1;
}
