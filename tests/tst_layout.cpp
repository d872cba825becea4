// Both windows held against their layout tables: every element's kind, container,
// rectangle, colours, font and caption, the stacking, and what the load steps do.
#include "support.h"

#include "board/form2.h"
#include "intro/form1.h"
#include "toolkit/button.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/picture.h"
#include "toolkit/rectangle.h"
#include "toolkit/twips.h"

#include <QTest>

namespace {

// Colours are masked to 0 through 0xFFFFFF before they are compared, so -1 can never equal a real
// one. Zero would not do, because it is black.
constexpr int None = -1;

// One row of a layout table as the window is meant to be; colours are 0xRRGGBB or None.
struct Row {
    // Serves as the key passed to element() and as the data row's name in the test output, so it
    // has to be unique within its table.
    QString name;
    QString kind;
    QString container; // "" for the window
    // In twips, 15 to a pixel, and relative to the container, because they are compared with
    // geometry(), which is relative to the parent. A left of 120 is therefore pixel 8 of the
    // window or of the frame, whichever holds the element.
    double left, top, width, height;
    int back;          // background or fill; None: transparent
    int fore;          // text colour, or a rectangle's border colour
    int fontPixels;    // 0: no text
    QString style;     // "b", "i", "u" for bold, italic, underlined
    // A lone "*" is a wildcard: differences() then asks only for some non-empty text without a
    // line feed.
    QString caption;
    bool border;
    QString align;     // "left", "centre", "right" for labels
    // Rows that leave this out get 1. Only the rectangle branch of differences() reads it.
    int borderPixels = 1;
};

// Nine rows are written out and the loops add the rest. The order of the first nine matters, since
// the board's load test takes the caption of "L00" from index 3; a row inserted before it would
// shift that lookup.
QList<Row> boardRows()
{
    QList<Row> rows {
        {"Frame1", "frame", "", 5520, 50, 8415, 3735, 0xE6E6E6, None, 0, "", "", true, ""},
        {"Frame2", "frame", "", 5520, 3840, 8415, 4215, 0xE6E6E6, None, 0, "", "", true, ""},
        {"Command18", "button", "Frame1", 120, 120, 8115, 725, 0xC0C0C0, 0x000000, 35, "b", "Вы выиграли!!!", false, ""},
        {"L00", "label", "Frame1", 240, 1200, 7935, 2415, None, 0x000000, 21, "",
         "Берегитесь! Среди нас есть шпион. Ваша миссия - найти и уничтожить его. Вычислите, кто этот агент. "
         "Возможно, он смуглый, с черными волосами, из страны, где растут мандарины. А может быть, он совершенно "
         "не выделяется из толпы. Торопитесь, за ним охотится ваш противник, не дайте ему опередить вас. ",
         false, "centre"},
        {"Command17", "button", "Frame2", 120, 3480, 2000, 725, 0x808080, 0x000000, 37, "b", "?", false, ""},
        {"Command1", "button", "Frame2", 2130, 3480, 6105, 725, 0xFF0000, 0x000000, 32, "b", "END", false, ""},
        {"L0", "label", "", 120, 7335, 5295, 735, None, 0x000000, 19, "i",
         "Резидент - учитель физики Катушкин Ом Вольтович", false, "centre"},
        {"I0", "picture", "", 120, 120, 5355, 7200, None, None, 0, "", "", true, ""},
        {"Sh1", "rectangle", "", 120, 7320, 5340, 735, 0xC0C0C0, 0xFFFFFF, 0, "", "", false, "", 2},
    };
    // Both grids run left to right, then down, four to a row. For n = 6 the column is 5 % 4 = 1
    // and the row 5 / 4 = 1, which puts the button at 120 + 2040 = 2160, 120 + 840 = 960. The
    // first button is "C1" because "Command1" is already the END button in the same frame.
    for (int n = 1; n <= 16; ++n) {
        rows.append({n == 1 ? "C1" : QString("Command%1").arg(n), "button", "Frame2",
                     120.0 + 2040 * ((n - 1) % 4), 120.0 + 840 * ((n - 1) / 4), 2000, 870, 0xC0C0C0, 0x000000,
                     37, "bi", QString::number(n), false, ""});
        // Tiles are 1350 wide on a step of 1320, so neighbours in a row overlap by 30 twips, or 2
        // pixels.
        rows.append({QString("Label%1").arg(n), "label", "", 120.0 + 1320 * ((n - 1) % 4),
                     120.0 + 1800 * ((n - 1) / 4), 1350, 1800, 0xFF0000, 0x000000, 24, "b",
                     QString("\r\n$%1\r\nYES!").arg(n), true, "centre"});
    }
    // Each piece lies in the board cell the crop table gives it (checked in tst_pictures).
    for (int cell = 1; cell <= 16; ++cell)
        rows.append({QString("I%1").arg(support::pieceInCell(cell)), "picture", "", 120.0 + 1320 * ((cell - 1) % 4),
                     120.0 + 1800 * ((cell - 1) / 4), 1350, 1800, None, None, 0, "", "", true, ""});
    return rows;
}

// Coordinates follow the same rules as in boardRows(). The title appears twice: white "Label2" at
// 0, 0 and dark grey "Label1" at 70, 60, which shows as an offset copy only while it stays behind
// the white one.
QList<Row> introRows()
{
    return {
        {"Frame1", "frame", "", 6240, 1200, 4335, 3855, 0xE6E6E6, None, 0, "", "", false, ""},
        {"Command1", "button", "Frame1", 120, 960, 2055, 2775, 0xFF0000, 0x000000, 32, "bi", "Да!", false, ""},
        {"Command2", "button", "Frame1", 2160, 960, 2055, 2775, 0x808080, 0x000000, 32, "bi", "Нет!", false, ""},
        {"Label5", "label", "Frame1", 120, 170, 4095, 735, None, 0x008000, 32, "bu", "Испугались???", true, "centre"},
        {"Shape1", "rectangle", "", 6360, 1560, 4335, 3615, 0x000000, 0x000000, 0, "", "", false, ""},
        {"Label6", "label", "", 6360, 5400, 4335, 700, 0xFF0000, 0x000000, 27, "b", "За нами следят?!!", true, "right"},
        {"Label2", "label", "", 0, 0, 11055, 1455, None, 0xFFFFFF, 64, "bi", "Зорколов!", false, "centre"},
        {"Label4", "label", "", 3240, 6480, 7335, 735, 0x808080, 0xFFFFFF, 16, "i", "*", true, "right"},
        {"Label3", "label", "", 360, 5400, 5535, 700, 0x000000, 0xFF0000, 27, "b", "Тс-с-с!.. Шпион среди нас...", true, "left"},
        {"Image1", "picture", "", 360, 1320, 5535, 3855, None, None, 0, "", "", false, ""},
        {"Label1", "label", "", 70, 60, 11055, 1455, None, 0x404040, 64, "bi", "Зорколов!", false, "centre"},
        {"Shape2", "rectangle", "", 3360, 6600, 7335, 735, 0x000000, 0x000000, 0, "", "", false, ""},
    };
}

// Turns a colour into the form the tables use. A fully transparent colour becomes None whatever
// its other channels hold; otherwise the alpha byte is cut off, so 0xFFE6E6E6 becomes 0xE6E6E6.
int rgb(const QColor& colour)
{
    return colour.alpha() == 0 ? None : int(colour.rgb() & 0xFFFFFF);
}

// The first cast that succeeds decides, so a class derived from another one listed here would have
// to be tried before its base. The final "?" equals no kind in the tables, so an unexpected class
// is reported as a difference.
QString kindOf(const QWidget* widget)
{
    if (qobject_cast<const tk::Button*>(widget))
        return "button";
    if (qobject_cast<const tk::Label*>(widget))
        return "label";
    if (qobject_cast<const tk::Picture*>(widget))
        return "picture";
    if (qobject_cast<const tk::Frame*>(widget))
        return "frame";
    if (qobject_cast<const tk::Rectangle*>(widget))
        return "rectangle";
    return "?";
}

QString alignOf(tk::Align align)
{
    return align == tk::Align::Left ? "left" : align == tk::Align::Right ? "right" : "centre";
}

// Compares one element with its row; returns what differs, or an empty string.
QString differences(const QWidget* widget, const Row& row)
{
    QStringList out;
    // Adds to the list instead of stopping, so that one failure message names every mismatch of
    // the element. QVariant lets the same lambda take strings, numbers, flags and rectangles.
    auto expect = [&](const char* what, const QVariant& actual, const QVariant& wanted) {
        if (actual != wanted)
            out << QString("%1 is %2, not %3").arg(what, actual.toString(), wanted.toString());
    };
    // Has to come first, as everything below dereferences the widget.
    if (!widget)
        return "missing";
    expect("kind", kindOf(widget), row.kind);
    const QWidget* parent = widget->parentWidget();
    // A direct child of the window is given an empty container name, matching the "" in the
    // tables; otherwise the parent's object name is compared.
    expect("container", parent == widget->window() ? QString() : parent->objectName(), row.container);
    expect("rectangle", widget->geometry(), tk::toPixels(row.left, row.top, row.width, row.height));
    // Frames, pictures and rectangles have 0 here, so the font they happen to inherit is not
    // checked.
    if (row.fontPixels) {
        // QFont reports what was asked for, not what the system matched, so the family check also
        // holds on a machine without that typeface. pixelSize() is -1 for a font set in points, so
        // the size has to be set in pixels.
        const QFont font = widget->font();
        expect("font pixel size", font.pixelSize(), row.fontPixels);
        expect("font family", font.family(), QString("Times New Roman"));
        expect("bold", font.bold(), row.style.contains('b'));
        expect("italic", font.italic(), row.style.contains('i'));
        expect("underline", font.underline(), row.style.contains('u'));
        expect("strike-out", font.strikeOut(), false);
    }
    if (auto* button = qobject_cast<const tk::Button*>(widget)) {
        expect("background", rgb(button->background()), row.back);
        expect("caption", button->text(), row.caption);
        expect("focus policy", int(button->focusPolicy()), int(Qt::StrongFocus));
    } else if (auto* label = qobject_cast<const tk::Label*>(widget)) {
        // A label that is not opaque counts as None whatever background colour it stores, since
        // that colour is not to be seen.
        expect("background", label->isOpaque() ? rgb(label->background()) : None, row.back);
        expect("text colour", rgb(label->textColour()), row.fore);
        if (row.caption == "*")
            expect("one line of credits", !label->caption().isEmpty() && !label->caption().contains('\n'), true);
        else
            expect("caption", label->caption(), row.caption);
        expect("border", label->hasBorder(), row.border);
        expect("alignment", alignOf(label->alignment()), row.align);
        expect("focus policy", int(label->focusPolicy()), int(Qt::NoFocus));
    } else if (auto* picture = qobject_cast<const tk::Picture*>(widget)) {
        expect("border", picture->hasBorder(), row.border);
    } else if (auto* frame = qobject_cast<const tk::Frame*>(widget)) {
        expect("background", rgb(frame->background()), row.back);
        expect("border", frame->hasBorder(), row.border);
        expect("focus policy", int(frame->focusPolicy()), int(Qt::NoFocus));
    } else if (auto* shape = qobject_cast<const tk::Rectangle*>(widget)) {
        expect("fill", rgb(shape->fill()), row.back);
        expect("border colour", rgb(shape->borderColour()), row.fore);
        expect("border width", shape->borderPixels(), row.borderPixels);
    }
    return out.join("; ");
}

// The names of a container's child widgets, front to back.
QStringList frontToBack(const QWidget* container)
{
    QStringList names;
    // Qt keeps child widgets in stacking order with the rearmost first, so prepending each name
    // turns the list front to back. Children that are not widgets have no place in the stack and
    // are passed over.
    for (const QObject* child : container->children()) {
        if (child->isWidgetType())
            names.prepend(child->objectName());
    }
    return names;
}

QStringList sequence(const QString& pattern, int from, int to)
{
    QStringList names;
    // Counts up or down, both ends included: 16 to 1 gives sixteen names starting with number 16,
    // and equal ends give a single name.
    for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1)
        names << pattern.arg(k);
    return names;
}

} // namespace

