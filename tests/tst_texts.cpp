// The board's texts, letter for letter: lengths, openings and the characters that an
// editor or a "tidy" change would most easily spoil.
#include "board/qtext.h"
#include "board/texts.h"

#include <QRegularExpression>
#include <QTest>

using game::qtext;
namespace texts = game::texts;

// Works on the text constants alone, converted by qtext(), so no window or application object is
// needed.
class Texts : public QObject {
    Q_OBJECT
private slots:
    void cluesHaveTheirLengthsAndNumbers_data();
    void cluesHaveTheirLengthsAndNumbers();
    void cluesKeepTheirOddCharacters();
    void lockedNotesDifferInOneWordOnly();
    void congratulationIsOneLine();
    void helpTextKeepsItsBlanksAndApostrophes();
    void layoutTextsAreExact();
};

void Texts::cluesHaveTheirLengthsAndNumbers_data()
{
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("length");
    // Lengths count the number and bracket in front as well as the clue. They are QString sizes,
    // and clue 1 is at index 0.
    const int lengths[16] {71, 130, 171, 132, 112, 98, 252, 228, 125, 129, 184, 204, 58, 190, 168, 137};
    for (int task = 1; task <= 16; ++task)
        QTest::newRow(qPrintable(QString("clue %1").arg(task))) << task << lengths[task - 1];
}

void Texts::cluesHaveTheirLengthsAndNumbers()
{
    QFETCH(int, task);
    QFETCH(int, length);
    const QString clue = qtext(texts::clue(task));
    QCOMPARE(clue.size(), length);
    QVERIFY(clue.startsWith(QString("%1) ").arg(task)));
    // Trimming must change nothing, so a blank or line break added at either end is caught.
    QCOMPARE(clue.trimmed(), clue);
    QVERIFY(!clue.contains('\n') && !clue.contains('\r'));
    QVERIFY(!clue.contains(QChar(0x2026))); // an ellipsis is three full stops
    // Latin letters that look like Cyrillic ones would pass by eye and keep the length, so none
    // may occur.
    QVERIFY(!clue.contains(QRegularExpression("[A-Za-z]")));
    // Clue 2 must have its double blank and no other clue may have one; the equality checks both
    // directions.
    QCOMPARE(clue.contains("  "), task == 2);
}

// The unusual spelling, the double blank and the decimal commas are part of the texts. Correcting
// one fails here even where the length stays the same.
void Texts::cluesKeepTheirOddCharacters()
{
    QVERIFY(qtext(texts::clue(2)).contains("заметить  цвет"));
    QVERIFY(qtext(texts::clue(11)).contains(" Оределите, "));
    QVERIFY(qtext(texts::clue(7)).contains("2,06 МПа"));
    QVERIFY(qtext(texts::clue(12)).contains("292,5 Н"));
    QVERIFY(qtext(texts::clue(12)).endsWith("0,45."));
    QVERIFY(qtext(texts::clue(8)).contains("(20 см)"));
    QVERIFY(qtext(texts::clue(15)).contains("блиц-вопросов"));
    // These nine clues break off in three full stops.
    for (int task : {1, 2, 4, 6, 9, 10, 11, 13, 14})
        QVERIFY2(qtext(texts::clue(task)).endsWith("если...") || qtext(texts::clue(task)).endsWith("..."),
                 qPrintable(QString::number(task)));
}

void Texts::lockedNotesDifferInOneWordOnly()
{
    const QString first = qtext(texts::firstLockedNote);
    const QString second = qtext(texts::secondLockedNote);
    QCOMPARE(first.size(), 123);
    QCOMPARE(second.size(), 123);
    QVERIFY(first.startsWith("Это первая из двух секретных кнопок."));
    // The replacement works on a copy, since replace() changes the string itself. Both words have
    // six letters, which is why both notes are 123 long.
    QCOMPARE(QString(first).replace("первая", "вторая"), second);
    QVERIFY(first.endsWith("не меньше двенадцати."));
}

void Texts::congratulationIsOneLine()
{
    const QString text = qtext(texts::congratulation);
    QCOMPARE(text.size(), 92);
    QVERIFY(text.startsWith("Примите поздравления! Резидент найден"));
    QVERIFY(text.endsWith("для обезвреживания."));
    QCOMPARE(text.trimmed(), text);
    // Line breaks are ruled out, so any wrapping is left to whatever displays the text.
    QVERIFY(!text.contains("  ") && !text.contains('\n'));
}

void Texts::helpTextKeepsItsBlanksAndApostrophes()
{
    QCOMPARE(qtext(texts::helpTitle), QString("help"));
    const QString text = qtext(texts::helpText);
    QCOMPARE(text.size(), 436);
    QVERIFY(text.startsWith("      Разработка предназначена"));
    // The search starts after the six leading blanks, so no further double blank may follow them.
    QCOMPARE(text.indexOf("  ", 6), -1);
    QVERIFY(!text.contains('\n') && !text.contains('"'));
    // Four doubled apostrophes make two quoted phrases, and the line above forbids real double
    // quotes in their place.
    QCOMPARE(text.count("''"), 4);
    QVERIFY(text.contains("пазл ''$n_YES!'' с"));
    QVERIFY(text.contains("надписью ''Вы выиграли!!!''."));
    QVERIFY(text.contains("16-и заданий"));
    QVERIFY(text.endsWith("будет разоблачен."));
}

void Texts::layoutTextsAreExact()
{
    const QString opening = qtext(texts::opening);
    QCOMPARE(opening.size(), 297);
    QVERIFY(opening.startsWith("Берегитесь! Среди нас есть шпион."));
    // The blank after the last full stop belongs to the text and counts towards the 297.
    QVERIFY(opening.endsWith("опередить вас. "));
    QCOMPARE(qtext(texts::spyName), QString("Резидент - учитель физики Катушкин Ом Вольтович"));
}

QTEST_APPLESS_MAIN(Texts)
#include "tst_texts.moc"
