// The rules that need no display: placement, the twips conversion and the recount.
#include "board/gamestate.h"
#include "board/placement.h"
#include "toolkit/program.h"
#include "toolkit/twips.h"

#include <QTest>

// Each test but the recount runs once per row of its _data table, and a failing row is reported by
// its name. The expected numbers are written out by hand, not computed, so a changed formula
// cannot move both sides together.
class Rules : public QObject {
    Q_OBJECT
private slots:
    void windowsArePlacedHalfAcrossAndAThirdDown_data();
    void windowsArePlacedHalfAcrossAndAThirdDown();
    void twipsBecomePixelsWithHalvesRoundedUp_data();
    void twipsBecomePixelsWithHalvesRoundedUp();
    void pointSizesAreWholePixels_data();
    void pointSizesAreWholePixels();
    void recountAddsTheSetFlagsOnly();
    void waylandSessionsAskForX11First_data();
    void waylandSessionsAskForX11First();
};

// Lengths are in twips, 15 to a pixel. For the board on 1024 x 768, left is (15360 - 14070) / 2 =
// 645 and top is (11520 - 8160) / 3 = 1120, which become 43 and 75 pixels.
void Rules::windowsArePlacedHalfAcrossAndAThirdDown_data()
{
    QTest::addColumn<float>("screenWidth");
    QTest::addColumn<float>("windowWidth");
    QTest::addColumn<float>("screenHeight");
    QTest::addColumn<float>("windowHeight");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("pixels");

    QTest::newRow("board on 1024 x 768") << 15360.f << 14070.f << 11520.f << 8160.f << 645.f << 1120.f << QPoint(43, 75);
    // A window wider than the screen gets a negative left, (12000 - 14070) / 2 = -1035, and is not
    // pushed back to the screen's edge.
    QTest::newRow("board on 800 x 600") << 12000.f << 14070.f << 9000.f << 8160.f << -1035.f << 280.f << QPoint(-69, 19);
    QTest::newRow("board on a screen 8160 high") << 15360.f << 14070.f << 8160.f << 8160.f << 645.f << 0.f << QPoint(43, 0);
    QTest::newRow("intro on 1024 x 768") << 15360.f << 11055.f << 11520.f << 7800.f << 2152.5f << 1240.f << QPoint(144, 83);
    QTest::newRow("intro on 800 x 600") << 12000.f << 11055.f << 9000.f << 7800.f << 472.5f << 400.f << QPoint(32, 27);
    // Both directions are negative here, and -727.5 twips is exactly -48.5 pixels, which goes up
    // to -48 rather than away from zero to -49.
    QTest::newRow("intro on 640 x 480") << 9600.f << 11055.f << 7200.f << 7800.f << -727.5f << -200.f << QPoint(-48, -13);
    QTest::newRow("intro on its own size") << 11055.f << 11055.f << 7800.f << 7800.f << 0.f << 0.f << QPoint(0, 0);
}

void Rules::windowsArePlacedHalfAcrossAndAThirdDown()
{
    QFETCH(float, screenWidth);
    QFETCH(float, windowWidth);
    QFETCH(float, screenHeight);
    QFETCH(float, windowHeight);
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, pixels);

    const game::Place place = game::placeOnScreen(screenWidth, windowWidth, screenHeight, windowHeight);
    QCOMPARE(place.left, left);
    QCOMPARE(place.top, top);
    QCOMPARE(tk::toPixels(place.left, place.top), pixels);
}

// The rows fit floor(twips / 15 + 0.5): 7.4 gives floor(0.993) = 0 and 7.5 gives floor(1.0) = 1.
void Rules::twipsBecomePixelsWithHalvesRoundedUp_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("just under half") << 7.4 << 0;
    QTest::newRow("half") << 7.5 << 1;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("70 twips") << 70.0 << 5;
    QTest::newRow("170 twips") << 170.0 << 11;
    // Rounding upwards, not away from zero, shows only on negative halves: -7.5 gives floor(0.0) =
    // 0, while -7.6 falls just below and gives -1.
    QTest::newRow("minus half") << -7.5 << 0;
    QTest::newRow("minus one and a half") << -22.5 << -1;
    QTest::newRow("minus just over half") << -7.6 << -1;
}

