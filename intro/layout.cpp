/*
 * Lists the start-up window's elements for tk::build, front to back like the board's list. Rows
 * that name Frame1 are placed relative to it, the others relative to the window.
 */
#include "intro/layout.h"

namespace intro {

namespace {

using tk::Align;
using tk::Kind;
using tk::Transparent;

// Underline defaults to off; only the question in Label5 turns it on.
tk::FontSpec font(double points, bool bold, bool italic, bool underline = false)
{
    return {QStringLiteral("Times New Roman"), points, bold, italic, underline};
}

} // namespace

// Shadows are separate rows placed behind what they belong to. Label1 repeats Label2's caption in
// dark grey, 70 twips right and 60 down; Shape2 is a black copy of Label4's box, 120 twips right
// and down; Shape1 shows 120 twips past the right and bottom of Frame1. Moved ahead of their
// partners, they would cover them. Command1 at 120, 960 in Frame1 lands at 6360, 2160 in the
// window.
QList<tk::Element> introLayout()
{
    // name, kind, container, left, top, width, height, background, text or border colour,
    // font, caption, tab index, border, alignment
    return {
        {"Frame1", Kind::Frame, {}, 6240, 1200, 4335, 3855, IntroBackground, tk::ButtonText, {}, {}, 2, false},
        {"Command1", Kind::Button, "Frame1", 120, 960, 2055, 2775, 0xFF0000, tk::ButtonText,
         font(24, true, true), QStringLiteral("Да!"), 6},
        {"Command2", Kind::Button, "Frame1", 2160, 960, 2055, 2775, 0x808080, tk::ButtonText,
         font(24, true, true), QStringLiteral("Нет!"), 5},
        {"Label5", Kind::Label, "Frame1", 120, 170, 4095, 735, Transparent, 0x008000,
         font(24, true, false, true), QStringLiteral("Испугались???"), 7, true, Align::Centre},
        {"Shape1", Kind::Rectangle, {}, 6360, 1560, 4335, 3615, 0x000000, tk::WindowText},
        {"Label6", Kind::Label, {}, 6360, 5400, 4335, 700, 0xFF0000, 0x000000,
         font(20.25, true, false), QStringLiteral("За нами следят?!!"), 8, true, Align::Right},
        {"Label2", Kind::Label, {}, 0, 0, 11055, 1455, Transparent, 0xFFFFFF,
         font(48, true, true), QStringLiteral("Зорколов!"), 3, false, Align::Centre},
        {"Label4", Kind::Label, {}, 3240, 6480, 7335, 735, 0x808080, 0xFFFFFF,
         font(12, false, true), QStringLiteral("Игра «Зорколов!» для урока физики — школьный кружок"),
         1, true, Align::Right},
        {"Label3", Kind::Label, {}, 360, 5400, 5535, 700, 0x000000, 0xFF0000,
         font(20.25, true, false), QStringLiteral("Тс-с-с!.. Шпион среди нас..."), 0, true, Align::Left},
        {"Image1", Kind::Picture, {}, 360, 1320, 5535, 3855},
        {"Label1", Kind::Label, {}, 70, 60, 11055, 1455, Transparent, 0x404040,
         font(48, true, true), QStringLiteral("Зорколов!"), 4, false, Align::Centre},
        {"Shape2", Kind::Rectangle, {}, 3360, 6600, 7335, 735, 0x000000, tk::WindowText},
    };
}

} // namespace intro
