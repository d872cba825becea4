// Whole games played with the mouse on the real board: after every click the panel,
// the solved count, the tiles and the reveal are as the rules say, and a tile is open
// exactly when its task is recorded as solved.
#include "support.h"

#include "board/layout.h"
#include "board/qtext.h"
#include "board/texts.h"
#include "intro/form1.h"
#include "toolkit/button.h"
#include "toolkit/label.h"
#include "toolkit/picture.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using game::qtext;
namespace texts = game::texts;

namespace {

// One click and what the board must show after it. `panel` is "" when the question
// panel keeps its text, else "opening", "clueN", "note1", "note2" or "congratulation".
struct Step {
    QString click; // "tileK", "taskN", "victory", or "strip15-16" (where tile 16 overlaps tile 15)
    bool opens;    // a tile click that opens a tile
    QString panel;
    int count;
    bool revealed;
};

using Game = QList<Step>;

// Builds the opening moves of a game: one click per listed tile, each expected to open its tile,
// keep the panel text and leave the count at `count`. With the default, twelve such clicks still
// show 0, because a plain tile sets its flag without recounting.
Game plainTiles(QList<int> tasks, int count = 0)
{
    Game steps;
    for (int k : tasks)
        steps.append({QString("tile%1").arg(k), true, "", count, false});
    return steps;
}

// Tiles and tasks 13 and 16 unlock at twelve solved tasks. This list is just long enough, the next
// stops one short of it, and the third holds all tiles without a lock.
const QList<int> twelvePlain {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const QList<int> elevenPlain {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const QList<int> fourteenPlain {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};

// Turns a key from Step::panel into the full text expected in L00. Whatever is not one of the four
// fixed keys is read as a clue number from its fifth character on, so "clue13" gives clue 13. The
// empty key has no text here; the caller has to handle it.
QString panelText(const QString& key)
{
    if (key == "opening")
        return qtext(texts::opening);
    if (key == "note1")
        return qtext(texts::firstLockedNote);
    if (key == "note2")
        return qtext(texts::secondLockedNote);
    if (key == "congratulation")
        return qtext(texts::congratulation);
    return qtext(texts::clue(key.mid(4).toInt()));
}

} // namespace

Q_DECLARE_METATYPE(Game)

class Games : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void playing_data();
    void playing();
    void everyPlainButtonShowsItsOwnClueInAnyState();
    void helpBoxIsModalAndLeavesTheBoardAsItWas_data();
    void helpBoxIsModalAndLeavesTheBoardAsItWas();
    void everyTextFitsItsBox();

private:
    void click(const QString& what);
    QString snapshot() const;

    std::unique_ptr<Form1> intro_;
    Form2* board_ = nullptr;
};

// QTest runs this before each test function and again for each data row, so no game inherits flags
// or a count from another. The exit sequence is replaced before the first click, which turns an
// unexpected exit into a failed test instead of the end of the run.
void Games::init()
{
    intro_ = std::make_unique<Form1>();
    intro_->Form_Load();
    board_ = &intro_->board();
    board_->exitSequence = [] { QFAIL("nothing here ends the game"); };
    QVERIFY(support::showAndWait(intro_.get()));
    support::clickOn(intro_->element("Command2"));
    QVERIFY(QTest::qWaitForWindowActive(board_));
}

void Games::cleanup()
{
    intro_.reset();
}

// Plays one named click. Tiles are hit by their place in the layout table, not through the widget,
// so a tile that is already open passes the click to what lies beneath it. Names carry their
// number from the fifth character on: "task16" gives 16. An unknown name clicks nothing.
void Games::click(const QString& what)
{
    if (what.startsWith("tile")) {
        const int k = what.mid(4).toInt();
        support::clickAt(board_, support::tileCentre(k));
    } else if (what.startsWith("task")) {
        support::clickOn(board_->element(game::taskButtonName(what.mid(4).toInt())));
    } else if (what == "victory") {
        support::clickOn(board_->element("Command18"));
    } else if (what == "strip15-16") {
        support::clickAt(board_, {support::boardPlace("Label16").left(), support::tileCentre(15).y()});
    }
}

// The counts follow from when the board recounts: on clicks on the tasks and tiles 13 and 16 and
// on the victory button, and before the clicked tile sets its own flag.
void Games::playing_data()
{
    QTest::addColumn<Game>("game");

    QTest::newRow("fresh board: both locks hold") << Game {
        {"task13", false, "note1", 0, false},
        {"task16", false, "note2", 0, false},
        {"tile13", false, "", 0, false},
        {"tile16", false, "", 0, false},
        {"victory", false, "", 0, false},
        {"strip15-16", false, "", 0, false},
    };
    QTest::newRow("eleven plain tasks: still locked") << plainTiles(elevenPlain) + Game {
        {"task13", false, "note1", 11, false},
        {"tile13", false, "", 11, false},
        {"task16", false, "note2", 11, false},
        {"tile16", false, "", 11, false},
        {"strip15-16", false, "", 11, false},
    };
    // Task 13 recounts from 0 to 12 and so unlocks. Tile 13 then counts 12 before its own flag is
    // set, and tile 16 finds 13.
    QTest::newRow("twelve plain tasks: tile 13 first") << plainTiles(twelvePlain) + Game {
        {"task13", false, "clue13", 12, false},
        {"task16", false, "clue16", 12, false},
        {"tile13", true, "", 12, false}, // thirteen solved, the count still 12
        {"tile16", true, "", 13, false},
    };
    QTest::newRow("twelve plain tasks: tile 16 first") << plainTiles(twelvePlain) + Game {
        {"tile16", true, "", 12, false},
        {"tile13", true, "", 13, false},
        {"task16", false, "clue16", 14, false},
    };
    QTest::newRow("the strip where tile 16 overlaps tile 15") << plainTiles(twelvePlain) + Game {
        {"strip15-16", true, "", 12, false}, // tile 16 opens
        {"strip15-16", true, "", 12, false}, // then tile 15, which does not recount
    };
    // Fourteen plain tiles and tile 13 make fifteen, with tile 16 still closed. The clue of task 5
    // is put in the panel first, so the last step shows that the victory click leaves even a text
    // other than the opening one alone.
    QTest::newRow("fifteen solved: the victory button shows nothing") << plainTiles(fourteenPlain) + Game {
        {"task5", false, "clue5", 0, false},
        {"tile13", true, "", 14, false},
        {"victory", false, "", 15, false},
    };
    // With tile 16 open as well, the victory click counts 16 and reveals. The later steps check
    // that the reveal stays through clues, a click on the picture and repeated victory clicks.
    QTest::newRow("all sixteen: the reveal, then clues over it") << plainTiles(fourteenPlain) + Game {
        {"tile13", true, "", 14, false},
        {"tile16", true, "", 15, false},
        {"victory", false, "congratulation", 16, true},
        {"task3", false, "clue3", 16, true},
        {"task13", false, "clue13", 16, true},
        {"tile7", false, "", 16, true}, // a click on the full picture
        {"victory", false, "congratulation", 16, true},
        {"victory", false, "congratulation", 16, true},
    };
}

// Keeps its own model of the board, the set of open tiles and the panel text, carries it from step
// to step, and compares all tiles and pieces with it after each click, so side effects on other
// tiles show up too.
void Games::playing()
{
    QFETCH(Game, game);
    QSet<int> open;
    QString panel = panelText("opening");
    for (int i = 0; i < game.size(); ++i) {
        const Step& step = game[i];
        const QString where = QString("step %1 (%2)").arg(i + 1).arg(step.click);
        click(step.click);

        if (step.opens) {
            // A strip click can mean two tiles: the first one opens 16, which lies in front, and
            // once that is open the next one opens 15.
            int k = step.click.startsWith("tile") ? step.click.mid(4).toInt() : (open.contains(16) ? 15 : 16);
            open.insert(k);
        }
        if (!step.panel.isEmpty())
            panel = panelText(step.panel);
        QVERIFY2(board_->label("L00")->caption() == panel, qPrintable(where + ": panel"));
        QVERIFY2(board_->solvedCount == step.count,
                 qPrintable(where + QString(": count %1").arg(board_->solvedCount)));
        for (int k = 1; k <= 16; ++k) {
            const bool hidden = board_->tile(k)->isHidden();
            QVERIFY2(hidden == open.contains(k), qPrintable(where + QString(": tile %1").arg(k)));
            // A flag is set exactly when its tile is open, and then holds 1.
            QVERIFY2(board_->solved(k).has_value() == hidden, qPrintable(where + QString(": flag %1").arg(k)));
            // The value may be read only for an open tile; the flag of a closed one holds none.
            if (hidden)
                QCOMPARE(*board_->solved(k), std::int16_t(1));
            QVERIFY2(board_->element(QString("I%1").arg(k))->isHidden() == step.revealed,
                     qPrintable(where + QString(": piece %1").arg(k)));
        }
        QVERIFY2(board_->element("I0")->isHidden() != step.revealed, qPrintable(where + ": full picture"));
        QVERIFY2(board_->element("L0")->isHidden() != step.revealed, qPrintable(where + ": name"));
        for (QWidget* w : board_->findChildren<QWidget*>()) {
            if (qobject_cast<tk::Button*>(w) || w->objectName().startsWith("Frame"))
                QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(where + ": " + w->objectName()));
        }
    }
}

