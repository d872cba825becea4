// A pupil hammering mouse and keyboard: a long seeded random run of clicks, double
// clicks and keys on both windows, with the two ways out left aside. After every event
// the board must still make sense.
#include "support.h"

#include "board/qtext.h"
#include "board/texts.h"
#include "intro/form1.h"
#include "toolkit/button.h"
#include "toolkit/label.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

namespace {

// Counts events that were really sent; those skipped because they would exit do not use it up.
constexpr int EventCount = 20000;

// The order matters: describe() uses the value as an index into its list of names.
enum class Action { Click, DoubleClick, Tab, BackTab, Enter, Space };

// The position is drawn for key events too, but only clicks use it.
struct Event {
    Action action;
    bool onIntro;
    QPoint where;
};

QString describe(const Event& e)
{
    static const char* names[] {"click", "double click", "tab", "shift-tab", "enter", "space"};
    return QString("%1 on %2 at (%3, %4)")
        .arg(names[int(e.action)], e.onIntro ? "intro" : "board")
        .arg(e.where.x())
        .arg(e.where.y());
}

} // namespace

// Each seed builds a fresh intro and board, then sends one event at a time. wouldExit() filters an
// event before it is sent and check() judges the board after it.
class Storm : public QObject {
    Q_OBJECT
private slots:
    void boardSurvivesARandomStorm_data();
    void boardSurvivesARandomStorm();

private:
    // Gives the first broken rule in words, or an empty string when all of them hold.
    QString check() const;
    bool wouldExit(const Event& e) const;

    std::unique_ptr<Form1> intro_;
    // Taken from intro_->board() anew for each seed, and not deleted through this pointer.
    Form2* board_ = nullptr;
    QStringList texts_;
    // The places of buttons and frames as first shown. Nothing in the run may hide, disable or
    // move them.
    QHash<QWidget*, QRect> fixed_;
};

void Storm::boardSurvivesARandomStorm_data()
{
    QTest::addColumn<quint32>("seed");
    // A seed in the environment replaces the three standing ones, so a reported failure can be
    // repeated alone. Text that is no number becomes seed 0.
    const QByteArray fromEnvironment = qgetenv("ZORKOLOV_STORM_SEED");
    if (!fromEnvironment.isEmpty()) {
        QTest::newRow("chosen seed") << fromEnvironment.toUInt();
        return;
    }
    for (quint32 seed : {20270101u, 7u, 1615u})
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
}

// Command1 is the way out on both windows. A click reaches it by position, Enter and Space by
// focus, and the tab keys only move the focus.
bool Storm::wouldExit(const Event& e) const
{
    QWidget* window = e.onIntro ? static_cast<QWidget*>(intro_.get()) : board_;
    if (!window->isVisible())
        return false;
    if (e.action == Action::Click || e.action == Action::DoubleClick)
        return support::widgetAt(window, e.where)->objectName() == "Command1";
    if (e.action == Action::Enter || e.action == Action::Space)
        return window->focusWidget() && window->focusWidget()->objectName() == "Command1";
    return false;
}

QString Storm::check() const
{
    for (int k = 1; k <= 16; ++k) {
        // Flag and tile must change together: a set flag means a hidden tile. If flag 5 is set
        // while tile 5 still shows, true differs from false and the fault is reported.
        if (board_->solved(k).has_value() != board_->tile(k)->isHidden())
            return QString("flag %1 disagrees with its tile").arg(k);
        if (board_->solved(k).has_value() && *board_->solved(k) != 1)
            return QString("flag %1 holds %2").arg(k).arg(*board_->solved(k));
    }
    if (board_->solvedCount > 16)
        return QString("solved count %1").arg(board_->solvedCount);
    // The full picture I0 tells whether the reveal has happened. L0 must be shown exactly when I0
    // is, and the sixteen pieces exactly when it is not. isHidden() asks about the widget's own
    // state, so the answers hold even while the board's window is hidden.
    const bool revealed = !board_->element("I0")->isHidden();
    if (board_->element("L0")->isHidden() == revealed)
        return "the name and the full picture disagree";
    for (int k = 1; k <= 16; ++k) {
        if (board_->element(QString("I%1").arg(k))->isHidden() != revealed)
            return QString("piece %1 disagrees with the reveal").arg(k);
    }
    if (!texts_.contains(board_->label("L00")->caption()))
        return "the question panel holds a text of no one's";
    for (auto it = fixed_.cbegin(); it != fixed_.cend(); ++it) {
        if (it.key()->isHidden() || !it.key()->isEnabled() || it.key()->geometry() != it.value())
            return it.key()->objectName() + " was hidden, disabled or moved";
    }
    return {};
}

