/*
 * Runs the board: the constructor builds the elements, cuts the pictures and connects every click
 * through one table. A click on an open tile's label hides it and sets its flag, but leaves
 * solvedCount alone. The count is refreshed only when a locked task or the victory button is
 * clicked, so those handlers call recountSolved before they ask lockOpen or allSolved. A full
 * count leads to reveal, which swaps the sixteen pieces for the whole picture.
 */
#include "board/form2.h"

#include "board/layout.h"
#include "board/pieces.h"
#include "board/placewindow.h"
#include "board/qtext.h"
#include "board/texts.h"
#include "toolkit/bitmap.h"
#include "toolkit/label.h"
#include "toolkit/messagebox.h"
#include "toolkit/picture.h"

#include <utility>

namespace {

using Handler = void (Form2::*)();

// Pairs element names with members. A name must match one in boardLayout, since connectHandlers
// looks elements up by it; an element without a row here gets no click handler.
const std::pair<const char*, Handler> handlers[] {
    {"C1", &Form2::C1_Click},
    {"Command2", &Form2::Command2_Click},
    {"Command3", &Form2::Command3_Click},
    {"Command4", &Form2::Command4_Click},
    {"Command5", &Form2::Command5_Click},
    {"Command6", &Form2::Command6_Click},
    {"Command7", &Form2::Command7_Click},
    {"Command8", &Form2::Command8_Click},
    {"Command9", &Form2::Command9_Click},
    {"Command10", &Form2::Command10_Click},
    {"Command11", &Form2::Command11_Click},
    {"Command12", &Form2::Command12_Click},
    {"Command13", &Form2::Command13_Click},
    {"Command14", &Form2::Command14_Click},
    {"Command15", &Form2::Command15_Click},
    {"Command16", &Form2::Command16_Click},
    {"Label1", &Form2::Label1_Click},
    {"Label2", &Form2::Label2_Click},
    {"Label3", &Form2::Label3_Click},
    {"Label4", &Form2::Label4_Click},
    {"Label5", &Form2::Label5_Click},
    {"Label6", &Form2::Label6_Click},
    {"Label7", &Form2::Label7_Click},
    {"Label8", &Form2::Label8_Click},
    {"Label9", &Form2::Label9_Click},
    {"Label10", &Form2::Label10_Click},
    {"Label11", &Form2::Label11_Click},
    {"Label12", &Form2::Label12_Click},
    {"Label13", &Form2::Label13_Click},
    {"Label14", &Form2::Label14_Click},
    {"Label15", &Form2::Label15_Click},
    {"Label16", &Form2::Label16_Click},
    {"Command18", &Form2::Command18_Click},
    {"Command17", &Form2::Command17_Click},
    {"Command1", &Form2::Command1_Click},
};

} // namespace

Form2::Form2()
    : tk::Window(game::BoardWidth, game::BoardHeight, game::BoardBackground, QStringLiteral("Form2"))
    , elements_(tk::build(*this, game::boardLayout()))
{
    // Both calls look elements up by name, so they must follow the build of elements_ in the
    // initialiser list.
    loadPictures();
    connectHandlers();
}

tk::Label* Form2::label(const QString& name) const
{
    return elements_.get<tk::Label>(name);
}

tk::Picture* Form2::picture(const QString& name) const
{
    return elements_.get<tk::Picture>(name);
}

tk::Label* Form2::tile(int task) const
{
    return label(QStringLiteral("Label%1").arg(task));
}

// Decoded and cut once, while the board is created; nothing is loaded later.
void Form2::loadPictures()
{
    const QImage full = tk::loadBitmap(QStringLiteral(":/assets/spy.bmp"));
    picture("I0")->setImage(full);
    // Piece k goes into element Ik; the layout has already put that element in the cell its crop
    // names.
    for (int k = 1; k <= game::TaskCount; ++k)
        picture(QStringLiteral("I%1").arg(k))->setImage(game::cutPiece(full, k));
}

void Form2::connectHandlers()
{
    // handler = handler copies the member pointer into the closure, so it does not depend on the
    // loop's variables.
    for (const auto& [name, handler] : handlers)
        tk::onClick(*this, elements_, QString::fromLatin1(name), [this, handler = handler] { (this->*handler)(); });
}

// Hides the whole picture and the name below it, which would give the answer away; reveal shows
// them again.
void Form2::Form_Load()
{
    game::placeWindow(*this);
    element("I0")->setVisible(false);
    element("L0")->setVisible(false);
}

void Form2::showClue(int task)
{
    label("L00")->setCaption(game::qtext(game::texts::clue(task)));
}

void Form2::openTile(int task)
{
    tile(task)->setVisible(false);
    solved(task) = 1;
}

// Shows the clue only once twelve flags are set, otherwise a note in the same label. The fresh
// count takes in tiles opened since the last check.
void Form2::Command13_Click()
{
    recountSolved();
    label("L00")->setCaption(game::qtext(lockOpen() ? game::texts::clue(13) : game::texts::firstLockedNote));
}

void Form2::Command16_Click()
{
    recountSolved();
    label("L00")->setCaption(game::qtext(lockOpen() ? game::texts::clue(16) : game::texts::secondLockedNote));
}

// Below the threshold the tile stays visible and its flag stays empty, so tasks 13 and 16 cannot
// count towards their own unlocking. Twelve of the other fourteen must come first.
void Form2::openLockedTile(int task)
{
    recountSolved();
    if (lockOpen())
        openTile(task);
    else
        tile(task)->setVisible(true);
}

void Form2::Command18_Click()
{
    recountSolved();
    if (!allSolved())
        return;
    reveal();
}

void Form2::reveal()
{
    label("L00")->setCaption(game::qtext(game::texts::congratulation));
    // The pieces lie in front of I0, so they have to go for it to be seen. The tiles are already
    // gone, as openTile hid each one when it set its flag.
    for (int k = 1; k <= game::TaskCount; ++k)
        element(QStringLiteral("I%1").arg(k))->setVisible(false);
    element("I0")->setVisible(true);
    element("L0")->setVisible(true);
}

void Form2::Command17_Click()
{
    tk::messageBox(this, game::qtext(game::texts::helpText), game::qtext(game::texts::helpTitle));
}

void Form2::Command1_Click()
{
    // An empty std::function throws when called; until the intro has set it, the button does
    // nothing.
    if (exitSequence)
        exitSequence();
}
