#include "bad_files.h"
#include "panel/info_text.h"
#include "panel/info_text_reader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <iconv.h>
#include <unistd.h>

using namespace epochlauf::panel;

class TestInfoText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decoderAgreesWithIconv();
    void undefinedBytesBecomeTheirControlCharacters();
    void displayText_data();
    void displayText();
    void readsRegularFilesWhole_data();
    void readsRegularFilesWhole();
    void readingStopsAtTheLimit_data();
    void readingStopsAtTheLimit();
    void badFilesFailOrAreCutShort_data();
    void badFilesFailOrAreCutShort();
    void readerDeliversEveryFileInTime_data();
    void readerDeliversEveryFileInTime();
    void newerReadWins();
    void readsAfterOneThatHangsAreServed();
};

// glibc's iconv is an independent reference for every byte the code page defines.
void TestInfoText::decoderAgreesWithIconv()
{
    iconv_t converter = iconv_open("UTF-8", "CP1252");
    QVERIFY(converter != reinterpret_cast<iconv_t>(-1)); // NOLINT(performance-no-int-to-ptr): iconv's error value
    int defined = 0;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        char out[8] = {};
        char *inPtr = &in;
        char *outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            continue; // undefined in Windows-1252
        ++defined;
        const QString expected = QString::fromUtf8(out, static_cast<qsizetype>(sizeof out - outLeft));
        const QByteArray one(1, in);
        QVERIFY2(decodeWindows1252(one) == expected,
                 qPrintable(QStringLiteral("byte 0x%1").arg(byte, 2, 16, QLatin1Char('0'))));
    }
    iconv_close(converter);
    QCOMPARE(defined, 251);
}

void TestInfoText::undefinedBytesBecomeTheirControlCharacters()
{
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QString decoded = decodeWindows1252(QByteArray(1, static_cast<char>(byte)));
        QCOMPARE(decoded.size(), 1);
        QCOMPARE(decoded.at(0).unicode(), char16_t(byte));
    }
    QCOMPARE(decodeWindows1252("Gau\xdf \x80 \x84Zahl\x93 \x96"), QStringLiteral("Gauß € „Zahl“ –"));
}

void TestInfoText::displayText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF is one break") << QByteArray("eins\r\nzwei\r\n") << QStringLiteral("eins\nzwei\n");
    QTest::newRow("lone LF") << QByteArray("eins\nzwei") << QStringLiteral("eins\nzwei");
    QTest::newRow("lone CR") << QByteArray("eins\rzwei") << QStringLiteral("eins\nzwei");
    QTest::newRow("CR CR LF") << QByteArray("eins\r\r\nzwei") << QStringLiteral("eins\n\nzwei");
    QTest::newRow("empty paragraph") << QByteArray("a\r\n\r\nb") << QStringLiteral("a\n\nb");
    QTest::newRow("NUL does not end the text") << QByteArray("vor\0nach", 8) << QStringLiteral("vor\uFFFDnach");
    QTest::newRow("umlauts") << QByteArray("\xe4\xf6\xfc\xdf\xc4\xd6\xdc") << QStringLiteral("äöüßÄÖÜ");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("tab stays") << QByteArray("a\tb") << QStringLiteral("a\tb");
    QTest::newRow("control characters are marked")
        << QByteArray("\x01\x0b\x0c\x1b\x7f\x81\x9d.") << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.");
    // Nothing is put into the text for the layout's sake, nor changed: what is read is what a copy
    // gives back.
    QTest::newRow("a long run stays whole") << QByteArray(1000, 'w') << QString(1000, u'w');
    QTest::newRow("a no-break space stays") << QByteArray("Seite\xa0"
                                                          "12")
                                            << QStringLiteral("Seite\u00A0"
                                                              "12");
    QTest::newRow("soft hyphens stay") << QByteArray("Ma\xadthe\xad\xad") << QStringLiteral("Ma\u00ADthe\u00AD\u00AD");
}

void TestInfoText::displayText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(epochlauf::panel::displayText(bytes), shown);
}

void TestInfoText::readsRegularFilesWhole_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("short") << QByteArray("Kurz\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("exactly the limit") << QByteArray(kInfoTextLimit, 'x') << false;
    QTest::newRow("link to a regular file") << QByteArray("verlinkt") << true;
}

void TestInfoText::readsRegularFilesWhole()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("target.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QString name = file.fileName();
    if (throughLink) {
        name = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(file.fileName(), name));
    }
    const int before = epochlauf::testing::openDescriptors();
    const std::optional<QByteArray> read = readRegularFile(name);
    QVERIFY(read.has_value());
    QCOMPARE(*read, content);
    QCOMPARE(epochlauf::testing::openDescriptors(), before);
}

void TestInfoText::readingStopsAtTheLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("limit");
    QTest::newRow("one byte past the limit") << kInfoTextLimit + 1 << kInfoTextLimit;
    QTest::newRow("several times the limit") << 5 * kInfoTextLimit + 7 << kInfoTextLimit;
    QTest::newRow("a smaller limit") << qsizetype{100} << qsizetype{10};
    QTest::newRow("no bytes at all") << qsizetype{100} << qsizetype{0};
}