void Storm::boardSurvivesARandomStorm()
{
    QFETCH(quint32, seed);
    intro_ = std::make_unique<Form1>();
    intro_->Form_Load();
    board_ = &intro_->board();
    bool exited = false;
    // Both exits are replaced by a note in `exited`, so that one getting past the filter is
    // reported as a fault instead of ending the test.
    board_->exitSequence = [&] { exited = true; };
    intro_->onCloseRequest = board_->onCloseRequest = [&] { exited = true; };
    QVERIFY(support::showAndWait(intro_.get()));

    // These four and the sixteen clues are the only texts the question panel may show.
    texts_ = QStringList {game::qtext(game::texts::opening), game::qtext(game::texts::firstLockedNote),
                          game::qtext(game::texts::secondLockedNote), game::qtext(game::texts::congratulation)};
    for (int n = 1; n <= 16; ++n)
        texts_ << game::qtext(game::texts::clue(n));
    // The keys are widget pointers from the previous seed's windows, so they must go before the
    // new ones are recorded.
    fixed_.clear();
    for (QWidget* window : {static_cast<QWidget*>(intro_.get()), static_cast<QWidget*>(board_)})
        for (QWidget* w : window->findChildren<QWidget*>())
            if (qobject_cast<QAbstractButton*>(w) || w->objectName().startsWith("Frame"))
                fixed_.insert(w, w->geometry());

    // The help box closes itself each time it opens.
    int helpBoxes = 0;
    QTimer closer;
    // An interval of zero fires whenever an event loop has nothing else waiting, a dialog's own
    // loop included.
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++helpBoxes;
            box->accept();
        }
    });
    closer.start();

    // The same seed gives the same run only while the draws below keep their order and number.
    QRandomGenerator random(seed);
    QList<Event> done;
    int reveals = 0;
    bool wasRevealed = false;
    while (done.size() < EventCount) {
        // With both windows visible, three events in four go to the intro. With one visible, that
        // one gets them all and this draw is skipped.
        const bool onIntro = intro_->isVisible() && (!board_->isVisible() || random.bounded(4) != 0);
        QWidget* window = onIntro ? static_cast<QWidget*>(intro_.get()) : board_;
        // Out of 100: 70 clicks, 10 double clicks, 7 tabs, 5 back tabs, 4 Enter and 4 Space. A
        // roll of 85, for example, is a tab.
        const int roll = random.bounded(100);
        const Action action = roll < 70 ? Action::Click
            : roll < 80                 ? Action::DoubleClick
            : roll < 87                 ? Action::Tab
            : roll < 92                 ? Action::BackTab
            : roll < 96                 ? Action::Enter
                                        : Action::Space;
        // Mostly the board's and the intro's own buttons and tiles, sometimes anywhere,
        // borders and overlap strips included.
        QPoint where(random.bounded(window->width()), random.bounded(window->height()));
        if (!onIntro && random.bounded(3) == 0) {
            // The upper bound is excluded, so k runs from 1 to 16.
            const int k = random.bounded(1, 17);
            // The middle of the tile, or the strip it shares with its right-hand neighbour.
            where = support::tileCentre(k) + QPoint(random.bounded(2) ? 44 : 0, 0);
        }
        const Event event {action, onIntro, where};
        if (wouldExit(event))
            continue;
        // Recorded before it is sent, so that a failure report includes the event that caused it.
        done.append(event);

        switch (action) {
        case Action::Click:
            // Sent to the window, not to a widget, so Qt itself finds the receiver and overlapping
            // widgets are tested as well.
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
            break;
        case Action::DoubleClick:
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, where);
            break;
        case Action::Tab:
            support::key(window, Qt::Key_Tab);
            break;
        case Action::BackTab:
            support::key(window, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Action::Enter:
            support::key(window, Qt::Key_Return);
            break;
        case Action::Space:
            support::key(window, Qt::Key_Space);
            break;
        }
        if (!board_->isVisible() && !intro_->isVisible())
            QFAIL("both windows are gone");

        const QString fault = exited ? QString("an exit slipped through (%1, focus %2)").arg(describe(event), support::focusName()) : check();
        if (!fault.isEmpty()) {
            // Events run one at a time and the first failing check ends the run, so the
            // events so far are the shortest prefix that shows the fault.
            QStringList lastEvents;
            // At most the last ten, numbered from 1: after 250 events the list runs from 241 to
            // 250.
            for (qsizetype i = qMax<qsizetype>(0, done.size() - 10); i < done.size(); ++i)
                lastEvents << QString("  %1: %2").arg(i + 1).arg(describe(done[i]));
            QFAIL(qPrintable(QString("seed %1, after event %2 of the shortest failing prefix: %3\n%4\n"
                                     "rerun with ZORKOLOV_STORM_SEED=%1")
                                 .arg(seed)
                                 .arg(done.size())
                                 .arg(fault, lastEvents.join('\n'))));
        }
        const bool revealed = !board_->element("I0")->isHidden();
        reveals += revealed && !wasRevealed;
        wasRevealed = revealed;
    }
    qInfo("seed %u: %lld events, %d help boxes, revealed: %s, solved %d", seed, qlonglong(done.size()), helpBoxes,
          wasRevealed ? "yes" : "no", board_->solvedCount);
    // The callbacks refer to `exited`, a local of this function, so the intro is destroyed while
    // it still exists.
    intro_.reset();
}

QTEST_MAIN(Storm)
#include "tst_storm.moc"