// Lets a Row travel through addColumn() and QFETCH. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Row)

class Layout : public QObject {
    Q_OBJECT
private slots:
    void boardElementsMatchTheirTable_data();
    void boardElementsMatchTheirTable();
    void introElementsMatchTheirTable_data();
    void introElementsMatchTheirTable();
    void elementsStackFrontToBackAsListed();
    void windowsAreFramelessToolWindowsOfTheirSize();
    void boardLoadPlacesTheWindowAndHidesThePictureAndName();
    void introLoadPlacesItselfAndLoadsTheBoardHidden();
    void tileCaptionShowsItsEmptyFirstLine();

private:
    // Shared by the tests that only inspect a window as constructed. The load tests build windows
    // of their own, because Form_Load() moves the window and hides elements, which would carry
    // over into later tests.
    Form2 board_;
    Form1 intro_;
};

void Layout::boardElementsMatchTheirTable_data()
{
    QTest::addColumn<Row>("row");
    const QList<Row> rows = boardRows();
    for (const Row& row : rows)
        QTest::newRow(qPrintable(row.name)) << row;
    // Nine written rows, sixteen buttons, sixteen tiles and sixteen pieces make 57. Without this
    // count, a row lost from the table would simply go untested.
    QCOMPARE(rows.size(), 57);
}

