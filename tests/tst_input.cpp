// The mouse and the keyboard as the teacher meets them: which element a click in an
// overlap strip reaches, the focus chain of each window, and Enter and Space.
#include "support.h"

#include "board/form2.h"
#include "board/layout.h"
#include "board/qtext.h"
#include "board/texts.h"
#include "intro/form1.h"
#include "intro/layout.h"
#include "toolkit/label.h"
#include "toolkit/twips.h"

#include <QAbstractButton>
#include <QTest>

using support::boardPlace;
using support::clickAt;
using support::focusName;
using support::introPlace;
using support::middle;
using support::tileCentre;

namespace {

QString clue(int task)
{
    return game::qtext(game::texts::clue(task));
}

} // namespace

class Input : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void introStartsWithTheFocusOnNo();
    void introTabMovesBetweenTheTwoAnswersOnly_data();
    void introTabMovesBetweenTheTwoAnswersOnly();
    void introClicksOutsideTheButtonsChangeNothing();
    void enterOrSpaceOnNoHidesTheIntroAndShowsTheBoardWithFocusOnEnd_data();
    void enterOrSpaceOnNoHidesTheIntroAndShowsTheBoardWithFocusOnEnd();

    void boardTabFollowsTheTabIndicesAndWraps();
    void boardShiftTabGoesBackAndWraps();
    void enterAndSpaceClickTheFocusedButton_data();
    void enterAndSpaceClickTheFocusedButton();
    void clickOnAButtonGivesItTheFocusAndOnALabelDoesNot();
    void tileOverlapReachesTheRightHandTileThenTheLeft_data();
    void tileOverlapReachesTheRightHandTileThenTheLeft();
    void buttonRowOverlapReachesTheLowerRow_data();
    void buttonRowOverlapReachesTheLowerRow();
    void hiddenTileTakesNoClickAndThePieceBeneathGetsIt();

private:
    void showBoard();

    std::unique_ptr<Form1> intro_;
    Form2* board_ = nullptr;
    // Counts exit requests from both windows, the board's exit sequence and the intro's close
    // request, so a test can see that one happened without the run ending.
    int exits_ = 0;
};

void Input::init()
{
    intro_ = std::make_unique<Form1>();
    intro_->Form_Load();
    board_ = &intro_->board();
    exits_ = 0;
    board_->exitSequence = [this] { ++exits_; };
    intro_->onCloseRequest = [this] { ++exits_; };
    QVERIFY(support::showAndWait(intro_.get()));
}

void Input::cleanup()
{
    intro_.reset();
    board_ = nullptr;
}

// Reaches the board with the mouse through the intro's second answer. A QVERIFY that fails here
// marks the test as failed but returns just from this helper.
void Input::showBoard()
{
    support::clickOn(intro_->element("Command2"));
    QVERIFY(QTest::qWaitForWindowActive(board_));
}

void Input::introStartsWithTheFocusOnNo()
{
    QCOMPARE(focusName(), QString("Command2"));
}

void Input::introTabMovesBetweenTheTwoAnswersOnly_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::newRow("tab") << 0;
    QTest::newRow("shift-tab") << int(Qt::ShiftModifier);
}

void Input::introTabMovesBetweenTheTwoAnswersOnly()
{
    QFETCH(int, modifiers);
    // Qt delivers Shift+Tab as Key_Backtab, so that key is sent with the modifier. With two
    // buttons in the chain both directions give the same sequence from Command2, and four presses
    // go round twice.
    const int key = modifiers ? Qt::Key_Backtab : Qt::Key_Tab;
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        support::key(intro_.get(), key, modifiers);
        seen << focusName();
    }
    QCOMPARE(seen, (QStringList {"Command1", "Command2", "Command1", "Command2"}));
}

void Input::introClicksOutsideTheButtonsChangeNothing()
{
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Image1"})
        support::clickOn(intro_->element(name));
    // The frame's own background, the two shadows where they show past what lies in
    // front of them, and the window's background near its bottom left corner.
    const QRect frame = introPlace("Frame1");
    // QRect::right() and bottom() are the last pixels inside, so adding 4 lands outside the frame
    // and the label.
    const QPoint places[] {frame.topLeft() + QPoint(4, 4),
                           QPoint(frame.right() + 4, middle(introPlace("Shape1")).y()),
                           QPoint(middle(introPlace("Shape2")).x(), introPlace("Label4").bottom() + 4),
                           QPoint(5, tk::toPixels(intro::IntroHeight) - 10)};
    for (QPoint where : places) {
        // Guards the test itself: if the layout moved and a button came to lie here, the checks
        // after the loop would no longer be about the background.
        QVERIFY(!qobject_cast<QAbstractButton*>(support::widgetAt(intro_.get(), where)));
        clickAt(intro_.get(), where);
    }
    QVERIFY(intro_->isVisible());
    QVERIFY(!board_->isVisible());
    QCOMPARE(focusName(), QString("Command2"));
    QCOMPARE(exits_, 0);
}

