#include "intro/form1.h"
#include "toolkit/instance.h"
#include "toolkit/program.h"

int main(int argc, char** argv)
{
    tk::Application app(argc, argv);
    // The windows are tool windows and the help box is the only ordinary one; closing
    // it must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    tk::Instance<Form1> intro;
    intro->showWindow();
    return app.exec();
}