void Rules::twipsBecomePixelsWithHalvesRoundedUp()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(tk::toPixels(twips), pixels);
}

// A point is 4/3 of a pixel at 96 dots per inch, so 27.75 points are exactly 37 pixels. Each size
// listed comes out whole, with nothing left to round.
void Rules::pointSizesAreWholePixels_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("pixels");
    for (auto [points, pixels] : {std::pair {48.0, 64}, {27.75, 37}, {26.25, 35}, {24.0, 32}, {20.25, 27},
                                  {18.0, 24}, {15.75, 21}, {14.25, 19}, {12.0, 16}})
        QTest::newRow(qPrintable(QString::number(points))) << points << pixels;
}

void Rules::pointSizesAreWholePixels()
{
    QFETCH(double, points);
    QFETCH(int, pixels);
    QCOMPARE(tk::pointsToPixels(points), pixels);
}

void Rules::recountAddsTheSetFlagsOnly()
{
    game::GameState state;
    QCOMPARE(state.solvedCount, std::uint8_t(0));
    // Recounting a state with no flag set must leave zero.
    state.recountSolved();
    QCOMPARE(state.solvedCount, std::uint8_t(0));

    // Task 13 is set and task 1 is not, so a mix-up between numbers sharing a digit shows in the
    // check of the named fields below.
    for (int task : {3, 13, 16})
        state.solved(task) = 1;
    QCOMPARE(state.solvedCount, std::uint8_t(0)); // only the recount writes the count
    state.recountSolved();
    QCOMPARE(state.solvedCount, std::uint8_t(3));
    QVERIFY(state.solved13.has_value() && state.solved3.has_value() && !state.solved1.has_value());

    // Tasks 3, 13 and 16 are set already. The recount must start from zero: adding to the old
    // count would give 3 + 16 = 19.
    for (int task = 1; task <= game::TaskCount; ++task)
        state.solved(task) = 1;
    state.recountSolved();
    QCOMPARE(state.solvedCount, std::uint8_t(16));
    QVERIFY(state.allSolved());
}

// An empty value stands for an unset variable. Either a Wayland display or a Wayland session type
// is enough to count as Wayland, and X is offered first only when DISPLAY is set too.
void Rules::waylandSessionsAskForX11First_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("platform");
    const QByteArray none;
    QTest::newRow("X11 session") << none << QByteArray(":0") << none << QByteArray("x11") << none;
    // Qt tries the platforms in a semicolon-separated list from left to right, so Wayland remains
    // as the fallback.
    QTest::newRow("Wayland display with X") << none << QByteArray(":0") << QByteArray("wayland-0") << none
                                            << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session with X") << none << QByteArray(":0") << none << QByteArray("wayland")
                                            << QByteArray("xcb;wayland");
    QTest::newRow("Wayland without X") << none << none << QByteArray("wayland-0") << QByteArray("wayland")
                                       << QByteArray("wayland");
    QTest::newRow("the user's choice stands") << QByteArray("xcb") << none << QByteArray("wayland-0")
                                              << QByteArray("wayland") << QByteArray("xcb");
}

void Rules::waylandSessionsAskForX11First()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, platform);
    // The variables belong to the whole process, so the platform setting is kept to be put back
    // after the call.
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    // Empty means removed, not set to an empty string. Each row goes through this for all four
    // variables, so none inherits a value from the row before.
    auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("QT_QPA_PLATFORM", chosen);
    set("DISPLAY", display);
    set("WAYLAND_DISPLAY", waylandDisplay);
    set("XDG_SESSION_TYPE", sessionType);
    tk::preferX11();
    // The result is read before the saved value returns, and compared only afterwards, because a
    // failing QCOMPARE leaves the function at once.
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    set("QT_QPA_PLATFORM", saved);
    QCOMPARE(result, platform);
}

// No application object is created, which is why these tests need no display.
QTEST_APPLESS_MAIN(Rules)
#include "tst_rules.moc"
