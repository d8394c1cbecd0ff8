#include "frame/core/base/errors.h"
#include "frame/widgets/steps/guard.h"
#include "frame/widgets/steps/steps.h"

#include "support/modal.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aStepIsAnnouncedBeforeAndAfterItsHandler()
    {
        frame::Steps steps;
        QStringList events;
        connect(&steps, &frame::Steps::aboutToRun, this,
                [&](const QString &name) { events << QStringLiteral("before ") + name; });
        connect(&steps, &frame::Steps::finished, this,
                [&](const QString &name, const QString &error) {
                    events << QStringLiteral("after ") + name + QStringLiteral(" [") + error
                            + QStringLiteral("]");
                });
        QPushButton button;
        steps.connectButton(&button, QStringLiteral("Button1Click"), [&] {
            events << QStringLiteral("handler");
            QVERIFY(steps.running());
            // A step inside a step is part of it.
            steps.run(QStringLiteral("inner"), [&] { events << QStringLiteral("inner handler"); });
        });
        button.click();
        QCOMPARE(events,
                 (QStringList{ QStringLiteral("before Button1Click"), QStringLiteral("handler"),
                               QStringLiteral("inner handler"),
                               QStringLiteral("after Button1Click []") }));
        QVERIFY(!steps.running());
    }

    void aStepEndedByAnErrorCarriesItsMessage()
    {
        frame::Steps steps;
        QSignalSpy finished(&steps, &frame::Steps::finished);
        const auto boxes = testsupport::closeMessageBoxes([&] {
            steps.run(QStringLiteral("Button1Click"), [] {
                // A nested guarded run that fails does not end the step.
                frame::runGuarded([] { throw frame::Error(QStringLiteral("nested")); });
                throw frame::Error(QStringLiteral("'x' is not a valid floating point value"));
            });
        });
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(1).toString(),
                 QStringLiteral("'x' is not a valid floating point value."));
    }
};

QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
