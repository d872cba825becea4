// zorkolov-draw <output-folder>: draws the game's pictures and icon.

#include "bmpwriter.h"
#include "icon.h"
#include "icowriter.h"
#include "portrait.h"
#include "teaser.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Exit status is 2 for a wrong argument count, 1 when the folder or a picture fails, and 0 when
// every file was written.
int main(int argc, char* argv[])
{
    // No window is ever shown; offscreen also keeps the output independent of any display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable here, so it must be set before this line.
    QGuiApplication app(argc, argv);

    const QStringList args = QCoreApplication::arguments();
    // The program's own name counts as the first argument, so 2 means exactly one folder was
    // given.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: zorkolov-draw <output-folder>\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "zorkolov-draw: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    auto report = [&](const QString& name, bool written) {
        std::printf("%s %s\n", written ? "wrote" : "FAILED", qPrintable(out.filePath(name)));
        // A failure sticks, but each picture is written before its report, so the remaining ones
        // still get their turn.
        ok = ok && written;
    };
    report(QStringLiteral("spy.bmp"),
        zkdraw::writeBmp24(zkdraw::drawSpyPortrait(), out.filePath(QStringLiteral("spy.bmp"))));
    report(QStringLiteral("teaser.bmp"),
        zkdraw::writeBmp24(zkdraw::drawTeaser(), out.filePath(QStringLiteral("teaser.bmp"))));
    report(QStringLiteral("zorkolov.ico"),
        zkdraw::writeIco(zkdraw::drawIconImages(), out.filePath(QStringLiteral("zorkolov.ico"))));
    return ok ? 0 : 1;
}
