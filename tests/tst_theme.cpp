// Under a dark desktop theme both windows look exactly as under the standard one: the
// captions, the question panel, the name label and the borders stay black, and every
// background keeps its table's colour, the windows' own included.
#include "support.h"

#include "board/layout.h"
#include "intro/form1.h"
#include "intro/layout.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

namespace {

// What GTK's Adwaita dark gives through Qt's platform theme.
QPalette darkPalette()
{
    const QColor text(0xF0, 0xF0, 0xF0);
    const QColor window(0x35, 0x35, 0x35);
    QPalette dark(text, window, window.lighter(), window.darker(), window, text, Qt::white, window.darker(), window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::WindowText, text);
    return dark;
}

enum class When { Never, BeforeBuilding, AfterShowing };

bool darkenIf(bool now)
{
    if (now)
        QApplication::setPalette(darkPalette());
    return now;
}

// Both windows as a user sees them once the board is shown over the intro, with the
// name label showing too, under a dark palette set at `when`.
struct Windows {
    explicit Windows(When when)
        : darkFirst(darkenIf(when == When::BeforeBuilding))
    {
        intro.Form_Load();
        Form2& board = intro.board();
        board.element("L0")->show();
        shown = support::showAndWait(&intro) && support::showAndWait(&board);
        if (darkenIf(when == When::AfterShowing))
            QCoreApplication::processEvents();
        introLook = intro.grab().toImage().convertToFormat(QImage::Format_RGB32);
        boardLook = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    ~Windows()
    {
        intro.board().hideWindow();
        intro.hideWindow();
    }

    bool darkFirst;
    Form1 intro;
    bool shown = false;
    QImage introLook;
    QImage boardLook;
};

QRgb at(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

QString hex(QRgb colour)
{
    return QString("#%1").arg(colour & 0xFFFFFF, 6, 16, QChar('0'));
}

// The first pixel where two looks of a window differ, or an empty string.
QString firstDifference(const QImage& got, const QImage& wanted)
{
    if (got.size() != wanted.size())
        return QString("size %1 x %2, not %3 x %4").arg(got.width()).arg(got.height()).arg(wanted.width()).arg(wanted.height());
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != wanted.pixel(x, y))
                return QString("(%1, %2) is %3, not %4").arg(x).arg(y).arg(hex(got.pixel(x, y)), hex(wanted.pixel(x, y)));
    return {};
}

int blackPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += at(image, x, y) == 0;
    return count;
}

// What in `look` breaks the table: the text of a caption or label that takes the
// button-text colour not black, an edge not of its border colour, a background not
// its own. Element places come from the widgets; their grabs give their own pixels,
// the window's look what lies beneath a transparent label.
QStringList tableColourFaults(const QImage& look, const QList<tk::Element>& rows,
                              const std::function<QWidget*(const QString&)>& find)
{
    QStringList faults;
    for (const tk::Element& row : rows) {
        QWidget* widget = find(row.name);
        if (!widget || row.kind == tk::Kind::Picture || !widget->isVisible())
            continue;
        const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
        const int w = own.width(), h = own.height();
        auto expect = [&](const char* what, QRgb got, tk::Rgb wanted) {
            if (got != wanted)
                faults << QString("%1: %2 is %3, not %4").arg(row.name, what, hex(got), hex(wanted));
        };
        switch (row.kind) {
        case tk::Kind::Button:
        case tk::Kind::Frame:
            expect("background", at(own, 2, 2), row.back);
            break;
        case tk::Kind::Label:
            if (row.back != tk::Transparent)
                expect("background", at(own, 2, h - 3), row.back);
            if (row.border) {
                expect("border, top left", at(own, 0, 0), 0x000000);
                expect("border, bottom right", at(own, w - 1, h - 1), 0x000000);
            }
            break;
        case tk::Kind::Rectangle:
            for (QPoint edge : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
                expect("border", at(own, edge.x(), edge.y()), row.fore);
            expect("fill", at(own, w / 2, h / 2), row.back);
            break;
        case tk::Kind::Picture:
            break;
        }
        // The text itself: clear of the edges, the focus rectangle and any border.
        if (row.fore == tk::ButtonText && !row.caption.isEmpty() && blackPixels(look, place.adjusted(4, 4, -5, -5)) < 10)
            faults << QString("%1: its text is not black").arg(row.name);
    }
    return faults;
}

} // namespace

class Theme : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void darkPaletteChangesNoPixel_data();
    void darkPaletteChangesNoPixel();

private:
    QPalette standard_;
    QImage standardIntro_;
    QImage standardBoard_;
};

void Theme::initTestCase()
{
    standard_ = QApplication::palette();
    const Windows windows(When::Never);
    QVERIFY(windows.shown);
    standardIntro_ = windows.introLook;
    standardBoard_ = windows.boardLook;
}

void Theme::cleanup()
{
    QApplication::setPalette(standard_);
}

void Theme::darkPaletteChangesNoPixel_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("dark before the windows are built") << When::BeforeBuilding;
    QTest::newRow("dark once they are shown") << When::AfterShowing;
}

void Theme::darkPaletteChangesNoPixel()
{
    QFETCH(When, when);
    Windows windows(when);
    QVERIFY(windows.shown);
    Form1& intro = windows.intro;
    Form2& board = intro.board();

    QCOMPARE(hex(at(windows.introLook, 2, 2)), hex(intro::IntroBackground));
    QCOMPARE(hex(at(windows.boardLook, 2, 2)), hex(game::BoardBackground));
    const QStringList faults
        = tableColourFaults(windows.introLook, intro::introLayout(), [&](const QString& name) { return intro.element(name); })
        + tableColourFaults(windows.boardLook, game::boardLayout(), [&](const QString& name) { return board.element(name); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));

    const QString introDiffers = firstDifference(windows.introLook, standardIntro_);
    QVERIFY2(introDiffers.isEmpty(), qPrintable("intro: " + introDiffers));
    const QString boardDiffers = firstDifference(windows.boardLook, standardBoard_);
    QVERIFY2(boardDiffers.isEmpty(), qPrintable("board: " + boardDiffers));
}

QTEST_MAIN(Theme)
#include "tst_theme.moc"
