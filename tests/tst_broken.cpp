// A broken build ends the program at start with one line that says what is wrong, in
// every build type. Each case breaks a table or a resource name in a child run of this
// same executable, which must end with status 1 and that line.
#include "board/layout.h"
#include "toolkit/bitmap.h"
#include "toolkit/builder.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

namespace {

using tk::Element;
using tk::Kind;

void buildBroken(const QList<Element>& rows)
{
    tk::Window window(1500, 1500, 0xFFFFFF, QStringLiteral("Broken"));
    tk::build(window, rows);
}

void clickBroken(const QList<Element>& rows, const QString& name)
{
    tk::Window window(1500, 1500, 0xFFFFFF, QStringLiteral("Broken"));
    tk::onClick(window, tk::build(window, rows), name, [] {});
}

// The board's own table with one element moved into a container of another name.
QList<Element> boardWithContainer(const QString& element, const QString& container)
{
    QList<Element> rows = game::boardLayout();
    for (Element& row : rows) {
        if (row.name == element)
            row.container = container;
    }
    return rows;
}

const Element button {"Command1", Kind::Button};

// What the child does for each case; none of them may return.
const std::map<QString, std::function<void()>> breakages {
    {"picture", [] { tk::loadBitmap(QStringLiteral(":/assets/spy.bpm")); }},
    {"click name", [] { clickBroken({button}, QStringLiteral("Command2")); }},
    {"click on a shape", [] { clickBroken({button, {"Sh1", Kind::Rectangle}}, QStringLiteral("Sh1")); }},
    {"container missing", [] { buildBroken(boardWithContainer("Command5", "Frame3")); }},
    {"container no frame", [] { buildBroken({{"L1", Kind::Label}, {"Command1", Kind::Button, "L1"}}); }},
};

} // namespace

class Broken : public QObject {
    Q_OBJECT
private slots:
    void brokenBuildEndsTheProgramWithOneLine_data();
    void brokenBuildEndsTheProgramWithOneLine();
};

void Broken::brokenBuildEndsTheProgramWithOneLine_data()
{
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("what");
    QTest::newRow("a built-in picture that cannot be read")
        << "picture" << "built-in picture :/assets/spy.bpm cannot be read";
    QTest::newRow("a click procedure whose name matches no element")
        << "click name" << "click procedure Command2_Click matches no element of Broken";
    QTest::newRow("a click procedure on an element that takes no clicks")
        << "click on a shape" << "element Sh1 of Broken takes no clicks, yet has a click procedure";
    QTest::newRow("an element whose container does not exist")
        << "container missing" << "element Command5 of Broken lies in Frame3, which is no frame of that window";
    QTest::newRow("an element whose container is no frame")
        << "container no frame" << "element Command1 of Broken lies in L1, which is no frame of that window";
}

void Broken::brokenBuildEndsTheProgramWithOneLine()
{
    QFETCH(QString, breakage);
    QFETCH(QString, what);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--break", breakage});
    const bool ended = child.waitForFinished(30000);
    if (!ended)
        child.kill();
    QVERIFY2(ended, "the broken build was still running after 30 s");
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    const QStringList lines = said.split('\n', Qt::SkipEmptyParts);
    const QString prefix = QCoreApplication::applicationName() + ": ";
    // Qt may have warnings of its own to print; the program's line is the last one.
    QVERIFY2(lines.filter(prefix).size() == 1, qPrintable("not one line of the program's own in: " + said));
    QCOMPARE(lines.last(), prefix + what + "; the build is broken, rebuild the program.");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--break") == 0) {
        QApplication app(argc, argv);
        const auto breakage = breakages.find(QString::fromLocal8Bit(argv[2]));
        if (breakage == breakages.end()) {
            std::fprintf(stderr, "no breakage named '%s'; see the table in tst_broken.cpp\n", argv[2]);
            return 2;
        }
        breakage->second();
        std::fputs("the broken build went on running\n", stderr);
        return 0;
    }
    QApplication app(argc, argv);
    Broken test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_broken.moc"
