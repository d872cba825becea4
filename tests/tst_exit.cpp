// The exit sequence ends the run for good, so each case runs in a process of its own
// (see CMakeLists.txt): afterwards no click or key reaches either window.
#include "support.h"

#include "intro/form1.h"
#include "toolkit/label.h"
#include "toolkit/program.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>

class Exit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void yesInItsOverlapWithNoEndsTheProgram();
    void endOnTheBoardEndsTheProgram();

private:
    std::unique_ptr<Form1> intro_;
};

void Exit::init()
{
    intro_ = std::make_unique<Form1>();
    intro_->Form_Load();
    QVERIFY(support::showAndWait(intro_.get()));
}

void Exit::yesInItsOverlapWithNoEndsTheProgram()
{
    // "Нет!" begins on the last column of "Да!": the shared column belongs to "Да!".
    const QPoint strip(support::introPlace("Command2").left(), support::middle(support::introPlace("Command1")).y());
    QCOMPARE(support::widgetAt(intro_.get(), strip)->objectName(), QString("Command1"));
    support::clickAt(intro_.get(), strip);

    QVERIFY(tk::isEnding());
    QVERIFY(intro_->isUnloaded() && !intro_->isVisible());
    QVERIFY(intro_->board().isUnloaded() && !intro_->board().isVisible());

    // Even shown again, the intro's buttons take no more clicks or keys.
    intro_->show();
    QSignalSpy yes(qobject_cast<QAbstractButton*>(intro_->element("Command1")), &QAbstractButton::clicked);
    QSignalSpy no(qobject_cast<QAbstractButton*>(intro_->element("Command2")), &QAbstractButton::clicked);
    support::clickAt(intro_.get(), support::middle(support::introPlace("Command2"))); // "Нет!"
    support::key(intro_.get(), Qt::Key_Return);
    support::key(intro_.get(), Qt::Key_Space);
    QCOMPARE(yes.count() + no.count(), 0);
}

void Exit::endOnTheBoardEndsTheProgram()
{
    Form2& board = intro_->board();
    support::clickOn(intro_->element("Command2"));
    QVERIFY(QTest::qWaitForWindowActive(&board));
    support::clickOn(board.tile(5));
    support::clickOn(board.element("Command1"));

    QVERIFY(tk::isEnding());
    QVERIFY(intro_->isUnloaded() && !intro_->isVisible());
    QVERIFY(board.isUnloaded() && !board.isVisible());

    board.show(); // even shown again, the board takes no more clicks
    support::clickOn(board.tile(6));
    QVERIFY(board.tile(6)->isVisible());
    QVERIFY(!board.solved6);
}

QTEST_MAIN(Exit)
#include "tst_exit.moc"
