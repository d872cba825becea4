// The hidden picture and its sixteen pieces: the crop table as data, the cut on a
// picture whose pixels name their own place, and the pieces as the board shows them.
#include "support.h"

#include "board/crops.h"
#include "board/pieces.h"
#include "intro/form1.h"
#include "toolkit/bitmap.h"
#include "toolkit/label.h"
#include "toolkit/picture.h"

#include <QImageReader>
#include <QPainter>
#include <QTest>

namespace {

// Each pixel holds its own column and row, so a wrong offset or a half turn shows.
QImage selfNamingPicture()
{
    QImage image(game::PictureWidth, game::PictureHeight, QImage::Format_RGB888);
    // Red and green hold the low eight bits of the column and row, and blue holds the bits above
    // them, column in the low half and row in the high half. Pixel (300, 400) becomes red 44,
    // green 144, blue 1 | 1 << 4 = 17. The high bits are needed because the picture is 324 by 449,
    // beyond what one byte can count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) | ((y >> 8) << 4)));
    return image;
}

// The inverse of the packing in selfNamingPicture(): red 44, green 144, blue 17 gives 44 + 256 =
// 300 and 144 + 256 = 400. It works only on pixels copied unblended, since a mixed colour would
// name a place that was never sampled.
QPoint origin(QRgb pixel)
{
    const int high = qBlue(pixel);
    return {qRed(pixel) | ((high & 0xF) << 8), qGreen(pixel) | ((high >> 4) << 8)};
}

} // namespace

// Holds no members: each test builds the windows and images it needs, so none depends on what
// another left behind.
class Pictures : public QObject {
    Q_OBJECT
private slots:
    void cropTableHoldsEveryPiece_data();
    void cropTableHoldsEveryPiece();
    void cropsCoverThePictureAsDivided();
    void shuffleShowsNoCellInItsOwnPlace();
    void cutPiecesComeFromTheirRectangles();
    void builtInPicturesHaveTheirSizes();
    void openBoardShowsTheShuffledPieces();
    void revealShowsTheWholePictureUpright();
};

void Pictures::cropTableHoldsEveryPiece_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<int>("pictureCell");
    QTest::addColumn<int>("boardCell");
    // Entry k - 1 describes piece k. The eighth, for example, says that I8 is the 84 by 116
    // rectangle at 163, 110, stored upside down, taken from picture cell 7 and shown in board cell
    // 9. Cells count from 1, left to right and then down.
    struct { int x, y, w, h; bool down; int pictureCell, boardCell; } const rows[16] {
        {1, 1, 80, 108, false, 1, 3},      {246, 337, 78, 112, false, 16, 6}, {81, 110, 82, 115, false, 6, 2},
        {163, 337, 82, 112, false, 15, 1}, {1, 225, 80, 111, false, 9, 5},    {246, 226, 78, 111, false, 12, 4},
        {81, 225, 82, 112, false, 10, 8},  {163, 110, 84, 116, true, 7, 9},   {1, 110, 81, 116, true, 5, 11},
        {163, 226, 82, 111, false, 11, 15}, {81, 1, 82, 109, false, 2, 13},   {163, 1, 83, 109, false, 3, 16},
        {245, 0, 79, 110, false, 4, 7},    {0, 337, 82, 112, false, 13, 14},  {82, 337, 81, 112, false, 14, 10},
        {247, 109, 77, 117, true, 8, 12},
    };
    for (int k = 1; k <= 16; ++k) {
        const auto& r = rows[k - 1];
        QTest::newRow(qPrintable(QString("I%1").arg(k)))
            << k << QRect(r.x, r.y, r.w, r.h) << r.down << r.pictureCell << r.boardCell;
    }
}

