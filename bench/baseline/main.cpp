// The least a Qt Widgets program does to be clicked away like the game's intro: one
// frameless 737 x 520 window, placed like the intro, with one button where "Да!" is.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setFixedSize(737, 520);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    window.move(qRound((screen.width() - 737) / 2.0), qRound((screen.height() - 520) / 3.0));

    // x 424..560, y 144..328 inclusive.
    QPushButton yes(QStringLiteral("Да!"), &window);
    yes.setGeometry(424, 144, 137, 185);
    QObject::connect(&yes, &QPushButton::clicked, &app, &QApplication::quit);

    window.show();
    return app.exec();
}
