/*
 * Tests the dialog that saves the matrix, from its layout to the bytes in the file and the errors
 * it reports. A test sets the sizes and cells in the main window, then save() opens the dialog,
 * runs the given steps on it and returns the message boxes seen and whether the dialog stayed
 * open. The file format follows from the expected bytes: a line break before each row, " | " after
 * each cell and one closing break, appended to what the file already holds. Several tests compare
 * the whole listing of the home folder, so each must begin with an empty one.
 */
#include "program.h"
#include "support/dialogs.h"

#include "support/programfixture.h"

#include <QLabel>
#include <QTest>

#include <memory>

using testsupport::buttonOf;
using testsupport::clientEdit;
using testsupport::editOf;
using testsupport::pressOk;
using testsupport::readBytes;
using testsupport::typeOver;
using testsupport::writeBytes;

class TestSaveMatrix : public QObject
{
    Q_OBJECT

public:
    explicit TestSaveMatrix(const testsupport::TempHome &home)
        : m_fixture(home)
    { }

private:
    testsupport::ProgramFixture<triangulator::Program> m_fixture;

    QString matrixFile() const { return m_fixture.home().file(QStringLiteral("2.txt")); }
    triangulator::TForm1 &form() { return m_fixture.form(); }

    // The steps run while the dialog is open and have to finish it themselves; the default presses
    // OK and changes no field.
    testsupport::ModalRun save(const std::function<void(QDialog *)> &steps = pressOk)
    {
        return m_fixture.save("BitBtn3", m_fixture.program().form5, steps);
    }

    // For saves that must pass without a message and close the dialog. It relies on the fields as
    // they stand, so the file is the one named in Edit2, 2.txt at the start.
    void saveSucceeds()
    {
        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 0);
        QVERIFY(!run.stayedOpen);
    }

    // Columns come first here, while cell names put the row first: after setSize(3, 2) the last
    // cell inside is z23.
    void setSize(int columns, int rows)
    {
        typeOver(clientEdit(form(), QStringLiteral("aa")), QString::number(columns));
        typeOver(clientEdit(form(), QStringLiteral("bb")), QString::number(rows));
    }