void Layout::boardElementsMatchTheirTable()
{
    QFETCH(Row, row);
    const QString diff = differences(board_.element(row.name), row);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void Layout::introElementsMatchTheirTable_data()
{
    QTest::addColumn<Row>("row");
    for (const Row& row : introRows())
        QTest::newRow(qPrintable(row.name)) << row;
}

void Layout::introElementsMatchTheirTable()
{
    QFETCH(Row, row);
    const QString diff = differences(intro_.element(row.name), row);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Order matters because elements overlap: the tiles have to lie in front of the pieces they cover,
// and the pieces in front of the whole picture "I0", which is why that sequence runs down to 0.
void Layout::elementsStackFrontToBackAsListed()
{
    QCOMPARE(frontToBack(&board_),
             (QStringList {"Frame2", "Frame1", "L0"} + sequence("Label%1", 16, 1) + sequence("I%1", 16, 0)
              + QStringList {"Sh1"}));
    QCOMPARE(frontToBack(board_.element("Frame2")),
             (QStringList {"Command17"} + sequence("Command%1", 16, 2) + QStringList {"C1", "Command1"}));
    QCOMPARE(frontToBack(board_.element("Frame1")), (QStringList {"Command18", "L00"}));

    QCOMPARE(frontToBack(&intro_), (QStringList {"Frame1", "Shape1", "Label6", "Label2", "Label4", "Label3",
                                                 "Image1", "Label1", "Shape2"}));
    QCOMPARE(frontToBack(intro_.element("Frame1")), (QStringList {"Command1", "Command2", "Label5"}));
}

void Layout::windowsAreFramelessToolWindowsOfTheirSize()
{
    // The casts give both tuples the same type, which the braced list needs in order to be
    // iterated.
    for (auto [window, size, title] : {std::tuple {static_cast<QWidget*>(&board_), QSize(938, 544), "Form2"},
                                       std::tuple {static_cast<QWidget*>(&intro_), QSize(737, 520), "Form1"}}) {
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window->windowType(), Qt::Tool);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->windowTitle(), QString(title));
        QCOMPARE(window->palette().color(QPalette::Window).rgb() & 0xFFFFFF, 0xE6E6E6u);
    }
}