void Input::enterOrSpaceOnNoHidesTheIntroAndShowsTheBoardWithFocusOnEnd_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void Input::enterOrSpaceOnNoHidesTheIntroAndShowsTheBoardWithFocusOnEnd()
{
    QFETCH(int, key);
    // No Tab is needed first: the intro opens with the focus on this answer.
    support::key(intro_.get(), key);
    QVERIFY(QTest::qWaitForWindowActive(board_));
    QVERIFY(!intro_->isVisible());
    QVERIFY(board_->isVisible());
    QCOMPARE(focusName(), QString("Command1"));
    // Shown as its load step left it.
    QVERIFY(board_->element("I0")->isHidden() && board_->element("L0")->isHidden());
    for (int k = 1; k <= 16; ++k)
        QVERIFY(board_->tile(k)->isVisible());
}

// The chain has nineteen buttons, so the name at the start and nineteen presses give twenty
// entries, the last one back at Command1. C1 comes second, between Command1 and Command2, which is
// why the expected list is not a plain count.
void Input::boardTabFollowsTheTabIndicesAndWraps()
{
    showBoard();
    QStringList seen {focusName()};
    for (int i = 0; i < 19; ++i) {
        support::key(board_, Qt::Key_Tab);
        seen << focusName();
    }
    QStringList expected {"Command1", "C1"};
    for (int n = 2; n <= 16; ++n)
        expected << QString("Command%1").arg(n);
    expected << "Command17" << "Command18" << "Command1";
    QCOMPARE(seen, expected);
}

// The first step back from Command1 already wraps to Command18.
void Input::boardShiftTabGoesBackAndWraps()
{
    showBoard();
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        support::key(board_, Qt::Key_Backtab, Qt::ShiftModifier);
        seen << focusName();
    }
    QCOMPARE(seen, (QStringList {"Command18", "Command17", "Command16", "Command15"}));
}

// Qt has a key code of its own for the keypad's Enter and marks it with KeypadModifier, so it
// needs its own row.
void Input::enterAndSpaceClickTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << 0;
}

void Input::enterAndSpaceClickTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    showBoard();
    for (int i = 0; i < 5; ++i)
        support::key(board_, Qt::Key_Tab); // END, 1, 2, 3, 4, 5
    QCOMPARE(focusName(), QString("Command5"));
    support::key(board_, key, modifiers);
    QCOMPARE(board_->label("L00")->caption(), clue(5));
    QCOMPARE(focusName(), QString("Command5"));

    // Five steps back from Command5 pass Command4, Command3, Command2 and C1 and end on Command1,
    // whose click runs the counting exit sequence once.
    for (int i = 0; i < 5; ++i)
        support::key(board_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QString("Command1"));
    support::key(board_, key, modifiers);
    QCOMPARE(exits_, 1);
}

void Input::clickOnAButtonGivesItTheFocusAndOnALabelDoesNot()
{
    showBoard();
    support::clickOn(board_->element("Command7"));
    QCOMPARE(focusName(), QString("Command7"));
    for (const char* name : {"L00", "Label3", "Sh1"})
        support::clickOn(board_->element(name));
    // The two frames' own backgrounds left of what they hold, and the window's between
    // them.
    const QRect top = boardPlace("Frame1"), bottom = boardPlace("Frame2");
    const QPoint places[] {QPoint(top.left() + 4, boardPlace("Command18").bottom() + 10),
                           QPoint(bottom.left() + 4, bottom.top() + 44),
                           QPoint(bottom.right() + 4, bottom.top() - 2)};
    for (QPoint where : places) {
        QVERIFY(!qobject_cast<QAbstractButton*>(support::widgetAt(board_, where)));
        clickAt(board_, where);
    }
    // Still the button clicked first: neither labels nor backgrounds took the focus, even though
    // the click on Label3 opens tile 3.
    QCOMPARE(focusName(), QString("Command7"));
}

