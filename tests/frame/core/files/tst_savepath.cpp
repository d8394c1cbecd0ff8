// The tooltip of the save dialogs' file-name field: the real path of a save and what it would
// do, or why it cannot succeed, for a drive and a path typed into the two fields. The home
// folder (drive C) is a temporary folder holding the folder "задачи" with the file "1.txt" and
// the file "plain.txt".

#include "frame/core/files/savepath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SavePathTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before all the rows, which share these files; a failed check here keeps the tests
    // from running on a wrong layout.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("задачи")));
        for (const QString &name :
             { QStringLiteral("задачи/1.txt"), QStringLiteral("plain.txt") }) {
            // The file is left empty and closed by its destructor; the expected tips depend on
            // what exists at a path, not on its content.
            QFile file(m_home.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The row "drive without its folder" expects this folder to be absent, so a machine that
        // has it is reported here.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/mnt/q")));
    }

    void savePathTip_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("tip"); // with %h for the home folder

        QTest::newRow("new file in the home folder")
            << "C"
            << "2.txt" << QStringLiteral("Будет создан файл %h/2.txt");
        QTest::newRow("existing file in a folder, lower-case drive")
            << "c"
            << "задачи\\1.txt" << QStringLiteral("Допишется в конец файла %h/задачи/1.txt");
        QTest::newRow("slashes separate folders too")
            << "C"
            << "задачи/3.txt" << QStringLiteral("Будет создан файл %h/задачи/3.txt");
        // Two folders are missing, but the tip names the first one on the way, %h/нет, and not the
        // deeper one.
        QTest::newRow("missing folder")
            << "C"
            << "нет\\глубже\\1.txt"
            << QStringLiteral("%h/нет/глубже/1.txt\nПапки %h/нет нет: сохранить не удастся");
        QTest::newRow("a file on the way")
            << "C"
            << "plain.txt\\1.txt"
            << QStringLiteral("%h/plain.txt/1.txt\n%h/plain.txt — файл, а не папка: сохранить "
                              "не удастся");
        QTest::newRow("empty file name names the drive's root")
            << "C"
            << "" << QStringLiteral("%h/\nЭто папка, а не файл: сохранить не удастся");
        QTest::newRow("a folder named as the file")
            << "C"
            << "задачи" << QStringLiteral("%h/задачи\nЭто папка, а не файл: сохранить не удастся");
        // The drive is shown as typed, while its folder under /mnt has the lower-case letter.
        QTest::newRow("drive without its folder")
            << "Q"
            << "1.txt" << QStringLiteral("Диска Q: нет (папки /mnt/q нет): сохранить не удастся");
        QTest::newRow("drive of two letters")
            << "CD"
            << "1.txt" << QStringLiteral("Диска «CD:» нет: сохранить не удастся");
        QTest::newRow("empty drive")
            << ""
            << "1.txt" << QStringLiteral("Диска «:» нет: сохранить не удастся");
        QTest::newRow("drive not a Latin letter")
            << "Д"
            << "1.txt" << QStringLiteral("Диска «Д:» нет: сохранить не удастся");
        // The drive letter, ":\" and 258 characters make 261, over the limit of 259.
        QTest::newRow("path too long")
            << "C" << QString(258, u'a')
            << QStringLiteral("Путь длиннее 259 знаков или с недопустимым знаком: сохранить не "
                              "удастся");
    }

    void savePathTip()
    {
        QFETCH(QString, drive);
        QFETCH(QString, rest);
        QFETCH(QString, tip);
        // The temporary folder gets a new name on each run, so the table can hold only %h, which
        // is filled in here.
        QCOMPARE(frame::savePathTip(drive, rest, m_home.path()),
                 QString(tip).replace(QStringLiteral("%h"), m_home.path()));
    }

    // Asks for the tip of a path with a missing folder and of a new file, then lists the home
    // folder: showing a tip must leave neither behind.
    void nothingIsCreated()
    {
        frame::savePathTip(QStringLiteral("C"), QStringLiteral("новая\\1.txt"), m_home.path());
        frame::savePathTip(QStringLiteral("C"), QStringLiteral("4.txt"), m_home.path());
        // The listing is sorted by name, so the Latin name comes before the Cyrillic one.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({ QStringLiteral("plain.txt"), QStringLiteral("задачи") }));
    }

private:
    // Removes the folder and what is in it when the test object is destroyed.
    QTemporaryDir m_home;
};

QTEST_GUILESS_MAIN(SavePathTest)
#include "tst_savepath.moc"