// The offscreen screen is 800 x 600 pixels: 12000 x 9000 twips.
void Layout::boardLoadPlacesTheWindowAndHidesThePictureAndName()
{
    // A fresh window, loaded but never shown.
    Form2 board;
    board.Form_Load();
    // Half the spare width: the board is 938 * 15 = 14070 twips wide, and (12000 - 14070) / 2 =
    // -1035, so it sticks out on both sides of the screen. The top is a third of the spare height:
    // (9000 - 544 * 15) / 3 = 280.
    QCOMPARE(board.leftTwips(), -1035.0);
    QCOMPARE(board.topTwips(), 280.0);
    // -1035 / 15 is exactly -69, while 280 / 15 = 18.67 is rounded to 19.
    QCOMPARE(board.pos(), QPoint(-69, 19));
    QVERIFY(board.element("I0")->isHidden());
    QVERIFY(board.element("L0")->isHidden());
    // isHidden() is the right question here: in a window that is not shown no child is visible,
    // but only those hidden explicitly report true.
    for (const Row& row : boardRows()) {
        if (row.name != "I0" && row.name != "L0")
            QVERIFY2(!board.element(row.name)->isHidden(), qPrintable(row.name));
    }
    QCOMPARE(board.label("L00")->caption(), boardRows()[3].caption);
    QVERIFY(!board.isVisible());
}