void Games::everyPlainButtonShowsItsOwnClueInAnyState()
{
    const QList<int> plain {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15};
    // Gives back a bool instead of checking inside, since a failing QVERIFY in a lambda would
    // leave just the lambda and let the test go on.
    auto allCluesShow = [&] {
        for (int n : plain) {
            click(QString("task%1").arg(n));
            if (board_->label("L00")->caption() != panelText(QString("clue%1").arg(n)))
                return false;
        }
        return true;
    };
    QVERIFY(allCluesShow());
    for (int k : fourteenPlain)
        click(QString("tile%1").arg(k));
    // The snapshot includes the panel text. Both snapshots see clue 15, the last one shown,
    // because the tile clicks before the first of them do not touch the panel.
    const QString flagsBefore = snapshot();
    QVERIFY(allCluesShow());
    QCOMPARE(snapshot(), flagsBefore);
    QCOMPARE(board_->solvedCount, std::uint8_t(0)); // plain buttons never recount
}

// Flags, count and the visibility of every tile and picture, as one string.
QString Games::snapshot() const
{
    QString out = QString::number(board_->solvedCount) + ":";
    for (int k = 1; k <= 16; ++k)
        out += board_->solved(k) ? "1" : "-";
    for (QWidget* w : board_->findChildren<QWidget*>())
        out += w->objectName() + (w->isHidden() ? "h" : "v");
    return out + board_->label("L00")->caption();
}

