// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files as the program uses them: every translation keeps the placeholders of
// its text, and the sentences built with placeholders are whole sentences in every language.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// Tests the translations at two stages: placeholdersKept() parses the .ts files in the source
// folder as XML, while wholeSentences() and pluralForms() load .qm files from the application
// folder and ask them for single texts. The .ts files found here drive the first two, so a new
// language is tested without a change to the code; the plural cases are written out by hand.
// placeholders() reduces a text to its set of markers, which is how a text and its translation are
// compared.
QStringList languageFiles()
{
    return QDir(QStringLiteral(ZD_SOURCE_DIR "/language")).entryList({QStringLiteral("*.ts")}, QDir::Files);
}

QSet<QString> placeholders(const QString &text)
{
    // Matches %1 to %9 and %n. The result is a set, so a translation may reorder or repeat
    // markers: "%2 of %1" equals "%1 of %2", but a text without %2 does not.
    static const QRegularExpression marker(QStringLiteral("%(?:[1-9]|n)"));
    QSet<QString> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// This is also the lookup key in wholeSentences(), so it must match the source text of the
// translation to the letter, or nothing is found. %1 stands twice but counts once in the set of %1
// to %6.
const QString kCredentials = QStringLiteral(
    "This installation of the program has no client credentials for %1, so accounts cannot be linked and nothing "
    "can be uploaded there.\n\n"
    "For whoever installs the program: register a client with %1 (the README explains how), then set %2 and %3, or "
    "%4 and %5 in the credentials file %6.");
}  // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void placeholdersKept_data();
    void placeholdersKept();
    void wholeSentences_data();
    void wholeSentences();
    void pluralForms_data();
    void pluralForms();
};

void TestTranslations::placeholdersKept_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = languageFiles();
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslations::placeholdersKept()
{
    QFETCH(QString, file);
    QFile ts(QStringLiteral(ZD_SOURCE_DIR "/language/") + file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString source;
    bool plural = false;
    QStringList wrong;
    int messages = 0;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            // Kept until the translation is reached, because the plural mark is on the outer
            // element and not on the translation itself.
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            // Relies on the source standing before the translation in its message, since the
            // comparison below uses the last source read.
            source = xml.readElementText();
            ++messages;
        } else if ((xml.name() == QLatin1String("translation") && !plural) || xml.name() == QLatin1String("numerusform")) {
            // A plural translation holds its forms; each of them is checked by itself.
            const QString text = xml.readElementText();
            // A doubled no-break space is a typing slip the eye does not see.
            if (text.isEmpty() || placeholders(text) != placeholders(source)
                || text.contains(QStringLiteral("\u00a0\u00a0")))
                wrong << source + QStringLiteral(" -> ") + text;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Guards against a file that parses but holds next to nothing, where the list of wrong texts
    // would be empty too.
    QVERIFY(messages > 100);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestTranslations::wholeSentences_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("text");
    const struct { const char *context; QString text; } sentences[] = {
        {"LumoConvert", QStringLiteral("Converting %1, please wait...")},
        {"LumoConvert", QStringLiteral("Do you want to replace the file %1?")},
        {"UploadManage", QStringLiteral("Preparing upload file: %1")},
        {"UploadManage", QStringLiteral("Uploading file: %1")},
        {"UploadManage", QStringLiteral("Transporting file: %1")},
        {"dazidaz_player", QStringLiteral("%1 large, %2 and %3 small")},
        {"ServiceRow", QStringLiteral("Linked: %1")},
        {"IfUploadManager", kCredentials},
    };
    for (const QString &ts : languageFiles()) {
        // The .qm name is the .ts name with spaces for underscores: A_B.ts is loaded as "A B.qm".
        const QString name = QFileInfo(ts).completeBaseName().replace(QLatin1Char('_'), QLatin1Char(' '));
        for (const auto &sentence : sentences)
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + sentence.text.left(30)))
                << name << QString::fromLatin1(sentence.context) << sentence.text;
    }
}

void TestTranslations::wholeSentences()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, text);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(ZD_APP_DIR "/language/") + file + QStringLiteral(".qm")));
    const QString translated = translator.translate(context.toLatin1().constData(), text.toUtf8().constData());
    // translate() gives an empty string for a text it does not know, and a result equal to the
    // source means the sentence was left untranslated.
    QVERIFY2(!translated.isEmpty() && translated != text, qPrintable(translated));
    QCOMPARE(placeholders(translated), placeholders(text));
}

void TestTranslations::pluralForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("few");
    QTest::addColumn<QString>("many");
    // The counts 1, 3 and 25 each take a different plural form in these three languages, so a
    // mix-up of two forms shows.
    QTest::newRow("Russian") << "Russian" << "пропущен 1 байт" << "пропущено 3 байта" << "пропущено 25 байт";
    QTest::newRow("Polish") << "Polish" << "pominięto 1 bajt" << "pominięto 3 bajty" << "pominięto 25 bajtów";
    QTest::newRow("Czech") << "Czech" << "přeskočen 1 bajt" << "přeskočeny 3 bajty" << "přeskočeno 25 bajtů";
}

void TestTranslations::pluralForms()
{
    QFETCH(QString, file);
    QFETCH(QString, one);
    QFETCH(QString, few);
    QFETCH(QString, many);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(ZD_APP_DIR "/language/") + file + QStringLiteral(".qm")));
    // n selects the plural form inside translate(), which leaves %1 in place; arg(n) then puts the
    // number in.
    const auto damaged = [&](int n) {
        return translator.translate("CLoadingThread", "Damaged: %1 bytes skipped", nullptr, n).arg(n);
    };
    QVERIFY2(damaged(1).contains(one), qPrintable(damaged(1)));
    QVERIFY2(damaged(3).contains(few), qPrintable(damaged(3)));
    QVERIFY2(damaged(25).contains(many), qPrintable(damaged(25)));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