void Input::tileOverlapReachesTheRightHandTileThenTheLeft_data()
{
    QTest::addColumn<int>("left");
    // The left tiles of the pairs whose two tiles both open without a lock. 4, 8 and 12 end their
    // rows of four, and 13 and 15 are missing because tiles 13 and 16 stay closed on a fresh
    // board.
    for (int k : {1, 2, 3, 5, 6, 7, 9, 10, 11, 14})
        QTest::newRow(qPrintable(QString("tiles %1 and %2").arg(k).arg(k + 1))) << k;
}

// Tiles are 90 pixels wide on a pitch of 88: each overlaps its right-hand neighbour by two.
void Input::tileOverlapReachesTheRightHandTileThenTheLeft()
{
    QFETCH(int, left);
    showBoard();
    // The first column of the right-hand tile: counted from the left edge of tile 1 it is column
    // 88, which tile 1, covering 0 to 89, shares with tile 2.
    const QPoint strip(boardPlace(QString("Label%1").arg(left + 1)).left(), tileCentre(left).y());
    QCOMPARE(support::widgetAt(board_, strip)->objectName(), QString("Label%1").arg(left + 1));
    clickAt(board_, strip);
    QVERIFY(!board_->tile(left + 1)->isVisible());
    QVERIFY(board_->tile(left)->isVisible());
    QVERIFY(board_->solved(left + 1).has_value());
    QVERIFY(!board_->solved(left).has_value());

    // The second shared column. The right-hand tile is hidden by now and takes no clicks, so the
    // same strip reaches the left one.
    clickAt(board_, strip + QPoint(1, 0));
    QVERIFY(!board_->tile(left)->isVisible());
    QVERIFY(board_->solved(left).has_value());
}

void Input::buttonRowOverlapReachesTheLowerRow_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QString>("reached");
    // Rows are 58 pixels high on a pitch of 56: the top two lines of a row lie over the
    // row above.
    auto button = [](int n) { return boardPlace(game::taskButtonName(n)); };
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        const QPoint where(middle(button(n)).x(), button(n + 4).top());
        QTest::newRow(qPrintable(QString("%1 over %2").arg(n + 4).arg(n))) << where << game::taskButtonName(n + 4);
    }
    // The row of "?" and END lies over the last two lines of the buttons 13 to 16.
    const QRect help = boardPlace("Command17"), end = boardPlace("Command1");
    QTest::newRow("? over 13") << QPoint(middle(help).x(), help.top()) << QString("Command17");
    // The stacking differs along this row: "?" is expected in front of button 13, but 14 and 16 in
    // front of END, so these pairs have cases of their own.
    QTest::newRow("14 over END") << QPoint(middle(button(14)).x(), end.top()) << QString("Command14");
    QTest::newRow("16 over END") << QPoint(middle(button(16)).x(), button(16).bottom()) << QString("Command16");
}

void Input::buttonRowOverlapReachesTheLowerRow()
{
    QFETCH(QPoint, where);
    QFETCH(QString, reached);
    showBoard();
    QCOMPARE(support::widgetAt(board_, where)->objectName(), reached);
    if (reached == "Command17")
        return; // the help box is modal; reaching "?" is shown above
    clickAt(board_, where);
    // A click on a button moves the focus to it, so the focus name tells which button took the
    // click.
    QCOMPARE(focusName(), reached);
}

void Input::hiddenTileTakesNoClickAndThePieceBeneathGetsIt()
{
    showBoard();
    clickAt(board_, tileCentre(1));
    QVERIFY(!board_->tile(1)->isVisible());
    // The hit test passes over a hidden widget. pieceInCell looks up which piece the crops put in
    // cell 1, as a piece need not have the number of its cell.
    QCOMPARE(support::widgetAt(board_, tileCentre(1))->objectName(), QString("I%1").arg(support::pieceInCell(1)));
    const QString before = board_->label("L00")->caption();
    clickAt(board_, tileCentre(1));
    // A second click on the same pixel must leave the flag at 1 and the panel as it was.
    QCOMPARE(board_->solved1, game::SolvedFlag(1));
    QCOMPARE(board_->label("L00")->caption(), before);
    for (int k = 2; k <= 16; ++k)
        QVERIFY(board_->tile(k)->isVisible() && !board_->solved(k));
}

QTEST_MAIN(Input)
#include "tst_input.moc"