void Games::helpBoxIsModalAndLeavesTheBoardAsItWas_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::newRow("before any task") << QStringList {};
    QTest::newRow("while locked") << QStringList {"tile1", "tile2", "tile3", "task13"};
    QStringList whole;
    for (int k : fourteenPlain)
        whole << QString("tile%1").arg(k);
    whole << "tile13" << "tile16" << "victory";
    QTest::newRow("after the reveal") << whole;
}

void Games::helpBoxIsModalAndLeavesTheBoardAsItWas()
{
    QFETCH(QStringList, before);
    for (const QString& what : before)
        click(what);
    const QString state = snapshot();

    bool inspected = false;
    bool closedByEnter = false;
    // Queued before the click on "?" because that click does not return while the box is open: the
    // timer fires inside the box's own event loop. Checks that fail in here leave just the lambda,
    // so `inspected` tells the test whether it got past them.
    QTimer::singleShot(0, this, [&] {
        // A failing check returns from here; whatever box is open closes all the same,
        // or its modal loop would never return and the test would hang, not fail.
        const auto closeAnyway = qScopeGuard([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("help"));
        QCOMPARE(box->text(), qtext(texts::helpText));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(text && text->wordWrap());
        QCOMPARE(text->text(), qtext(texts::helpText));

        // Nothing on either window answers while the box is open.
        support::clickAt(board_, support::tileCentre(10));
        support::clickOn(board_->element("Command7"));
        // Command1 would run the exit sequence, which init() has made a failure; an answer from
        // the tile or the task would show in the snapshot.
        support::clickOn(board_->element("Command1"));
        inspected = true;
        QTest::keyClick(box, Qt::Key_Return);
        // Read here, while the box's loop has not yet returned; afterwards the box may be gone.
        closedByEnter = !box->isVisible();
    });
    support::clickOn(board_->element("Command17"));
    QVERIFY(inspected);
    QVERIFY2(closedByEnter, "Enter did not close the help box");
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(snapshot(), state);
}

// The panel shows each of its texts whole, and every caption of both windows fits.
void Games::everyTextFitsItsBox()
{
    QStringList problems;
    auto fits = [&](tk::Label* label, const QString& text) {
        label->setCaption(text);
        const tk::WrappedText laidOut = label->layoutText();
        const QRect area = label->textArea();
        if (laidOut.height() > area.height() || laidOut.widestLine() > area.width())
            problems << QString("%1 %2x%3 in %4x%5: %6")
                            .arg(label->objectName())
                            .arg(laidOut.widestLine())
                            .arg(laidOut.height())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(text.left(30));
    };
    tk::Label* panel = board_->label("L00");
    QStringList panelTexts {qtext(texts::opening), qtext(texts::firstLockedNote), qtext(texts::secondLockedNote),
                            qtext(texts::congratulation)};
    for (int n = 1; n <= 16; ++n)
        panelTexts << qtext(texts::clue(n));
    for (const QString& text : panelTexts)
        fits(panel, text);
    for (QWidget* window : {static_cast<QWidget*>(board_), static_cast<QWidget*>(intro_.get())}) {
        for (tk::Label* label : window->findChildren<tk::Label*>()) {
            if (label != panel)
                fits(label, label->caption());
        }
        for (tk::Button* button : window->findChildren<tk::Button*>()) {
            const QFontMetrics metrics(button->font());
            // Leaves 4 pixels in all for the button's border in each direction: a button 58 pixels
            // high has room for a line of 54.
            if (metrics.horizontalAdvance(button->text()) > button->width() - 4 || metrics.height() > button->height() - 4)
                problems << button->objectName();
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    // The sizes above mean something only with the intended font. QFontInfo names the font really
    // in use, where QFont would repeat the one asked for.
    QCOMPARE(QFontInfo(panel->font()).family(), QString("Liberation Serif"));
}

QTEST_MAIN(Games)
#include "tst_game.moc"