void Pictures::cropTableHoldsEveryPiece()
{
    QFETCH(int, piece);
    QFETCH(QRect, rect);
    QFETCH(bool, upsideDown);
    QFETCH(int, pictureCell);
    QFETCH(int, boardCell);
    const game::Crop& c = game::crop(piece);
    QCOMPARE(QRect(c.x, c.y, c.width, c.height), rect);
    QCOMPARE(c.upsideDown, upsideDown);
    QCOMPARE(c.pictureCell, pictureCell);
    QCOMPARE(c.boardCell, boardCell);
    QVERIFY(c.width >= 77 && c.width <= 84 && c.height >= 108 && c.height <= 117);

    // Each crop sits on its cell of the irregular division, every edge within a pixel.
    const int xs[5] {0, 81, 163, 246, 324};
    // The edges of the four columns and rows, each list ending with the picture's full size.
    // Picture cell 7 is column 6 % 4 = 2, row 6 / 4 = 1, so it spans x 163 to 246 and y 110 to
    // 226. I8 spans x 163 to 247, one pixel over, which the tolerance allows.
    const int ys[5] {0, 110, 226, 337, 449};
    const int col = (pictureCell - 1) % 4, row = (pictureCell - 1) / 4;
    // QRect::right() and bottom() name the last pixel inside, hence the + 1 to get the edge
    // itself.
    QVERIFY(qAbs(rect.left() - xs[col]) <= 1 && qAbs(rect.right() + 1 - xs[col + 1]) <= 1);
    QVERIFY(qAbs(rect.top() - ys[row]) <= 1 && qAbs(rect.bottom() + 1 - ys[row + 1]) <= 1);
}

void Pictures::cropsCoverThePictureAsDivided()
{
    // One counter per pixel, row after row, raised by every crop that contains it. The crops have
    // to stay inside the picture, or the index would land in another row or past the end of the
    // list.
    QList<int> cover(game::PictureWidth * game::PictureHeight, 0);
    for (const game::Crop& c : game::crops)
        for (int y = c.y; y < c.y + c.height; ++y)
            for (int x = c.x; x < c.x + c.width; ++x)
                ++cover[y * game::PictureWidth + x];
    QCOMPARE(cover.count(2), 382);
    QCOMPARE(cover.count(0), 964);
    // With the other two counts this accounts for the whole picture, so no pixel lies in three
    // crops or more.
    QCOMPARE(cover.count(1), game::PictureWidth * game::PictureHeight - 382 - 964);
    QCOMPARE(cover[0 * game::PictureWidth + 0], 0);         // the left column above row 337
    // Pixel (81, 225) is the last column and last row of I9, which spans x 1 to 81 and y 110 to
    // 225, and the first pixel of I7.
    QCOMPARE(cover[225 * game::PictureWidth + 81], 2);      // I9 with I3 and I7
}

void Pictures::shuffleShowsNoCellInItsOwnPlace()
{
    QSet<int> pieces, shown;
    for (int cell = 1; cell <= 16; ++cell) {
        const int piece = support::pieceInCell(cell);
        // Has to pass before the piece number is used, since crop() is then called with it.
        QVERIFY2(piece, qPrintable(QString("no piece in board cell %1").arg(cell)));
        pieces.insert(piece);
        shown.insert(game::crop(piece).pictureCell);
        QVERIFY(game::crop(piece).pictureCell != cell);
        // These cells hold I8, I9 and I16, the pieces marked upside down in the table.
        QCOMPARE(game::crop(piece).upsideDown, cell == 9 || cell == 11 || cell == 12);
    }
    // Sixteen different pieces showing sixteen different picture cells: the shuffle is a true
    // permutation, with nothing repeated or left out.
    QCOMPARE(pieces.size(), 16);
    QCOMPARE(shown.size(), 16);
}

