/*
 * Joins the window to the game's progress: Form2 inherits both tk::Window and GameState, so its
 * handlers read and set the flags directly. Task buttons lead to showClue and tiles to openTile,
 * except those of tasks 13 and 16, which check the lock first. The handlers are public because the
 * table in form2.cpp takes their addresses from outside the class.
 */
#pragma once

#include "board/gamestate.h"
#include "toolkit/builder.h"
#include "toolkit/window.h"

#include <functional>

namespace tk {
class Label;
class Picture;
}

// The board window: sixteen tasks, their tiles over the shuffled pieces of the hidden
// picture, the victory check with its reveal, the help box and END.
class Form2 : public tk::Window, public game::GameState {
    Q_OBJECT
public:
    Form2();

    // Needs the finished constructor, because it places the window and hides elements that were
    // built there.
    void Form_Load();

    // Set by the intro: unloads both windows and ends the program.
    std::function<void()> exitSequence;

    QWidget* element(const QString& name) const { return elements_[name]; }
    tk::Label* label(const QString& name) const;
    tk::Picture* picture(const QString& name) const;
    tk::Label* tile(int task) const;

    void C1_Click() { showClue(1); }
    void Command2_Click() { showClue(2); }
    void Command3_Click() { showClue(3); }
    void Command4_Click() { showClue(4); }
    void Command5_Click() { showClue(5); }
    void Command6_Click() { showClue(6); }
    void Command7_Click() { showClue(7); }
    void Command8_Click() { showClue(8); }
    void Command9_Click() { showClue(9); }
    void Command10_Click() { showClue(10); }
    void Command11_Click() { showClue(11); }
    void Command12_Click() { showClue(12); }
    // Not a plain showClue(13): until the lock opens, this button shows a note instead of the
    // clue. Command16_Click does the same with its own note.
    void Command13_Click();
    void Command14_Click() { showClue(14); }
    void Command15_Click() { showClue(15); }
    void Command16_Click();

    void Label1_Click() { openTile(1); }
    void Label2_Click() { openTile(2); }
    void Label3_Click() { openTile(3); }
    void Label4_Click() { openTile(4); }
    void Label5_Click() { openTile(5); }
    void Label6_Click() { openTile(6); }
    void Label7_Click() { openTile(7); }
    void Label8_Click() { openTile(8); }
    void Label9_Click() { openTile(9); }
    void Label10_Click() { openTile(10); }
    void Label11_Click() { openTile(11); }
    void Label12_Click() { openTile(12); }
    void Label13_Click() { openLockedTile(13); }
    void Label14_Click() { openTile(14); }
    void Label15_Click() { openTile(15); }
    void Label16_Click() { openLockedTile(16); }

    void Command18_Click();
    void Command17_Click();
    void Command1_Click();

private:
    void loadPictures();
    void connectHandlers();

    void showClue(int task);
    // Sets the flag to 1 without updating solvedCount, so code that reads the count afterwards
    // must call recountSolved first.
    void openTile(int task);
    void openLockedTile(int task);
    void reveal();

    // Filled in the initialiser list after the Window base, which tk::build needs as the parent.
    tk::Elements elements_;
};
