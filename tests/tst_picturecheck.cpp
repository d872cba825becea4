// The picture checker on the assets as they stand in the source tree: it finds nothing
// wrong with them whole, and reports every truncated copy as truncated without reading
// past its end (a sanitizer build would catch such a read).
#include "tools/formatcheck.h"

#include <QFile>
#include <QTest>

#include <functional>

using Check = std::function<QStringList(const QByteArray&)>;
Q_DECLARE_METATYPE(Check)

class PictureCheck : public QObject {
    Q_OBJECT
private slots:
    void truncatedCopiesAreReportedAsTruncated_data();
    void truncatedCopiesAreReportedAsTruncated();
};

void PictureCheck::truncatedCopiesAreReportedAsTruncated_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Check>("check");
    QTest::newRow("spy.bmp") << "spy.bmp" << Check([](const QByteArray& b) { return zkdraw::bmpFaults(b, 324, 449); });
    QTest::newRow("teaser.bmp") << "teaser.bmp"
                                << Check([](const QByteArray& b) { return zkdraw::bmpFaults(b, 250, 153); });
    QTest::newRow("zorkolov.ico") << "zorkolov.ico" << Check(zkdraw::icoFaults);
}

void PictureCheck::truncatedCopiesAreReportedAsTruncated()
{
    QFETCH(QString, file);
    QFETCH(Check, check);
    QFile asset(QStringLiteral(ZK_ASSETS_DIR "/") + file);
    QVERIFY2(asset.open(QIODevice::ReadOnly), qPrintable(asset.fileName() + ": " + asset.errorString()));
    const QByteArray whole = asset.readAll();
    const QStringList wholeFaults = check(whole);
    QVERIFY2(wholeFaults.isEmpty(), qPrintable(file + ": " + wholeFaults.join("; ")));

    // Every length through the headers and the icon's images, and a few in the pixels.
    QList<qsizetype> lengths;
    for (qsizetype n = 0; n < qMin<qsizetype>(whole.size(), 2000); ++n)
        lengths << n;
    lengths << whole.size() / 2 << whole.size() - 1;
    for (qsizetype n : lengths) {
        // A copy of its own, so that the bytes past its end belong to no one.
        const QByteArray copy(whole.constData(), n);
        const QStringList faults = check(copy);
        QVERIFY2(!faults.filter("truncated").isEmpty(),
                 qPrintable(QString("%1 cut to %2 bytes: %3").arg(file).arg(n).arg(faults.join("; "))));
    }
}

QTEST_GUILESS_MAIN(PictureCheck)
#include "tst_picturecheck.moc"