void Pictures::cutPiecesComeFromTheirRectangles()
{
    const QImage picture = selfNamingPicture();
    const QImage i8 = game::cutPiece(picture, 8);
    QCOMPARE(i8.size(), QSize(84, 116));
    QCOMPARE(i8.format(), QImage::Format_RGB888);
    // Upside down here reverses the rows and leaves the columns alone. The piece's top row comes
    // from picture row 110 + 116 - 1 = 225 and its bottom row from 110, while x still runs up from
    // 163; a half turn would make x run down.
    for (int x = 0; x < 84; ++x) {
        QCOMPARE(origin(i8.pixel(x, 0)), QPoint(163 + x, 225));
        QCOMPARE(origin(i8.pixel(x, 115)), QPoint(163 + x, 110));
    }
    QCOMPARE(origin(game::cutPiece(picture, 1).pixel(0, 0)), QPoint(1, 1));
    QCOMPARE(origin(game::cutPiece(picture, 14).pixel(0, 0)), QPoint(0, 337));
    const QImage i16 = game::cutPiece(picture, 16);
    // Column 247 + 76 = 323 lies beyond 255, so this also relies on the high bits in blue.
    QCOMPARE(origin(i16.pixel(76, 0)), QPoint(323, 225));
    QCOMPARE(origin(i16.pixel(0, 116)), QPoint(247, 109));
    for (int k = 1; k <= 16; ++k) {
        const game::Crop& c = game::crop(k);
        const QImage piece = game::cutPiece(picture, k);
        QCOMPARE(piece.size(), QSize(c.width, c.height));
        // For an upright piece the last pixel is the crop's bottom right corner; for one with its
        // rows reversed it is the top right corner.
        const QPoint bottomRight = origin(piece.pixel(c.width - 1, c.height - 1));
        QCOMPARE(bottomRight, c.upsideDown ? QPoint(c.x + c.width - 1, c.y) : QPoint(c.x + c.width - 1, c.y + c.height - 1));
    }
}

void Pictures::builtInPicturesHaveTheirSizes()
{
    for (auto [path, size] : {std::pair {":/assets/spy.bmp", QSize(324, 449)}, {":/assets/teaser.bmp", QSize(250, 153)}}) {
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
        QVERIFY(!image.hasAlphaChannel());
        // Read in place from the program's own bytes, the bitmap is the one Qt decodes.
        const QImage direct = tk::loadBitmap(path);
        QCOMPARE(direct.format(), QImage::Format_RGB888);
        // QImage's comparison treats different formats as unequal, so the RGB888 bitmap is
        // converted before it is held against the decoded one.
        QCOMPARE(direct.convertToFormat(QImage::Format_RGB32), image);
    }
    // The icon is compiled in, though no window shows it: three images.
    QImageReader icon(":/assets/zorkolov.ico");
    QCOMPARE(icon.imageCount(), 3);
    const QList<QSize> sizes {QSize(32, 32), QSize(32, 32), QSize(16, 16)};
    const QList<int> colourCounts {2, 16, 16};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(icon.jumpToImage(i));
        const QImage image = icon.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), sizes[i]);
        QSet<QRgb> colours;
        // Only pixels that are not fully transparent count, so the masked-out area adds no colour.
        // The upper limit is the image's palette size, and at least two colours means the image is
        // not a blank patch.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)))
                    colours.insert(image.pixel(x, y));
        QVERIFY(colours.size() <= colourCounts[i]);
        QVERIFY(colours.size() >= 2);
    }
}