void Layout::introLoadPlacesItselfAndLoadsTheBoardHidden()
{
    Form1 intro;
    // Asked before and after the load, so that it is Form_Load() that is seen to create the board.
    QVERIFY(!intro.boardCreated());
    intro.Form_Load();
    // The same placing as the board's: (12000 - 737 * 15) / 2 = 472.5 and (9000 - 520 * 15) / 3 =
    // 400. In pixels these are 31.5 and 26.67, rounded to 32 and 27.
    QCOMPARE(intro.leftTwips(), 472.5);
    QCOMPARE(intro.topTwips(), 400.0);
    QCOMPARE(intro.pos(), QPoint(32, 27));
    QVERIFY(intro.boardCreated());
    Form2& board = intro.board();
    QVERIFY(!board.isVisible());
    QCOMPARE(board.pos(), QPoint(-69, 19)); // its own load step ran inside the intro's
    QVERIFY(board.element("I0")->isHidden());
    QVERIFY(board.element("L0")->isHidden());
    QVERIFY(!intro.isVisible());
}

// The caption is CR LF "$k" CR LF "YES!": three lines, the first one empty, so the
// ink begins a whole line below the top of the tile.
void Layout::tileCaptionShowsItsEmptyFirstLine()
{
    auto* tile = board_.tile(16);
    const QImage image = tile->grab().toImage();
    int firstInk = -1;
    // The outermost ring of pixels is skipped, since the tile's black border would otherwise count
    // as ink. The break leaves only the inner loop; the test on firstInk ends the outer one.
    for (int y = 1; y < image.height() - 1 && firstInk < 0; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            // The tile's red has a grey value of 255 * 11 / 32 = 87 and its black text 0, so below
            // 40 only pixels that are mostly text are counted.
            if (qGray(image.pixel(x, y)) < 40) {
                firstInk = y;
                break;
            }
        }
    }
    const int lineHeight = QFontMetrics(tile->font()).height();
    // Also fails when no ink was found, as firstInk is then still -1.
    QVERIFY2(firstInk >= lineHeight, qPrintable(QString("ink starts at %1, a line is %2").arg(firstInk).arg(lineHeight)));
    // Together with the check above, this places the first ink within the second line.
    QVERIFY(firstInk < 2 * lineHeight);
    QCOMPARE(tile->layoutText().lineCount(), 3);
}

QTEST_MAIN(Layout)
#include "tst_layout.moc"
