/*
 * Produces the table from which tk::build makes the board. Repeated elements come from small
 * helpers that work out name, position and tab index from a number, and the rest are written out.
 * Positions are in twips, relative to the container if one is named. The order of the rows is the
 * stacking order, so moving a row changes what covers what.
 */
#include "board/layout.h"

#include "board/crops.h"
#include "board/qtext.h"
#include "board/texts.h"

namespace game {

namespace {

using tk::Align;
using tk::Element;
using tk::Kind;
using tk::Transparent;

const QString Times = QStringLiteral("Times New Roman");

tk::FontSpec font(double points, bool bold, bool italic = false)
{
    return {Times, points, bold, italic, false};
}


// Four buttons to a row inside Frame2. Button 6 is in column 1, row 1, counted from 0: left 120 +
// 2040 = 2160, top 120 + 840 = 960, tab index 25.
Element taskButton(int n)
{
    return {taskButtonName(n), Kind::Button, "Frame2",
            120.0 + 2040 * ((n - 1) % 4), 120.0 + 840 * ((n - 1) / 4), 2000, 870,
            0xC0C0C0, tk::ButtonText, font(27.75, true, true), QString::number(n), 19 + n};
}

// Tile k covers board cell k. It is 1350 wide on a step of 1320, so neighbours overlap by 30 twips
// and the row order decides whose edge shows.
Element tile(int k)
{
    return {QStringLiteral("Label%1").arg(k), Kind::Label, {}, cellLeft(k), cellTop(k), 1350, 1800,
            0xFF0000, tk::ButtonText, font(18, true), QStringLiteral("\r\n$%1\r\nYES!").arg(k), k - 1,
            true, Align::Centre};
}

Element piece(int k)
{
    // The cell comes from the crop, not from k: piece 1 lies in cell 3, at left 2760, top 120,
    // under tile 3.
    const int cell = crop(k).boardCell;
    Element row {QStringLiteral("I%1").arg(k), Kind::Picture, {}, cellLeft(cell), cellTop(cell), 1350, 1800};
    row.border = true;
    return row;
}

} // namespace

QString taskButtonName(int n)
{
    return n == 1 ? QStringLiteral("C1") : QStringLiteral("Command%1").arg(n);
}

QList<Element> boardLayout()
{
    QList<Element> rows {
        {"Frame2", Kind::Frame, {}, 5520, 3840, 8415, 4215, BoardBackground, tk::ButtonText, {}, {}, 18, true},
        {"Frame1", Kind::Frame, {}, 5520, 50, 8415, 3735, BoardBackground, tk::ButtonText, {}, {}, 17, true},
        {"Command17", Kind::Button, "Frame2", 120, 3480, 2000, 725, 0x808080, tk::ButtonText,
         font(27.75, true), "?", 36},
    };
    for (int n = 16; n >= 1; --n)
        rows.append(taskButton(n));
    rows.append({"Command1", Kind::Button, "Frame2", 2130, 3480, 6105, 725, 0xFF0000, tk::ButtonText,
                 font(24, true), "END", 19});
    rows.append({"Command18", Kind::Button, "Frame1", 120, 120, 8115, 725, 0xC0C0C0, tk::ButtonText,
                 font(26.25, true), QStringLiteral("Вы выиграли!!!"), 38});
    rows.append({"L00", Kind::Label, "Frame1", 240, 1200, 7935, 2415, Transparent, tk::ButtonText,
                 font(15.75, false), qtext(texts::opening), 37, false, Align::Centre});
    rows.append({"L0", Kind::Label, {}, 120, 7335, 5295, 735, Transparent, tk::ButtonText,
                 font(14.25, false, true), qtext(texts::spyName), 16, false, Align::Centre});
    // Tiles come before pieces, so they lie in front and hide them until opened.
    for (int k = 16; k >= 1; --k)
        rows.append(tile(k));
    for (int k = 16; k >= 1; --k)
        rows.append(piece(k));
    // Behind all the pieces and spanning the whole grid; it shows only when they are hidden.
    Element full {"I0", Kind::Picture, {}, 120, 120, 5355, 7200};
    full.border = true;
    rows.append(full);
    // Last, hence at the back: the panel behind the L0 caption.
    Element sh1 {"Sh1", Kind::Rectangle, {}, 120, 7320, 5340, 735, 0xC0C0C0, 0xFFFFFF};
    sh1.borderPixels = 2;
    rows.append(sh1);
    return rows;
}

} // namespace game
