#pragma once

#include "board/form2.h"
#include "toolkit/builder.h"
#include "toolkit/instance.h"
#include "toolkit/window.h"

// The start-up window: the title, the teaser and the question "Испугались???", whose
// answers lead to the board or out of the program.
class Form1 : public tk::Window {
    Q_OBJECT
public:
    Form1();

    void Form_Load();

    void Command2_Click();
    void Command1_Click();

    // Unloads the intro, then the board, then ends the program; "END" runs it too.
    void exitSequence();

    QWidget* element(const QString& name) const { return elements_[name]; }
    // The board window, created and loaded at its first reference.
    Form2& board() { return board_.get(); }
    bool boardCreated() const { return board_.isCreated(); }

private:
    tk::Elements elements_;
    tk::Instance<Form2> board_;
};