private Q_SLOTS:
    void initTestCase() { m_fixture.checkHome(); }
    void init() { m_fixture.start(); }
    void cleanup() { m_fixture.stop(); }

    void layout()
    {
        triangulator::TForm5 &d = testsupport::built(m_fixture.program().form5);
        QCOMPARE(d.objectName(), QStringLiteral("Form5"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Сохранить матрицу"));
        QCOMPARE(d.windowIcon().cacheKey(), form().windowIcon().cacheKey());
        QCOMPARE(d.pos(), QPoint(332, 263));
        QCOMPARE(d.size(), QSize(266, 100)); // 274 x 127 less the frame
        QCOMPARE(d.font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(d.font().pixelSize(), 11);
        auto *prompt = d.findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(prompt);
        QCOMPARE(prompt->text(), QStringLiteral("Укажите путь для сохранения"));
        QCOMPARE(prompt->geometry(), QRect(16, 6, 241, 21));
        QCOMPARE(prompt->font().pixelSize(), 19);
        auto *colon = d.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(colon);
        QCOMPARE(colon->text(), QStringLiteral(":\\"));
        QCOMPARE(colon->geometry(), QRect(32, 32, 10, 24));
        QLineEdit *drive = editOf(&d, "Edit1");
        QLineEdit *name = editOf(&d, "Edit2");
        QCOMPARE(drive->text(), QStringLiteral("C"));
        QCOMPARE(drive->geometry(), QRect(16, 35, 17, 21));
        QCOMPARE(name->text(), QStringLiteral("2.txt"));
        QCOMPARE(name->geometry(), QRect(43, 35, 206, 21));
        QPushButton *ok = buttonOf(&d, "Button1");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(94, 64, 75, 25));
        QCOMPARE(ok->font().pixelSize(), 11);
        // A push button in a QDialog is an auto-default button unless told otherwise, and Enter in
        // a field would then press it. Both flags must be off for Enter to leave OK alone.
        QVERIFY(!ok->autoDefault() && !ok->isDefault());
        QList<QWidget *> chain{ drive };
        // The focus chain is a ring that also holds widgets Tab never stops at, such as labels.
        // The walk ends on coming back to drive and keeps just the dialog's own Tab stops, in
        // order.
        for (QWidget *w = drive->nextInFocusChain(); w != drive; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && d.isAncestorOf(w)) {
                chain << w;
            }
        }
        QCOMPARE(chain, (QList<QWidget *>{ drive, name, ok }));
    }

    // At start the sizes read 1 and no cell is shown; z11 lies inside the size all the same.
    void initialFieldsSaveTheHiddenCell()
    {
        QVERIFY(!clientEdit(form(), QStringLiteral("z11"))->isVisible());
        saveSucceeds();
        QCOMPARE(m_fixture.home().entries(), QStringList{ "2.txt" });
        QCOMPARE(readBytes(matrixFile()), QByteArray("\r\n0 | \r\n"));
    }

    // Cell texts character for character: letters, a value transferred with all its digits;
    // cells beyond the size are left out.
    void matrixSavedTwice()
    {
        setSize(3, 2);
        typeOver(clientEdit(form(), QStringLiteral("z11")), QStringLiteral("1,5"));
        typeOver(clientEdit(form(), QStringLiteral("z12")), QStringLiteral("abc"));
        clientEdit(form(), QStringLiteral("z13"))->setText(QStringLiteral("-0,333333333333333"));
        typeOver(clientEdit(form(), QStringLiteral("z21")), QStringLiteral(" 7 "));
        // z14 is in column 4 and z31 in row 3, both outside 3 columns by 2 rows, so neither 9 may
        // turn up in the block. z22 and z23 are inside and untouched, hence the two zeros in the
        // second row.
        typeOver(clientEdit(form(), QStringLiteral("z14")), QStringLiteral("9"));
        typeOver(clientEdit(form(), QStringLiteral("z31")), QStringLiteral("9"));
        const QByteArray block("\r\n1,5 | abc | -0,333333333333333 | \r\n 7  | 0 | 0 | \r\n");
        saveSucceeds();
        QCOMPARE(readBytes(matrixFile()), block);
        saveSucceeds();
        QCOMPARE(readBytes(matrixFile()), block + block);
    }

    // Without rows only the closing break is written. The old text in front of it shows that the
    // file is extended and not replaced.
    void noRowsGivesOneLineBreak()
    {
        setSize(3, 0);
        QVERIFY(writeBytes(matrixFile(), "old"));
        saveSucceeds();
        QCOMPARE(readBytes(matrixFile()), QByteArray("old\r\n"));
    }

    // Each of the two rows still gets its break though it has no cells: 2 + 1 = 3 breaks.
    void noColumnsGivesEmptyRowLines()
    {
        setSize(0, 2);
        saveSucceeds();
        QCOMPARE(readBytes(matrixFile()), QByteArray("\r\n\r\n\r\n"));
    }

    // The row's line break has reached the file when the column count fails to convert.
    void letterInColumnsStopsTheSave()
    {
        setSize(2, 2);
        // aa is spoilt after both sizes were valid, so bb still reads 2 and the save gets as far
        // as the first row.
        typeOver(clientEdit(form(), QStringLiteral("aa")), QStringLiteral("k"));
        const testsupport::ModalRun run = save();
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, QStringLiteral("'k' is not a valid integer value."));
        QVERIFY(run.stayedOpen);
        QCOMPARE(readBytes(matrixFile()), QByteArray("\r\n"));
    }

    void fileErrors_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << ""
                                        << "nodir\\2.txt"
                                        << "Invalid filename.";
        // The setup column picks the branch in fileErrors() that prepares 2.txt; an empty setup
        // prepares nothing.
        QTest::newRow("read-only file") << "readonly"
                                        << "2.txt"
                                        << "File access denied.";
        // 28 is the Linux error number for no space left on the device, which a write to /dev/full
        // gives.
        QTest::newRow("full disk") << "full"
                                   << "2.txt"
                                   << "I/O error 28.";
    }

    void fileErrors()
    {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Declared outside the branches so that the guard lives until the last check; it also
        // tells that check whether there is a kept text to compare.
        std::unique_ptr<testsupport::ReadOnlyFile> readOnly;
        if (setup == QLatin1String("readonly")) {
            QVERIFY(writeBytes(matrixFile(), "keep"));
            readOnly = std::make_unique<testsupport::ReadOnlyFile>(matrixFile());
            // Where the protection does not take effect the save would succeed, so the row is
            // skipped with the reason given.
            if (!readOnly->active()) {
                QSKIP(qPrintable(readOnly->reason()));
            }
        } else if (setup == QLatin1String("full")) {
            // Through the link 2.txt can be opened like a normal file, and the failure comes only
            // with the write.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), matrixFile()));
        }
        // Taken after the setup, so the prepared file or link is part of the list and a failed
        // save may neither add nor remove an entry.
        const QStringList before = m_fixture.home().entries();
        QString nameSeen;
        const testsupport::ModalRun run = save([&](QDialog *dialog) {
            typeOver(editOf(dialog, "Edit2"), name);
            pressOk(dialog);
            // Read after OK was refused: the typed name must still stand there for another try.
            nameSeen = editOf(dialog, "Edit2")->text();
        });
        QCOMPARE(run.boxes.size(), 1);
        QCOMPARE(run.boxes[0].text, message);
        QVERIFY(run.stayedOpen);
        QCOMPARE(nameSeen, name);
        QCOMPARE(m_fixture.home().entries(), before);
        if (readOnly) {
            QCOMPARE(readBytes(matrixFile()), QByteArray("keep"));
        }
    }

    void fieldsKeptBetweenShowingsAndFrameCloseWritesNothing()
    {
        testsupport::ModalRun run = save([](QDialog *dialog) {
            typeOver(editOf(dialog, "Edit2"), QStringLiteral("m.txt"));
            // Closes the window as its frame button would, without OK. The typed name stays in the
            // field, but no file appears.
            dialog->close();
        });
        QCOMPARE(run.boxes.size(), 0);
        QCOMPARE(m_fixture.home().entries(), QStringList());
        QString nameSeen;
        run = save([&](QDialog *dialog) {
            nameSeen = editOf(dialog, "Edit2")->text();
            pressOk(dialog);
        });
        // The second showing starts with m.txt and not with 2.txt, and the save then goes to that
        // name.
        QCOMPARE(nameSeen, QStringLiteral("m.txt"));
        QCOMPARE(m_fixture.home().entries(), QStringList{ "m.txt" });
    }
};

int main(int argc, char **argv)
{
    return testsupport::execInTempHome<TestSaveMatrix>(argc, argv, triangulator::applicationTitle);
}

#include "tst_savematrix.moc"
