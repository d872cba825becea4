/*
 * Runs the start-up window and owns the board. One button swaps the intro for the board; the
 * other, like a close request on either window or END, runs exitSequence.
 */
#include "intro/form1.h"

#include "board/placewindow.h"
#include "intro/layout.h"
#include "toolkit/bitmap.h"
#include "toolkit/picture.h"
#include "toolkit/program.h"

Form1::Form1()
    : tk::Window(intro::IntroWidth, intro::IntroHeight, intro::IntroBackground, QStringLiteral("Form1"))
    , elements_(tk::build(*this, intro::introLayout()))
{
    elements_.get<tk::Picture>("Image1")->setImage(tk::loadBitmap(QStringLiteral(":/assets/teaser.bmp")));
    tk::onClick(*this, elements_, QStringLiteral("Command1"), [this] { Command1_Click(); });
    tk::onClick(*this, elements_, QStringLiteral("Command2"), [this] { Command2_Click(); });
    onCloseRequest = [this] { exitSequence(); };
}

void Form1::Form_Load()
{
    game::placeWindow(*this);

    // The first reference to the board: it is created and its own load step runs here.
    board_->hideWindow();
    // Hooked up while the board is still hidden, so its ways out work before Command2_Click can
    // show it.
    board_->exitSequence = [this] { exitSequence(); };
    board_->onCloseRequest = [this] { exitSequence(); };
}

void Form1::Command2_Click()
{
    hideWindow();
    board_->showWindow();
}

void Form1::Command1_Click()
{
    exitSequence();
}

void Form1::exitSequence()
{
    // Both windows are unloaded before endProgram, the intro first.
    unload();
    board_->unload();
    tk::endProgram(0);
}