void Pictures::openBoardShowsTheShuffledPieces()
{
    Form1 intro;
    intro.Form_Load();
    Form2& board = intro.board();
    // Set before the window is shown, so nothing the test clicks can run the board's default exit
    // step.
    board.exitSequence = [] {};
    QVERIFY(support::showAndWait(&board));
    // Every tile has to be gone before the grab, because the tiles lie in front of the pieces and
    // would be captured instead.
    for (int k = 1; k <= 16; ++k)
        support::clickAt(&board, support::tileCentre(k));
    for (int k = 1; k <= 16; ++k)
        QVERIFY(board.tile(k)->isHidden());

    const QImage full(":/assets/spy.bmp");
    const QImage screen = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int cell = 1; cell <= 16; ++cell) {
        const int piece = support::pieceInCell(cell);
        const game::Crop& c = game::crop(piece);
        // What the box should show: the crop, rows reversed where upside down, stretched
        // into the pixels inside its border.
        const QRect inside = support::boardPlace(QString("I%1").arg(piece)).adjusted(1, 1, -1, -1);
        QImage expected(inside.size(), QImage::Format_RGB32);
        QPainter painter(&expected);
        QImage crop = full.copy(c.x, c.y, c.width, c.height);
        if (c.upsideDown)
            crop = crop.mirrored(false, true);
        painter.drawImage(expected.rect(), crop);
        painter.end();

        const QPoint topLeft = inside.topLeft();
        // A margin of 3 pixels is left out on every side: neighbouring boxes overlap by 2 pixels,
        // and stretching may treat the edges differently.
        int differing = 0, compared = 0;
        for (int y = 3; y < inside.height() - 3; ++y)
            for (int x = 3; x < inside.width() - 3; ++x, ++compared)
                differing += screen.pixel(topLeft + QPoint(x, y)) != expected.pixel(x, y);
        // Fewer than 2 percent may differ. A box of 90 by 120 pixels leaves 88 by 118 inside its
        // border and 82 * 112 = 9184 compared, so up to 183 differing pixels pass.
        QVERIFY2(differing * 50 < compared,
                 qPrintable(QString("board cell %1: %2 of %3 pixels differ").arg(cell).arg(differing).arg(compared)));

        // Upside down means mirrored top to bottom: the same box flipped left to right
        // must not match.
        if (c.upsideDown) {
            int mirroredDiffering = 0;
            const QImage flipped = expected.mirrored(true, false);
            for (int y = 3; y < inside.height() - 3; ++y)
                for (int x = 3; x < inside.width() - 3; ++x)
                    mirroredDiffering += screen.pixel(topLeft + QPoint(x, y)) != flipped.pixel(x, y);
            // The added 100 keeps the check meaningful when differing is 0, where ten times
            // nothing would ask for almost no mismatch.
            QVERIFY(mirroredDiffering > differing * 10 + 100);
        }
    }
    QVERIFY(board.element("I0")->isHidden());
}

void Pictures::revealShowsTheWholePictureUpright()
{
    Form1 intro;
    intro.Form_Load();
    Form2& board = intro.board();
    QVERIFY(support::showAndWait(&board));
    for (int k = 1; k <= 16; ++k)
        support::clickAt(&board, support::tileCentre(k));
    // Comes after all sixteen tiles are open; this click is what swaps the pieces for the whole
    // picture.
    support::clickOn(board.element("Command18"));
    for (int k = 1; k <= 16; ++k)
        QVERIFY(board.element(QString("I%1").arg(k))->isHidden());
    auto* full = board.picture("I0");
    QVERIFY(full->isVisible());
    // The box keeps the picture at its own size, so it can be compared pixel for pixel with the
    // asset; the stretching shows only in the grab below.
    QCOMPARE(full->image().convertToFormat(QImage::Format_RGB32), QImage(":/assets/spy.bmp"));

    // Inside its border the box shows the picture stretched to fill it.
    const QRect inside = support::boardPlace("I0").adjusted(1, 1, -1, -1);
    QImage expected(inside.size(), QImage::Format_RGB32);
    QPainter painter(&expected);
    painter.drawImage(expected.rect(), QImage(":/assets/spy.bmp"));
    painter.end();
    // Only the inside is grabbed, so both images start at 0, 0 and no offset is needed, unlike in
    // the test of the shuffled pieces.
    const QImage screen = board.grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            differing += screen.pixel(x, y) != expected.pixel(x, y);
    // Fewer than 1 percent may differ. The inside is 355 by 478 = 169690 pixels, so at most 1696.
    // No margin is left out here, as the pieces that would overlap the box are hidden.
    QVERIFY2(differing * 100 < inside.width() * inside.height(), qPrintable(QString::number(differing)));
}

QTEST_MAIN(Pictures)
#include "tst_pictures.moc"