// What lies beyond the limit is left out: the first bytes are read, exactly.
void TestInfoText::readingStopsAtTheLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, limit);
    QByteArray content(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        content[i] = static_cast<char>('a' + i % 26);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("long.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), size);
    file.close();
    const std::optional<QByteArray> read = readRegularFile(file.fileName(), limit);
    QVERIFY(read.has_value());
    QCOMPARE(*read, content.first(limit));
}

void TestInfoText::badFilesFailOrAreCutShort_data()
{
    epochlauf::testing::addBadFileRows();
}

// None of these may block, flood memory or leave a descriptor open: what is not a readable regular
// file fails to read, what is far too large or never ends is cut at the limit.
void TestInfoText::badFilesFailOrAreCutShort()
{
    QFETCH(QString, kind);
    QFETCH(bool, bounded);
    if (epochlauf::testing::stalls(kind))
        QSKIP("read on this thread, it would wait for the file system for good: see readerDeliversEveryFileInTime");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ZZGauss.txt"));
    EPOCHLAUF_MAKE_BAD_FILE(bad, name, kind);
    const int before = epochlauf::testing::openDescriptors();
    const std::optional<QByteArray> read = readRegularFile(name);
    if (bounded) {
        QVERIFY(read.has_value());
        QVERIFY(!read->isEmpty() && read->size() <= kInfoTextLimit);
    } else {
        // An empty file is read, as nothing; everything else fails to read.
        QCOMPARE(read.has_value(), kind == u"empty");
        QVERIFY(!read || read->isEmpty());
    }
    QVERIFY(epochlauf::testing::bodyAsExpected(readInfoText(name), bounded));
    QCOMPARE(epochlauf::testing::openDescriptors(), before);
}

void TestInfoText::readerDeliversEveryFileInTime_data()
{
    epochlauf::testing::addBadFileRows();
    QTest::newRow("a real text") << QStringLiteral("real") << true;
}

// The reader hands back what the file's first bytes say, or nothing, and always within its deadline,
// also from a file system that never answers; the child it reads in keeps no descriptor of ours,
// and the reader itself none once it is gone.
void TestInfoText::readerDeliversEveryFileInTime()
{
    QFETCH(QString, kind);
    QFETCH(bool, bounded);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("ZZGauss.txt"));
    const bool real = kind == u"real";
    EPOCHLAUF_MAKE_BAD_FILE(bad, name, real ? QStringLiteral("missing") : kind);
    const QString source = QStringLiteral(EPOCHLAUF_SOURCE_DIR "/assets/info/ZZGauss.txt");
    if (real)
        QVERIFY(QFile::copy(source, name));
    const int before = epochlauf::testing::openDescriptors();
    {
        InfoTextReader reader;
        QSignalSpy finished(&reader, &InfoTextReader::finished);
        QElapsedTimer clock;
        clock.start();
        reader.read(name);
        QVERIFY(finished.wait(10000));
        const qint64 took = clock.elapsed();
        const QString text = finished.first().first().toString();
        if (real)
            QCOMPARE(text, readInfoText(source));
        else
            QVERIFY(epochlauf::testing::bodyAsExpected(text, bounded));
        QVERIFY2(took < kInfoTextDeadline.count() + 2000, qPrintable(QString::number(took)));
        QCOMPARE(finished.size(), 1);
    }
    // Once the reader is gone, so are its pipes.
    QCOMPARE(epochlauf::testing::openDescriptors(), before);
}

// A reader and its spy, beside a folder with a text that reads as "Abel\n" and the name of one
// that is to hang.
struct ReaderOnGoodAndStalled
{
    ReaderOnGoodAndStalled()
    {
        QFile file(good);
        written = file.open(QIODevice::WriteOnly) && file.write("Abel\r\n") == 6;
    }

    QTemporaryDir dir;
    const QString stalled = dir.filePath(QStringLiteral("ZZGauss.txt"));
    const QString good = dir.filePath(QStringLiteral("ZZAbel.txt"));
    bool written = false;
    InfoTextReader reader;
    QSignalSpy finished{&reader, &InfoTextReader::finished};
};

// A read that a newer one replaces never delivers, even once its file system answers.
void TestInfoText::newerReadWins()
{
    ReaderOnGoodAndStalled f;
    QVERIFY(f.written);
    {
        EPOCHLAUF_MAKE_BAD_FILE(bad, f.stalled, QStringLiteral("stalled-read"));
        f.reader.read(f.stalled);
        f.reader.read(f.good);
        QVERIFY(f.finished.wait(5000));
    } // the server goes, and the first child's read fails at last
    QCOMPARE(f.finished.size(), 1);
    QCOMPARE(f.finished.first().first().toString(), QStringLiteral("Abel\n"));
    // Nor later, when its deadline would have come.
    QVERIFY(!f.finished.wait(static_cast<int>(kInfoTextDeadline.count()) + 500));
}

// Reads one after another are all answered, also the ones after a read that never came back: the
// reader gives up on the process that hangs and reads on in a new one.
void TestInfoText::readsAfterOneThatHangsAreServed()
{
    ReaderOnGoodAndStalled f;
    QVERIFY(f.written);
    EPOCHLAUF_MAKE_BAD_FILE(bad, f.stalled, QStringLiteral("stalled-read"));
    for (const QString &name : {f.good, f.good, f.stalled, f.good, f.good}) {
        f.finished.clear();
        f.reader.read(name);
        QVERIFY(f.finished.wait(10000));
        QCOMPARE(f.finished.first().first().toString(), name == f.good ? QStringLiteral("Abel\n") : QString());
    }
}

QTEST_GUILESS_MAIN(TestInfoText)
#include "tst_info_text.moc"
